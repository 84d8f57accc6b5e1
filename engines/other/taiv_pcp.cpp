// Language 38 conjugation engine.
#include "engines/other/taiv_pcp.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pcp {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"aeiáéêí", 1}};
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
  return Repeated(Form(kLanguage, record, Order::SelectorWins, "1a", "num ", record.Compound != 0));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::ParticleFirst, "3a", record.Compound != 0 ? "ungca " : "já "));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "", record.Compound != 0 ? "nádi " : "logo "));
}

std::string GerundForm(kernel::TVerbRecord record) {
  return (record.Compound != 0 ? "num ta " : "tá ") + record.Stem.str() + "/";
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", record.Stem.str() + "!", "", "", "", ""});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_pcp
