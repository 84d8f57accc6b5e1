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

}  // namespace CelticSlots
