// The design the particle creole engines share.
#include "engines/other/particle_creole.h"

#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace ParticleCreole {

std::string TypeRule(std::uint8_t language, std::uint16_t type) {
  return kernel::LanguageAccess{language}.TypeRule(type);
}

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return Verb_zendal4::LookupVerb(language, verb, "", ruleText);
}

std::uint8_t DefaultTypeOf(const Creole& creole, std::string_view stem) {
  if (stem.empty()) return 0;  // no last letter: not even otherType
  for (const DefaultType& d : creole.defaults)
    if (d.lastLetters.find(stem.back()) != std::string_view::npos) return d.type;
  return creole.otherType;
}

void Analyse(const Creole& creole, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(creole.language, record.Stem.view(), record.RuleText));
  if (record.VerbType == 0) record.VerbType = DefaultTypeOf(creole, record.Stem.view());
  if (creole.ownChange)
    if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
      record.Stem = kernel::ApplyPair(record.Stem.view(), x);
  record.Reflexive = 0;
}

std::string Infinitive(std::uint8_t language, const kernel::TVerbRecord& record) {
  std::string f = record.Stem.str();
  if (const kernel::RulePair a = kernel::ReadRulePair("0a", TypeRule(language, record.VerbType)); a.present)
    f = kernel::ApplyPair(f, a);
  else if (const kernel::RulePair own = kernel::ReadRulePair("0a", record.RuleText.view()); own.present)
    f = kernel::ApplyPair(f, own);
  if (const kernel::RulePair b = kernel::ReadRulePair("0b", record.RuleText.view()); b.present)
    f = kernel::Alt(f, b.to.view());
  return f + "/";  // a single form is not held in a person slot
}

std::string RuleForm(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key) {
  if (!key.empty())
    if (const kernel::RulePair p = kernel::ReadRulePair(key, TypeRule(language, record.VerbType)); p.present)
      return kernel::ApplyPair(record.Stem.view(), p);
  return record.Stem.str();
}

std::string Form(std::uint8_t language, const kernel::TVerbRecord& record, Order order, std::string_view key,
                 std::string_view particle, bool selector) {
  const bool hasKey = !key.empty() && kernel::HasRuleKey(key, TypeRule(language, record.VerbType));
  const std::string plain = kernel::Concat({particle, record.Stem.view()});
  switch (order) {
    case Order::KeyFirst:
      return kernel::Concat({particle, RuleForm(language, record, key)});
    case Order::ParticleFirst:
      return hasKey ? RuleForm(language, record, key) : plain;
    case Order::SelectorWins:
      return selector ? plain : RuleForm(language, record, key);
  }
  return plain;
}

std::string Repeated(std::string_view form, kernel::PersonSet empty) {
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, form);
  kernel::SetPersons(slots, empty, "");
  return kernel::JoinPersons(slots);
}

std::string Items(std::initializer_list<std::string_view> items) {
  kernel::PersonSlots slots;
  int n = 0;
  for (std::string_view item : items)
    if (n + 1 < static_cast<int>(slots.size())) slots[++n] = item;
  return kernel::JoinPersons(slots, n);
}

}  // namespace ParticleCreole
