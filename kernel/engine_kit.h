// Helpers that every conjugation engine repeats: language accessors, rule pairs read into
// locals, person slots changed in sets with a mark, slot joining, per-alternative edits, and the
// small text, type-list and infinitive-ending tests the engines share.
//
// PersonField and ChangePersonsByList read ","-terminated fields (the person lists of the Romance
// tables). Most other tables write their person lists "/"-terminated: read those with GetItem and
// CountSlashes (kernel/rules.h).
//
// A finite routine built on them keeps everything in locals, so no earlier request's scratch
// can leak into its result:
//   PersonSlots ft;
//   SetPersons(ft, kSixPersons, stem);
//   if (RulePair p = ReadRulePair("2b", rule); p.present) ChangePersons(ft, Persons({3, 6}), p.from, p.to, "*");
//   for (int n = 1; n <= 6; ++n) ft[n] += kLang.Ending(36 + n);
//   return JoinPersons(ft);
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/suf.h"
#include "typetables/type_rules.h"

namespace kernel {

// Six texts of persons 1 to 6 (person p at index p - 1): the stems or endings of a tense.
using SixTexts = std::array<std::string_view, 6>;

// The kernel lookups with one language number fixed; an engine keeps one as a constant.
struct LanguageAccess {
  std::uint8_t language;

