// Routines that the western Romance engines (Catalan, Occitan and their relatives) share: the
// accented stem vowel, the spelling steps at the seam, the person slots and the rule-key operations
// on them, the tables by class, the lookups' particles, and the infinitive and participle rule
// blocks. Each language keeps its own JoinStemEnding and calls the seam steps from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/fixed_string.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"

namespace RomanceKit {

// The reflexive particles the lookups try with a verb (the Particle of kernel::LanguageAccessors).
inline constexpr char kSeParticle[] = "se ";         // Occitan, Old Occitan: "se " + verb or "s'" + verb
inline constexpr char kHyphenSeParticle[] = "-se";   // Galician: verb + "-se"
inline constexpr char kApostropheSParticle[] = "'s";  // Catalan: verb + "'s"

// The last of "áéíóúàèìòù" in the stem, scanning from its end; "" when it has none.
std::string LastAccentedVowel(std::string_view stem);
// The last occurrence of the accented vowel (one of "àáèéìíòóùú") in the stem made plain; any
// other vowel argument, "" included, leaves the stem as it is.
std::string UnaccentVowel(std::string_view stem, std::string_view vowel);
// The stem with its accented vowel made plain when the type rule has "0p" (the accent belongs to
// the infinitive only); otherwise the stem as it is.
std::string PlainStem(std::string_view stem, std::string_view typeRule);

// Before a front vowel, keeps the sound of a final consonant: c gives "qu+", g gives "g+u",
// j gives "g+", ç gives "c+". True when the stem changed (only those four letters change it).
bool KeepSoundBeforeFrontVowel(std::string& stem);
// Before a back vowel, keeps the sound of a final g (and, with soft c, of a final c): the letter
// becomes "j" (or "ç") and "+" goes in front of the whole stem. True when the stem changed.
bool KeepSoundBeforeBackVowel(std::string& stem, bool softC);

// Item p of a person list: the ";"-joined texts ReplaceLast(stem, from, v), one for each
// alternative v of item p of the pair's to part; a missing or empty item gives the stem with its
// last from removed.
std::string PersonListForm(std::string_view stem, const kernel::RulePair& pair, int p);

// Person slots of a given capacity (index 0 unused), as the present's 36-character slots.
template <typename Slot>
using Slots = std::array<Slot, 9>;

// An infinitive ending with the class it gives: a row of a language's table, searched by
// kernel::ClassByEnding.
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};

// The present builds its twelve persons in slots of 36 characters, the other tenses in 115.
using PresentSlots = Slots<kernel::FixedString<36>>;
using FiniteSlots = Slots<kernel::Slot115>;

// Slots 1 to 6 := text.
template <typename S>
void SetSix(S& slots, std::string_view text) {
  for (int p = 1; p <= 6; ++p) slots[p] = text;
}

// The block of a class in a table by class (-1, no ending, for a class outside the table). A
// block b holds items b+1 to b+6.
inline int Block(std::span<const int> blocks, int verbClass) {
  return verbClass >= 0 && verbClass < static_cast<int>(blocks.size()) ? blocks[static_cast<std::size_t>(verbClass)]
                                                                       : -1;
}

// The text of a class in a table by class ("" for a class outside the table).
template <std::size_t N>
const char* ByClass(const std::array<const char*, N>& table, int verbClass) {
  return verbClass >= 0 && verbClass < static_cast<int>(N) ? table[static_cast<std::size_t>(verbClass)] : "";
}

