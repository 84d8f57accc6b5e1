// Language 41 conjugation engine.
#include "engines/other/taiv_dcs.h"

#include "engines/other/particle_creole.h"

namespace Taiv_dcs {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"aeinou", 1}};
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
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", "e "));
}

std::string PastForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", record.Compound != 0 ? "ben " : ""));
}

std::string FutureForms(kernel::TVerbRecord record) {
  if (record.SubTense == 0) return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", "ben sa "));
  if (record.Compound == 0)
    return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", record.Mood == 1 ? "sa " : "o "));
  // There is no continuous future perfect.
  if (record.Mood == 1) return Repeated("", kernel::kSixPersons);
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", "e go "));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", ParticleCreole::RuleForm(kLanguage, record, "6a") + "!", "", "", "", ""});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_dcs
