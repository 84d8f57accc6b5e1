// Language 33 conjugation engine.
#include "engines/other/taiv_hai.h"

#include "engines/other/particle_creole.h"

namespace Taiv_hai {

namespace {

using ParticleCreole::Order;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"eiéí", 1}};
constexpr ParticleCreole::Creole kCreole{
    .language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false};
// The second person plural has no form of its own.
constexpr kernel::PersonSet kEmpty = kernel::Persons({5});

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
  std::string f = ParticleCreole::Form(kLanguage, record, Order::KeyFirst, "1a", record.Mood == 1 ? "ap " : "");
  if (record.Compound != 0) f = "tè " + f;
  return ParticleCreole::Repeated(f, kEmpty);
}

std::string ImperfectForms(kernel::TVerbRecord record) {
  return ParticleCreole::Repeated(ParticleCreole::Form(kLanguage, record, Order::KeyFirst, "3a", "kon "), kEmpty);
}

std::string PastForms(kernel::TVerbRecord record) {
  return ParticleCreole::Repeated(ParticleCreole::Form(kLanguage, record, Order::KeyFirst, "1a", ""), kEmpty);
}

std::string FutureForms(kernel::TVerbRecord record) {
  const char* particle = record.SubTense == 0 ? "ta " : record.Compound != 0 ? "pral " : "a ";
  return ParticleCreole::Repeated(ParticleCreole::Form(kLanguage, record, Order::KeyFirst, "3a", particle), kEmpty);
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const std::string f = ParticleCreole::RuleForm(kLanguage, record, "6a");
  return ParticleCreole::Items({"Kitè m " + f, f + "!", "", "Annou " + f + "!", "", ""});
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

}  // namespace Taiv_hai
