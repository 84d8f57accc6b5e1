// The seven-person slot operations that the Welsh and Irish engines read their rule keys with;
// an absent key leaves every slot as it is.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace CelticSlots {

inline constexpr int kPersonCount = 7;  // the seventh person is the impersonal (autonomous) form
inline constexpr kernel::PersonSet kAllPersons = kernel::Persons({1, 2, 3, 4, 5, 6, 7});

// Seven slots holding the stem.
kernel::PersonSlots AllOf(std::string_view stem);
// pair: slot := ReplaceLast (slot, from, to) on the persons of the set.
void PairOn(kernel::PersonSlots& s, kernel::PersonSet set, std::string_view key, std::string_view rules);
// A key and the persons its pair changes.
struct KeyOn {
  kernel::PersonSet set;
  std::string_view key;
};
// Where the rules hold a key of the group ("1" for "1a", "1b" ...): each key's pair on its
// persons, in order.
void PairsOfGroup(kernel::PersonSlots& s, std::string_view group, std::initializer_list<KeyOn> keys,
                  std::string_view rules);
// The stem pairs of a group in its usual shape (the present and the future of both languages, the
// Welsh pluperfect): where the rules hold a key of the group, its "a" pair on every person, then
// its "b" pair on the autonomous form.
void GroupStemPairs(kernel::PersonSlots& s, char group, std::string_view rules);
// ending set n: ending p of set n of the language's list after each slot p, when the key's
// number n is above 0.
void EndingSet(std::uint8_t language, kernel::PersonSlots& s, std::string_view key, std::string_view rules);

// The operations driven by item p of the key's list, applied where that item is not empty.
template <typename Fn>
void ByItem(kernel::PersonSlots& s, kernel::PersonSet set, std::string_view key, std::string_view rules, Fn fn) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, rules);
  if (!pair.present) return;
  for (int p = 1; p <= kPersonCount; ++p) {
    if (!kernel::InSet(set, p)) continue;
    const std::string item = kernel::GetItem(pair.to, p);
    if (!item.empty()) s[p] = fn(s[p].str(), pair.from.view(), item);
  }
}

// stem alternative: slot + ";" + ReplaceLast (stem, from, item p).
void StemAlternative(kernel::PersonSlots& s, kernel::PersonSet set, std::string_view key, std::string_view rules,
                     std::string_view stem);
// slot list: ReplaceLast (slot, from, item p).
void SlotList(kernel::PersonSlots& s, std::string_view key, std::string_view rules);
// literal alternative: slot + ";" + from + item p, on every person.
void LiteralAlternative(kernel::PersonSlots& s, std::string_view key, std::string_view rules);

// A nominal form by the type: the form with the type's pairs "a" and then "p" of the group
// ('7' gives "7a", "7p") applied, when the type has any key of the group.
std::string GroupPairs(std::string form, char group, std::string_view type);
// The verb's own replacement ("a") and alternative ("b") of the group on a nominal form, then
// the closing "/".
std::string WithOwnForms(std::string form, char group, std::string_view own);

}  // namespace CelticSlots

// The kernel's and the family's names that the Irish and Welsh engines read their rules with,
// bound once: a member says `using namespace CelticSlots::Names;`.
namespace CelticSlots::Names {
using namespace kernel::Names;
using CelticSlots::AllOf;
using CelticSlots::ByItem;
using CelticSlots::GroupStemPairs;
using CelticSlots::kAllPersons;
using CelticSlots::kPersonCount;
using CelticSlots::LiteralAlternative;
using CelticSlots::PairsOfGroup;
using CelticSlots::PairOn;
using CelticSlots::SlotList;
using CelticSlots::StemAlternative;
}  // namespace CelticSlots::Names
