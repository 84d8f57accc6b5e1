// Language 39 conjugation engine: its profile for the particle creole engine.
#include "engines/other/taiv_pcc.h"

#include "engines/other/particle_creole.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_pcc {

namespace {

using namespace ParticleCreole;  // Row, Order and the selectors the rows ask for

constexpr DefaultType kDefaults[] = {{"a", 1}, {"e", 2}, {"i", 3}};
constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                         .imperativeKey = "1a", .imperative = {"", "%!", "", "", "", ""}};

constexpr Row kPresent[] = {{kAlways, Order::KeyFirst, "1a", ""}};
constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "já "}};
constexpr Row kFuture[] = {{kAlways, Order::KeyFirst, "1a", "la "}};

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  ParticleCreole::Analyse(kCreole, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return ParticleCreole::Infinitive(kLanguage, record); }

std::string PresentForms(kernel::TVerbRecord record) { return Forms(kCreole, kPresent, record); }

std::string PerfectForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  std::string f = RuleForm(kLanguage, record, "1a");
  if (const kernel::RulePair perfect = kernel::ReadRulePair("2a", rule); perfect.present)
    f = kernel::ApplyPair(record.Stem.view(), perfect);
  // A "2p" without a number reads 0 and keeps the particle.
  if (kernel::GetRuleNumber("2p", rule) <= 0) f = "ti " + f;
  return Repeated(f);
}

std::string ImperfectForms(kernel::TVerbRecord record) { return Forms(kCreole, kImperfect, record); }
std::string FutureForms(kernel::TVerbRecord record) { return Forms(kCreole, kFuture, record); }
std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(kCreole, record); }

std::string GerundForm(kernel::TVerbRecord record) {
  const kernel::RulePair gerund = kernel::ReadRulePair("6a", TypeRule(record.VerbType));
  if (gerund.present) return kernel::ApplyPair(record.Stem.view(), gerund) + "/";
  return RuleForm(kLanguage, record, "1a") + "n/";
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
