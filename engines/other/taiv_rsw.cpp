// Conjugation engine of language 87. Persons live in local slots and rule pairs in locals, so
// nothing left in the kernel's scratch variables reaches a result.
#include "engines/other/taiv_rsw.h"

#include "engines/germanic_celtic/family_rules.h"
#include "engines/other/conj_rsw.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Rsw {

using FamilyRules::Change;
using kernel::ApplyPair;
using kernel::GetRuleNumber;
using kernel::Persons;
using kernel::PersonSet;
using kernel::PersonSlots;
using kernel::ReadRulePair;
using kernel::RulePair;
using kernel::Stem30;
using kernel::TVerbRecord;

namespace {

constexpr int kPersons = Conj_Rsw::kPersons;
constexpr PersonSet kAllPersons = kernel::kSixPersons;
constexpr PersonSet kSingular = Persons({1, 2, 3});
constexpr PersonSet kPlural = Persons({4, 5, 6});
constexpr FamilyRules::OptionalOrder kOrder = FamilyRules::OptionalOrder::LongFirst;

int EndingOf(int set, int n) { return FamilyRules::EndingIndex(kPersons, set, n); }

// Slot n := slot n joined with ending n of the set at the seam.
void JoinEndingSet(PersonSlots& slots, int set) {
  for (int n = 1; n <= kPersons; ++n) slots[n] = Conj_Rsw::JoinStemEnding(slots[n], Conj_Rsw::Ending(EndingOf(set, n)));
}

std::string Finish(const PersonSlots& slots, const TVerbRecord& r) {
  return FamilyRules::JoinExpanded(slots, kPersons, r.Compound != 0, kOrder);
}

std::string NominalItem(std::string_view form, const TVerbRecord& r) {
  return kernel::Concat({r.Compound != 0 ? FamilyRules::kNativeMarker : "", form, "/"});
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = Conj_Rsw::LookupVerb(language, verb, record.RuleText);
  record.Reflexive = 0;
  if (record.VerbType == 0) {
    record.VerbClass = 0;
    return;
  }
  const std::string type = Conj_Rsw::TypeRule(record.VerbType);
  if (const RulePair p = ReadRulePair("0x", type); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0x", record.RuleText); p.present) record.Stem = ApplyPair(record.Stem, p);
  // "0z{a>}" takes the infinitive ending off; without it the verb is the stem.
  if (const RulePair p = ReadRulePair("0z", type); p.present) record.Stem = ApplyPair(record.Stem, p);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_Rsw::TypeRule(r.VerbType);
  std::string form = r.Stem.str();
  if (const RulePair p = ReadRulePair("0z", type); p.present) form = kernel::ReplaceLast(r.Stem, p.to, p.from);
  if (const RulePair p = ReadRulePair("0a", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  if (const RulePair p = ReadRulePair("0b", type); p.present) form = kernel::Alt(form, ApplyPair(r.Stem, p));
  return NominalItem(form, r);
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_Rsw::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("1a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (r.Mood != 0) {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, kAllPersons, p);
    JoinEndingSet(slots, GetRuleNumber("1q", type));
    if (const RulePair p = ReadRulePair("1t", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  } else {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, kPlural, p);
    if (const RulePair p = ReadRulePair("1c", type); p.present) Change(slots, kSingular, p);
    JoinEndingSet(slots, GetRuleNumber("1p", type));
    if (const RulePair p = ReadRulePair("1s", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  }
  return Finish(slots, r);
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_Rsw::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("3a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (r.Mood != 0) {
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, kAllPersons, p);
    JoinEndingSet(slots, GetRuleNumber("3q", type));
  } else {
    if (const RulePair p = ReadRulePair("3c", type); p.present) Change(slots, kSingular, p);
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, kPlural, p);
    JoinEndingSet(slots, GetRuleNumber("3p", type));
  }
  return Finish(slots, r);
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Rsw::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("4c", type); p.present) stem = ApplyPair(stem, p);
  // The language has no default participle: a type without "4a" starts from an empty form.
  std::string form;
  if (const RulePair p = ReadRulePair("4a", type); p.present) form = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4b", type); p.present) form = kernel::Alt(form, ApplyPair(stem, p));
  if (const RulePair p = ReadRulePair("4a", r.RuleText); p.present) form = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  return (r.Compound != 0 ? std::string(FamilyRules::kNativeMarker) : std::string()) +
         Conj_Rsw::ExpandOptionalForms(form + "/");
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_Rsw::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("6a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (const RulePair p = ReadRulePair("6b", type); p.present) Change(slots, Persons({2}), p);
  // The imperative appends its endings plainly, without the seam rules of the other tenses.
  const int set = GetRuleNumber("6p", type);
  for (int n = 1; n <= kPersons; ++n) slots[n] += Conj_Rsw::Ending(EndingOf(set, n));
  return Finish(slots, r);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_Rsw
