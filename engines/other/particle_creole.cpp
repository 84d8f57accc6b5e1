// The design the particle creole engines share.
#include "engines/other/particle_creole.h"

#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace ParticleCreole {

std::string TypeRule(std::uint8_t language, int type) {
  return kernel::LanguageAccess{language}.TypeRule(type);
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
  const std::string f =
      kernel::KeyedInfinitive(record.Stem.view(), TypeRule(language, record.VerbType), record.RuleText.view());
  return f + "/";  // a single form is not held in a person slot
}

std::string RuleForm(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key) {
  if (!key.empty())
    if (const kernel::RulePair p = kernel::ReadRulePair(key, TypeRule(language, record.VerbType)); p.present)
      return kernel::ApplyPair(record.Stem.view(), p);
  return record.Stem.str();
}

namespace {

bool Holds(std::uint8_t when, const kernel::TVerbRecord& record) {
  if ((when & kSubTenseZero) != 0 && record.SubTense != 0) return false;
  if ((when & kCompound) != 0 && record.Compound == 0) return false;
  if ((when & kMoodOne) != 0 && record.Mood != 1) return false;
  return true;
}

}  // namespace

std::string Form(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record) {
  for (const Row& row : rows) {
    if (!Holds(row.when, record)) continue;
    switch (row.order) {
      case Order::KeyFirst:
        return kernel::Concat({row.particle, RuleForm(creole.language, record, row.key), row.after});
      case Order::ParticleFirst:
        if (!row.key.empty() && kernel::HasRuleKey(row.key, TypeRule(creole.language, record.VerbType)))
          return kernel::Concat({RuleForm(creole.language, record, row.key), row.after});
        return kernel::Concat({row.particle, record.Stem.view(), row.after});
      case Order::NoForm:
        return "";
    }
  }
  return "";
}

std::string Forms(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record) {
  return Repeated(Form(creole, rows, record), creole.empty);
}

std::string Single(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record) {
  return Form(creole, rows, record) + "/";  // a single form is not held in a person slot
}

std::string Imperative(const Creole& creole, const kernel::TVerbRecord& record) {
  const std::string form = RuleForm(creole.language, record, creole.imperativeKey);
  std::array<std::string, 6> items;
  for (std::size_t i = 0; i < items.size(); ++i)
    for (char c : creole.imperative[i])
      if (c == '%') items[i] += form;
      else items[i] += c;
  return Items(items);
}

std::string Repeated(std::string_view form, kernel::PersonSet empty) {
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, form);
  kernel::SetPersons(slots, empty, "");
  return kernel::JoinPersons(slots);
}

std::string Items(std::span<const std::string> items) {
  kernel::PersonSlots slots;
  int n = 0;
  for (const std::string& item : items)
    if (n + 1 < static_cast<int>(slots.size())) slots[++n] = item;
  return kernel::JoinPersons(slots, n);
}

}  // namespace ParticleCreole
