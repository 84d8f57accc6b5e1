// Language 86 conjugation engine.
#include "engines/other/taiv_jam.h"

#include "engines/other/particle_creole.h"

namespace Taiv_jam {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

// No default type: only verbs of the verb database are conjugated.
constexpr std::span<const ParticleCreole::DefaultType> kDefaults{};
constexpr ParticleCreole::Creole kCreole{
    .language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false};

}  // namespace

std::string TypeRule(std::uint16_t type) { return ParticleCreole::TypeRule(kLanguage, type); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return ParticleCreole::LookupVerb(language, verb, ruleText);
}

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", record.Mood == 1 ? "a " : ""));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", record.Mood == 1 ? "ena " : "en "));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", ParticleCreole::RuleForm(kLanguage, record, "6a") + "!", "", "", "", ""});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_jam
