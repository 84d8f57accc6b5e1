// Romansh conjugation engine. Every routine builds its persons in local slots; the compound and
// analytic tenses call the present, infinitive and participle routines on copies of the record,
// so nothing an earlier request left in the kernel's scratch variables can reach a result.
#include "engines/other/taiv_rha.h"

#include "engines/other/conj_rha.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_rha {

using namespace RomanceKit::Names;

namespace {

// The written-out auxiliary forms, item p for person p.
struct AuxiliaryLists {
  const char* haver;
  const char* esser;
};
constexpr AuxiliaryLists kPerfect{"hai/has/ha/(ha)vein/(ha)veis/han/", "sun/eis/ei/essan/essas/ein/"};
constexpr AuxiliaryLists kPerfectSubjunctive{"hagi/hagies/hagi/(ha)veien/(ha)veies/hagien/",
                                             "seigi/seigies/seigi/seigien/seigies/seigien/"};
constexpr AuxiliaryLists kPluperfect{"(ha)vevel/(ha)vevas/(ha)veva/(ha)vevan/(ha)vevas/(ha)vevan/",
                                     "erel/eras/era/eran/eras/eran/"};
constexpr AuxiliaryLists kPluperfectSubjunctive{
    "(ha)vevi/(ha)vevies/(ha)vevi/(ha)vevien/(ha)vevies/(ha)vevien/", "eri/eries/eri/erien/eries/erien/"};
constexpr AuxiliaryLists kConditionalPerfect{"(ha)vess/(ha)vesses/(ha)vess/(ha)vessen/(ha)vesses/(ha)vessen/",
                                             "fuss/fusses/fuss/fussen/fusses/fussen/"};
constexpr AuxiliaryLists kConditionalPerfectSubjunctive{
    "(ha)vessi/(ha)vessies/(ha)vessi/(ha)vessien/(ha)vessies/(ha)vessien/",
    "fussi/fussies/fussi/fussien/fussies/fussien/"};

// The forms of vegnir that build the analytic tenses.
constexpr const char* kVegnirFuture = "vegnel/vegns/vegn/vegnin/vegnis/vegnan/";
constexpr const char* kVegnirFutureSubjunctive = "vegni/vegnies/vegni/vegnîen/vegnîes/vegnien/";
constexpr const char* kVegnirConditional = "vegness/vegnesses/vegness/vegnessen/vegnesses/vegnessen/";
constexpr const char* kVegnirConditionalSubjunctive =
    "vegnessi/vegnessies/vegnessi/vegnessien/vegnessies/vegnessien/";

constexpr std::uint8_t kHaver = 1;

using ClassTexts = std::array<const char*, 5>;
constexpr ClassTexts kInfinitiveEndings = {"", "ar", "er", "er", "ir"};

constexpr RomanceKit::Seam kSeam{.ending = Conj_rha::Ending, .joinStemEnding = Conj_rha::JoinStemEnding};

// Ending set n (items 6(n-1)+1 to 6n) joined to every slot; a missing key or 0 adds nothing.
template <typename S>
void EndingSet(S& slots, std::string_view key, std::string_view rule, int verbClass) {
  const int n = kernel::GetRuleNumber(key, rule);
  RomanceKit::JoinEndings(kSeam, slots, n > 0 ? 6 * (n - 1) : -1, verbClass);
}

// A person list from the type rule if it has the key, else the ending set.
template <typename S>
void ListOrEndings(S& slots, std::string_view stem, std::string_view listKey, std::string_view setKey,
                   std::string_view rule, int verbClass) {
  if (const RulePair list = ReadRulePair(listKey, rule); list.present)
    RomanceKit::ApplyPersonList(slots, stem, list);
  else
    EndingSet(slots, setKey, rule, verbClass);
}

// Item 1 of the participle without its marks.
std::string PlainParticiple(const TVerbRecord& record) {
  return kernel::StripMarkers(GetItem(ParticipleForm(record), 1));
}

// A compound tense: each auxiliary form, a blank and the participle, which agrees with esser.
std::string CompoundForms(const TVerbRecord& record, const AuxiliaryLists& lists) {
  const std::string participle = PlainParticiple(record);
  const bool haver = record.AuxChoice == kHaver;
  const std::string agreeing = haver ? std::string() : ParticipleAgreement(participle);
  FiniteSlots s;
  for (int p = 1; p <= 6; ++p)
    s[p] = GetItem(haver ? lists.haver : lists.esser, p) + " " + (haver ? participle : GetItem(agreeing, p));
  return RomanceKit::JoinSix(s);
}

// " ad " before an infinitive that begins with a vowel, else " a ", then the infinitive.
std::string InfinitiveTail(const TVerbRecord& record) {
  const std::string infinitive = GetItem(InfinitiveForm(record), 1);
  return (IsVowel(infinitive.substr(0, 1)) ? " ad " : " a ") + infinitive;
}

// A form of vegnir before the infinitive (analytic future), or before haver or esser and the
// participle (its perfect).
std::string Analytic(const TVerbRecord& record, const char* vegnir, bool perfect) {
  FiniteSlots s;
  if (!perfect) {
    const std::string tail = InfinitiveTail(record);
    for (int p = 1; p <= 6; ++p) s[p] = GetItem(vegnir, p) + tail;
    return RomanceKit::JoinSix(s);
  }
  const std::string participle = PlainParticiple(record);
  const bool haver = record.AuxChoice == kHaver;
  const std::string agreeing = haver ? std::string() : ParticipleAgreement(participle);
  for (int p = 1; p <= 6; ++p)
    s[p] = GetItem(vegnir, p) + (haver ? " ad haver " + participle : " ad esser " + GetItem(agreeing, p));
  return RomanceKit::JoinSix(s);
}

// The stem of the conditional: "6a" on the stem, else the first plural present less its ending.
std::string ConditionalStem(TVerbRecord record, std::string_view rule) {
  if (const RulePair a = ReadRulePair("6a", rule); a.present) return ApplyPair(record.Stem, a);
  record.Compound = 0;
  record.Mood = 0;
  const std::string firstPlural = GetItem(PresentForms(record), 4);
  if (const int n = kernel::GetRuleNumber("1p", rule); n > 0)
    return kernel::RemoveLast(firstPlural, Conj_rha::Ending(6 * n - 2));
  switch (record.VerbClass) {
    case 1: case 2: return kernel::DropLast(firstPlural, 3);
    case 3: case 4: return kernel::DropLast(firstPlural, 2);
    default: return firstPlural;
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  kernel::LookUpVerb(record, Conj_rha::LookupVerb, language, record.Stem);
  if (record.VerbType == 0) return;
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);

  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  record.AuxChoice = RomanceKit::AuxiliaryByKeys(rule, own);

  const int ownClass = kernel::GetRuleNumber("0j", rule);
  record.VerbClass = ownClass > 0 && ownClass <= 255 ? static_cast<std::uint8_t>(ownClass)
                                                     : Conj_rha::InfinitiveClass(record.Stem);
  record.Stem = kernel::DropLast(record.Stem, 2);
}

std::string InfinitiveForm(TVerbRecord record) {
  return RomanceKit::OwnInfinitiveRules(record.Stem + ByClass(kInfinitiveEndings, record.VerbClass), record.RuleText) + "/";
}

std::string PresentForms(TVerbRecord record) {
  if (record.Compound != 0) return CompoundForms(record, record.Mood != 0 ? kPerfectSubjunctive : kPerfect);
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  const std::string stem = record.Stem;
  const int cls = record.VerbClass;
  PresentSlots ind, sub;
  SetSix(ind, stem);
  SetSix(sub, stem);
  ApplyKeyTo(ind, kernel::kSixPersons, "1a", rule);
  ApplyKeyTo(sub, kernel::kSixPersons, "1a", rule);
  ApplyKeyTo(sub, Persons({1, 2, 3, 6}), "1b", rule);
  ApplyKeyTo(sub, kernel::kSixPersons, "1c", rule);
  ApplyKeyTo(ind, Persons({1, 2, 3, 6}), "1b", rule);
  ApplyKeyTo(ind, Persons({4, 5}), "1e", rule);
  ApplyKeyTo(sub, Persons({4, 5}), "1f", rule);
  ListOrEndings(ind, stem, "1s", "1p", rule, cls);
  ListOrEndings(sub, stem, "1t", "1q", rule, cls);
  return RomanceKit::JoinSix(record.Mood != 0 ? sub : ind);
}

std::string ImperfectForms(TVerbRecord record) {
  if (record.Compound != 0) return CompoundForms(record, record.Mood != 0 ? kPluperfectSubjunctive : kPluperfect);
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  const std::string stem = record.Stem;
  FiniteSlots s;
  SetSix(s, stem);
  ApplyKeyTo(s, kernel::kSixPersons, "3a", rule);
  const bool subjunctive = record.Mood != 0;
  ListOrEndings(s, stem, subjunctive ? "3t" : "3s", subjunctive ? "3q" : "3p", rule, record.VerbClass);
  // The verb's own alternatives: from + item p after each person whose item is not empty.
  if (const RulePair own = ReadRulePair(subjunctive ? "3N" : "3M", record.RuleText); own.present) {
    for (int p = 1; p <= 6; ++p)
      if (const std::string item = GetItem(own.to, p); !item.empty()) s[p] = kernel::Alt(s[p], own.from + item);
  }
  return RomanceKit::JoinSix(s);
}

std::string FutureForms(TVerbRecord record) {
  return Analytic(record, record.Mood != 0 ? kVegnirFutureSubjunctive : kVegnirFuture, record.Compound != 0);
}

std::string TenseForms(TVerbRecord record, int subTense) {
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  switch (subTense) {
    case 1: case 3: {
      FiniteSlots s;
      SetSix(s, ConditionalStem(record, rule));
      EndingSet(s, subTense == 1 ? "6p" : "6q", rule, record.VerbClass);
      return RomanceKit::JoinSix(s);
    }
    case 2: return CompoundForms(record, kConditionalPerfect);
    case 4: return CompoundForms(record, kConditionalPerfectSubjunctive);
    case 5: return Analytic(record, kVegnirConditional, false);
    case 6: return Analytic(record, kVegnirConditional, true);
    case 7: return Analytic(record, kVegnirConditionalSubjunctive, false);
    case 8: return Analytic(record, kVegnirConditionalSubjunctive, true);
    default: return {};  // the language has no other tenses of its own
  }
}

std::string GerundForm(TVerbRecord record) {
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  // A type without "7a" gives the bare stem.
  std::string text = record.Stem;
  if (const RulePair a = ReadRulePair("7a", rule); a.present) text = ApplyPair(record.Stem, a);
  return text + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  return RomanceKit::ParticipleItem(record.Stem.view(), rule, own, "");
}

std::string ImperativeForms(TVerbRecord record) {
  record.Mood = 0;
  const std::string present = PresentForms(record);
  const std::string rule = Conj_rha::TypeRule(record.VerbType);
  FiniteSlots s;
  s[2] = kernel::RemoveLast(GetItem(present, 2), "s");
  s[5] = kernel::RemoveLast(GetItem(present, 5), "s");
  if (const RulePair a = ReadRulePair("8a", rule); a.present) s[2] = ApplyPair(record.Stem, a);
  if (const RulePair b = ReadRulePair("8b", rule); b.present) s[5] = ApplyPair(record.Stem, b);
  return RomanceKit::JoinSix(s);
}

std::string ParticipleAgreement(std::string_view participle) {
  const std::string plain = kernel::StripMarkers(participle);
  const std::string singular = plain + "s";
  const std::string plural = kernel::ReplaceLast(plain, "u", "i");
  return kernel::Concat({singular, "/", singular, "/", singular, "/", plural, "/", plural, "/", plural, "/"});
}

bool IsVowel(std::string_view text) { return text.size() == 1 && kernel::IsVowel(text); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_rha
