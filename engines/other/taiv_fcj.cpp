// Language 40 conjugation engine.
#include "engines/other/taiv_fcj.h"

#include "engines/other/particle_creole.h"

namespace Taiv_fcj {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"ei", 1}};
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
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", record.Compound != 0 ? "apé " : ""));
}

std::string ImperfectForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", "t'ape "));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", record.Compound != 0 ? "tè " : ""));
}

std::string FutureForms(kernel::TVerbRecord record) {
  const char* particle = record.SubTense == 0 ? "sé " : record.Compound != 0 ? "ale " : "a ";
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", particle));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const std::string f = ParticleCreole::RuleForm(kLanguage, record, "6a");
  return ParticleCreole::Items({"", f + "!", "", "annou " + f + "!", "", ""});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_fcj
