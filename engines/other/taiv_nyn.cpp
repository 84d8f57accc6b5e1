// Nynorsk conjugation engine. Every routine builds its persons in local slots and reads the type
// rule and the verb's own rules afresh.
#include "engines/other/taiv_nyn.h"

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_nyn {

using namespace Scandinavian::Names;

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};

constexpr Scandinavian::AnalysisParams kAnalysis{
    .particle = " seg", .particleBeforeCut = false, .passiveEnding = "st", .defaultType = DefaultType};
constexpr Scandinavian::StemRules kStemRules = Scandinavian::StemRules::OwnElseType;

// The two regular classes, by the infinitive's last letter.
struct DefaultRow {
  char last;
  int type;
};
constexpr DefaultRow kDefaultTypes[] = {{'e', 1}, {'a', 2}};

}  // namespace

int DefaultType(std::string_view stem) {
  if (stem.empty()) return 0;
  for (const DefaultRow& row : kDefaultTypes)
    if (stem.back() == row.last) return row.type;
  return 0;
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  Scandinavian::AnalyseVerb(kAnalysis, language, verb, record, TypeRule);
}

std::string InfinitiveForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  return Scandinavian::InfinitiveWithOwnForm(record, TypeRule(record.VerbType), kAnalysis.passiveEnding);
}

std::string ParticipleForm(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  kernel::Slot115 p = Scandinavian::ApplyKey(record.Stem.view(), "4x", rule);
  if (const RulePair r = ReadRulePair("4r", rule); record.VerbFlag != 0 && r.present)
    p = ApplyPair(record.Stem.view(), r);
  p = Scandinavian::ApplyKey(p.view(), "4a", rule);
  p = Scandinavian::ApplyKey(p.view(), "4c", rule);
  if (const RulePair a = ReadRulePair("4a", own); a.present) p = a.to;
  return Scandinavian::ParticipleWithAlternative(p.view(), rule, own);
}

namespace {

// The participle's first item without its marks: the part of a composed tense.
std::string PlainParticiple(const TVerbRecord& r) { return kernel::StripMarkers(GetItem(ParticipleForm(r), 1)); }

}  // namespace

std::string PresentForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  if (record.Compound != 0) return Scandinavian::SamePersons("har ", PlainParticiple(record));
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots ft = Scandinavian::FinitePersons(record, rule, kStemRules, "1a", "1s", "1p", kLang);
  Scandinavian::AddAlternative(ft, record.Stem.view(), "1f", rule);
  Scandinavian::AddListAlternative(ft, record.Stem.view(), "1f", own);
  if (Scandinavian::PassiveOutsideCompound(record)) Scandinavian::PassivePresent(ft);
  Scandinavian::ApplyToPersons(ft, "1q", own);
  return kernel::JoinPersons(ft);
}

std::string PastForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  if (record.Compound != 0) return Scandinavian::SamePersons("hadde ", PlainParticiple(record));
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots ft = Scandinavian::FinitePersons(record, rule, kStemRules, "3a", "3s", "3p", kLang);
  if (Scandinavian::PassiveOutsideCompound(record)) Scandinavian::PassivePast(ft);
  Scandinavian::RestemPersons(ft, record.Stem.view(), "3q", own);
  Scandinavian::AddListAlternative(ft, record.Stem.view(), "3f", own);
  Scandinavian::AddListAlternative(ft, record.Stem.view(), "3g", own);
  Scandinavian::AddListAlternative(ft, record.Stem.view(), "3f", rule);
  return kernel::JoinPersons(ft);
}

std::string FutureForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  const bool future = record.SubTense == 1;
  if (record.Compound != 0) return Scandinavian::SamePersons(future ? "vil ha " : "ville ha ", PlainParticiple(record));
  return Scandinavian::SamePersons(future ? "vil " : "ville ", GetItem(InfinitiveForm(record), 1));
}

std::string ImperativeForms(TVerbRecord record) {
  if (record.VerbType == 0) return {};
  if (!HasVowel(record.Stem.view()))
    return Scandinavian::SecondPersonOnly(Scandinavian::UndoInfinitiveEnding(record.Stem.view(), TypeRule(record.VerbType)));
  return Scandinavian::SecondPersonOnly(record.Stem.view());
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

}  // namespace Taiv_nyn
