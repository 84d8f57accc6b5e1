// Occitan conjugation engine. Every routine builds its persons in local slots from the analysed
// record, the type rule and the verb's own rules, so nothing an earlier request left in the
// kernel's scratch variables can reach a result; every rule pair is read into a local of its own.
#include "engines/western/taiv_occ.h"

#include "engines/western/catalan_occitan.h"
#include "engines/western/conj_occ.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Occ {

using namespace CatalanOccitan::Names;

namespace {

// Ending blocks by class 0 to 7 (-1: the class adds no ending). A block b holds items b+1 to b+6;
// class 3 (-ïr) reads the blocks past the pronoun rows.
using ClassBlocks = std::array<int, 8>;
constexpr ClassBlocks kIndicativeBlocks = {-1, 0, 12, 96, 12, 12, 12, 6};
constexpr ClassBlocks kSubjunctiveBlocks = {-1, 18, 30, 102, 30, 30, 30, 24};
constexpr ClassBlocks kImperfectBlocks = {-1, 36, 48, 108, 48, 48, 48, 42};
constexpr ClassBlocks kPreteriteBlocks = {-1, 54, 60, 114, 54, 54, 54, 60};
// The plain present endings that "1q" turns into the -iss-/-isc- ones.
constexpr int kPlainIndicativeBlock = 12;
constexpr int kIssIndicativeBlock = 6;
constexpr int kPlainSubjunctiveBlock = 30;
constexpr int kIscSubjunctiveBlock = 24;
// Class-1 endings that "8a" puts in front of the clitic.
constexpr int kClass1IndicativeBlock = 0;
constexpr int kClass1SubjunctiveBlock = 18;
constexpr int kClass1ImperfectBlock = 36;
constexpr int kClass1PreteriteBlock = 54;
constexpr int kPastSubjunctiveBlock = 66;
constexpr int kFutureBlock = 72;
constexpr int kConditionalBlock = 78;

constexpr RomanceKit::Seam kSeam{.ending = Conj_Occ::Ending, .joinStemEnding = Conj_Occ::JoinStemEnding};

// Slot p := slot p joined at the seam with item block + p.
template <typename S>
void JoinEndings(S& slots, int block, int verbClass) { RomanceKit::JoinEndings(kSeam, slots, block, verbClass); }

using ClassTexts = std::array<const char*, 8>;
constexpr ClassTexts kInfinitiveEndings = {"", "ar", "ir", "ïr", "er", "re", "e", "ir"};
constexpr ClassTexts kFutureEndings = {"", "ar", "ir", "ïr", "er", "r", "e", "ir"};
constexpr ClassTexts kParticipleEndings = {"", "at", "it", "ït", "ut", "ut", "ut", "it"};  // 4 by the seam rule
constexpr ClassTexts kGerundEndings = {"", "ant", "ent", "ïssent", "ent", "ent", "ent", "issent"};  // 5 by the seam rule

// Letters that the class's infinitive ending takes off the stem.
constexpr std::array<std::size_t, 8> kEndingLength = {0, 2, 2, 2, 2, 2, 1, 2};

constexpr int kIssType = 24;         // the -iss- conjugation, whatever the ending
constexpr int kIrInfinitiveType = 64;  // infinitive in -ir whatever the class

// The verb's own literal alternatives: with an empty from part, item p of the to part after
// each person whose item is not empty; otherwise from + item p after every person.
template <typename S>
void AddLiteralAlternatives(S& slots, std::string_view ownRules, std::string_view key) {
  const RulePair pair = ReadRulePair(key, ownRules);
  if (!pair.present) return;
  for (int p = 1; p <= 6; ++p) {
    const std::string item = GetItem(pair.to, p);
    if (pair.from.empty()) {
      if (!item.empty()) slots[p] = Alt(slots[p], item);
    } else {
      slots[p] = Alt(slots[p], pair.from + item);
    }
  }
}

// "8a": the clitic's from part becomes the class-1 ending of the person (block + p) and the to part.
template <typename S>
void RewriteClitic(S& slots, const RulePair& clitic, int block, std::string_view lead = "") {
  for (int p = 1; p <= 6; ++p)
    slots[p] = ReplaceLast(slots[p], clitic.from, std::string(lead) + Conj_Occ::Ending(block + p) + clitic.to.str());
}

// A class-0 infinitive that carries its clitic ("trobar-se", types with "8a") takes its
// endings from the "8a" rewrite alone.
bool CliticInfinitive(const TVerbRecord& r, const RulePair& clitic) { return clitic.present && r.VerbClass == 0; }

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  std::string stem = record.Stem.str();
  record.Reflexive = 0;
  if (stem.starts_with("se ")) {
    stem.erase(0, 3);
    record.Reflexive = 1;
  } else if (stem.starts_with("s'")) {
    stem.erase(0, 2);
    record.Reflexive = 1;
  }
  record.Stem = stem;
  kernel::LookUpVerb(record, Conj_Occ::LookupVerb, language, stem);
  if (record.VerbType == 0) return;
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);

  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  record.AuxChoice = RomanceKit::AuxiliaryByKeys(rule, own);

  record.VerbClass = record.VerbType == kIssType ? 7 : Conj_Occ::InfinitiveClass(record.Stem);
  record.Stem = kernel::DropLast(record.Stem, kEndingLength[record.VerbClass]);
}

