// Pieces shared by the Norse-family engines (Old Norse, Icelandic, Faroese): the "st" middle-voice
// analysis, replacement by parallel lists, ending rows of six and person-list keys.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace Nordic {

// The persons of every Norse-family list; list keys read no item past the sixth.
inline constexpr int kPersons = 6;

// The particle of the middle voice, which the lookup of Old Norse, Icelandic and Faroese passes
// to the verb database.
inline constexpr char kMiddleVoiceParticle[] = "s";

// The language's dictionary lookup (fills the rule text, gives the type or 0).
using LookupFn = int (*)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// The language's type rule ("" for none).
using TypeRuleFn = std::string (*)(int type);

// Which stem key runs first after the lookup.
enum class StemKeyOrder : std::uint8_t { OwnThenType, TypeThenOwn };

// How a language analyses: its lookup and type table, the type's stem key ("0a" or "0x") and the
// order of the own "0x" and that type key.
struct MiddleVoiceAnalysis {
  LookupFn lookup;
  TypeRuleFn typeRule;
  std::string_view typeKey;
  StemKeyOrder order;
};

// The analysis Icelandic and Faroese share: the type's "0x" applied to the stem before the verb's
// own "0x". A member names it with its companion (Nordic::kTypeStemKeyFirst<Conj_ice>).
template <class Companion>
inline constexpr MiddleVoiceAnalysis kTypeStemKeyFirst{Companion::LookupVerb, Companion::TypeRule, "0x",
                                                       StemKeyOrder::TypeThenOwn};

// Stem := verb cut to 30, less a final "st" (Reflexive 1); VerbType from the lookup of the verb
// as written, else (middle voice only) of the verb without "st"; VerbClass 0; RuleText from the
// lookup that answered. With a type, the own "0x" and the type key are applied to Stem in the
// given order. VerbType 0 leaves Stem without those keys.
void AnalyseMiddleVoice(const MiddleVoiceAnalysis& how, std::uint8_t language, std::string_view verb,
                        kernel::TVerbRecord& record);

// How ReplaceFromList tests a from item against the text.
enum class ListMatch : std::uint8_t { Substring = 0, Ending = 1 };
// From and to are parallel "/"-terminated lists (a part without "/" is one item). The first from
// item that ends the text (Ending; an empty item always does) or occurs in it (Substring; an
// empty item never does) has its last occurrence replaced by the to item of the same number;
// the text is unchanged when none fits.
std::string ReplaceFromList(std::string_view text, std::string_view fromList, std::string_view toList,
                            ListMatch mode);

// A change key and the persons it applies to.
struct PersonKey {
  std::string_view key;
  kernel::PersonSet persons;
};
// Each key of the rule that is present, in table order, applied (ReplaceLast) to its persons.
void ApplyPersonKeys(kernel::PersonSlots& slots, std::span<const PersonKey> keys, std::string_view rule);

// Ending row n (items 6(n-1)+1 to 6n) appended to persons 1 to 6; nothing for n below 1.
void AppendEndingRow(kernel::PersonSlots& slots, const kernel::LanguageAccess& lang, int row);
// Item p of ending row n; "" for n below 1.
std::string EndingOfRow(const kernel::LanguageAccess& lang, int row, int person);

// Person p := from + item p of the to list, for all six persons (an absent item gives from alone).
void ReplaceByList(kernel::PersonSlots& slots, const kernel::RulePair& pair);
// Each of the six persons whose to item is not empty gets the alternative ";" + base with its
// last from replaced by the item (an empty from appends it).
void AddAlternativesOnBase(kernel::PersonSlots& slots, std::string_view base, const kernel::RulePair& pair);
// The alternatives of a key: the type's on the base (AddAlternativesOnBase), then the verb's own
// after their from part (AddAlternativesAfterFrom); nothing for a rule without the key.
void AddTypeAndOwnAlternatives(kernel::PersonSlots& slots, std::string_view key, std::string_view base,
                               std::string_view typeRule, std::string_view own);
// As AddAlternativesOnBase with each person's own form as the base.
void AddAlternativesOnOwnForm(kernel::PersonSlots& slots, const kernel::RulePair& pair);
// Each of the six persons whose to item is not empty gets the alternative ";" + from + item.
void AddAlternativesAfterFrom(kernel::PersonSlots& slots, const kernel::RulePair& pair);
// The type's "6a" (person := Stem with from replaced by the item) and then "6b" (the same as an
// alternative) on each of the six persons whose item is not empty.
void ImperativeListKeys(kernel::PersonSlots& slots, std::string_view stem, std::string_view typeRule);

// The infinitive list: Stem with the type key undone (its last to part becomes its from part),
// + "st" when middle, the own "0b" as ";" + its to part, the own "0a" applied, + "/".
std::string InfinitiveList(std::string_view stem, std::string_view typeKey, std::string_view typeRule,
                           bool middle, std::string_view ownRule);
// The present participle: the first alternative of the infinitive list, its last "st" replaced
// by "_" when middle, the type's "5a" applied, + "ndi" + "/".
std::string PresentParticipleList(std::string_view infinitiveList, bool middle, std::string_view typeRule);

// A key's change of one form (ReplaceLast where a member gives none).
using ChangeFn = std::string (*)(std::string_view form, const kernel::RulePair& pair);

// How a member builds its present: its key tables and what its subjunctive takes.
struct PresentKeys {
  std::span<const PersonKey> bothMoods = {};  // applied first in either mood
  std::span<const PersonKey> indicative = {};
  std::span<const PersonKey> subjunctive = {};
  ChangeFn change = nullptr;
  // The subjunctive takes the ending row "1q", the lists "1t" and the alternatives "1n"; false
  // leaves it the stem with its keys.
  bool subjunctiveEndings = true;
};
// The present before what a member adds: Stem in the six persons; a type with a "1" key changes
// them by the key tables of the mood; then the ending row "1p" (Mood 0) or "1q", the whole lists
// "1s" or "1t", and the alternatives "1m" or "1n", the type's on Stem, then the verb's own after
// their from part.
kernel::PersonSlots PresentSlots(const PresentKeys& keys, const kernel::LanguageAccess& lang,
                                 const kernel::TVerbRecord& record, std::string_view typeRule);

// The past participle before what a member adds: Stem; a type with a "4" key applies "4a" (by
// change) and "4p", then the parallel lists of seamKey ("" for none) where they occur; the verb's
// own "4a" puts its to part in place, its own "4b" adds its to part as an alternative. No "/".
kernel::Slot115 Participle(std::string_view stem, std::string_view typeRule, std::string_view own,
                           ChangeFn change = nullptr, std::string_view seamKey = "");

// The imperative: person 2 Stem, persons 4 and 5 the given forms, then ImperativeListKeys.
std::string ImperativeList(std::string_view stem, std::string_view fourth, std::string_view fifth,
                           std::string_view typeRule);
// The imperative with persons 4 and 5 taken from the present as it stands (Old Norse,
// Icelandic): ImperativeList of Stem and items 4 and 5 of the present list.
std::string ImperativeOfPresent(std::string_view stem, std::string_view present, std::string_view typeRule);

}  // namespace Nordic

// The kernel's and the family's names that the Old Norse, Icelandic and Faroese engines read their
// rules with, bound once: a member says `using namespace Nordic::Names;`.
namespace Nordic::Names {
using namespace kernel::Names;
using Nordic::PersonKey;
}  // namespace Nordic::Names
