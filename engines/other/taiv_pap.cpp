// Language 36 conjugation engine.
#include "engines/other/taiv_pap.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pap {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"aeiàáèéìí", 1}};
constexpr ParticleCreole::Creole kCreole{
    .language = kLanguage, .defaults = kDefaults, .otherType = 2, .ownChange = true};

}  // namespace

std::string TypeRule(std::uint16_t type) { return ParticleCreole::TypeRule(kLanguage, type); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return ParticleCreole::LookupVerb(language, verb, ruleText);
}

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

// The layout reaches this routine only with Compound set, so a type's "1a" form never shows.
std::string PresentForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::SelectorWins, "1a", "ta ", record.Compound != 0));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::ParticleFirst, "3a", record.Compound != 0 ? "tabata " : "a "));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "", "lo "));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", record.Stem.str() + "!", "", "", "", ""});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_pap
