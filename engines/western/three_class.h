// What Asturian and Sardinian share: verbs in three classes by their infinitive ending, the
// analysis up to the class, the infinitive, the present, the imperfect and the gerund and
// participle by class, and the blocks every member's ending list begins with; each engine holds its
// profile (its language and lookup, its infinitive table and nominal endings, its further blocks,
// the present's extra keys).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/fixed_string.h"
#include "kernel/kernel_state.h"

namespace ThreeClass {

// Row c (from 1) of a language's table is the infinitive ending of class c.
using RomanceKit::InfinitiveEnding;

using RomanceKit::FiniteSlots;
using RomanceKit::PresentSlots;

// Slot p := slot + tail(p), for p = 1 to 6.
template <typename Slots, typename Tail>
void AppendEach(Slots& slots, Tail tail) {
  for (int p = 1; p <= 6; ++p) slots[p] = slots[p].str() + tail(p);
}

// A present key after "1a" and the persons it changes in the indicative and the subjunctive.
struct PresentKey {
  std::string_view key;
  kernel::PersonSet indicative;
  kernel::PersonSet subjunctive;
};

// The blocks every member's ending list begins with (item = block + p): the present indicative
// and subjunctive by class (6·(c-1) + p after the block) and the imperfect of class 1 and of
// classes 2 and 3.
inline constexpr int kPresentBlock = 0;           // items 1-18
inline constexpr int kSubjunctiveBlock = 18;      // items 19-36
inline constexpr int kImperfectClass1Block = 36;  // items 37-42
inline constexpr int kImperfectBlock = 42;        // items 43-48

// Blocks of the ending list: item = block + p.
struct ClassBlocks {
  int class1;
  int other;  // classes 2 and 3
};

struct Profile {
  std::uint8_t language;  // whose type rules and ending list the routines read
  int (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);
  std::span<const InfinitiveEnding> infinitives;  // the class is the last row that fits
  int stemCut;  // the letters of the infinitive ending the analysis takes off, whatever the class
  // The nominal endings of class 1 and of classes 2 and 3.
  std::string_view gerundClass1, gerundOther;
  std::string_view participleClass1, participleOther;
  // The keys the present reads after "1a".
  std::span<const PresentKey> presentKeys;
  // The imperfect subjunctive's blocks and its change key ("" for none) before its "3t".
  ClassBlocks imperfectSubjunctive;
  std::string_view imperfectSubjunctiveKey;
};

// VerbClass 1 to 3: the verb has an infinitive ending of the language.
bool HasClass(const kernel::TVerbRecord& record);

// Stem (the verb cut to 30), VerbType (0 outside 1 to 255), RuleText, Reflexive 0; for a
// recognised verb, its own "0x" change, VerbClass by the ending and Stem less stemCut letters.
// False (and no class) when the verb is not recognised.
bool Analyse(const Profile& profile, std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Both moods of the present: Stem, "1a" and the profile's keys, then "1s" (indicative) and "1t"
// (subjunctive) as person lists, else the class's endings.
void Present(const Profile& profile, const kernel::TVerbRecord& record, PresentSlots& indicative,
             PresentSlots& subjunctive);
// The present of the record's Mood (0 indicative, else subjunctive) as six "/"-closed items.
std::string PresentOfMood(const Profile& profile, const kernel::TVerbRecord& record);
// The imperfect of the record's Mood: Stem, "3a", then "3s" (Mood 0) or the subjunctive's key and
// "3t" as person lists, else the class's endings of the block (the family's imperfect blocks for
// Mood 0, the profile's subjunctive blocks otherwise).
FiniteSlots Imperfect(const Profile& profile, const kernel::TVerbRecord& record);
// Stem + the class's infinitive ending, the verb's own "0a" and "0b" applied; one item.
std::string Infinitive(const Profile& profile, const kernel::TVerbRecord& record);
// "6a" of the type, else Stem + the class's gerund ending (Stem for class 0); "6m" adds an
// alternative; one item.
std::string Gerund(const Profile& profile, const kernel::TVerbRecord& record);
// "4a" of the type or the verb, else Stem + the class's participle ending (Stem for class 0), with
// the "4b" alternatives; no "/".
std::string Participle(const Profile& profile, const kernel::TVerbRecord& record);

}  // namespace ThreeClass

// The kernel's and the family's names that the Asturian and Sardinian engines read their rules with,
// bound once: a member says `using namespace ThreeClass::Names;`.
namespace ThreeClass::Names {
using namespace kernel::Names;
using ThreeClass::AppendEach;
using ThreeClass::FiniteSlots;
using ThreeClass::HasClass;
using ThreeClass::PresentSlots;
}  // namespace ThreeClass::Names
