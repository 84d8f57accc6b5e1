// Middle High German conjugation engine. Every routine builds its six persons in local slots and
// reads its rule pairs into locals, so nothing left in the kernel's scratch variables reaches a
// result.
#include "engines/germanic_celtic/taiv_mge.h"

#include "engines/germanic_celtic/conj_mge.h"
#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Mge {

using namespace FamilyRules::Names;

namespace {

constexpr int kPersons = Conj_Mge::kPersons;

// The infinitive ending by the number of "1o"; any other number (none included) gives "en".
constexpr const char* kVowelInfinitives[] = {"en", "on", "än", "ön"};
std::string_view InfinitiveEnding(std::string_view type) {
  const int v = GetRuleNumber("1o", type);
  return kVowelInfinitives[v >= 1 && v <= 3 ? v : 0];
}

// The past's stem changes by person, in the order they apply.
constexpr FamilyRules::SlotKey kPastStemKeys[] = {
    {"2b", Persons({2})},
    {"2c", kFirstThird},
    {"2d", Persons({2, 4, 5, 6})},
    {"2e", kPlural},
};

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!FamilyRules::LookUp(language, verb, record)) return;
  FamilyRules::AppendOwnRules(record);
  record.VerbClass = 1;
  const std::string type = Conj_Mge::TypeRule(record.VerbType);
  FamilyRules::CutStem(record, type, false, 2);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  const std::string form = FamilyRules::InfinitiveByType(r.Stem + InfinitiveEnding(type), r.Stem, type);
  return FamilyRules::InfinitiveAlternatives(form, r.Stem, type, r.RuleText) + "/";
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  const bool subjunctive = r.Mood != 0;
  const Stem30 stem = FamilyRules::PresentStem(r.Stem, type);
  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  FamilyRules::PresentStemKeys(slots, type, subjunctive);
  if (subjunctive) {
    // The subjunctive starts again from the stem, so "1k" never shows in it.
    kernel::SetPersons(slots, kSixPersons, stem);
    Conj_Mge::AppendEndingSet(slots, GetRuleNumber("1q", type));
    if (const RulePair p = ReadRulePair("1t", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
    if (const RulePair p = ReadRulePair("1i", type); p.present) AddAlternative(slots, kSixPersons, p);
  } else {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, kPlural, p);
    Conj_Mge::AppendEndingSet(slots, GetRuleNumber("1p", type));
    if (const RulePair p = ReadRulePair("1d", type); p.present) Change(slots, Persons({2}), p);
    if (const RulePair p = ReadRulePair("1g", type); p.present) AddAlternative(slots, kSecondThird, p);
    if (const RulePair p = ReadRulePair("1h", type); p.present) AddAlternative(slots, kPlural, p);
    if (const RulePair p = ReadRulePair("1s", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  }
  if (const RulePair p = ReadRulePair("1f", type); p.present) Change(slots, kSecondThird, p);
  return Conj_Mge::Joined(slots);
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  const std::string own = r.RuleText.str();
  const bool subjunctive = r.Mood != 0;
  const Stem30 base = r.Stem;
  const Stem30 stem = FamilyRules::PastStem(r.Stem, base, type, subjunctive);

  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  if (HasRuleKey("2", type))
    FamilyRules::ChangeByKeys(slots, kPastStemKeys, type);
  if (subjunctive) {
    // The subjunctive starts again from the stem: the changes above never show in it.
    kernel::SetPersons(slots, kSixPersons, stem);
    Conj_Mge::AppendEndingSet(slots, GetRuleNumber("3q", type));
  } else {
    Conj_Mge::AppendEndingSet(slots, GetRuleNumber("3p", type));
    for (const std::string* rules : {&type, &own})
      if (const RulePair p = ReadRulePair("2f", *rules); p.present) AddAlternative(slots, kPlural, p);
    for (const std::string* rules : {&type, &own})
      if (const RulePair p = ReadRulePair("2g", *rules); p.present) AddAlternative(slots, kFirstThird, p);
  }
  if (const RulePair p = ReadRulePair("3h", type); p.present) Change(slots, kSixPersons, p);
  if (const RulePair p = ReadRulePair("3f", type); p.present) AddAlternative(slots, kSixPersons, p);
  if (const RulePair p = ReadRulePair("3i", own); p.present && subjunctive)
    PersonAlternatives(slots, kPersons, base, p, kPersons);
  // The type-150 item "3f{el>*al}" acts here, in both moods.
  if (const RulePair p = ReadRulePair("3f", own); p.present) AddAlternative(slots, kSixPersons, p);
  if (const RulePair p = ReadRulePair("3g", own); p.present) PersonAlternatives(slots, kPersons, base, p, kPersons);

  const std::string expanded = Conj_Mge::Joined(slots);
  return FamilyRules::ApplyLastPair(expanded, type, kPersons);
}

std::string PresentParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  std::string form = r.Stem.str();
  if (const RulePair p = ReadRulePair("5c", type); p.present) form = ApplyPair(form, p);
  if (const RulePair p = ReadRulePair("0z", type); p.present)
    form = ApplyPair(r.Stem, p) + "de";
  else
    form += "ende";
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  return form + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  std::string prefix = "ge";
  // An inseparable prefix stands in place of "ge" and is not doubled.
  if (const RulePair p = ReadRulePair("0d", r.RuleText); p.present) {
    prefix = p.to.str();
    stem = kernel::DropFirst(stem, prefix.size());
  }
  std::string form = kernel::Concat({prefix, stem, "et"});
  form = FamilyRules::PrefixedParticiple(form, stem, prefix, type, r.RuleText.view());
  return Conj_Mge::ExpandOptionalForms(form + "/");
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_Mge::TypeRule(r.VerbType);
  const std::string present = FamilyRules::IndicativePresent(r, PresentForms);
  // The whole first item, alternatives included, loses its last character.
  const std::string second = kernel::DropLast(GetItem(present, 1), 1);
  return Conj_Mge::Joined(FamilyRules::ImperativeSlots(second, present, type, r.RuleText.view()));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_Mge
