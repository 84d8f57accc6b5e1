// Language 39 conjugation engine: the perfect and the gerund, which its rows cannot say.
#include "engines/other/taiv_pcc.h"

#include "kernel/rules.h"

std::string Taiv_pcc::PerfectForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  std::string f = ParticleCreole::RuleForm(kLanguage, record, "1a");
  if (const kernel::RulePair perfect = kernel::ReadRulePair("2a", rule); perfect.present)
    f = kernel::ApplyPair(record.Stem.view(), perfect);
  // A "2p" without a number reads 0 and keeps the particle.
  if (kernel::GetRuleNumber("2p", rule) <= 0) f = "ti " + f;
  return ParticleCreole::Repeated(f);
}

std::string Taiv_pcc::GerundForm(kernel::TVerbRecord record) {
  const kernel::RulePair gerund = kernel::ReadRulePair("6a", TypeRule(record.VerbType));
  if (gerund.present) return kernel::ApplyPair(record.Stem.view(), gerund) + "/";
  return ParticleCreole::RuleForm(kLanguage, record, "1a") + "n/";
}

constinit const kernel::TEngine Taiv_pcc::kEngine = [] {
  kernel::TEngine e = Engine();
  e.PerfectForms = PerfectForms;
  e.GerundForm = GerundForm;
  return e;
}();
