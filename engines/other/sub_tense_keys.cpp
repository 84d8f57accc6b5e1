// The per-sub-tense rule keys shared by the Albanian and language-110 engines.
#include "engines/other/sub_tense_keys.h"

#include "kernel/rules.h"

namespace SubTenseKeys {

kernel::PersonSlots BuildPersons(std::uint8_t language, kernel::TVerbRecord& record, int subTense,
                                 const std::string& rule) {
  using kernel::ReadRulePair;
  using kernel::ReplaceLast;
  using kernel::RulePair;
  const kernel::LanguageAccess lang{language};
  const std::string k = std::to_string(subTense);
  if (const RulePair stem = ReadRulePair(k + "a", rule); stem.present)
    record.Stem = ReplaceLast(record.Stem, stem.from, stem.to);
  if (const RulePair particle = ReadRulePair(k + "h", rule); particle.present)
    record.Stem = particle.to + " " + record.Stem;

  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem);
  if (const RulePair list = ReadRulePair(k + "s", rule); list.present) {
    kernel::EachPerson(slots, kernel::kSixPersons, [&list](const std::string& s, int p) {
      const std::string item = kernel::GetItem(list.to, p);
      return item.empty() ? s : ReplaceLast(s, list.from, item);
    });
  } else if (const int row = kernel::GetRuleNumber(k + "p", rule); row >= 2) {
    kernel::EachPerson(slots, kernel::kSixPersons,
                       [row, &lang](const std::string& s, int p) { return s + lang.Ending(6 * (row - 1) + p); });
  }
  if (const RulePair third = ReadRulePair(k + "j", rule); third.present)
    slots[3] = ReplaceLast(slots[3], third.from, third.to);
  return slots;
}

}  // namespace SubTenseKeys
