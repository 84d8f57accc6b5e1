// Helpers that every conjugation engine repeats: language accessors, rule pairs read into
// locals, person slots changed in sets with a mark, slot joining and per-alternative edits.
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

namespace kernel {

// The kernel lookups with one language number fixed; an engine keeps one as a constant.
struct LanguageAccess {
  std::uint8_t language;

  // The rule string of a conjugation type ("" for none).
  std::string TypeRule(std::uint16_t type) const;
  // Item n (from 1) of the language's ending list ("" outside the list).
  std::string Ending(int n) const;
  // Subject pronoun (flag 0) or second-row item (flag != 0) of a person.
  std::string Pronoun(std::uint8_t flag, std::uint8_t person) const;
};

// True when an item of the rule text begins with the key (its number is 0 or more).
bool HasRuleKey(std::string_view key, std::string_view text);

// A rule's brace block read into the caller's own variables, never into RuleFrom/RuleTo.
struct RulePair {
  bool present = false;  // an item begins with the key
  Slot115 from;
  Slot115 to;
};
// The pair of the first item that begins with the key; both sides empty when absent.
RulePair ReadRulePair(std::string_view key, std::string_view text);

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
// Every slot of the set := mark + the slot with the last from replaced by to (empty from appends).
void ChangePersons(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view to,
                   std::string_view mark);
// Slots 1 to count, each followed by "/".
std::string JoinPersons(const PersonSlots& slots, int count = 6);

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

// The text without its last n characters (empty when it is shorter).
std::string DropLast(std::string_view text, std::size_t n);
// The character at position pos (from 1) as a text of one character; empty outside the text.
std::string CharAt(std::string_view text, long pos);

}  // namespace kernel