  // The rule string of a conjugation type ("" for none, and for a type outside 1 to 65535: no
  // table has a row 0). Every engine's TypeRule comes here, with this one signature and check.
  std::string TypeRule(int type) const;
  // Item n (from 1) of the language's ending list ("" outside the list).
  std::string Ending(int n) const;
  // Subject pronoun (flag 0) or second-row item (flag != 0) of a person.
  std::string Pronoun(std::uint8_t flag, std::uint8_t person) const;
  // The same three as views of the constant tables, for callers that only read them.
  std::string_view TypeRuleView(int type) const {
    if (type < 1 || type > 0xFFFF) return {};
    return typetables::TypeRule(language, static_cast<std::uint16_t>(type));
  }
  std::string_view EndingView(int n) const;
  std::string_view PronounView(std::uint8_t flag, std::uint8_t person) const;
  // Items block + 1 to block + 6 of the ending list, as EndingView reads each ("" outside the
  // list). Inline: a tense's six endings lie side by side in the list and are taken at once.
  SixTexts EndingsAfter(int block) const {
    const std::span<const std::string_view> items = Suf::SuffixItems(language);
    SixTexts six{};
    if (block >= 0 && static_cast<std::size_t>(block) + six.size() <= items.size()) {
      for (std::size_t p = 0; p < six.size(); ++p) six[p] = items[static_cast<std::size_t>(block) + p];
    } else {
      for (std::size_t p = 0; p < six.size(); ++p) six[p] = EndingView(block + 1 + static_cast<int>(p));
    }
    return six;
  }
  // JoinStemAndEndings(stem, EndingsAfter(block)), with each ending copied as a cell of the list
  // where the six endings fit cells and the stem leaves room for them in a slot.
  std::string JoinStemAndEndings(std::string_view stem, int block) const;
  // Six persons as JoinStemsAndEndings joins them: person p the stem with item items[p - 1] of the
  // list after it, or empty (neither stem nor ending) where that number is 0; an item outside the
  // list is an empty ending.
  std::string JoinStemAndItems(std::string_view stem, const std::array<int, 6>& items) const;
};

// True when an item of the rule text begins with the key (its number is 0 or more).
bool HasRuleKey(std::string_view key, std::string_view text);

// A rule's brace block read into the caller's own variables, never into RuleFrom/RuleTo.
struct RulePair {
  bool present = false;  // an item begins with the key
  Slot115 from;
  Slot115 to;
};
// The pair of the first item that begins with the key; both sides empty when absent. Inline, so
// that the common empty rule text costs the engine no call.
inline RulePair ReadRulePair(std::string_view key, std::string_view text) {
  RulePair pair;
  if (!text.empty()) pair.present = GetRuleChange(key, text, pair.from, pair.to);
  return pair;
}
// ReadRulePair(key, text).present, without reading the pair: an item begins with the key.
inline bool HoldsRulePair(std::string_view key, std::string_view text) {
  return !text.empty() && FindKeyEnd(key, text) != std::string_view::npos;
}
// As ReadRulePair, but an item whose key is not followed by its "{" block reads as present with
// both sides empty: a later item's block is never taken for it.
RulePair ReadBlockPair(std::string_view key, std::string_view text);

// Person slots of one routine, 1 to 8 (index 0 unused); a local stand-in for FormTable.
using PersonSlots = std::array<Slot115, 9>;

// A set of persons 1 to 8 as bits.
using PersonSet = std::uint16_t;
constexpr PersonSet Persons(std::initializer_list<int> persons) {
  PersonSet s = 0;
  for (int p : persons) s = static_cast<PersonSet>(s | (1u << p));
  return s;
}
inline constexpr PersonSet kSixPersons = Persons({1, 2, 3, 4, 5, 6});
constexpr bool InSet(PersonSet set, int person) { return (set >> person) & 1u; }

// Every slot of the set := text.
void SetPersons(PersonSlots& slots, PersonSet set, std::string_view text);
// Every slot of the set := fn(the slot's text, its person).
template <typename Fn>
void EachPerson(PersonSlots& slots, PersonSet set, Fn fn) {
  for (int p = 1; p < static_cast<int>(slots.size()); ++p)
    if (InSet(set, p)) slots[p] = fn(std::string(slots[p].view()), p);
}
// Every slot of the set := mark + the slot with the last from replaced by to (empty from appends).
void ChangePersons(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view to,
                   std::string_view mark);
// Every slot p of the set := mark + the slot with the last from replaced by field p of the list.
void ChangePersonsByList(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view list,
                         std::string_view mark);
// Slots 1 to count, each followed by "/".
std::string JoinPersons(const PersonSlots& slots, int count = 6);
// JoinPersons of six slots, slot p set to stem p and then given ending p, made in one pass
// without the slots: each form is cut to a slot's 115 characters, as the slot would cut it.
std::string JoinStemsAndEndings(const SixTexts& stems, const SixTexts& endings);
// The same with one stem for the six persons: the regular path of a tense.
std::string JoinStemAndEndings(std::string_view stem, const SixTexts& endings);
// Item n of JoinPersons(slots, count) as GetItem reads it (a "/" inside a slot ends an item too),
// as a view of the slots, without joining them.
std::string_view JoinedItem(const PersonSlots& slots, int n, int count = 6);

// The form with fn applied to each ";"-alternative, joined again with ";".
template <typename Fn>
std::string MapVariants(std::string_view form, Fn fn) {
  std::string r;
  std::size_t pos = 0;
  while (true) {
    std::size_t semi = form.find(';', pos);
    std::string_view alt = form.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
    r += fn(std::string(alt));
    if (semi == std::string_view::npos) break;
    r.push_back(';');
    pos = semi + 1;
  }
  return r;
}

// Every alternative of the form with the whole prefix in front ("am " + "a;b" gives "am a;am b");
// unlike PrefixVariants the prefix is not cut and backslashes are not passed over.
std::string PrefixEach(std::string_view prefix, std::string_view form);
// Every non-empty alternative of the form with the suffix after it; empty ones stay empty.
std::string SuffixEach(std::string_view form, std::string_view suffix);

// Two alternatives of one form: a;b.
std::string Alt(std::string_view a, std::string_view b);
// The parts one after the other.
std::string Concat(std::initializer_list<std::string_view> parts);
// The pair applied to the text: its last from replaced by to (an empty from appends to).
std::string ApplyPair(std::string_view text, const RulePair& pair);
// The text with, as its second alternative, the text with the pair applied.
std::string WithAlternative(std::string_view text, const RulePair& pair);
// The text without the last occurrence of part (unchanged when part is absent or empty).
std::string RemoveLast(std::string_view text, std::string_view part);
// Field p (from 1) of a person list whose fields each end with ","; empty past its end.
std::string PersonField(std::string_view list, int p);
// The form with the irregular mark "*" in front, not doubled on a form that begins with one.
std::string MarkIrregular(std::string_view form);
// True when the value is one of the values (a verb type against a list of types).
bool IsOneOf(int value, std::initializer_list<int> values);

// The front vowels: e and i with their accented forms, before which a final c or g changes sound.
inline constexpr std::string_view kFrontVowels = "eéèêëiíìîï";
// kFrontVowels as a table by byte. Inline: the seam rules ask it of every ending they join.
inline constexpr std::array<bool, 256> kIsFrontVowelByte = [] {
  std::array<bool, 256> table{};
  for (const char c : kFrontVowels) table[static_cast<unsigned char>(c)] = true;
  return table;
}();
inline bool IsFrontVowel(char c) { return kIsFrontVowelByte[static_cast<unsigned char>(c)]; }
// True when the text begins with a front vowel.
bool StartsWithFrontVowel(std::string_view text);

// Index of the last row of an infinitive-ending table (rows with .ending) whose ending the verb
// ends with; -1 when none does. A later row overrides an earlier one, so "ea" after "a" wins.
template <typename Table>
int LastEndingRow(std::string_view verb, const Table& table) {
  int row = -1;
  int i = 0;
  for (const auto& entry : table) {
    if (verb.ends_with(std::string_view(entry.ending))) row = i;
    ++i;
  }
  return row;
}
// The .verbClass of that row; 0 when no ending fits.
template <typename Table>
std::uint8_t ClassByEnding(std::string_view verb, const Table& table) {
  const int row = LastEndingRow(verb, table);
  return row < 0 ? 0 : table[static_cast<std::size_t>(row)].verbClass;
}

// The lower case of a Windows-1252 letter: A-Z, À-Þ except ×, and Š, Œ, Ž, Ÿ; every other
// byte (ß and ÿ among them) stays as it is.
char LowerChar1252(char c);
// The text with every letter in lower case, as LowerChar1252.
std::string LowerCase1252(std::string_view text);

// The text without its last n characters (empty when it is shorter).
std::string DropLast(std::string_view text, std::size_t n);
// The text without its first n characters (empty when it is shorter).
std::string DropFirst(std::string_view text, std::size_t n);
// The character at position pos (from 1) as a text of one character; empty outside the text.
std::string CharAt(std::string_view text, long pos);

// An engine's lookup of a verb: its type number (0 for a verb the database does not hold) and
// the verb's own rule text.
using LookupFn = int (*)(std::uint8_t language, std::string_view verb, RuleText240& ruleText);
// VerbType and RuleText of the record from the engine's lookup: the type as a byte (0 for a
// number outside 0 to 255) and the rule text the lookup wrote.
void LookUpVerb(TVerbRecord& record, LookupFn lookup, std::uint8_t language, std::string_view verb);

// The citation form by the infinitive keys: the stem with the type's "0a" pair applied, else the
// verb's own "0a", and the to part of the verb's "0b" as a second alternative.
std::string KeyedInfinitive(std::string_view stem, std::string_view typeRule, std::string_view own);

}  // namespace kernel

// The kit's names that engines read their rules with, bound once: an engine (or a family's
// Names) says `using namespace kernel::Names;` in place of a list of using-declarations.
namespace kernel::Names {
using kernel::Alt;
using kernel::ApplyPair;
using kernel::ChangePersons;
using kernel::Concat;
using kernel::DropFirst;
using kernel::DropLast;
using kernel::EachPerson;
using kernel::GetItem;
using kernel::GetRuleNumber;
using kernel::GetVariant;
using kernel::HasRuleKey;
using kernel::IsOneOf;
using kernel::JoinPersons;
using kernel::kSixPersons;
using kernel::MapVariants;
using kernel::PersonField;
using kernel::Persons;
using kernel::PersonSet;
using kernel::PersonSlots;
using kernel::ReadBlockPair;
using kernel::ReadRulePair;
using kernel::RemoveLast;
using kernel::ReplaceLast;
using kernel::RulePair;
using kernel::SetPersons;
using kernel::Slot115;
using kernel::Stem30;
using kernel::StripMarkers;
using kernel::TVerbRecord;
using kernel::WithAlternative;
}  // namespace kernel::Names

