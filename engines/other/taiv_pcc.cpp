// Language 39 conjugation engine.
#include "engines/other/taiv_pcc.h"

#include "engines/other/particle_creole.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_pcc {

namespace {

using ParticleCreole::Order;
using ParticleCreole::Form;
using ParticleCreole::Repeated;

constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}, {"e", 2}, {"i", 3}};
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
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", ""));
}

std::string PerfectForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  std::string f = ParticleCreole::RuleForm(kLanguage, record, "1a");
  if (const kernel::RulePair perfect = kernel::ReadRulePair("2a", rule); perfect.present)
    f = kernel::ApplyPair(record.Stem.view(), perfect);
  // A "2p" without a number reads 0 and keeps the particle.
  if (kernel::GetRuleNumber("2p", rule) <= 0) f = "ti " + f;
  return Repeated(f);
}

std::string ImperfectForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "3a", "já "));
}

std::string FutureForms(kernel::TVerbRecord record) {
  return Repeated(Form(kLanguage, record, Order::KeyFirst, "1a", "la "));
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return ParticleCreole::Items({"", ParticleCreole::RuleForm(kLanguage, record, "1a") + "!", "", "", "", ""});
}

std::string GerundForm(kernel::TVerbRecord record) {
  const kernel::RulePair gerund = kernel::ReadRulePair("6a", TypeRule(record.VerbType));
  if (gerund.present) return kernel::ApplyPair(record.Stem.view(), gerund) + "/";
  return ParticleCreole::RuleForm(kLanguage, record, "1a") + "n/";
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ImperativeForms = ImperativeForms,
    .PerfectForms = PerfectForms,
};

}  // namespace Taiv_pcc
