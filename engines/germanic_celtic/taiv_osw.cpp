// Old Swedish conjugation engine. Every routine builds its six persons in local slots and reads
// its rule pairs into locals, so nothing left in the kernel's scratch variables reaches a result.
#include "engines/germanic_celtic/taiv_osw.h"

#include "engines/germanic_celtic/conj_osw.h"
#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_osw {

using namespace FamilyRules::Names;

namespace {

constexpr int kPersons = Conj_osw::kPersons;

// A "1s"/"1t" list in place of the endings: person p := from + item p, the whole form. The from
// part holds what every person begins with ("æ*" of vara), so the stem is not part of the form.
void FromPlusItems(PersonSlots& slots, const RulePair& pair) {
  const int n = FamilyRules::ListCount(pair.to, kPersons);
  for (int p = 1; p <= n; ++p) slots[p] = kernel::Concat({pair.from, GetItem(pair.to, p)});
}

// Pairs over the six persons, skipping a person whose to item is empty.
void PairsWithTo(PersonSlots& slots, const RulePair& pair) {
  for (int p = 1; p <= kPersons; ++p) {
    const std::string to = GetItem(pair.to, p);
    if (!to.empty()) slots[p] = kernel::ReplaceLast(slots[p], GetItem(pair.from, p), to);
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!FamilyRules::LookUp(language, verb, record)) return;
  record.VerbClass = 1;
  const std::string type = Conj_osw::TypeRule(record.VerbType);
  // The verb's own "0x" first, then the type's; without "0z" one letter goes.
  FamilyRules::CutStem(record, type, true, 1);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  std::string form = FamilyRules::InfinitiveByType(kernel::FixedString<31>(r.Stem + "a").str(), r.Stem, type);
  // The verb's own "0a" gives the whole infinitive, before the alternatives.
  if (const RulePair p = ReadRulePair("0a", r.RuleText); p.present) form = p.to.str();
  return FamilyRules::InfinitiveAlternatives(form, r.Stem, type, r.RuleText) + "/";
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  const std::string own = r.RuleText.str();
  const bool subjunctive = r.Mood != 0;
  const Stem30 base = r.Stem;
  const Stem30 stem = FamilyRules::PresentStem(r.Stem, type);
  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  if (const RulePair p = ReadRulePair(subjunctive ? "1d" : "1c", type); p.present) PersonChanges(slots, kPersons, p);
  if (subjunctive) {
    if (const RulePair p = ReadRulePair("1t", type); p.present)
      FromPlusItems(slots, p);
    else
      Conj_osw::AppendEndingSet(slots, GetRuleNumber("1q", type));
  } else {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, kSingular, p);
    if (const RulePair p = ReadRulePair("1s", type); p.present)
      FromPlusItems(slots, p);
    else
      Conj_osw::AppendEndingSet(slots, GetRuleNumber("1p", type));
  }
  // "1f" serves the indicative, "1g" the subjunctive; the verb's own list is read up to the sixth
  // person in the subjunctive, up to its own length in the indicative.
  if (const RulePair p = ReadRulePair(subjunctive ? "1g" : "1f", type); p.present) SlotAlternatives(slots, kPersons, p);
  if (const RulePair p = ReadRulePair(subjunctive ? "1g" : "1f", own); p.present)
    PersonAlternatives(slots, kPersons, base, p, subjunctive ? kPersons : -1);
  return Conj_osw::Joined(slots);
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  const std::string own = r.RuleText.str();
  const bool subjunctive = r.Mood != 0;
  const Stem30 base = r.Stem;
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("2a", type); p.present) stem = ApplyPair(stem, p);
  if (const int cut = GetRuleNumber("2u", type); cut >= 0)
    stem = "+" + kernel::DropLast(stem, static_cast<std::size_t>(cut));

  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  if (HasRuleKey("2", type) && !subjunctive)
    if (const RulePair p = ReadRulePair("2b", type); p.present) Change(slots, kSingular, p);
  if (subjunctive) {
    kernel::SetPersons(slots, kSixPersons, stem);
    Conj_osw::AppendEndingSet(slots, GetRuleNumber("3q", type));
    if (const RulePair p = ReadRulePair("3g", type); p.present) SlotAlternatives(slots, kPersons, p);
    if (const RulePair p = ReadRulePair("3i", type); p.present) PersonAlternatives(slots, kPersons, base, p, kPersons);
    if (const RulePair p = ReadRulePair("3i", own); p.present) PersonAlternatives(slots, kPersons, base, p, kPersons);
    if (const RulePair p = ReadRulePair("3g", own); p.present) PersonAlternatives(slots, kPersons, base, p, kPersons);
  } else {
    Conj_osw::AppendEndingSet(slots, GetRuleNumber("3p", type));
    for (const std::string* rules : {&type, &own})
      if (const RulePair p = ReadRulePair("2f", *rules); p.present) AddAlternative(slots, kPlural, p);
    for (const std::string* rules : {&type, &own})
      if (const RulePair p = ReadRulePair("2i", *rules); p.present) PairsWithTo(slots, p);
    if (const RulePair p = ReadRulePair("3f", type); p.present) SlotAlternatives(slots, kPersons, p);
    if (const RulePair p = ReadRulePair("3f", own); p.present) PersonAlternatives(slots, kPersons, base, p);
  }
  return Conj_osw::Joined(slots);
}

std::string PresentParticipleForm(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  std::string form = r.Stem + "ande";
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("5a", r.RuleText); p.present) form = ApplyPair(r.Stem, p);
  return form + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  // The default in "et" is built before "4c", which changes only what "4a" and "4b" build.
  std::string form = kernel::FixedString<32>(r.Stem + "et").str();
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("4c", type); p.present) stem = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4a", type); p.present) form = ApplyPair(stem, p);
  // The alternative of "4b" is made from the form, not from the stem.
  if (const RulePair p = ReadRulePair("4b", type); p.present) form = kernel::Alt(form, ApplyPair(form, p));
  if (const RulePair p = ReadRulePair("4a", r.RuleText); p.present) form = p.to.str();
  if (const RulePair p = ReadRulePair("4b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  return Conj_osw::ExpandOptionalForms(form + "/");
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_osw::TypeRule(r.VerbType);
  const std::string present = FamilyRules::IndicativePresent(r, PresentForms);
  // The first alternative of the first singular; it keeps its last letter where "5g" will change it.
  const std::string first = kernel::GetVariant(GetItem(present, 1), 1);
  const std::string second = ReadRulePair("5g", type).present ? first : kernel::DropLast(first, 1);
  return Conj_osw::Joined(FamilyRules::ImperativeSlots(second, present, type, r.RuleText.view()));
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

}  // namespace Taiv_osw
