// Rule operations, optional-letter expansion and the companion accessors shared by the Gothic family
// of engines (Gothic, Old Swedish, Old English, Middle High German and languages 83 and 87).
//
// Every operation works on a routine's own PersonSlots and a pair read into locals with
// kernel::ReadRulePair; "/"-lists inside a pair are read item by item with kernel::GetItem. A list
// operation never goes past the language's last person (8 with the dual, else 6), however many
// items the list holds, and a missing item reads as empty.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace FamilyRules {

// Two backslashes in front of a form or pronoun: its variant in the language's own script.
inline constexpr std::string_view kNativeMarker = "\\\\";

// The person sets the members' keys name; the plural is that of a six-person member (Gothic has
// its dual in persons 4 and 5).
inline constexpr kernel::PersonSet kSingular = kernel::Persons({1, 2, 3});
inline constexpr kernel::PersonSet kPlural = kernel::Persons({4, 5, 6});
inline constexpr kernel::PersonSet kSecondThird = kernel::Persons({2, 3});
inline constexpr kernel::PersonSet kFirstThird = kernel::Persons({1, 3});

// Which form of an optional letter group comes first: Old English puts the short one first.
enum class OptionalOrder : std::uint8_t { LongFirst, ShortFirst };

// The text without its first "(" and then without the first ")" of what remains.
std::string StripParentheses(std::string_view text);
// The first "(...)" group of one alternative expanded: "ab(c)d" gives "abcd;abd" (long first) or
// "abd;abcd" (short first); a text without "(" or without ")" is returned unchanged.
std::string ExpandOptional(std::string_view text, OptionalOrder order);
// Every alternative of every item of a "/"-terminated list expanded; an empty item stays empty.
std::string ExpandOptionalForms(std::string_view list, OptionalOrder order);

// The ending of slot n in ending set s: item persons * (s - 1) + n (none for an absent set key).
int EndingIndex(int persons, int set, int n);

// change: slot := ReplaceLast(slot, from, to) for every slot of the set.
void Change(kernel::PersonSlots& slots, kernel::PersonSet set, const kernel::RulePair& pair);
// add alternative: slot := slot + ";" + ReplaceLast(slot, from, to).
void AddAlternative(kernel::PersonSlots& slots, kernel::PersonSet set, const kernel::RulePair& pair);
// restem: slot := ReplaceLast(stem, from, to), the slot's earlier text lost.
void Restem(kernel::PersonSlots& slots, kernel::PersonSet set, std::string_view stem,
            const kernel::RulePair& pair);

// A change key and the persons its pair changes.
struct SlotKey {
  const char* key;
  kernel::PersonSet persons;
};
// change by keys: each key the rules hold, in table order, changes its persons (Change).
void ChangeByKeys(kernel::PersonSlots& slots, std::span<const SlotKey> keys, std::string_view rules);

// Number of list items an operation reads: count when it is 0 or more, else the items of the list;
// never more than persons.
int ListCount(std::string_view list, int persons, int count = -1);

// pairs: slot i := ReplaceLast(slot i, item i of from, item i of to), i from 1 to the items of from
// (or count).
void Pairs(kernel::PersonSlots& slots, int persons, const kernel::RulePair& pair, int count = -1);
// person list: slot i := ReplaceLast(stem, from, item i of to) for every person.
void PersonList(kernel::PersonSlots& slots, int persons, std::string_view stem, const kernel::RulePair& pair);
// person alternatives: slot i := slot i + ";" + ReplaceLast(base, from, item i of to), i from 1 to the
// items of to (or count).
void PersonAlternatives(kernel::PersonSlots& slots, int persons, std::string_view base,
                        const kernel::RulePair& pair, int count = -1);
// person changes: slot i := ReplaceLast(slot i, from, item i of to), except where item i is the whole from.
void PersonChanges(kernel::PersonSlots& slots, int persons, const kernel::RulePair& pair);
// person endings: slot i := slot i + item i of the list (in place of an ending set).
void PersonEndings(kernel::PersonSlots& slots, int persons, std::string_view list);
// slot alternatives: slot i := slot i + ";" + ReplaceLast(slot i, from, item i of to), except where
// item i is the whole from.
void SlotAlternatives(kernel::PersonSlots& slots, int persons, const kernel::RulePair& pair);

// Slots 1 to persons, each expanded on its own and followed by "/"; with native set, each item has the
// native-script marker in front once (the alternatives inside it carry none).
std::string JoinExpanded(const kernel::PersonSlots& slots, int persons, bool native, OptionalOrder order);

// The stem of a recognised verb: the "0x" changes of the type and of the verb's own rule (the own
// one first with ownFirst), then the type's "0z" ending taken off in reverse (from names the
// stem's end, to the infinitive's), else the last drop letters.
void CutStem(kernel::TVerbRecord& record, std::string_view type, bool ownFirst, int drop);
// An expanded list with the type's "3o" pair applied to items 1 to persons (the list unchanged
// without "3o").
std::string ApplyLastPair(std::string expanded, std::string_view type, int persons);

// The past stem of Gothic and Middle High German: "2v" on the stem, "2w" on the analysed base in
// the indicative, "2a", then "2u" n cuts n letters and marks the cut with "+" in front.
kernel::Stem30 PastStem(std::string_view stem, std::string_view base, std::string_view type, bool subjunctive);

