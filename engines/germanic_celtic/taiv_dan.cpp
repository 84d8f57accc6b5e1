// Danish conjugation engine. Every routine builds its persons in local slots and reads the type
// rule and the verb's own rules afresh.
#include "engines/germanic_celtic/taiv_dan.h"

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_dan {

using namespace Scandinavian::Names;

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};

constexpr Scandinavian::AnalysisParams kAnalysis{.particle = " sig", .particleBeforeCut = true, .passiveEnding = "s"};
constexpr Scandinavian::StemRules kStemRules = Scandinavian::StemRules::TypeOnly;

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  Scandinavian::AnalyseVerb(kAnalysis, language, verb, record, TypeRule);
}

std::string InfinitiveForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string_view own = record.RuleText.view();
  kernel::Slot115 x = Scandinavian::UndoInfinitiveEnding(record.Stem.view(), TypeRule(record.VerbType));
  x = Scandinavian::ApplyKey(x.view(), "0a", own);
  if (record.VerbFlag != 0) x += "s";  // the auxiliary of a passive too: vil haves kastet
  if (const RulePair b = ReadRulePair("0b", own); b.present) x = kernel::Alt(x.view(), b.to.view());
  if (record.Reflexive != 0)
    x = kernel::MapVariants(x.view(), [](const std::string& alt) { return alt + " sig"; });
  return x.str() + "/";
}

std::string PresentForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  return kernel::JoinPersons(Scandinavian::FinitePersons(record, rule, kStemRules, "1a", "1s", "1p", kLang));
}

std::string PastForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots ft = Scandinavian::FinitePersons(record, rule, kStemRules, "3a", "3s", "3p", kLang);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "3f", own);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "3f", rule);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "3g", own);
  return kernel::JoinPersons(ft);
}

std::string FutureForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  return Scandinavian::SamePersons(record.SubTense == 1 ? "vil " : "ville ", GetItem(InfinitiveForm(record), 1));
}

std::string ParticipleForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  kernel::Slot115 p = Scandinavian::ApplyKey(record.Stem.view(), "4x", rule);
  // The default ending stands only where no rule speaks of the participle at all.
  if (own.find("4a") == std::string_view::npos && std::string_view(rule).find("4a") == std::string_view::npos)
    p += "et";
  p = Scandinavian::ApplyKey(p.view(), "4a", own);
  p = Scandinavian::ApplyKey(p.view(), "4a", rule);
  return Scandinavian::ParticipleWithAlternative(p.view(), rule, own);
}

std::string ImperativeForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  std::string imp = record.Stem.str();
  if (const RulePair b = ReadRulePair("5b", TypeRule(record.VerbType)); b.present)
    imp = ApplyPair(imp, b);
  else if (!HasVowel(imp))
    imp = Scandinavian::UndoInfinitiveEnding(imp, TypeRule(record.VerbType));
  else if (imp.size() >= 2 && imp[imp.size() - 1] == imp[imp.size() - 2])
    imp.back() = '+';  // a doubled final letter is written once and marked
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

}  // namespace Taiv_dan
