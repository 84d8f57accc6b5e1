// Catalan conjugation engine. Every routine builds its persons in local slots from the analysed
// record and the type rule, so nothing an earlier request left in the kernel's scratch variables
// can reach a result; the accented stem vowel under "0p" is found again from the record's Stem.
#include "engines/western/taiv_cat.h"

#include "engines/western/catalan_occitan.h"
#include "engines/western/conj_cat.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Cat {

using namespace CatalanOccitan::Names;

namespace {

constexpr kernel::LanguageAccess kCatalan{Conj_Cat::kLanguage};

// Ending blocks by class 0 to 6 (-1: the class adds no ending). A block b holds items b+1 to b+6.
using ClassBlocks = std::array<int, 7>;
constexpr ClassBlocks kIndicativeBlocks = {-1, 0, 6, 18, 6, 12, 6};       // 3: with -eix-
constexpr ClassBlocks kSubjunctiveBlocks = {-1, 24, 24, 42, 24, 30, 24};  // 3: with -eix-
constexpr ClassBlocks kImperfectBlocks = {-1, 48, 54, 54, 54, -1, 54};
constexpr ClassBlocks kPreteriteBlocks = {-1, 72, 78, 84, 78, -1, 78};
constexpr int kPastSubjunctiveBlock = 60;        // classes 1, 2, 4, 6
constexpr int kPastSubjunctiveClass3Block = 66;  // joined through the seam rule
constexpr int kNoInfixIndicativeBlock = 12;      // class 5, and the "1i" alternatives
constexpr int kNoInfixSubjunctiveBlock = 30;
constexpr int kFutureBlock = 90;
constexpr int kConditionalBlock = 96;

constexpr RomanceKit::Seam kSeam{.ending = Conj_Cat::Ending, .joinStemEnding = Conj_Cat::JoinStemEnding};

// Slot p := slot p joined at the seam with item block + p.
template <typename S>
void JoinEndings(S& slots, int block, int verbClass) { RomanceKit::JoinEndings(kSeam, slots, block, verbClass); }

// The infinitive ending of a class ("" for class 0 and 5), and the future stem ending.
constexpr std::array<const char*, 7> kInfinitiveEndings = {"", "ar", "er", "ir", "re", "", "ur"};
constexpr std::array<const char*, 7> kFutureEndings = {"", "ar", "er", "ir", "r", "", "ur"};
constexpr std::array<const char*, 7> kGerundEndings = {"", "ant", "ent", "int", "ent", "", "ent"};

// -ir verbs of these types are conjugated in the present without the -eix- infix (class 5).
constexpr int kNoInfixTypes[] = {18, 28, 32, 33, 35, 38, 40, 42, 50, 61, 63, 64,
                                 66, 68, 73, 74, 75, 77, 81, 87, 89, 90, 97};

int PresentClass(const TVerbRecord& r) {
  for (int type : kNoInfixTypes)
    if (r.VerbType == type) return 5;
  return r.VerbClass;
}

// The literal present of haver that a compound tense puts in front of the participle.
constexpr const char* kCompoundIndicative = "he/has/ha/hem/heu/han/";
constexpr const char* kCompoundSubjunctive = "hagi/hagis/hagi/hàgim/hàgiu/hagin/";

// The conditional alternatives of ser (45) and haver (51) when the type rule has no "3b".
constexpr const char* kSerConditional = "*fóra/*fores/*fóra/*fórem/*fóreu/*foren/";
constexpr const char* kHaverConditional = "*haguera/*hagueres/*haguera/*haguérem/*haguéreu/*hagueren/";

// One change of the imperative of a type; Stem is the stem as analysed.
enum class ImperativeOp : std::uint8_t {
  Replace,         // slot := ReplaceLast(slot, from, to)
  FromStem,        // slot := ReplaceLast(Stem, from, to)
  AddFromSlot,     // slot := slot + ";" + ReplaceLast(slot, from, to)
  AddFromStem,     // slot := slot + ";" + ReplaceLast(Stem, from, to)
  PutFromStem,     // slot := ReplaceLast(Stem, from, to) + ";" + slot
  Append,          // slot := slot + to
  Set,             // slot := to
};
struct ImperativeChange {
  int type;
  int slot;
  ImperativeOp op;
  const char* from;
  const char* to;
};
// In the order each type applies them.
constexpr ImperativeChange kImperativeChanges[] = {
    {34, 2, ImperativeOp::Replace, "à", "*és"},
    {35, 2, ImperativeOp::Replace, "u", "*gues"},
    {45, 2, ImperativeOp::Replace, "é", "*sigue"},
    {47, 2, ImperativeOp::Replace, "à", "*igues"},
    {48, 2, ImperativeOp::Replace, "a", "*es"},
    {51, 2, ImperativeOp::Set, "", "*haig;heu"},
    {51, 3, ImperativeOp::Set, "", "*haig;*hegui"},
    {51, 4, ImperativeOp::Set, "", "*haig;*haguem"},
    {51, 5, ImperativeOp::Set, "", "*haig;*haveu"},
    {51, 6, ImperativeOp::Set, "", "*haig;*heguin"},
    {62, 4, ImperativeOp::AddFromSlot, "ixem", "squem"},
    {64, 2, ImperativeOp::Append, "", "*n"},
    {64, 2, ImperativeOp::AddFromStem, "en", "*ingues"},
    {64, 5, ImperativeOp::AddFromStem, "en", "*ingueu"},
    {71, 2, ImperativeOp::FromStem, "od", "*ugues"},
    {73, 2, ImperativeOp::Append, "", "*n"},
    {81, 2, ImperativeOp::Append, "", "*n"},
    {89, 2, ImperativeOp::AddFromSlot, "é", "*en"},
    {89, 2, ImperativeOp::AddFromStem, "en", "*ingues"},
    {89, 5, ImperativeOp::AddFromStem, "en", "*ingueu"},
    {97, 2, ImperativeOp::FromStem, "en", "*ine"},
    {98, 2, ImperativeOp::FromStem, "u", "*ges"},
    {98, 2, ImperativeOp::AddFromStem, "u", "*s"},
    {98, 5, ImperativeOp::PutFromStem, "u", "*geu"},
    {100, 2, ImperativeOp::FromStem, "ol", "*ulgues"},
    {100, 5, ImperativeOp::FromStem, "ol", "*ulgueu"},
};

std::string ApplyImperativeChange(const ImperativeChange& c, const std::string& slot, std::string_view stem) {
  switch (c.op) {
    case ImperativeOp::Replace: return ReplaceLast(slot, c.from, c.to);
    case ImperativeOp::FromStem: return ReplaceLast(stem, c.from, c.to);
    case ImperativeOp::AddFromSlot: return Alt(slot, ReplaceLast(slot, c.from, c.to));
    case ImperativeOp::AddFromStem: return Alt(slot, ReplaceLast(stem, c.from, c.to));
    case ImperativeOp::PutFromStem: return Alt(ReplaceLast(stem, c.from, c.to), slot);
    case ImperativeOp::Append: return slot + c.to;
    case ImperativeOp::Set: return c.to;
  }
  return slot;
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  std::string stem = record.Stem.str();
  record.Reflexive = 0;
  if (stem.ends_with("-se")) {
    stem.resize(stem.size() - 3);
    record.Reflexive = 1;
  } else if (stem.ends_with("'s")) {
    stem.resize(stem.size() - 2);
    record.Reflexive = 1;
  }
  kernel::LookUpVerb(record, Conj_Cat::LookupVerb, language, stem);
  kernel::Stem30 changed = stem;
  if (record.VerbType != 0)
    if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) changed = ApplyPair(changed, x);
  record.VerbClass = Conj_Cat::InfinitiveClass(changed);
  record.Stem = kernel::DropLast(changed, 2);
}

