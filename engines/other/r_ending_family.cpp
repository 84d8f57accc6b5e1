// The engine languages 83 and 87 share. Persons live in local slots and rule pairs in locals, so
// nothing left in the kernel's scratch variables reaches a result.
#include "engines/other/r_ending_family.h"

#include "kernel/rules.h"

namespace REndingFamily {

using FamilyRules::Change;
using namespace kernel::Names;

namespace {

constexpr PersonSet kSingular = Persons({1, 2, 3});

// Persons 1 to the member's last.
PersonSet AllPersons(const Profile& profile) {
  return static_cast<PersonSet>((1u << (profile.companion.persons + 1)) - 2u);
}
PersonSet AfterSingular(const Profile& profile) { return static_cast<PersonSet>(AllPersons(profile) & ~kSingular); }

// Row 0 (not recognised) for a class outside the table; nullptr for a member without classes.
const ClassNominal* NominalOf(const Profile& profile, std::uint8_t verbClass) {
  if (profile.nominals.empty()) return nullptr;
  return &profile.nominals[verbClass < profile.nominals.size() ? verbClass : 0];
}

// Slot n += ending n of the set; with join, the two are joined at the seam.
void AddEndingSet(const Profile& profile, PersonSlots& slots, int set, bool join) {
  for (int n = 1; n <= profile.companion.persons; ++n) {
    const std::string ending = profile.companion.ending(FamilyRules::EndingIndex(profile.companion.persons, set, n));
    if (join && profile.joinStemEnding != nullptr)
      slots[n] = profile.joinStemEnding(slots[n], ending);
    else
      slots[n] += ending;
  }
}

// The persons joined, each with its optional letters expanded (as FamilyRules::JoinExpanded). A
// slot without "(" has none to expand and goes over as it stands.
std::string Finish(const Profile& profile, const PersonSlots& slots, const TVerbRecord& r) {
  std::string joined;
  for (int p = 1; p <= profile.companion.persons; ++p) {
    if (r.Compound != 0) joined += FamilyRules::kNativeMarker;
    if (slots[p].view().find('(') != std::string_view::npos) {
      joined += FamilyRules::ExpandOptionalForms(slots[p] + "/", profile.companion.order);
    } else {
      joined += slots[p].view();
      joined += '/';
    }
  }
  return joined;
}

// Stem with the type's pair of the key applied.
Stem30 KeyedStem(const TVerbRecord& r, std::string_view key, std::string_view type) {
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair(key, type); p.present) stem = ApplyPair(stem, p);
  return stem;
}

// A nominal form as a one-item list, with the marker in front for the native script.
std::string NominalItem(std::string_view form, const TVerbRecord& r) {
  return kernel::Concat({r.Compound != 0 ? FamilyRules::kNativeMarker : "", form, "/"});
}

}  // namespace

void Analyse(const Profile& profile, std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = profile.companion.lookupVerb(language, verb, record.RuleText);
  record.Reflexive = 0;
  if (record.VerbType == 0) {
    record.VerbClass = 0;
    return;
  }
  if (!profile.classEndings.empty()) {
    const std::uint8_t byEnding = kernel::ClassByEnding(record.Stem.view(), profile.classEndings);
    record.VerbClass = byEnding != 0 ? byEnding : profile.defaultClass;
  }
  const std::string type = profile.companion.typeRule(record.VerbType);
  if (!profile.analysisZForward) return FamilyRules::CutStem(record, type, false, 2);
  if (const RulePair p = ReadRulePair("0x", type); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0x", record.RuleText); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0z", type); p.present) record.Stem = ApplyPair(record.Stem, p);
}

std::string Infinitive(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  const ClassNominal* nominal = NominalOf(profile, r.VerbClass);
  std::string form = r.Stem + (nominal != nullptr ? nominal->infinitive : "");
  if (const RulePair p = ReadRulePair("0z", type); p.present)
    form = profile.analysisZForward ? kernel::ReplaceLast(r.Stem, p.to, p.from) : ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0a", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  if (const RulePair p = ReadRulePair("0b", type); p.present) form = kernel::Alt(form, ApplyPair(r.Stem, p));
  return NominalItem(form, r);
}

std::string Present(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  const Stem30 stem = KeyedStem(r, "1a", type);
  PersonSlots slots;
  kernel::SetPersons(slots, AllPersons(profile), stem);
  if (r.Mood != 0) {
    if (profile.subjunctiveB)
      if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, AllPersons(profile), p);
    AddEndingSet(profile, slots, GetRuleNumber("1q", type), true);
    if (const RulePair p = ReadRulePair("1t", type); p.present)
      FamilyRules::PersonList(slots, profile.companion.persons, stem, p);
  } else {
    if (const RulePair p = ReadRulePair("1b", type); p.present) Change(slots, profile.indicativeB, p);
    if (const RulePair p = ReadRulePair("1c", type); p.present) Change(slots, profile.indicativeC, p);
    AddEndingSet(profile, slots, GetRuleNumber("1p", type), true);
    if (const RulePair p = ReadRulePair("1s", type); p.present)
      FamilyRules::PersonList(slots, profile.companion.persons, stem, p);
  }
  return Finish(profile, slots, r);
}

std::string Past(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  const Stem30 stem = KeyedStem(r, "3a", type);
  PersonSlots slots;
  kernel::SetPersons(slots, AllPersons(profile), stem);
  if (r.Mood != 0) {
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, AllPersons(profile), p);
    AddEndingSet(profile, slots, GetRuleNumber("3q", type), true);
  } else {
    if (const RulePair p = ReadRulePair("3c", type); p.present) Change(slots, kSingular, p);
    if (const RulePair p = ReadRulePair("3b", type); p.present) Change(slots, AfterSingular(profile), p);
    AddEndingSet(profile, slots, GetRuleNumber("3p", type), true);
  }
  return Finish(profile, slots, r);
}

std::string PresentParticiple(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  const ClassNominal* nominal = NominalOf(profile, r.VerbClass);
  std::string form = r.Stem + (nominal != nullptr ? nominal->presentParticiple : "");
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  return NominalItem(form, r);
}

std::string Participle(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("4c", type); p.present) stem = ApplyPair(stem, p);
  std::string form;
  if (const RulePair p = ReadRulePair("4a", type); p.present)
    form = ApplyPair(stem, p);
  else if (const ClassNominal* nominal = NominalOf(profile, r.VerbClass); nominal != nullptr)
    form = stem + nominal->participle;
  if (const RulePair p = ReadRulePair("4b", type); p.present) form = kernel::Alt(form, ApplyPair(stem, p));
  if (const RulePair p = ReadRulePair("4a", r.RuleText); p.present) form = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  return (r.Compound != 0 ? std::string(FamilyRules::kNativeMarker) : std::string()) +
         profile.companion.expandOptionalForms(form + "/");
}

std::string Imperative(const Profile& profile, const TVerbRecord& r) {
  const std::string type = profile.companion.typeRule(r.VerbType);
  PersonSlots slots;
  kernel::SetPersons(slots, AllPersons(profile), KeyedStem(r, "6a", type));
  if (const RulePair p = ReadRulePair("6b", type); p.present) Change(slots, Persons({2}), p);
  // Every person takes its ending of the set, never joined at the seam; language 83's "?" shows
  // where it has no form.
  AddEndingSet(profile, slots, GetRuleNumber("6p", type), false);
  return Finish(profile, slots, r);
}

}  // namespace REndingFamily