// A language's ending list and the seam rule its endings join the stem by.
struct Seam {
  std::string (*ending)(int k);
  std::string (*joinStemEnding)(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};

// Slot p := slot p joined at the seam with item block + p, for p = 1 to 6; nothing for a block
// below 0.
template <typename S>
void JoinEndings(const Seam& seam, S& slots, int block, int verbClass) {
  if (block < 0) return;
  for (int p = 1; p <= 6; ++p)
    slots[p] = seam.joinStemEnding(slots[p], seam.ending(block + p), static_cast<std::uint8_t>(verbClass));
}

// Slot p := the person-list form of p, for p = 1 to 6 (the forms built so far are replaced).
template <typename Slot>
void ApplyPersonList(Slots<Slot>& slots, std::string_view stem, const kernel::RulePair& pair) {
  for (int p = 1; p <= 6; ++p) slots[p] = PersonListForm(stem, pair, p);
}
// Slot p := slot + ";" + ReplaceLast(stem, from, item p of the to part), for p = 1 to 6.
template <typename Slot>
void AddPersonAlternatives(Slots<Slot>& slots, std::string_view stem, const kernel::RulePair& pair) {
  for (int p = 1; p <= 6; ++p)
    slots[p] = kernel::Alt(slots[p], kernel::ReplaceLast(stem, pair.from, kernel::GetItem(pair.to, p)));
}
// Slot p := slot + ";" + the slot with the pair applied, for p = 1 to 6.
template <typename Slot>
void AddSlotAlternatives(Slots<Slot>& slots, const kernel::RulePair& pair) {
  for (int p = 1; p <= 6; ++p) slots[p] = kernel::WithAlternative(slots[p], pair);
}
// The slots of the set with the pair applied (no mark).
template <typename Slot>
void ApplyPairTo(Slots<Slot>& slots, kernel::PersonSet set, const kernel::RulePair& pair) {
  for (int p = 1; p <= 8; ++p)
    if (kernel::InSet(set, p)) slots[p] = kernel::ApplyPair(slots[p], pair);
}
// The pair of the key in the rules applied to the persons of the set; nothing when the rules lack
// the key.
template <typename Slot>
void ApplyKeyTo(Slots<Slot>& slots, kernel::PersonSet set, std::string_view key, std::string_view rules) {
  if (const kernel::RulePair pair = kernel::ReadRulePair(key, rules); pair.present) ApplyPairTo(slots, set, pair);
}
// Slots 1 to 6, each followed by "/".
template <typename Slot>
std::string JoinSix(const Slots<Slot>& slots) {
  std::string r;
  for (int p = 1; p <= 6; ++p) {
    r += slots[p].view();
    r.push_back('/');
  }
  return r;
}

// The infinitive with the verb's own "0a" pair applied and its own "0b" to part added as a
// second infinitive ("text;second"); no "/" is added.
std::string OwnInfinitiveRules(std::string_view infinitive, std::string_view ownRules);
// The present indicative (Mood 0) and subjunctive (Mood 1) lists of the record, which an
// imperative takes its persons from.
struct Presents {
  std::string indicative;
  std::string subjunctive;
};
Presents BothPresents(kernel::TVerbRecord record, std::string (*presentForms)(kernel::TVerbRecord record));
// The imperative of Occitan and Old Occitan, from both presents of the record by the engine's
// present routine and the record's type rule: persons 2 and 5 from items 3 and 5 of the
// indicative (of the subjunctive with the type's "7a"), person 4 from the subjunctive's item 4,
// and the type's "7b" on Stem in place of person 2.
std::string ImperativeOfPresents(const kernel::TVerbRecord& record,
                                 std::string (*presentForms)(kernel::TVerbRecord record),
                                 std::string (*typeRule)(int type));

// The auxiliary of Occitan, Sardinian and Romansh by the first key found: the type's "E" (2, the
// "be" auxiliary) or "A" (1), then the verb's own "E", "A" or "I" (3, both); 1 when none is there.
std::uint8_t AuxiliaryByKeys(std::string_view typeRule, std::string_view ownRules);

// The participle that a "4a" pair gives: ReplaceLast(stem, from, to) for the type rule's "4a",
// then for the verb's own "4a" (so the verb's pair wins). False, with text untouched, when
// neither rule has "4a".
bool ParticipleByRule(std::string_view stem, std::string_view typeRule, std::string_view ownRules,
                      std::string& text);
// The participle with its "4b" alternatives: ";" + ReplaceLast(alternativeStem, from, to) for the
// type rule's "4b", then ";" + the to part of the verb's own "4b".
std::string AddParticipleAlternatives(std::string_view text, std::string_view alternativeStem,
                                      std::string_view typeRule, std::string_view ownRules);
// The participle as one "/"-closed item: the "4a" pairs (ParticipleByRule), else stem +
// defaultEnding, with the "4b" alternatives on the stem.
std::string ParticipleItem(std::string_view stem, std::string_view typeRule, std::string_view ownRules,
                           std::string_view defaultEnding);

}  // namespace RomanceKit

// The kernel's and the family's names that the Old Occitan and Romansh engines read their rules with,
// bound once: a member says `using namespace RomanceKit::Names;`.
namespace RomanceKit::Names {
using namespace kernel::Names;
using RomanceKit::ApplyKeyTo;
using RomanceKit::Block;
using RomanceKit::ByClass;
using RomanceKit::FiniteSlots;
using RomanceKit::PresentSlots;
using RomanceKit::SetSix;
}  // namespace RomanceKit::Names