std::string InfinitiveForm(TVerbRecord record) {
  std::string text = record.Stem + ByClass(kInfinitiveEndings, record.VerbClass);
  text = RomanceKit::OwnInfinitiveRules(text, record.RuleText);
  // The accent of a "0p" verb is written in the infinitive only; "+" marks it.
  if (HasRuleKey("0p", kCatalan.TypeRuleView(record.VerbType))) text += "+";
  return text + "/";
}

namespace {

// The presents a routine reads.
enum class Moods : std::uint8_t { Indicative, Subjunctive, Both };

// The indicative (ind) and subjunctive (sub) present as the moods ask; a mood not asked for is
// left as it came, except that the subjunctive may need the indicative's plural persons 1 and 2.
void BuildPresents(const TVerbRecord& record, Moods moods, PresentSlots& ind, PresentSlots& sub) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  const RulePair f = ReadRulePair("1f", rule);
  const RulePair t = ReadRulePair("1t", rule);
  const bool wantSub = moods != Moods::Indicative;
  // Without a subjunctive stem change the subjunctive's plural persons 1 and 2 are those of the
  // indicative.
  const bool subCopiesInd = wantSub && !t.present && !f.present;
  const bool wantInd = moods != Moods::Subjunctive || subCopiesInd;
  const int cls = PresentClass(record);