std::string InfinitiveForm(TVerbRecord record) {
  const char* ending = record.VerbType == kIrInfinitiveType ? "ir" : ByClass(kInfinitiveEndings, record.VerbClass);
  std::string text = RomanceKit::OwnInfinitiveRules(record.Stem + ending, record.RuleText);
  // The accent of a "0p" verb is written in the infinitive only; "+" marks the first infinitive.
  if (HasRuleKey("0p", Conj_Occ::TypeRule(record.VerbType))) {
    const std::size_t semi = text.find(';');
    text.insert(semi == std::string::npos ? text.size() : semi, "+");
  }
  return text + "/";
}

std::string PresentForms(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = PlainStem(record.Stem, rule);
  const int cls = record.VerbClass;
  PresentSlots ind, sub;
  SetSix(ind, stem);
  SetSix(sub, stem);

  const RulePair stemChange = ReadRulePair("1a", rule);
  if (stemChange.present) {
    RomanceKit::ApplyPairTo(ind, Persons({1, 2, 3, 6}), stemChange);
    RomanceKit::ApplyPairTo(sub, Persons({1, 2, 3, 6}), stemChange);
  }
  if (const RulePair e = ReadRulePair("1e", rule); e.present) RomanceKit::ApplyPairTo(ind, Persons({1, 2, 3, 6}), e);
  if (const RulePair h = ReadRulePair("1h", rule); h.present) RomanceKit::ApplyPairTo(sub, kernel::kSixPersons, h);
  if (const RulePair g = ReadRulePair("1g", rule); g.present) RomanceKit::ApplyPairTo(sub, Persons({1, 2, 3, 6}), g);
  if (const RulePair k = ReadRulePair("1k", rule); k.present) RomanceKit::ApplyPairTo(ind, Persons({1, 2, 4, 5, 6}), k);
  if (const RulePair l = ReadRulePair("1l", rule); l.present) RomanceKit::ApplyPairTo(ind, Persons({3}), l);

  if (const RulePair s = ReadRulePair("1s", rule); s.present)
    RomanceKit::ApplyPersonList(ind, stem, s);
  else
    JoinEndings(ind, Block(kIndicativeBlocks, cls), cls);
  if (const RulePair t = ReadRulePair("1t", rule); t.present)
    RomanceKit::ApplyPersonList(sub, stem, t);
  else
    JoinEndings(sub, Block(kSubjunctiveBlocks, cls), cls);

  if (const RulePair b = ReadRulePair("1b", rule); b.present) ind[1] = ApplyPair(ind[1], b);

  if (HasRuleKey("1z", rule)) {
    // The form without the stem change follows as an alternative ("1f" names it, else "1a" undone).
    if (const RulePair f = ReadRulePair("1f", rule); f.present) {
      for (int p : {1, 2, 3, 6}) {
        ind[p] = kernel::WithAlternative(ind[p], f);
        sub[p] = kernel::WithAlternative(sub[p], f);
      }
    } else if (stemChange.present) {
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Alt(ind[p], ReplaceLast(ind[p], stemChange.to, stemChange.from));
        sub[p] = Alt(sub[p], ReplaceLast(sub[p], stemChange.to, stemChange.from));
      }
    }
    // Mixed -ir verbs: -iss-/-isc- in the persons 1, 2, 3 and 6; in 4 and 5 the plain form
    // becomes archaic beside the -iss-/-isc- one.
    if (HasRuleKey("1q", rule)) {
      for (int p = 1; p <= 6; ++p) {
        const std::string i =
            ReplaceLast(ind[p], Conj_Occ::Ending(kPlainIndicativeBlock + p), Conj_Occ::Ending(kIssIndicativeBlock + p));
        const std::string s = ReplaceLast(sub[p], Conj_Occ::Ending(kPlainSubjunctiveBlock + p),
                                          Conj_Occ::Ending(kIscSubjunctiveBlock + p));
        if (p == 4 || p == 5) {
          ind[p] = ind[p].str() + kernel::kArchaicMark + ";" + i;
          sub[p] = sub[p].str() + kernel::kArchaicMark + ";" + s;
        } else {
          ind[p] = i;
          sub[p] = s;
        }
      }
    }
  }

  AddLiteralAlternatives(ind, own, "1s");
  AddLiteralAlternatives(sub, own, "1t");
  if (const RulePair clitic = ReadRulePair("8a", rule); clitic.present) {
    RewriteClitic(ind, clitic, kClass1IndicativeBlock);
    RewriteClitic(sub, clitic, kClass1SubjunctiveBlock);
  }
  return RomanceKit::JoinSix(record.Mood != 0 ? sub : ind);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  FiniteSlots s = CatalanOccitan::Imperfect(kSeam, record, rule, kImperfectBlocks);
  if (const RulePair clitic = ReadRulePair("8a", rule); clitic.present)
    RewriteClitic(s, clitic, kClass1ImperfectBlock);
  AddLiteralAlternatives(s, record.RuleText, "3s");
  return RomanceKit::JoinSix(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = PlainStem(record.Stem, rule);
  const bool pastSubjunctive = record.Mood == 1 && record.SubTense == 0;
  const RulePair clitic = ReadRulePair("8a", rule);
  FiniteSlots s;
  SetSix(s, stem);
  if (const RulePair a = ReadRulePair("2a", rule); a.present) RomanceKit::ApplyPairTo(s, kernel::kSixPersons, a);
  if (const RulePair a = ReadRulePair("2a", own); a.present) RomanceKit::ApplyPairTo(s, kernel::kSixPersons, a);
  JoinEndings(s, Block(kPreteriteBlocks, record.VerbClass), record.VerbClass);

  if (pastSubjunctive) {
    // Every preterite person shares the first singular less its ending "èri".
    if (!CliticInfinitive(record, clitic)) {
      const long n = static_cast<long>(s[1].size()) - 3;
      const std::string base = s[6].str().substr(0, n > 0 ? static_cast<std::size_t>(n) : 0);
      for (int p = 1; p <= 6; ++p) s[p] = base + Conj_Occ::Ending(kPastSubjunctiveBlock + p);
    }
  }
  PreteriteKeys(s, stem, rule, pastSubjunctive);
  if (clitic.present) {
    RewriteClitic(s, clitic, kClass1PreteriteBlock);
    // The preterite ending just put in front of the clitic becomes the past-subjunctive one.
    if (pastSubjunctive)
      for (int p = 1; p <= 6; ++p)
        s[p] = ReplaceLast(s[p], Conj_Occ::Ending(kClass1PreteriteBlock + p) + clitic.to.str(),
                           Conj_Occ::Ending(kPastSubjunctiveBlock + p) + clitic.to.str());
  }
  if (record.Mood == 0) AddLiteralAlternatives(s, own, "2s");
  if (pastSubjunctive) AddLiteralAlternatives(s, own, "3t");
  return RomanceKit::JoinSix(s);
}

