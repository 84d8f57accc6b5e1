// Sardinian conjugation engine.
#include "engines/western/taiv_sar.h"

#include "engines/western/conj_sar.h"
#include "engines/western/romance_kit.h"
#include "engines/western/three_class.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_sar {

using namespace ThreeClass::Names;

namespace {

// Blocks of the ending list after the family's first four (item = block + p).
constexpr int kImperfectSubjunctiveBlock = 48;  // items 49-54
constexpr int kPreteriteBlock = 54;            // items 55-60
constexpr int kAereSubjunctiveBlock = 60;      // items 61-66, aere's first series
constexpr int kAereSubjunctiveBlock2 = 66;     // items 67-72, its "*pp" series

// The periphrases of the future and the conditional, one item per person.
constexpr std::string_view kFutureAuxiliary = "appo/as/at/amus/azis/ant/";
constexpr std::string_view kConditionalAuxiliary = "dio/dias/diat/diamus/diazis/diant/";
constexpr std::string_view kFuturePerfectAuxiliary = "app'aer/as aer/at aer/amus aer/azis aer/ant aer/";

constexpr int kAereType = 10;

std::string Rule(const TVerbRecord& r) { return Conj_sar::TypeRule(r.VerbType); }

// The imperfect subjunctive has one block for every class.
constexpr ThreeClass::Profile kProfile{
    .language = Conj_sar::kLanguage,
    .lookupVerb = Conj_sar::LookupVerb,
    .infinitives = Conj_sar::InfinitiveEndings,
    .stemCut = 3,
    .gerundClass1 = "ande",
    .gerundOther = "ende",
    .participleClass1 = "adu",
    .participleOther = "idu",
    .presentKeys = {},
    .imperfectSubjunctive = {kImperfectSubjunctiveBlock, kImperfectSubjunctiveBlock},
    .imperfectSubjunctiveKey = "",
};

// Both present moods.

// Every alternative of the form without its last "s".
std::string WithoutLastS(std::string_view form) {
  return kernel::MapVariants(form, [](const std::string& alt) { return kernel::RemoveLast(alt, "s"); });
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!ThreeClass::Analyse(kProfile, language, verb, record)) return;
  const std::string rule = Rule(record);
  const std::string_view own = record.RuleText.view();
  record.AuxChoice = RomanceKit::AuxiliaryByKeys(rule, own);
}

std::string InfinitiveForm(TVerbRecord record) { return ThreeClass::Infinitive(kProfile, record); }

std::string PresentForms(TVerbRecord record) { return ThreeClass::PresentOfMood(kProfile, record); }

std::string ImperfectForms(TVerbRecord record) {
  const std::string stem = record.Stem.str();
  FiniteSlots f = ThreeClass::Imperfect(kProfile, record);
  if (record.VerbType == kAereType && record.Compound == 0) {
    if (record.Mood == 0) {
      // aia also aio; aiamus, aiazis also aimus, aizis. The first person's alternative has its
      // last letter made "o".
      f[1] = kernel::Alt(f[1], kernel::DropLast(f[1], 1) + "o");
      for (int p : {4, 5}) f[p] = kernel::Alt(f[p], kernel::ReplaceLast(f[p], "ia", "*i"));
    } else {
      for (int p = 1; p <= 6; ++p)
        f[p] = kernel::Alt(stem + "+" + Conj_sar::Ending(kAereSubjunctiveBlock + p),
                           stem + "*pp" + Conj_sar::Ending(kAereSubjunctiveBlock2 + p));
    }
  }
  return RomanceKit::JoinSix(f);
}

std::string PreteriteForms(TVerbRecord record) {
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = record.Stem;
  const std::string rule = Rule(record);
  for (std::string_view rules : {std::string_view(rule), record.RuleText.view()})
    if (const RulePair a = ReadRulePair("2a", rules); a.present) RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
  if (HasClass(record)) AppendEach(f, [](int p) { return Conj_sar::Ending(kPreteriteBlock + p); });
  return RomanceKit::JoinSix(f);
}

std::string FutureForms(TVerbRecord record) {
  const bool future = record.SubTense != 0;
  std::string_view persons;
  std::string middle;
  std::string main;
  if (record.Compound == 0) {
    main = kernel::GetItem(InfinitiveForm(record), 1);
    persons = future ? kFutureAuxiliary : kConditionalAuxiliary;
    middle = future ? " a " : " ";
  } else {
    main = kernel::GetItem(ParticipleForm(record), 1);
    persons = future ? kFuturePerfectAuxiliary : kConditionalAuxiliary;
    middle = future ? " " : " aer ";
  }
  FiniteSlots f;
  // Every alternative of the infinitive or participle gets the auxiliary.
  for (int p = 1; p <= 6; ++p) f[p] = kernel::PrefixEach(kernel::GetItem(persons, p) + middle, main);
  return RomanceKit::JoinSix(f);
}

std::string GerundForm(TVerbRecord record) { return ThreeClass::Gerund(kProfile, record); }

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  std::string r = ThreeClass::Participle(kProfile, record);
  if (const RulePair a = ReadRulePair("8a", rule); a.present) r = kernel::ReplaceLast(r, a.from, "at" + a.to.str());
  return r + "/";
}

std::string ImperativeForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  PresentSlots ind;
  PresentSlots subj;
  ThreeClass::Present(kProfile, record, ind, subj);
  FiniteSlots f;
  f[2] = WithoutLastS(ind[2]);
  f[3] = subj[3];
  f[4] = ind[4];
  f[5] = WithoutLastS(ind[5]);
  f[6] = subj[6];
  if (HasRuleKey("7a", rule)) {
    f[2] = subj[3];
    f[5] = subj[5];
  }
  if (const RulePair b = ReadRulePair("7b", rule); b.present) f[2] = ApplyPair(record.Stem, b);
  return RomanceKit::JoinSix(f);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_sar
