// Norwegian conjugation engine. Every routine builds its persons in local slots and reads the
// type rule and the verb's own rules afresh.
#include "engines/germanic_celtic/taiv_nor.h"

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_nor {

using namespace Scandinavian::Names;

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};

constexpr Scandinavian::AnalysisParams kAnalysis{.particle = " seg", .particleBeforeCut = false, .passiveEnding = "s"};
constexpr Scandinavian::StemRules kStemRules = Scandinavian::StemRules::OwnElseType;

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  Scandinavian::AnalyseVerb(kAnalysis, language, verb, record, TypeRule);
}

std::string InfinitiveForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  return Scandinavian::InfinitiveWithOwnForm(record, TypeRule(record.VerbType), kAnalysis.passiveEnding);
}

namespace {

std::string FirstInfinitive(const TVerbRecord& r) { return GetItem(InfinitiveForm(r), 1); }

}  // namespace

std::string PresentForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots ft = Scandinavian::FinitePersons(record, rule, kStemRules, "1a", "1s", "1p", kLang);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "1f", own);
  if (Scandinavian::PassiveOutsideCompound(record)) Scandinavian::PassivePresent(ft);
  Scandinavian::ApplyToPersons(ft, "1q", own);
  return kernel::JoinPersons(ft);
}

std::string PastForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots ft = Scandinavian::FinitePersons(record, rule, kStemRules, "3a", "3s", "3p", kLang);
  if (Scandinavian::PassiveOutsideCompound(record)) Scandinavian::PassivePast(ft);
  Scandinavian::RestemPersons(ft, record.Stem.view(), "3q", own);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "3f", own);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "3g", own);
  if (kernel::HasRuleKey("3f", rule)) {
    Scandinavian::AddAlternative(ft, record.Stem.view(), "3f", rule);
    // The passive ending goes once more onto the whole person, the auxiliary's too (kastedes;kast+tes).
    if (record.VerbFlag != 0) Scandinavian::PassivePast(ft);
  }
  return kernel::JoinPersons(ft);
}

std::string FutureForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  return Scandinavian::SamePersons(record.SubTense == 1 ? "vil " : "ville ", FirstInfinitive(record));
}

std::string ParticipleForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const bool passive = record.VerbFlag != 0;
  kernel::Slot115 p = Scandinavian::ApplyKey(record.Stem.view(), "4x", rule);
  if (const RulePair r = ReadRulePair("4r", rule); passive && r.present) p = ApplyPair(record.Stem.view(), r);
  // The default ending stands only where no rule speaks of the participle at all.
  if (own.find("4a") == std::string_view::npos && std::string_view(rule).find("4a") == std::string_view::npos)
    p += "et";
  p = Scandinavian::ApplyKey(p.view(), "4a", rule);
  if (passive) {
    if (p.view().ends_with("et"))
      p = kernel::ReplaceLast(p.view(), "et", "es");
    else
      p = kernel::DropLast(p.view(), 1) + "es";
  }
  if (const RulePair a = ReadRulePair("4a", own); a.present) p = a.to;
  return Scandinavian::ParticipleWithAlternative(p.view(), rule, own);
}

std::string ImperativeForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  std::string imp = FirstInfinitive(record);
  if (imp.ends_with('e') && HasVowel(std::string_view(imp).substr(0, imp.size() - 1))) imp.pop_back();
  if (imp.ends_with("mm")) imp.back() = '+';  // komme gives kom+
  return Scandinavian::SecondPersonOnly(imp);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_nor
