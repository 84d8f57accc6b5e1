// Helpers shared by the conjugation engines.
#include "kernel/engine_kit.h"

#include "kernel/suf.h"
#include "typetables/type_rules.h"

namespace kernel {

std::string LanguageAccess::TypeRule(std::uint16_t type) const {
  std::string rule;
  typetables::GetTypeRules(language, type, rule);
  return rule;
}

std::string LanguageAccess::Ending(int n) const { return Suf::GetSuffix(language, n); }

std::string LanguageAccess::Pronoun(std::uint8_t flag, std::uint8_t person) const {
  return Suf::GetPronounItem(language, flag, person);
}

bool HasRuleKey(std::string_view key, std::string_view text) { return GetRuleNumber(key, text) >= 0; }

RulePair ReadRulePair(std::string_view key, std::string_view text) {
  RulePair pair;
  pair.present = GetRuleChange(key, text, pair.from, pair.to);
  return pair;
}

void SetPersons(PersonSlots& slots, PersonSet set, std::string_view text) {
  for (int p = 1; p < static_cast<int>(slots.size()); ++p)
    if (InSet(set, p)) slots[p] = text;
}

void ChangePersons(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view to,
                   std::string_view mark) {
  for (int p = 1; p < static_cast<int>(slots.size()); ++p)
    if (InSet(set, p)) slots[p] = std::string(mark) + ReplaceLast(slots[p], from, to);
}

std::string JoinPersons(const PersonSlots& slots, int count) {
  std::string r;
  for (int p = 1; p <= count && p < static_cast<int>(slots.size()); ++p) {
    r += slots[p].view();
    r.push_back('/');
  }
  return r;
}

std::string DropLast(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, n >= text.size() ? 0 : text.size() - n));
}

std::string CharAt(std::string_view text, long pos) {
  if (pos < 1 || pos > static_cast<long>(text.size())) return {};
  return std::string(1, text[static_cast<std::size_t>(pos - 1)]);
}

}  // namespace kernel
