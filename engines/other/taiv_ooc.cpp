// Old Occitan conjugation engine. Every routine builds its persons in local slots from the
// analysed record, the type rule and the verb's own rules, so nothing an earlier request left in
// the kernel's scratch variables can reach a result; every rule pair is read into a local.
#include "engines/other/taiv_ooc.h"

#include "engines/other/conj_ooc.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ooc {

using namespace RomanceKit::Names;

namespace {

// Ending blocks: block b holds items b+1 to b+6; -1 means the class adds no ending.
using ClassBlocks = std::array<int, 5>;
constexpr ClassBlocks kIndicativeBlocks = {-1, 0, 6, 6, 6};
constexpr ClassBlocks kSubjunctiveBlocks = {-1, 12, 18, 18, 18};
constexpr ClassBlocks kImperfectBlocks = {-1, 24, 30, 30, 30};
constexpr ClassBlocks kFutureBlocks = {-1, 36, 42, 42, 42};
constexpr ClassBlocks kConditionalBlocks = {-1, 54, 60, 60, 60};
constexpr ClassBlocks kPreteriteBlocks = {-1, 66, 72, 72, 66};
constexpr int kSubjunctiveAlternativeBlock = 18;  // "1E": the class 2 to 4 subjunctive endings
constexpr int kFutureOnOwnStemBlock = 48;         // future after a "5a" stem
constexpr int kConditionalOnOwnStemBlock = 30;    // conditional after a "5a" stem: the imperfect
constexpr int kPastSubjunctiveBlock = 96;
constexpr int kSecondConditionalBlock = 102;

using ClassTexts = std::array<const char*, 5>;
constexpr ClassTexts kInfinitiveEndings = {"", "ar", "ir", "er", "re"};
constexpr ClassTexts kGerundEndings = {"", "án", "én", "én", "én"};
constexpr ClassTexts kParticipleEndings = {"", "át", "ít", "ít", "ít"};

// Type 1 (esser) has its own imperfect, whatever the stem.
constexpr int kFixedImperfectType = 1;
constexpr const char* kFixedImperfect = "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/";

constexpr RomanceKit::Seam kSeam{.ending = Conj_ooc::Ending, .joinStemEnding = Conj_ooc::JoinStemEnding};

// Slot p := slot p joined at the seam with item block + p.
template <typename S>
void JoinEndings(S& slots, int block, int verbClass) { RomanceKit::JoinEndings(kSeam, slots, block, verbClass); }

// The verb's own literal forms: each person with a non-empty item p of the to part becomes
// from + item p (replacement), or gets it as a further alternative.
enum class Literal { Replace, Alternative };
template <typename S>
void ApplyLiteral(S& slots, std::string_view ownRules, std::string_view key, Literal how) {
  const RulePair pair = ReadRulePair(key, ownRules);
  if (!pair.present) return;
  for (int p = 1; p <= 6; ++p) {
    const std::string item = GetItem(pair.to, p);
    if (item.empty()) continue;
    const std::string form = pair.from + item;
    slots[p] = how == Literal::Replace ? form : kernel::Alt(slots[p], form);
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  if (record.Stem.empty()) return;
  kernel::LookUpVerb(record, Conj_ooc::LookupVerb, language, record.Stem);
  if (record.VerbType == 0) return;
  if (const RulePair z = ReadRulePair("0z", record.RuleText); z.present) record.Stem = ApplyPair(record.Stem, z);
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);
  record.VerbClass = Conj_ooc::InfinitiveClass(record.Stem);
  record.Stem = kernel::DropLast(record.Stem, 2);
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  // "0z" changes every conjugated form, not the infinitive.
  std::string text = record.Stem;
  if (const RulePair z = ReadRulePair("0z", record.RuleText); z.present)
    text = kernel::Stem30(ReplaceLast(text, z.to, z.from)).str();
  if (const RulePair a = ReadRulePair("0A", rule); a.present) text = ApplyPair(text, a);
  text += ByClass(kInfinitiveEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("0a", rule); a.present) text = ApplyPair(text, a);
  return RomanceKit::OwnInfinitiveRules(text, record.RuleText) + "/";
}

std::string PresentForms(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = record.Stem;
  const int cls = record.VerbClass;
  PresentSlots ind, sub;
  SetSix(ind, stem);
  SetSix(sub, stem);

  if (const RulePair b = ReadRulePair("1b", rule); b.present) {
    RomanceKit::ApplyPairTo(ind, Persons({1, 2, 3, 6}), b);
    RomanceKit::ApplyPairTo(sub, Persons({1, 2, 3, 6}), b);
  }
  if (const RulePair s = ReadRulePair("1s", rule); s.present)
    RomanceKit::ApplyPersonList(ind, stem, s);
  else
    JoinEndings(ind, Block(kIndicativeBlocks, cls), cls);

  if (record.Mood == 0) {
    ApplyKeyTo(ind, Persons({1}), "1c", rule);
    ApplyKeyTo(ind, Persons({2}), "1h", rule);
    ApplyKeyTo(ind, Persons({4, 5, 6}), "1i", rule);
    if (const RulePair c = ReadRulePair("1C", rule); c.present) ind[1] = kernel::WithAlternative(ind[1], c);
  } else {
    if (const RulePair t = ReadRulePair("1t", rule); t.present) {
      RomanceKit::ApplyPersonList(sub, stem, t);
    } else {
      ApplyKeyTo(sub, kernel::kSixPersons, "1d", rule);
      JoinEndings(sub, Block(kSubjunctiveBlocks, cls), cls);
      if (const RulePair d = ReadRulePair("1D", rule); d.present) RomanceKit::AddSlotAlternatives(sub, d);
      if (const RulePair e = ReadRulePair("1E", rule); e.present)
        for (int p = 1; p <= 6; ++p)
          sub[p] = kernel::Alt(sub[p], ApplyPair(stem, e) + Conj_ooc::Ending(kSubjunctiveAlternativeBlock + p));
    }
    ApplyKeyTo(sub, Persons({3}), "1f", rule);
    ApplyKeyTo(sub, Persons({1, 3}), "1g", rule);
  }

  ApplyLiteral(ind, own, "1m", Literal::Replace);
  ApplyLiteral(ind, own, "1M", Literal::Alternative);
  ApplyLiteral(sub, own, "1n", Literal::Replace);
  ApplyLiteral(sub, own, "1N", Literal::Alternative);
  return RomanceKit::JoinSix(record.Mood != 0 ? sub : ind);
}

std::string PastForms(TVerbRecord record) {
  if (record.VerbType == kFixedImperfectType) return kFixedImperfect;
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  std::string stem = record.Stem;
  if (const RulePair a = ReadRulePair("3a", rule); a.present) stem = kernel::Stem30(ApplyPair(stem, a)).str();
  FiniteSlots s;
  SetSix(s, stem);
  // Class 0 takes no ending: the bare stem.
  JoinEndings(s, Block(kImperfectBlocks, record.VerbClass), record.VerbClass);
  return RomanceKit::JoinSix(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  std::string stem = record.Stem;
  if (const RulePair a = ReadRulePair("2a", rule); a.present) stem = kernel::Stem30(ApplyPair(stem, a)).str();
  FiniteSlots s;
  SetSix(s, stem);
  if (const RulePair list = ReadRulePair("2s", rule); list.present)
    RomanceKit::ApplyPersonList(s, stem, list);
  else
    JoinEndings(s, Block(kPreteriteBlocks, record.VerbClass), record.VerbClass);
  ApplyLiteral(s, own, "2m", Literal::Replace);
  ApplyLiteral(s, own, "2M", Literal::Alternative);

  if (record.Mood == 1) {
    // The past subjunctive and the second conditional build on the first plural preterite.
    SetSix(s, kernel::DropLast(s[4], 1));
    ApplyKeyTo(s, Persons({4, 5}), "2f", rule);
    ApplyKeyTo(s, Persons({1, 2, 3, 6}), "2g", rule);
    int block = kPastSubjunctiveBlock;
    if (record.SubTense == 1) {
      ApplyKeyTo(s, kernel::kSixPersons, "2j", rule);
      ApplyKeyTo(s, Persons({1, 2, 3, 6}), "2i", rule);
      block = kSecondConditionalBlock;
    } else {
      ApplyKeyTo(s, Persons({2, 6}), "2h", rule);
    }
    for (int p = 1; p <= 6; ++p) s[p] += Conj_ooc::Ending(block + p);
  }
  return RomanceKit::JoinSix(s);
}

std::string FutureForms(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  const bool future = record.SubTense != 0;
  std::string stem = record.Stem;
  int block = Block(future ? kFutureBlocks : kConditionalBlocks, record.VerbClass);
  if (const RulePair a = ReadRulePair("5a", rule); a.present) {
    stem = ApplyPair(stem, a);
    block = future ? kFutureOnOwnStemBlock : kConditionalOnOwnStemBlock;
  }
  FiniteSlots s;
  // A class-0 verb without "5a" takes no ending: the bare stem.
  for (int p = 1; p <= 6; ++p) s[p] = block < 0 ? stem : stem + Conj_ooc::Ending(block + p);
  return RomanceKit::JoinSix(s);
}

std::string GerundForm(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  // A class-0 verb without "6a" gives its bare stem.
  std::string text = record.Stem + ByClass(kGerundEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("6a", rule); a.present) text = ApplyPair(record.Stem, a);
  return text + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_ooc::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  return RomanceKit::ParticipleItem(record.Stem.view(), rule, own, ByClass(kParticipleEndings, record.VerbClass));
}

std::string ImperativeForms(TVerbRecord record) {
  return RomanceKit::ImperativeOfPresents(record, PresentForms, Conj_ooc::TypeRule);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_ooc