  if (wantInd) {
    SetSix(ind, stem);
    if (const RulePair a = ReadRulePair("1a", rule); a.present) RomanceKit::ApplyPairTo(ind, kernel::kSixPersons, a);
    if (const RulePair h = ReadRulePair("1h", rule); h.present) RomanceKit::ApplyPairTo(ind, Persons({1, 4, 5}), h);
    if (const RulePair e = ReadRulePair("1e", rule); e.present) RomanceKit::ApplyPairTo(ind, Persons({1, 2, 3, 6}), e);
    if (const RulePair s = ReadRulePair("1s", rule); s.present)
      RomanceKit::ApplyPersonList(ind, stem, s);
    else
      JoinEndings(ind, Block(kIndicativeBlocks, cls), cls);
  }
  if (wantSub) {
    SetSix(sub, stem);
    if (f.present) RomanceKit::ApplyPairTo(sub, kernel::kSixPersons, f);
    if (const RulePair g = ReadRulePair("1g", rule); g.present) RomanceKit::ApplyPairTo(sub, Persons({1, 2, 3, 6}), g);
    if (t.present) {
      RomanceKit::ApplyPersonList(sub, stem, t);
    } else {
      JoinEndings(sub, Block(kSubjunctiveBlocks, cls), cls);
      if (subCopiesInd) {
        sub[4] = ind[4];
        sub[5] = ind[5];
      }
    }
  }

  if (HasRuleKey("1i", rule)) {
    const auto verbClass = static_cast<std::uint8_t>(cls);
    for (int p : {1, 2, 3, 6}) {
      if (wantInd)
        ind[p] = Alt(ind[p], Conj_Cat::JoinStemEnding(stem, kCatalan.EndingView(kNoInfixIndicativeBlock + p), verbClass));
      if (wantSub)
        sub[p] = Alt(sub[p], Conj_Cat::JoinStemEnding(stem, kCatalan.EndingView(kNoInfixSubjunctiveBlock + p), verbClass));
    }
  }

  if (wantInd) {
    if (const RulePair c = ReadRulePair("1c", rule); c.present) ind[1] = ApplyPair(ind[1], c);
    if (const RulePair b = ReadRulePair("1b", rule); b.present) ind[2] = ApplyPair(ind[2], b);
    if (const RulePair d = ReadRulePair("1d", rule); d.present) ind[3] = ApplyPair(ind[3], d);
  }

  if (record.Compound != 0) {
    for (int p = 1; p <= 6; ++p) {
      if (wantInd) ind[p] = GetItem(kCompoundIndicative, p);
      if (wantSub) sub[p] = GetItem(kCompoundSubjunctive, p);
    }
  }
}

}  // namespace

