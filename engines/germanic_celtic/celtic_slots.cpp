// The seven-person slot operations of the Welsh and Irish engines.
#include "engines/germanic_celtic/celtic_slots.h"

#include <climits>

namespace CelticSlots {

kernel::PersonSlots AllOf(std::string_view stem) {
  kernel::PersonSlots s;
  kernel::SetPersons(s, kAllPersons, stem);
  return s;
}

void PairOn(kernel::PersonSlots& s, kernel::PersonSet set, std::string_view key, std::string_view rules) {
  if (const kernel::RulePair pair = kernel::ReadRulePair(key, rules); pair.present)
    kernel::ChangePersons(s, set, pair.from, pair.to, "");
}

void PairsOfGroup(kernel::PersonSlots& s, std::string_view group, std::initializer_list<KeyOn> keys,
                  std::string_view rules) {
  if (!kernel::HasRuleKey(group, rules)) return;
  for (const KeyOn& k : keys) PairOn(s, k.set, k.key, rules);
}

void GroupStemPairs(kernel::PersonSlots& s, char group, std::string_view rules) {
  const std::string a{group, 'a'};
  const std::string b{group, 'b'};
  PairsOfGroup(s, std::string(1, group), {{kAllPersons, a}, {kernel::Persons({7}), b}}, rules);
}

void EndingSet(std::uint8_t language, kernel::PersonSlots& s, std::string_view key, std::string_view rules) {
  const long long set = kernel::GetRuleNumber(key, rules);
  if (set <= 0) return;
  const kernel::LanguageAccess lang{language};
  for (int p = 1; p <= kPersonCount; ++p) {
    const long long k = (set - 1) * kPersonCount + p;
    s[p] += lang.Ending(k > INT_MAX ? 0 : static_cast<int>(k));
  }
}

void StemAlternative(kernel::PersonSlots& s, kernel::PersonSet set, std::string_view key, std::string_view rules,
                     std::string_view stem) {
  ByItem(s, set, key, rules, [stem](const std::string& slot, std::string_view from, const std::string& item) {
    return kernel::Alt(slot, kernel::ReplaceLast(stem, from, item));
  });
}

void SlotList(kernel::PersonSlots& s, std::string_view key, std::string_view rules) {
  ByItem(s, kAllPersons, key, rules, [](const std::string& slot, std::string_view from, const std::string& item) {
    return kernel::ReplaceLast(slot, from, item);
  });
}

void LiteralAlternative(kernel::PersonSlots& s, std::string_view key, std::string_view rules) {
  ByItem(s, kAllPersons, key, rules, [](const std::string& slot, std::string_view from, const std::string& item) {
    return kernel::Alt(slot, kernel::Concat({from, item}));
  });
}

std::string GroupPairs(std::string form, char group, std::string_view type) {
  if (kernel::HasRuleKey(std::string(1, group), type))
    for (char op : {'a', 'p'})
      if (const kernel::RulePair pair = kernel::ReadRulePair(std::string{group, op}, type); pair.present)
        form = kernel::ApplyPair(form, pair);
  return form;
}

std::string WithOwnForms(std::string form, char group, std::string_view own) {
  if (const kernel::RulePair a = kernel::ReadRulePair(std::string{group, 'a'}, own); a.present) form = a.to.str();
  if (const kernel::RulePair b = kernel::ReadRulePair(std::string{group, 'b'}, own); b.present)
    form = kernel::Alt(form, b.to);
  return form + "/";
}

}  // namespace CelticSlots
