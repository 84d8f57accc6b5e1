// What the Catalan and Occitan engines share: the infinitive class by a member's table, endings
// read by class from blocks of the ending list, joined to the stem at the seam by the language's
// own rule, and the imperfect built on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/fixed_string.h"
#include "kernel/kernel_state.h"

namespace CatalanOccitan {

using RomanceKit::FiniteSlots;

// The class of the last row of a member's infinitive table that ends the infinitive; 0 when none
// does. A member names it for its table: Conj_Cat::InfinitiveClass is InfinitiveClassBy<Conj_Cat::InfinitiveEndings>.
template <const auto& InfinitiveEndings>
std::uint8_t InfinitiveClassBy(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

// The imperfect before what a language adds, from the record's plain stem (PlainStem under the
// type's rule): stem in six persons, the type's "5a", the endings of the class's block joined at
// the language's seam, "5b" on persons 4 and 5, "5s" as a person list and "5d" as alternatives.
FiniteSlots Imperfect(const RomanceKit::Seam& seam, const kernel::TVerbRecord& record, std::string_view rule,
                      std::span<const int> classBlocks);

// The preterite's keys after its endings: in the past subjunctive "2c" on persons 1 and 3, "2t"
// as a person list and "2v" as alternatives, else "2s" as a person list and "2u" as alternatives;
// then "2d" as slot alternatives.
template <typename Slot>
void PreteriteKeys(RomanceKit::Slots<Slot>& s, std::string_view stem, std::string_view rule, bool pastSubjunctive) {
  using kernel::ReadRulePair;
  using kernel::RulePair;
  if (pastSubjunctive) {
    if (const RulePair c = ReadRulePair("2c", rule); c.present) RomanceKit::ApplyPairTo(s, kernel::Persons({1, 3}), c);
    if (const RulePair t = ReadRulePair("2t", rule); t.present) RomanceKit::ApplyPersonList(s, stem, t);
    if (const RulePair v = ReadRulePair("2v", rule); v.present) RomanceKit::AddPersonAlternatives(s, stem, v);
  } else {
    if (const RulePair l = ReadRulePair("2s", rule); l.present) RomanceKit::ApplyPersonList(s, stem, l);
    if (const RulePair u = ReadRulePair("2u", rule); u.present) RomanceKit::AddPersonAlternatives(s, stem, u);
  }
  if (const RulePair d = ReadRulePair("2d", rule); d.present) RomanceKit::AddSlotAlternatives(s, d);
}

}  // namespace CatalanOccitan

// The kernel's and the family's names that the Catalan and Occitan engines read their rules with,
// bound once: a member says `using namespace CatalanOccitan::Names;`.
namespace CatalanOccitan::Names {
using namespace RomanceKit::Names;
using CatalanOccitan::PreteriteKeys;
using RomanceKit::PlainStem;
}  // namespace CatalanOccitan::Names