std::string PresentForms(TVerbRecord record) {
  PresentSlots ind, sub;
  const bool subjunctive = record.Mood != 0;
  BuildPresents(record, subjunctive ? Moods::Subjunctive : Moods::Indicative, ind, sub);
  return RomanceKit::JoinSix(subjunctive ? sub : ind);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  FiniteSlots s = CatalanOccitan::Imperfect(kSeam, record, rule, kImperfectBlocks);
  return RomanceKit::JoinSix(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  const int cls = record.VerbClass;
  FiniteSlots s;
  SetSix(s, stem);
  if (const RulePair a = ReadRulePair("2a", rule); a.present) RomanceKit::ApplyPairTo(s, kernel::kSixPersons, a);
  JoinEndings(s, Block(kPreteriteBlocks, cls), cls);

  const bool pastSubjunctive = record.Mood == 1 && record.SubTense == 0;
  if (pastSubjunctive) {
    // The past subjunctive is built on the first singular preterite less its ending "í".
    const std::string base = kernel::DropLast(s[1], 1);
    if (cls == 3) {
      for (int p = 1; p <= 6; ++p)
        s[p] = Conj_Cat::JoinStemEnding(base, kCatalan.EndingView(kPastSubjunctiveClass3Block + p), 3);
    } else if (IsOneOf(cls, {1, 2, 4, 6})) {
      for (int p = 1; p <= 6; ++p) s[p] = Concat({base, kCatalan.EndingView(kPastSubjunctiveBlock + p)});
    }
  }
  PreteriteKeys(s, stem, rule, pastSubjunctive);
  return RomanceKit::JoinSix(s);
}

std::string FutureForms(TVerbRecord record) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  const bool future = record.SubTense != 0;
  // A class-0 verb without "3a" builds on its bare stem.
  std::string futureStem = stem + ByClass(kFutureEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("3a", rule); a.present) futureStem = ApplyPair(stem, a);
  FiniteSlots s;
  for (int p = 1; p <= 6; ++p) s[p] = Concat({futureStem, kCatalan.EndingView((future ? kFutureBlock : kConditionalBlock) + p)});
  if (const RulePair b = ReadRulePair("3b", rule); b.present) {
    RomanceKit::AddSlotAlternatives(s, b);
  } else if (!future && (record.VerbType == 45 || record.VerbType == 51)) {
    const char* forms = record.VerbType == 45 ? kSerConditional : kHaverConditional;
    for (int p = 1; p <= 6; ++p) s[p] = Alt(s[p], GetItem(forms, p));
  }
  return RomanceKit::JoinSix(s);
}

std::string PresentParticipleForm(TVerbRecord record) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  // A class-0 verb without "6a" gives its bare stem.
  std::string text = stem + ByClass(kGerundEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("6a", rule); a.present) text = ApplyPair(stem, a);
  if (record.VerbType == 45) text = Alt(ReplaceLast(text, "s", "ess"), text);
  return text + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string_view rule = kCatalan.TypeRuleView(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  std::string text = stem;
  if (!RomanceKit::ParticipleByRule(stem, rule, "", text)) {
    switch (record.VerbClass) {
      case 1: text += "at"; break;
      case 2: case 4: case 6: text += "ut"; break;
      case 3: text = Conj_Cat::JoinStemEnding(text, "it", 3); break;
      default: break;
    }
  }
  // The "4b" alternative is built on the stem as analysed, accent and all.
  text = RomanceKit::AddParticipleAlternatives(text, record.Stem, rule, "");
  if (record.Reflexive == 1) text = "_" + text;
  return text + "/";
}

std::string ImperativeForms(TVerbRecord record) {
  PresentSlots ind, sub;
  BuildPresents(record, Moods::Both, ind, sub);
  const RomanceKit::Presents presents{RomanceKit::JoinSix(ind), RomanceKit::JoinSix(sub)};
  FiniteSlots s;
  s[2] = GetItem(presents.indicative, 3);
  s[5] = GetItem(presents.indicative, 5);
  for (int p : {3, 4, 6}) s[p] = GetItem(presents.subjunctive, p);
  for (const ImperativeChange& c : kImperativeChanges)
    if (c.type == record.VerbType) s[c.slot] = ApplyImperativeChange(c, s[c.slot], record.Stem);
  s[1].clear();
  return RomanceKit::JoinSix(s);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_Cat
