// Language 35 conjugation engine.
#include "engines/other/taiv_mrt.h"

#include "engines/other/particle_creole.h"

namespace Taiv_mrt {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"eièéìí", 1}};
constexpr ParticleCreole::Creole kCreole{
    .language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true};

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
  return Repeated(Form(kLanguage, record, Order::ParticleFirst, "1a", record.Compound != 0 ? "" : "ka "));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::ParticleFirst, "3a", record.Compound != 0 ? "ka " : "té ka "));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "", record.SubTense == 0 ? "ké " : "ay "));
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

}  // namespace Taiv_mrt
