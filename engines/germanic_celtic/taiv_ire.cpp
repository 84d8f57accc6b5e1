// Irish conjugation engine. Every routine builds its seven persons in local slots and reads its
// rule pairs into locals, so nothing an earlier call left in the kernel's scratch can reach a
// result.
#include "engines/germanic_celtic/taiv_ire.h"

#include <climits>

#include "engines/germanic_celtic/conj_ire.h"
#include "engines/germanic_celtic/celtic_slots.h"
#include "kernel/engine_kit.h"
#include "kernel/prefix.h"
#include "kernel/rules.h"

namespace Taiv_ire {

using namespace CelticSlots::Names;

namespace {

constexpr std::uint8_t kSubjectRow = 1;  // the pronoun row that holds "mé" ... "siad"

// The persons of each tense that Irish expresses analytically, with a pronoun after the form.
constexpr PersonSet kPresentPronouns = Persons({2, 3, 5, 6});
constexpr PersonSet kPastPronouns = Persons({1, 2, 3, 5, 6});
constexpr PersonSet kImperfectPronouns = Persons({3, 5});
constexpr PersonSet kFuturePronouns = Persons({1, 2, 3, 5, 6});
constexpr PersonSet kConditionalPronouns = Persons({3, 5});

// Initials that take "d'" in the mutation.
constexpr std::string_view kVowelInitials = "aeiouáéíóú";
// Initials that are lenited by an "h" after them.
constexpr std::string_view kLenitedInitials = "bcdgmpst";
// Letters after which an initial "s" is not lenited (stad gives stad, not shtad).
constexpr std::string_view kUnlenitedAfterS = "cfmpt";
// Final letters after which the verbal adjective takes "-te"/"-ta" in place of "-the"/"-tha".
constexpr std::string_view kDentalFinals[] = {"l", "n", "s", "ch", "d"};

// --- The slot operations; an absent key leaves every slot as it is. ---

// ending set n: ending p of set n after each slot p, when the key's number n is above 0.
void EndingSet(PersonSlots& s, std::string_view key, std::string_view rules) {
  CelticSlots::EndingSet(Conj_ire::kLanguage, s, key, rules);
}

// mutation: the key alone; slot := Mutate (slot) + "+", the mark at the seam.
void MutationOn(PersonSlots& s, PersonSet set, std::string_view key, std::string_view rules) {
  if (HasRuleKey(key, rules))
    kernel::EachPerson(s, set, [](const std::string& slot, int) { return Mutate(slot) + "+"; });
}

// pronoun: the subject pronoun after the whole slot, after its last alternative.
void PronounOn(PersonSlots& s, PersonSet set) {
  kernel::EachPerson(s, set, [](const std::string& slot, int p) {
    return kernel::Concat({slot, " ", Conj_ire::Pronoun(kSubjectRow, static_cast<std::uint8_t>(p))});
  });
}

// The stem alternatives, slot lists and own alternatives that close the tenses of group g:
// T gm, T gn, R gm, R gn.
void ClosingKeys(PersonSlots& s, char group, std::string_view type, std::string_view own, std::string_view stem) {
  const std::string m{group, 'm'};
  const std::string n{group, 'n'};
  StemAlternative(s, kAllPersons, m, type, stem);
  SlotList(s, n, type);
  LiteralAlternative(s, m, own);
  SlotList(s, n, own);
}

std::string Join(const PersonSlots& s) { return kernel::JoinPersons(s, kPersonCount); }

// The stem with the type's pairs "a" and then "p" of the group, when the type has any key of it.
std::string NominalForm(const TVerbRecord& r, char group) {
  return CelticSlots::GroupPairs(r.Stem.str(), group, Conj_ire::TypeRule(r.VerbType));
}

bool EndsWithDental(std::string_view form) {
  for (std::string_view end : kDentalFinals)
    if (form.ends_with(end)) return true;
  return false;
}

// The verbal adjective's ending for a type that gives none.
std::string DefaultAdjective(const std::string& form) {
  if (form.ends_with("igh")) return ReplaceLast(form, "gh", "the");  // éirigh gives éirithe
  if (IsSlender(form)) {
    if (EndsWithDental(form)) return form + "te";
    if (form.ends_with("th")) return ReplaceLast(form, "th", "te");  // caith gives caite
    return form + "the";
  }
  return form + (EndsWithDental(form) ? "ta" : "tha");
}

}  // namespace

bool IsSlender(std::string_view text) { return Prefix::IsSlender(text); }

std::string Mutate(std::string_view text) {
  if (text.empty()) return {};
  const char first = text.front();
  const std::string_view rest = text.substr(1);
  if (kVowelInitials.find(first) != std::string_view::npos) return kernel::Concat({"d'", text});
  if (first == 'f') return kernel::Concat({"d'fh", rest});
  if (kLenitedInitials.find(first) == std::string_view::npos) return std::string(text);
  if (first == 's' && !rest.empty() && kUnlenitedAfterS.find(rest.front()) != std::string_view::npos)
    return std::string(text);
  return kernel::Concat({text.substr(0, 1), "h", rest});
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbClass = 0;
  kernel::LookUpVerb(record, Conj_ire::LookupVerb, language, record.Stem.view());
  if (record.VerbType == 0) return;
  if (const RulePair x = ReadRulePair("0x", Conj_ire::TypeRule(record.VerbType)); x.present)
    record.Stem = kernel::ApplyPair(record.Stem, x);
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = kernel::ApplyPair(record.Stem, x);
}

std::string PresentForms(TVerbRecord record) {
  const std::string type = Conj_ire::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  GroupStemPairs(s, '1', type);
  EndingSet(s, "1p", type);
  // This tense reads its own alternative before the type's slot list.
  StemAlternative(s, kAllPersons, "1m", type, stem);
  LiteralAlternative(s, "1m", own);
  SlotList(s, "1n", type);
  SlotList(s, "1n", own);
  PronounOn(s, kPresentPronouns);
  LiteralAlternative(s, "1q", own);
  return Join(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string type = Conj_ire::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  if (HasRuleKey("2", type)) {
    PairOn(s, kAllPersons, "2a", type);
    PairOn(s, Persons({4, 7}), "2b", type);
    PairOn(s, Persons({1, 2, 3, 5, 6}), "2c", type);
    MutationOn(s, kSixPersons, "2l", type);  // the autonomous form is not mutated
  }
  EndingSet(s, "2p", type);
  StemAlternative(s, kAllPersons, "2m", type, stem);
  SlotList(s, "2n", type);
  if (const RulePair o = ReadRulePair("2o", type); o.present) s[7] = kernel::ApplyPair(stem, o);
  LiteralAlternative(s, "2m", own);
  SlotList(s, "2n", own);
  PronounOn(s, kPastPronouns);
  return Join(s);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string type = Conj_ire::TypeRule(record.VerbType);
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  if (HasRuleKey("3", type)) {
    PairOn(s, kAllPersons, "3a", type);
    MutationOn(s, kAllPersons, "3l", type);
    PairOn(s, Persons({2, 7}), "3b", type);
  }
  EndingSet(s, "3p", type);
  ClosingKeys(s, '3', type, record.RuleText, stem);
  PronounOn(s, kImperfectPronouns);
  return Join(s);
}

std::string FutureForms(TVerbRecord record) {
  const std::string type = Conj_ire::TypeRule(record.VerbType);
  const std::string_view stem = record.Stem.view();
  PersonSlots s = AllOf(stem);
  if (record.SubTense == 1) {
    GroupStemPairs(s, '4', type);
    EndingSet(s, "4p", type);
    ClosingKeys(s, '4', type, record.RuleText, stem);
    PronounOn(s, kFuturePronouns);
  } else {
    if (HasRuleKey("5", type)) {
      PairOn(s, kAllPersons, "5a", type);
      PairOn(s, Persons({2, 7}), "5b", type);
      MutationOn(s, kAllPersons, "5l", type);
    }
    EndingSet(s, "5p", type);
    PairOn(s, Persons({3, 5}), "5c", type);
    ClosingKeys(s, '5', type, record.RuleText, stem);
    PronounOn(s, kConditionalPronouns);
  }
  return Join(s);
}

std::string ImperativeForms(TVerbRecord record) {
  const std::string type = Conj_ire::TypeRule(record.VerbType);
  const std::string_view stem = record.Stem.view();
  PersonSlots s;
  kernel::SetPersons(s, Persons({2, 5}), stem);
  if (const RulePair a = ReadRulePair("6a", type); a.present)
    for (int p = 1; p <= 6; ++p)
      if (const std::string item = GetItem(a.to, p); !item.empty()) s[p] = ReplaceLast(stem, a.from, item);
  StemAlternative(s, kSixPersons, "6b", type, stem);
  StemAlternative(s, kSixPersons, "6b", record.RuleText, stem);
  return Join(s);
}

std::string InfinitiveForm(TVerbRecord record) {
  // The citation form is the 2nd singular imperative, unless the verb's own "0a" replaces it.
  return CelticSlots::WithOwnForms(GetItem(ImperativeForms(record), 2), '0', record.RuleText);
}

std::string VerbalNounForm(TVerbRecord record) { return CelticSlots::WithOwnForms(NominalForm(record, '7'), '7', record.RuleText); }

std::string VerbalAdjectiveForm(TVerbRecord record) {
  std::string form = NominalForm(record, '8');
  if (!HasRuleKey("8p", Conj_ire::TypeRule(record.VerbType))) form = DefaultAdjective(form);
  return CelticSlots::WithOwnForms(form, '8', record.RuleText);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .VerbalNounForm = VerbalNounForm,
    .VerbalAdjectiveForm = VerbalAdjectiveForm,
};

}  // namespace Taiv_ire
