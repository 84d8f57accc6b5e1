// Conjugation engine of language 83. Persons live in local slots and rule pairs in locals, so
// nothing left in the kernel's scratch variables reaches a result.
#include "engines/other/taiv_osc.h"

#include "engines/germanic_celtic/family_rules.h"
#include "engines/other/conj_osc.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Osc {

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

constexpr int kPersons = Conj_Osc::kPersons;
constexpr PersonSet kAllPersons = Persons({1, 2, 3, 4, 5, 6, 7, 8});
constexpr PersonSet kSingular = Persons({1, 2, 3});
constexpr PersonSet kAfterSingular = Persons({4, 5, 6, 7, 8});
constexpr FamilyRules::OptionalOrder kOrder = FamilyRules::OptionalOrder::LongFirst;

// The class of a verb by its infinitive ending; a later row wins, and a verb that fits none is class 3.
struct ClassEnding {
  const char* ending;
  std::uint8_t verbClass;
};
constexpr ClassEnding kClassEndings[] = {{"ôn", 2}, {"ân", 4}, {"jan", 1}};
constexpr std::uint8_t kDefaultClass = 3;

// The endings each class gives its nominal forms.
struct ClassNominal {
  const char* infinitive;
  const char* presentParticiple;
  const char* participle;
};
constexpr ClassNominal kClassNominals[] = {
    {"", "", ""},               // 0: not recognised
    {"an", "anða", "inaR"},     // 1: -jan
    {"ôn", "ônða", "ôns"},      // 2: -ôn
    {"an", "anða", "inaR"},     // 3
    {"ân", "ânða", "inaR"},     // 4: -ân
};
const ClassNominal& NominalOf(std::uint8_t verbClass) {
  return kClassNominals[verbClass < std::size(kClassNominals) ? verbClass : 0];
}

// Slot n += ending n of the set.
void AppendEndingSet(PersonSlots& slots, int set) {
  for (int n = 1; n <= kPersons; ++n) slots[n] += Conj_Osc::Ending(FamilyRules::EndingIndex(kPersons, set, n));
}

std::string Finish(const PersonSlots& slots, const TVerbRecord& r) {
  return FamilyRules::JoinExpanded(slots, kPersons, r.Compound != 0, kOrder);
}

// A nominal form as a one-item list, with the marker in front for the native script.
std::string NominalItem(std::string_view form, const TVerbRecord& r) {
  return kernel::Concat({r.Compound != 0 ? FamilyRules::kNativeMarker : "", form, "/"});
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = Conj_Osc::LookupVerb(language, verb, record.RuleText);
  record.Reflexive = 0;
  if (record.VerbType == 0) {
    record.VerbClass = 0;
    return;
  }
  const std::uint8_t byEnding = kernel::ClassByEnding(record.Stem.view(), kClassEndings);
  record.VerbClass = byEnding != 0 ? byEnding : kDefaultClass;
  const std::string type = Conj_Osc::TypeRule(record.VerbType);
  if (const RulePair p = ReadRulePair("0x", type); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0x", record.RuleText); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0z", type); p.present)
    record.Stem = kernel::ReplaceLast(record.Stem, p.to, p.from);
  else
    record.Stem = kernel::DropLast(record.Stem, 2);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  std::string form = r.Stem + NominalOf(r.VerbClass).infinitive;
  if (const RulePair p = ReadRulePair("0z", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0a", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  if (const RulePair p = ReadRulePair("0b", type); p.present) form = kernel::Alt(form, ApplyPair(r.Stem, p));
  return NominalItem(form, r);
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("1a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (r.Mood != 0) {
    AppendEndingSet(slots, GetRuleNumber("1q", type));
    if (const RulePair p = ReadRulePair("1t", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  } else {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, kAllPersons, p);
    if (const RulePair p = ReadRulePair("1c", type); p.present) Change(slots, Persons({1}), p);
    AppendEndingSet(slots, GetRuleNumber("1p", type));
    if (const RulePair p = ReadRulePair("1s", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  }
  return Finish(slots, r);
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("3a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (r.Mood != 0) {
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, kAllPersons, p);
    AppendEndingSet(slots, GetRuleNumber("3q", type));
  } else {
    if (const RulePair p = ReadRulePair("3c", type); p.present) Change(slots, kSingular, p);
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, kAfterSingular, p);
    AppendEndingSet(slots, GetRuleNumber("3p", type));
  }
  return Finish(slots, r);
}

std::string GerundForm(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  std::string form = r.Stem + NominalOf(r.VerbClass).presentParticiple;
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  return NominalItem(form, r);
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("4c", type); p.present) stem = ApplyPair(stem, p);
  std::string form;
  if (const RulePair p = ReadRulePair("4a", type); p.present)
    form = ApplyPair(stem, p);
  else
    form = stem + NominalOf(r.VerbClass).participle;
  if (const RulePair p = ReadRulePair("4b", type); p.present) form = kernel::Alt(form, ApplyPair(stem, p));
  if (const RulePair p = ReadRulePair("4a", r.RuleText); p.present) form = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  return (r.Compound != 0 ? std::string(FamilyRules::kNativeMarker) : std::string()) +
         Conj_Osc::ExpandOptionalForms(form + "/");
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_Osc::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("6a", type); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (const RulePair p = ReadRulePair("6b", type); p.present) Change(slots, Persons({2}), p);
  // Every person takes its ending of the set; the list's "?" shows where the language has no form.
  AppendEndingSet(slots, GetRuleNumber("6p", type));
  return Finish(slots, r);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_Osc