std::string FutureForms(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  const int block = record.SubTense != 0 ? kFutureBlock : kConditionalBlock;
  const RulePair clitic = ReadRulePair("8a", rule);
  // A class-0 verb without "3a" builds on its bare stem.
  std::string futureStem = stem + ByClass(kFutureEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("3a", rule); a.present) futureStem = ApplyPair(stem, a);
  FiniteSlots s;
  for (int p = 1; p <= 6; ++p)
    s[p] = CliticInfinitive(record, clitic) ? futureStem : futureStem + Conj_Occ::Ending(block + p);
  if (clitic.present) RewriteClitic(s, clitic, block, "ar");
  // Each item of the verb's own "5a" is a further future stem.
  if (const RulePair own = ReadRulePair("5a", record.RuleText); own.present) {
    const int stems = kernel::CountSlashes(own.to);
    for (int d = 1; d <= stems; ++d)
      for (int p = 1; p <= 6; ++p) s[p] = Alt(s[p], GetItem(own.to, d) + Conj_Occ::Ending(block + p));
  }
  if (const RulePair b = ReadRulePair("3b", rule); b.present) RomanceKit::AddSlotAlternatives(s, b);
  return RomanceKit::JoinSix(s);
}

std::string GerundForm(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string stem = PlainStem(record.Stem, rule);
  // A class-0 verb without "6a" gives its bare stem.
  std::string text = record.VerbClass == 5 ? Conj_Occ::JoinStemEnding(stem, "ent", 5)
                                           : stem + ByClass(kGerundEndings, record.VerbClass);
  if (const RulePair a = ReadRulePair("6a", rule); a.present) text = ApplyPair(stem, a);
  if (const RulePair clitic = ReadRulePair("8a", rule); clitic.present)
    text = ReplaceLast(text, clitic.from, "ant" + clitic.to.str());
  return text + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_Occ::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = PlainStem(record.Stem, rule);
  std::string text = stem;
  if (!RomanceKit::ParticipleByRule(stem, rule, own, text)) {
    text = record.VerbClass == 4 ? Conj_Occ::JoinStemEnding(stem, "ut", 4)
                                 : stem + ByClass(kParticipleEndings, record.VerbClass);
  }
  text = RomanceKit::AddParticipleAlternatives(text, stem, rule, own);
  if (const RulePair clitic = ReadRulePair("8a", rule); clitic.present)
    text = ReplaceLast(text, clitic.from, "at" + clitic.to.str());
  if (record.Reflexive == 1) text = "_" + text;
  return text + "/";
}

std::string ImperativeForms(TVerbRecord record) {
  return RomanceKit::ImperativeOfPresents(record, PresentForms, Conj_Occ::TypeRule);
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

}  // namespace Taiv_Occ
