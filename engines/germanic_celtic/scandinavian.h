// The analysis and rule steps that the Norwegian, Danish and Nynorsk engines share: the reflexive
// particle, the passive ending with its second lookup, the auxiliary keys, the ending rows of six
// and the alternatives built from the analysed stem.
//
// Every routine works on the caller's own texts and PersonSlots and reads each rule key once into
// locals, so nothing left in the kernel's scratch reaches a result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Scandinavian {

// A type given to a verb the dictionary and the kernel's guess did not type; 0 for none.
using DefaultTypeFn = int (*)(std::string_view stem);

// What sets one language's analysis apart.
struct AnalysisParams {
  std::string_view particle;       // the reflexive particle with its blank: " seg", " sig"
  bool particleBeforeCut = false;  // tested on the entered verb before it is cut to 30 characters
  std::string_view passiveEnding;  // "s" or "st"
  DefaultTypeFn defaultType = nullptr;  // after a first lookup that gave 0, on the stem as entered
};

// The verb's type and own rule text (cut to 240) by the dictionary, with no second spelling;
// without an entry the kernel's guess for the language and "".
using Verb_zendal4::LookupVerb;

// Sets Stem (the verb cut to 30, less the particle, less the passive ending, then own "0x" and the
// type's "0a" applied), VerbType (0: not recognised, Stem then without "0x"/"0a"), VerbClass (1
// when typed, else 0), VerbFlag (1 for the passive ending), Reflexive (1 for the particle),
// AuxChoice (AuxChoiceOf; 0 for an untyped verb) and RuleText. typeRule gives a type's rule text.
void AnalyseVerb(const AnalysisParams& params, std::uint8_t language, std::string_view verb,
                 kernel::TVerbRecord& record, std::string (*typeRule)(int type));

// 2 (være) when the type rule has "E"; else 1 when it has "A"; else by the own rule: 2 for "E",
// 1 for "A", 3 (both) for "2"; else 1.
std::uint8_t AuxChoiceOf(std::string_view typeRule, std::string_view own);

// The text with the key's pair applied (last from replaced by to); unchanged without the key.
std::string ApplyKey(std::string_view text, std::string_view key, std::string_view rule);

// The own rule's pair for the key applied, else the type rule's; unchanged when neither has it.
std::string ApplyOwnElseType(std::string_view text, std::string_view key, std::string_view own,
                             std::string_view typeRule);

// A passive verb conjugated as itself; as an auxiliary (Compound 1) it takes no passive ending.
bool PassiveOutsideCompound(const kernel::TVerbRecord& record);

// The stem with the type's "0a" undone: its to part replaced by its from part (an empty to part
// appends the from part, so "0a{e>}" gives back the final "e").
std::string UndoInfinitiveEnding(std::string_view stem, std::string_view typeRule);

// Item p (1 to 6) of ending row n, item 6 (n - 1) + p; a row number below 2 (a missing key, 0 or
// 1) selects row 1; "" past the list.
std::string RowEnding(const kernel::LanguageAccess& lang, int row, int person);

// Six persons := stem; then the list key (person p: from replaced by item p of the to part, no
// ending added), or else ending row n of the row key appended to every person.
void FillPersons(kernel::PersonSlots& slots, std::string_view stem, std::string_view typeRule,
                 std::string_view listKey, std::string_view rowKey, const kernel::LanguageAccess& lang);

// When the rule has the key: every person gets ";" + (copy with the key's pair applied).
void AddAlternative(kernel::PersonSlots& slots, std::string_view copy, std::string_view key,
                    std::string_view rule);
// When the rule has the key: person p gets ";" + (copy with from replaced by item p of the to
// part), also when that item is empty.
void AddListAlternative(kernel::PersonSlots& slots, std::string_view copy, std::string_view key,
                        std::string_view rule);
// When the rule has the key: every person := copy with the key's pair applied.
void RestemPersons(kernel::PersonSlots& slots, std::string_view copy, std::string_view key,
                   std::string_view rule);
// When the rule has the key: its pair applied to every person's whole text.
void ApplyToPersons(kernel::PersonSlots& slots, std::string_view key, std::string_view rule);

// The passive of a present: in every alternative of every person the last "r" becomes "s".
void PassivePresent(kernel::PersonSlots& slots);
// The passive of a past: a person ending in "et" has that "et" turned into "edes", any other
// person gets "s" appended.
void PassivePast(kernel::PersonSlots& slots);

// Six times the form with the prefix in front of every alternative, each cut to a person's 115
// characters and followed by "/": a periphrasis ("vil ", "har ") belongs to each alternative, not
// to the first one only.
std::string SamePersons(std::string_view prefix, std::string_view form);
// Person 2 := form, the other five empty, each followed by "/".
std::string SecondPersonOnly(std::string_view form);

// Whether the text has a vowel (aeiouyæøåé). A stem without one is a verb whose only vowel is the
// infinitive's final "e" (se, kle): the imperative keeps that "e", as the present ser, kler keeps it.
bool HasVowel(std::string_view text);

// Which rules give a finite tense's stem: the verb's own key, else the type's (Norwegian and
// Nynorsk), or the type's alone (Danish).
enum class StemRules : std::uint8_t { OwnElseType, TypeOnly };
// The six persons of a finite tense before what a language adds: Stem changed by stemKey (as
// StemRules says), then FillPersons with listKey and rowKey.
kernel::PersonSlots FinitePersons(const kernel::TVerbRecord& record, std::string_view typeRule, StemRules stemRules,
                                  std::string_view stemKey, std::string_view listKey, std::string_view rowKey,
                                  const kernel::LanguageAccess& lang);
// The infinitive of Norwegian and Nynorsk: the infinitive ending restored, the own "0a" in its
// place when the verb has one, passiveEnding outside a compound tense, the own "0b" as an
// alternative; one item.
std::string InfinitiveWithOwnForm(const kernel::TVerbRecord& record, std::string_view typeRule,
                                  std::string_view passiveEnding);
// The participle's second reading: the own "4b" to part, else the type's "4b" applied; then "/".
std::string ParticipleWithAlternative(std::string_view participle, std::string_view typeRule, std::string_view own);

}  // namespace Scandinavian

// The kernel's and the family's names that the Norwegian, Danish and Nynorsk engines read their rules with,
// bound once: a member says `using namespace Scandinavian::Names;`.
namespace Scandinavian::Names {
using namespace kernel::Names;
using Scandinavian::HasVowel;
}  // namespace Scandinavian::Names
