// Swahili conjugation engine.
#include "engines/other/taiv_swa.h"

#include "engines/other/subject_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/suf.h"

namespace Taiv_swa {

namespace {

constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}, {"eiou", 2}};
constexpr std::uint8_t kPrefixRow = 1;

// The tense marker of Mood 0 without Compound, and the markers after "kuwa " of the three others.
struct Series {
  std::string_view simple;
  std::string_view auxiliary;  // "" for the present, which has no "kuwa" forms
};

// P(p) + marker + v, or P(p) + auxiliary + "kuwa " + P(p) + aspect + v.
std::string Forms(const kernel::TVerbRecord& record, const Series& series) {
  const std::string v = SubjectKit::RuleFormOr(kLanguage, record, "1a", record.Stem.view());
  const bool mood = record.Mood != 0;
  const bool compound = record.Compound != 0;
  if (series.auxiliary.empty() && mood) return SubjectKit::SixItems([&](std::uint8_t) { return v; });
  return SubjectKit::SixItems([&](std::uint8_t p) {
    const std::string prefix = SubjectPrefix(kPrefixRow, p);
    if (!mood && !compound) return kernel::Concat({prefix, series.simple, v});
    if (series.auxiliary.empty()) return kernel::Concat({prefix, "me", v});
    const std::string_view aspect = !mood ? "me" : !compound ? "na" : "ki";
    return kernel::Concat({prefix, series.auxiliary, "kuwa ", prefix, aspect, v});
  });
}

}  // namespace

std::string TypeRule(std::uint16_t type) { return ParticleCreole::TypeRule(kLanguage, type); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return ParticleCreole::LookupVerb(language, verb, ruleText);
}

std::string SubjectPrefix(std::uint8_t row, std::uint8_t person) { return Suf::GetPronounItem(kLanguage, row, person); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  SubjectKit::Begin(language, verb, kDefaults, true, record);
  SubjectKit::Finish(record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return "ku" + SubjectKit::NominalSteps(kLanguage, record, record.Stem.str()) + "/";
}

std::string PresentForms(kernel::TVerbRecord record) { return Forms(record, {"na", ""}); }

std::string PastForms(kernel::TVerbRecord record) { return Forms(record, {"li", "li"}); }

std::string FutureForms(kernel::TVerbRecord record) { return Forms(record, {"ta", "ta"}); }

std::string ImperativeForms(kernel::TVerbRecord record) {
  const kernel::Stem30 s(SubjectKit::RuleFormOr(kLanguage, record, "5a", record.Stem.view()));
  std::string plural = s.str();
  if (const kernel::RulePair b = kernel::ReadRulePair("5b", TypeRule(record.VerbType)); b.present)
    plural = kernel::ApplyPair(plural, b);
  kernel::PersonSlots slots;
  slots[2] = kernel::Alt(s.str() + "!", "u" + s.str());
  slots[5] = kernel::Alt(plural + "ni", "m" + s.str());
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_swa
