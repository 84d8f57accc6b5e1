// Asturian conjugation engine.
#include "engines/western/taiv_ast.h"

#include "engines/western/conj_ast.h"
#include "engines/western/romance_kit.h"
#include "engines/western/three_class.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ast {

using namespace ThreeClass::Names;

namespace {

// Blocks of the ending list after the family's first four (item = block + p).
constexpr int kPastSubjunctiveClass1Block = 48;  // items 49-54
constexpr int kPastSubjunctiveBlock = 54;      // items 55-60
constexpr int kPluperfectClass1Block = 60;     // items 61-66
constexpr int kPluperfectBlock = 66;           // items 67-72
constexpr int kFutureBlock = 72;               // items 73-78
constexpr int kConditionalBlock = 78;          // items 79-84
constexpr int kPreteriteClass1Block = 96;      // items 97-102
constexpr int kPreteriteBlock = 102;           // items 103-108

// Item p of a block chosen by class: class 1 or classes 2 and 3; "" for class 0.
std::string ClassEnding(const TVerbRecord& r, int class1Block, int otherBlock, int p) {
  if (!HasClass(r)) return {};
  return Conj_ast::Ending((r.VerbClass == 1 ? class1Block : otherBlock) + p);
}

std::string Rule(const TVerbRecord& r) { return Conj_ast::TypeRule(r.VerbType); }

// "1b" changes the first person of the indicative and the whole subjunctive, "1c" persons 2, 3 and
// 6 of the indicative.
constexpr ThreeClass::PresentKey kPresentKeys[] = {{"1b", kernel::Persons({1}), kernel::kSixPersons},
                                                   {"1c", kernel::Persons({2, 3, 6}), 0}};

constexpr ThreeClass::Profile kProfile{
    .language = Conj_ast::kLanguage,
    .lookupVerb = Conj_ast::LookupVerb,
    .infinitives = Conj_ast::InfinitiveEndings,
    .stemCut = 2,
    .gerundClass1 = "ando",
    .gerundOther = "iendo",
    .participleClass1 = "ao",
    .participleOther = "ío",
    .presentKeys = kPresentKeys,
    .imperfectSubjunctive = {kPastSubjunctiveClass1Block, kPastSubjunctiveBlock},
    .imperfectSubjunctiveKey = "8a",
};

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  ThreeClass::Analyse(kProfile, language, verb, record);
}

std::string InfinitiveForm(TVerbRecord record) { return ThreeClass::Infinitive(kProfile, record); }

std::string PresentForms(TVerbRecord record) { return ThreeClass::PresentOfMood(kProfile, record); }

std::string ImperfectForms(TVerbRecord record) { return RomanceKit::JoinSix(ThreeClass::Imperfect(kProfile, record)); }

std::string PluperfectForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = record.Stem;
  for (std::string_view rules : {std::string_view(rule), record.RuleText.view()})
    if (const RulePair a = ReadRulePair("8a", rules); a.present) RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
  AppendEach(f, [&](int p) { return ClassEnding(record, kPluperfectClass1Block, kPluperfectBlock, p); });
  return RomanceKit::JoinSix(f);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  std::string stem = record.Stem.str();
  if (const RulePair a = ReadRulePair("2a", rule); a.present) stem = ApplyPair(stem, a);
  if (const RulePair a = ReadRulePair("2a", record.RuleText); a.present) stem = ApplyPair(stem, a);
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = stem;
  if (const RulePair s = ReadRulePair("2s", rule); s.present)
    RomanceKit::ApplyPersonList(f, stem, s);
  else
    AppendEach(f, [&](int p) { return ClassEnding(record, kPreteriteClass1Block, kPreteriteBlock, p); });
  return RomanceKit::JoinSix(f);
}

std::string FutureForms(TVerbRecord record) {
  std::string t = kernel::GetItem(InfinitiveForm(record), 1);
  if (const RulePair a = ReadRulePair("5a", Rule(record)); a.present) t = ApplyPair(t, a);
  const int block = record.SubTense != 0 ? kFutureBlock : kConditionalBlock;
  FiniteSlots f;
  // Each alternative infinitive takes the ending.
  for (int p = 1; p <= 6; ++p) f[p] = kernel::SuffixEach(t, Conj_ast::Ending(block + p));
  return RomanceKit::JoinSix(f);
}

std::string GerundForm(TVerbRecord record) { return ThreeClass::Gerund(kProfile, record); }

std::string ParticipleForm(TVerbRecord record) { return ThreeClass::Participle(kProfile, record) + "/"; }

std::string ImperativeForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  record.Mood = 0;
  const std::string present = PresentForms(record);
  FiniteSlots f;
  f[2] = kernel::GetItem(present, 3);
  f[5] = kernel::GetItem(present, 5);
  // "7a" gives no Asturian imperative persons from the subjunctive: no type uses it.
  if (const RulePair b = ReadRulePair("7b", rule); b.present) f[2] = ApplyPair(f[2], b);
  if (const RulePair c = ReadRulePair("7c", rule); c.present) f[5] = ApplyPair(f[5], c);
  return RomanceKit::JoinSix(f);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .PluperfectForms = PluperfectForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_ast
