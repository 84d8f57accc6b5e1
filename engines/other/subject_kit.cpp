// What the subject-prefix engines share.
#include "engines/other/subject_kit.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace SubjectKit {

void Begin(std::uint8_t language, std::string_view verb, std::span<const DefaultType> defaults, bool dropDash,
           kernel::TVerbRecord& record) {
  record.Stem = verb;
  if (dropDash && record.Stem.view().starts_with('-')) record.Stem = kernel::DropFirst(record.Stem.view(), 1);
  record.VerbType =
      static_cast<std::uint8_t>(ParticleCreole::LookupVerb(language, record.Stem.view(), record.RuleText));
  if (record.VerbType == 0) {
    const ParticleCreole::Creole creole{.language = language, .defaults = defaults};
    record.VerbType = ParticleCreole::DefaultTypeOf(creole, record.Stem.view());
  }
}

void Finish(kernel::TVerbRecord& record) {
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.view(), x);
  record.Reflexive = 0;
}

std::string NominalSteps(std::uint8_t language, const kernel::TVerbRecord& record, std::string form) {
  return kernel::KeyedInfinitive(form, ParticleCreole::TypeRule(language, record.VerbType), record.RuleText.view());
}

std::string RuleFormOr(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key,
                       std::string_view fallback) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, ParticleCreole::TypeRule(language, record.VerbType));
  return pair.present ? kernel::ApplyPair(record.Stem.view(), pair) : std::string(fallback);
}

std::string SixItems(const std::function<std::string(std::uint8_t)>& fn) {
  kernel::PersonSlots slots;
  for (std::uint8_t p = 1; p <= 6; ++p) slots[p] = fn(p);
  return kernel::JoinPersons(slots);
}

}  // namespace SubjectKit
