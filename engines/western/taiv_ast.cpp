// Asturian conjugation engine.
#include "engines/western/taiv_ast.h"

#include "engines/western/conj_ast.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ast {

using kernel::ApplyPair;
using kernel::ReadRulePair;
using kernel::RulePair;
using kernel::TVerbRecord;

namespace {

using PresentSlots = RomanceKit::Slots<kernel::FixedString<36>>;
using FiniteSlots = RomanceKit::Slots<kernel::Slot115>;

// Blocks of the ending list (item = block + p).
constexpr int kPresentBlock = 0;               // 6·(c-1) + p, items 1-18
constexpr int kSubjunctiveBlock = 18;          // 18 + 6·(c-1) + p, items 19-36
constexpr int kImperfectClass1Block = 36;      // items 37-42
constexpr int kImperfectBlock = 42;            // items 43-48, classes 2 and 3
constexpr int kPastSubjunctiveClass1Block = 48;  // items 49-54
constexpr int kPastSubjunctiveBlock = 54;      // items 55-60
constexpr int kPluperfectClass1Block = 60;     // items 61-66
constexpr int kPluperfectBlock = 66;           // items 67-72
constexpr int kFutureBlock = 72;               // items 73-78
constexpr int kConditionalBlock = 78;          // items 79-84
constexpr int kPreteriteClass1Block = 96;      // items 97-102
constexpr int kPreteriteBlock = 102;           // items 103-108

bool HasClass(const TVerbRecord& r) { return r.VerbClass >= 1 && r.VerbClass <= 3; }

// Item p of a block chosen by class: class 1 or classes 2 and 3; "" for class 0.
std::string ClassEnding(const TVerbRecord& r, int class1Block, int otherBlock, int p) {
  if (!HasClass(r)) return {};
  return Conj_ast::Ending((r.VerbClass == 1 ? class1Block : otherBlock) + p);
}

std::string Rule(const TVerbRecord& r) { return Conj_ast::TypeRule(r.VerbType); }

// Slot p := slot + tail(p), for p = 1 to 6.
template <typename Slots, typename Tail>
void AppendEach(Slots& slots, Tail tail) {
  for (int p = 1; p <= 6; ++p) slots[p] = slots[p].str() + tail(p);
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  kernel::RuleText240 rules;
  const int type = Conj_ast::LookupVerb(language, record.Stem, rules);
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  record.RuleText = rules;
  if (record.VerbType == 0) return;
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);
  record.VerbClass = Conj_ast::InfinitiveClass(record.Stem);
  record.Stem = kernel::DropLast(record.Stem, 2);
}

std::string InfinitiveForm(TVerbRecord record) {
  std::string t = record.Stem.str();
  if (HasClass(record)) t += Conj_ast::InfinitiveEndings[record.VerbClass - 1u].ending;
  return RomanceKit::OwnInfinitiveRules(t, record.RuleText) + "/";
}

std::string PresentForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  PresentSlots ind;
  PresentSlots subj;
  for (int p = 1; p <= 6; ++p) ind[p] = subj[p] = stem;
  if (const RulePair a = ReadRulePair("1a", rule); a.present) {
    RomanceKit::ApplyPairTo(ind, kernel::kSixPersons, a);
    RomanceKit::ApplyPairTo(subj, kernel::kSixPersons, a);
  }
  if (const RulePair b = ReadRulePair("1b", rule); b.present) {
    RomanceKit::ApplyPairTo(ind, kernel::Persons({1}), b);
    RomanceKit::ApplyPairTo(subj, kernel::kSixPersons, b);
  }
  if (const RulePair c = ReadRulePair("1c", rule); c.present) RomanceKit::ApplyPairTo(ind, kernel::Persons({2, 3, 6}), c);

  const int row = 6 * (record.VerbClass - 1);
  if (const RulePair s = ReadRulePair("1s", rule); s.present)
    RomanceKit::ApplyPersonList(ind, stem, s);
  else if (HasClass(record))
    AppendEach(ind, [&](int p) { return Conj_ast::Ending(kPresentBlock + row + p); });
  if (const RulePair t = ReadRulePair("1t", rule); t.present)
    RomanceKit::ApplyPersonList(subj, stem, t);
  else if (HasClass(record))
    AppendEach(subj, [&](int p) { return Conj_ast::Ending(kSubjunctiveBlock + row + p); });
  return RomanceKit::JoinSix(record.Mood == 0 ? ind : subj);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = stem;
  if (const RulePair a = ReadRulePair("3a", rule); a.present) RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
  if (record.Mood == 0) {
    if (const RulePair s = ReadRulePair("3s", rule); s.present)
      RomanceKit::ApplyPersonList(f, stem, s);
    else
      AppendEach(f, [&](int p) { return ClassEnding(record, kImperfectClass1Block, kImperfectBlock, p); });
  } else {
    if (const RulePair a = ReadRulePair("8a", rule); a.present) RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
    if (const RulePair t = ReadRulePair("3t", rule); t.present)
      RomanceKit::ApplyPersonList(f, stem, t);
    else
      AppendEach(f, [&](int p) { return ClassEnding(record, kPastSubjunctiveClass1Block, kPastSubjunctiveBlock, p); });
  }
  return RomanceKit::JoinSix(f);
}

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

std::string GerundForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  std::string g;
  if (const RulePair a = ReadRulePair("6a", rule); a.present)
    g = ApplyPair(stem, a);
  else if (record.VerbClass == 1)
    g = stem + "ando";
  else if (HasClass(record))
    g = stem + "iendo";
  else
    g = stem;
  if (const RulePair m = ReadRulePair("6m", rule); m.present) g = kernel::WithAlternative(g, m);
  return g + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  std::string r;
  if (!RomanceKit::ParticipleByRule(stem, rule, record.RuleText, r)) {
    if (record.VerbClass == 1)
      r = stem + "ao";
    else if (HasClass(record))
      r = stem + "ío";
    else
      r = stem;
  }
  return RomanceKit::AddParticipleAlternatives(r, stem, rule, record.RuleText) + "/";
}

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
