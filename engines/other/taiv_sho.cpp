// Language 48 conjugation engine.
#include "engines/other/taiv_sho.h"

#include "engines/other/subject_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/suf.h"

namespace Taiv_sho {

namespace {

constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}};
constexpr std::uint8_t kPresentRow = 0;  // present and future
constexpr std::uint8_t kPastRow = 1;

// Row prefix + form in the six items.
std::string WithPrefixes(std::uint8_t row, const std::string& form) {
  return SubjectKit::SixItems([&](std::uint8_t p) { return SubjectPrefix(row, p) + form; });
}

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

std::string SubjectPrefix(std::uint8_t row, std::uint8_t person) { return Suf::GetPronounItem(kLanguage, row, person); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  SubjectKit::Begin(language, verb, kDefaults, false, record);
  SubjectKit::Finish(record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return SubjectKit::NominalSteps(kLanguage, record, "ku" + record.Stem.str()) + "/";
}

std::string PresentForms(kernel::TVerbRecord record) {
  if (record.Mood == 1) return WithPrefixes(kPresentRow, "ri ku" + record.Stem.str());
  return WithPrefixes(kPresentRow, SubjectKit::RuleFormOr(kLanguage, record, "1a", "no" + record.Stem.str()));
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string plain = record.Mood == 1 ? record.Stem.str() : "ka" + record.Stem.str();
  return WithPrefixes(kPastRow, SubjectKit::RuleFormOr(kLanguage, record, "3a", plain));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return WithPrefixes(kPresentRow, SubjectKit::RuleFormOr(kLanguage, record, "5a", "cha" + record.Stem.str()));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  kernel::PersonSlots slots;
  slots[2] = record.Stem.str() + "!";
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

}  // namespace Taiv_sho
