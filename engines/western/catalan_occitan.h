// What the Catalan and Occitan engines share: endings read by class from blocks of the ending
// list, joined to the stem at the seam by the language's own rule, and the imperfect built on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"

namespace CatalanOccitan {

// What one language reads: its ending list and its seam rule.
struct Profile {
  std::string (*ending)(int k);
  std::string (*joinStemEnding)(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};

// The block of a class (-1, no ending, for a class outside the table). A block b holds items
// b+1 to b+6.
template <std::size_t N>
int Block(const std::array<int, N>& blocks, int verbClass) {
  return verbClass >= 0 && verbClass < static_cast<int>(N) ? blocks[static_cast<std::size_t>(verbClass)] : -1;
}

// Slots 1 to 6 := text.
template <typename S>
void SetSix(S& slots, std::string_view text) {
  for (int p = 1; p <= 6; ++p) slots[p] = text;
}

// Slot p := slot p joined at the seam with item block + p; nothing for a block below 0.
template <typename S>
void JoinEndings(const Profile& profile, S& slots, int block, int verbClass) {
  if (block < 0) return;
  for (int p = 1; p <= 6; ++p)
    slots[p] = profile.joinStemEnding(slots[p], profile.ending(block + p), static_cast<std::uint8_t>(verbClass));
}

// The imperfect before what a language adds: stem in six persons, the type's "5a", the class's
// endings of the block, "5b" on persons 4 and 5, "5s" as a person list and "5d" as alternatives.
RomanceKit::Slots<kernel::Slot115> Imperfect(const Profile& profile, std::string_view rule, std::string_view stem,
                                             int block, int verbClass);

}  // namespace CatalanOccitan

// The kernel's and the family's names that the Catalan and Occitan engines read their rules with,
// bound once: a member says `using namespace CatalanOccitan::Names;`.
namespace CatalanOccitan::Names {
using kernel::Alt;
using kernel::ApplyPair;
using kernel::GetItem;
using kernel::HasRuleKey;
using kernel::IsOneOf;
using kernel::Persons;
using kernel::ReadRulePair;
using kernel::ReplaceLast;
using kernel::RulePair;
using kernel::TVerbRecord;
using CatalanOccitan::Block;
using CatalanOccitan::SetSix;
using RomanceKit::PlainStem;
}  // namespace CatalanOccitan::Names
