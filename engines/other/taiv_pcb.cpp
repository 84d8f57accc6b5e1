// Language 37 conjugation engine.
#include "engines/other/taiv_pcb.h"

#include "engines/other/particle_creole.h"

namespace Taiv_pcb {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"aeiáéí", 1}};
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
  if (record.Compound != 0) return Repeated(Form(kLanguage, record, Order::SelectorWins, "1a", "ta ", true));
  // The subjunctive's word follows the verb.
  if (record.Mood == 1) return Repeated(record.Stem.str() + " se");
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", ""));
}

std::string PerfectForms(kernel::TVerbRecord record) {
  std::string f = Form(kLanguage, record, Order::ParticleFirst, "3a", "já ");
  if (record.Mood == 1) f += " se";
  return Repeated(f);
}

std::string ImperfectForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "", "jn-ka "));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "", record.SubTense == 0 ? "lo-cá " : "logo "));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", record.Stem.str() + "!", "", "", "", ""});
}

std::string ParticipleForm(kernel::TVerbRecord record) { return record.Stem.str() + "-tu/"; }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PerfectForms = PerfectForms,
};

}  // namespace Taiv_pcb
