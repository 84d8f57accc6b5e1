// Welsh conjugation engine. Every routine builds its seven persons in local slots and reads its
// rule pairs into locals, so nothing an earlier call left in the kernel's scratch can reach a
// result; the finite lists pass through the vowel-mark pass of the companion module.
#include "engines/germanic_celtic/taiv_wel.h"

#include <climits>

#include "engines/germanic_celtic/conj_wel.h"
#include "engines/germanic_celtic/celtic_slots.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_wel {

using namespace CelticSlots::Names;

namespace {

// The vowels whose final occurrence the analysis drops from the stem ("w" and "y" are kept).
constexpr std::string_view kDroppedFinalVowels = "aeiou";

// The fixed alternatives of the imperfect indicative of type 70 (bod), one item per person.
constexpr std::string_view kBodImperfect =
    "*oeddwn/*oeddit;*oeddet/(yd)oedd*/oeddem*/oeddech*/oeddyn*t;oeddent*/oeddid*/";
constexpr int kBodType = 70;

// The first ";"-alternative of a form.
std::string FirstAlternative(std::string_view form) { return std::string(form.substr(0, form.find(';'))); }

// --- The slot operations; an absent key leaves every slot as it is. ---

// ending set n: ending p of set n after each slot p, when the key's number n is above 0.
void EndingSet(PersonSlots& s, std::string_view key, std::string_view rules) {
  CelticSlots::EndingSet(Conj_wel::kLanguage, s, key, rules);
}

// full list: slot p := the stem with from replaced by each ";"-alternative of item p, joined
// by ";". Answers whether the key was there.
bool FullList(PersonSlots& s, std::string_view key, std::string_view rules, std::string_view stem) {
  const RulePair pair = ReadRulePair(key, rules);
  if (!pair.present) return false;
  for (int p = 1; p <= kPersonCount; ++p)
    s[p] = kernel::MapVariants(GetItem(pair.to, p),
                               [&](const std::string& alt) { return ReplaceLast(stem, pair.from, alt); });
  return true;
}

// literal replace: from + item p.
void LiteralReplace(PersonSlots& s, std::string_view key, std::string_view rules) {
  ByItem(s, kAllPersons, key, rules, [](const std::string&, std::string_view from, const std::string& item) {
    return kernel::Concat({from, item});
  });
}

// slot alternative: every slot + ";" + the slot with the pair applied.
void SlotAlternative(PersonSlots& s, std::string_view key, std::string_view rules) {
  if (const RulePair pair = ReadRulePair(key, rules); pair.present)
    kernel::EachPerson(s, kAllPersons, [&](const std::string& slot, int) { return kernel::WithAlternative(slot, pair); });
}

// Slots 1 to 7, each followed by "/", with the vowel marks resolved.
std::string Finish(const PersonSlots& s) { return Conj_wel::VowelMarks(kernel::JoinPersons(s, kPersonCount)); }

// The verb's "0a" pair, or the type's when the verb has none.
RulePair FinalVowelPair(const TVerbRecord& r, std::string_view typeRule) {
  if (RulePair own = ReadRulePair("0a", r.RuleText); own.present) return own;
  return ReadRulePair("0a", typeRule);
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbClass = 0;
  kernel::LookUpVerb(record, Conj_wel::LookupVerb, language, record.Stem.view());
  if (record.VerbType > 0) {
    if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = kernel::ApplyPair(record.Stem, x);
  } else if (!record.Stem.empty()) {
    // Not in the dictionary and no guess: conjugated as the regular type.
    record.VerbType = 1;
  } else {
    return;
  }
  const std::string typeRule = Conj_wel::TypeRule(record.VerbType);
  // A final vowel that no rule of the verb or its type handles is dropped from the stem, and
  // the verbal noun puts it back by undoing the rule.
  const std::string_view stem = record.Stem.view();
  if (!HasRuleKey("0a", record.RuleText) && !HasRuleKey("0a", typeRule) && !stem.empty() &&
      kDroppedFinalVowels.find(stem.back()) != std::string_view::npos)
    record.RuleText = kernel::Concat({record.RuleText.view(), "/0a{", stem.substr(stem.size() - 1), ">}"});
  record.Stem = kernel::ApplyPair(record.Stem, FinalVowelPair(record, typeRule));
}

std::string InfinitiveForm(TVerbRecord record) {
  const RulePair vowel = FinalVowelPair(record, Conj_wel::TypeRule(record.VerbType));
  std::string form = ReplaceLast(record.Stem, vowel.to, vowel.from);
  if (const RulePair b = ReadRulePair("0b", record.RuleText); b.present) form = kernel::Alt(form, b.to);
  return form + "/";
}

std::string PresentForms(TVerbRecord record) {
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  GroupStemPairs(s, '1', type);
  if (record.Mood == 0) {
    if (!FullList(s, "1s", type, stem)) {
      PairOn(s, Persons({1, 2, 4, 5, 6, 7}), "1f", type);
      EndingSet(s, "1p", type);
      for (const char* key : {"1c", "1d", "1e"}) PairOn(s, Persons({3}), key, type);
    }
    LiteralReplace(s, "1m", own);
    LiteralAlternative(s, "1M", own);
  } else {
    PairOn(s, kAllPersons, "1g", type);
    EndingSet(s, "1q", type);
    LiteralReplace(s, "1n", own);
    LiteralAlternative(s, "1N", own);
    SlotAlternative(s, "1C", own);
  }
  return Finish(s);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  PairOn(s, kAllPersons, "2e", type);
  PairsOfGroup(s, "3", {{kAllPersons, "3a"}, {Persons({2, 7}), "3b"}}, type);
  if (record.Mood == 0) {
    if (!FullList(s, "3s", type, stem)) EndingSet(s, "3p", type);
    StemAlternative(s, kAllPersons, "3m", type, stem);
    LiteralReplace(s, "3m", own);
    LiteralAlternative(s, "3M", own);
    if (record.VerbType == kBodType)
      kernel::EachPerson(s, kAllPersons, [](const std::string& slot, int p) {
        return kernel::Alt(slot, GetItem(kBodImperfect, p));
      });
  } else {
    PairOn(s, kAllPersons, "3f", type);
    if (!FullList(s, "3t", type, stem)) EndingSet(s, "3q", type);
    SlotList(s, "3n", type);
    SlotList(s, "3n", own);
    SlotAlternative(s, "3C", own);
  }
  return Finish(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  PairOn(s, kAllPersons, "2a", type);
  PairsOfGroup(s, "2", {{Persons({1, 2, 3, 7}), "2e"}, {Persons({4, 5, 6}), "2E"}}, type);
  if (!FullList(s, "2s", type, stem)) EndingSet(s, "2p", type);
  StemAlternative(s, kAllPersons, "2m", type, stem);
  SlotList(s, "2n", type);
  if (const RulePair o = ReadRulePair("2o", type); o.present) s[7] = kernel::ApplyPair(stem, o);
  // Both own keys add alternatives in this tense.
  LiteralAlternative(s, "2m", own);
  SlotList(s, "2n", own);
  LiteralAlternative(s, "2M", own);
  return Finish(s);
}

std::string PluperfectForms(TVerbRecord record) {
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  PairOn(s, kAllPersons, "2E", type);
  GroupStemPairs(s, '4', type);
  if (!FullList(s, "4s", type, stem)) EndingSet(s, "4p", type);
  StemAlternative(s, kAllPersons, "4m", type, stem);
  SlotList(s, "4n", type);
  LiteralAlternative(s, "4m", own);
  SlotList(s, "4n", own);
  return Finish(s);
}

std::string ImperativeForms(TVerbRecord record) {
  // The second person singular is the third person singular present.
  const std::string present3 = FirstAlternative(GetItem(PresentForms(record), 3));
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  if (!FullList(s, "6s", type, stem)) {
    EndingSet(s, "6p", type);
    s[2] = present3;
    PairOn(s, Persons({2, 3, 4, 5, 6, 7}), "6a", type);
  }
  StemAlternative(s, kSixPersons, "6b", type, stem);
  StemAlternative(s, kSixPersons, "6b", own, stem);
  LiteralReplace(s, "6m", own);
  LiteralAlternative(s, "6M", own);
  s[1].clear();  // no first person singular
  return Finish(s);
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string type = Conj_wel::TypeRule(record.VerbType);
  std::string form = record.Stem.str();
  if (const RulePair e = ReadRulePair("2E", type); e.present) form = kernel::ApplyPair(form, e);
  return CelticSlots::WithOwnForms(CelticSlots::GroupPairs(form, '7', type), '7', record.RuleText);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .PluperfectForms = PluperfectForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_wel