// The participle keys on a default form with a prefix (Old English and Middle High German): "4c"
// changes the stem; the type's "4a" gives prefix + the changed stem with its pair applied, its
// "4b" adds that as an alternative; the verb's own "4a" does as the type's, its own "4b" adds its
// to part. The stem is held in 30 characters, as the analysis holds it.
std::string PrefixedParticiple(std::string form, std::string_view stem, std::string_view prefix, std::string_view type,
                               std::string_view own);

// The rule string of a conjugation type of the language ("" for none).
std::string TypeRule(std::uint8_t language, int type);
// The kernel's lookup with an empty reflexive particle: the verb's type as a byte and its own rule
// text; sets CurrentLanguage.
std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);

// A member's companion module: the accessors of its language and the optional-letter expansion in
// its order. Each member names it once (Conj_Got is Companion<15, 8, OptionalOrder::LongFirst>),
// so the members differ only in these three values.
template <std::uint8_t Language, int Persons, OptionalOrder Order>
struct Companion {
  static constexpr std::uint8_t kLanguage = Language;
  // The persons of the language's lists: 8 with the dual, else 6.
  static constexpr int kPersons = Persons;

  // The rule string of a conjugation type ("" for types without one).
  static std::string TypeRule(int type) { return FamilyRules::TypeRule(Language, type); }
  // Item k of the language's ending list ("" outside it).
  static std::string Ending(int k) { return kernel::LanguageAccess{Language}.Ending(k); }
  // The verb's type as a byte and its own rule text (no reflexive particle); sets CurrentLanguage.
  static std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
    return FamilyRules::LookupVerb(language, verb, ruleText);
  }
  // The text without its first "(" and then without the first ")".
  static std::string StripParentheses(std::string_view text) { return FamilyRules::StripParentheses(text); }
  // One alternative with its first optional group expanded, in the member's order.
  static std::string ExpandOptional(std::string_view text) { return FamilyRules::ExpandOptional(text, Order); }
  // A whole form list expanded alternative by alternative, in the member's order.
  static std::string ExpandOptionalForms(std::string_view list) {
    return FamilyRules::ExpandOptionalForms(list, Order);
  }
  // Slot n += ending n of the set, for the member's persons; an absent set key (-1) gives indices
  // before the list, so nothing.
  static void AppendEndingSet(kernel::PersonSlots& slots, int set) {
    for (int n = 1; n <= Persons; ++n) slots[n] += Ending(EndingIndex(Persons, set, n));
  }
  // The member's persons, each expanded in its order and followed by "/" (no native marker).
  static std::string Joined(const kernel::PersonSlots& slots) { return JoinExpanded(slots, Persons, false, Order); }
};

// The analysis's first step: Stem the verb, VerbType and RuleText from the verb database,
// Reflexive 0. False for a verb the database does not hold, which gets VerbClass 0.
bool LookUp(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Gothic and Middle High German: a verb of type 150 gets two items appended to its own rule text,
// "0x{le>}" where it ends in "llen", and "3f{el>*al}"; other types are left as they are.
void AppendOwnRules(kernel::TVerbRecord& record);
// The indicative present that an imperative is built from: the record with Mood 0 and no compound,
// given to the member's present routine.
std::string IndicativePresent(kernel::TVerbRecord record, std::string (*present)(kernel::TVerbRecord));
// The infinitive's keys of the type (Gothic, Middle High German, Old Swedish): "0z" and then "0a"
// each give the analysed stem with their pair in place of the form; the form unchanged without them.
std::string InfinitiveByType(std::string form, std::string_view stem, std::string_view type);
// The infinitive's alternatives (the same members): the verb's own "0b" to part, then the analysed
// stem with the type's "0b" pair applied. No "/".
std::string InfinitiveAlternatives(std::string form, std::string_view stem, std::string_view type,
                                   std::string_view own);
// The present's stem: the analysed stem with the type's "1v" applied.
kernel::Stem30 PresentStem(std::string_view stem, std::string_view type);
// The present's stem changes of a type with a "1" key (Gothic, Middle High German): "1k" on
// persons 2 and 3, then "1l" on the singular outside the subjunctive; nothing without a "1" key.
void PresentStemKeys(kernel::PersonSlots& slots, std::string_view type, bool subjunctive);
// The imperative of Middle High German and Old Swedish: person 2 the given form, persons 4 and 5
// items 4 and 5 of the indicative present; then the type's "5g" changes person 2 and the verb's
// own "5g" replaces it, the type's "5h" changes person 4 and its "5i" person 5.
kernel::PersonSlots ImperativeSlots(std::string_view second, std::string_view present, std::string_view type,
                                    std::string_view own);

}  // namespace FamilyRules

// The kernel's and the family's names that the Gothic family's engines read their rules with,
// bound once: a member says `using namespace FamilyRules::Names;`.
namespace FamilyRules::Names {
using namespace kernel::Names;
using FamilyRules::AddAlternative;
using FamilyRules::Change;
using FamilyRules::kFirstThird;
using FamilyRules::kPlural;
using FamilyRules::kSecondThird;
using FamilyRules::kSingular;
using FamilyRules::PersonAlternatives;
using FamilyRules::PersonChanges;
using FamilyRules::SlotAlternatives;
}  // namespace FamilyRules::Names
