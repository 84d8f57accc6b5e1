// Old English conjugation engine. Every routine builds its six persons in local slots and reads
// its rule pairs into locals, so nothing left in the kernel's scratch variables reaches a result.
#include "engines/germanic_celtic/taiv_oen.h"

#include <span>

#include "engines/germanic_celtic/conj_oen.h"
#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Oen {

using namespace FamilyRules::Names;

namespace {

constexpr int kPersons = Conj_Oen::kPersons;

// The present subjunctive has one fixed set: items 37-42.
constexpr int kPresentSubjunctiveBlock = 36;
// The past sets follow the "3p" number c: indicative items 6c+37 to 6c+42, subjunctive 6c+61 to
// 6c+66; an absent "3p" (c = -1) takes items 31-36 and 55-60.
constexpr int kPastIndicativeBlock = 36;
constexpr int kPastSubjunctiveBlock = 60;
// The imperative set of "5p" number s: the second singular is item 6s+86, the second plural 6s+89.
constexpr int kImperativeBlock = 84;

// What the vowel key "1o" gives each form: its number selects the row.
struct Vowel {
  const char* vowel;         // the present's and the infinitive's vowel
  const char* imperative;    // what the second singular imperative gets
  const char* participle;    // the present participle's ending
};
constexpr Vowel kNoVowel = {"", "", "ende"};
constexpr Vowel kVowels[] = {
    {"o", "oh", "ende"},  // 1: the participle keeps "ende"
    {"ä", "ä", "ände"},
    {"ö", "ö", "önde"},
};
// The row of the type's "1o"; nullptr without one or with another number.
const Vowel* VowelOf(std::string_view type) {
  const int v = GetRuleNumber("1o", type);
  return v >= 1 && v <= 3 ? &kVowels[v - 1] : nullptr;
}

// Slot n += ending block + n.
void AppendEndings(PersonSlots& slots, int block) {
  for (int n = 1; n <= kPersons; ++n) slots[n] += Conj_Oen::Ending(block + n);
}

// "1k" written without a number (and "2k" likewise): the stem's last letter gives way to "+".
bool MarksSeam(std::string_view key, std::string_view type) { return GetRuleNumber(key, type) == 0; }
std::string WithSeamMark(std::string_view text) { return kernel::DropLast(text, 1) + "+"; }

// The present's changes by person, indicative only, in the order they apply after the endings.
struct SlotKey {
  const char* key;
  PersonSet persons;
  bool alternative;  // add an alternative rather than change the slot
};
constexpr SlotKey kBeforeEndings[] = {
    {"1c", kSecondThird, false}, {"1l", kSingular, false}, {"1d", Persons({2}), false}, {"1i", kPlural, false},
};
constexpr SlotKey kAfterEndings[] = {
    {"1g", Persons({3}), false}, {"1h", kSecondThird, true}, {"1j", Persons({2}), false},
    {"1r", Persons({1}), false}, {"1m", kPlural, true},
};
void ApplyKeys(PersonSlots& slots, std::span<const SlotKey> keys, std::string_view type) {
  for (const SlotKey& k : keys)
    if (const RulePair p = ReadRulePair(k.key, type); p.present) {
      if (k.alternative)
        AddAlternative(slots, k.persons, p);
      else
        Change(slots, k.persons, p);
    }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!FamilyRules::LookUp(language, verb, record)) return;
  record.VerbClass = 1;
  const std::string type = Conj_Oen::TypeRule(record.VerbType);
  // A type with "0z" takes off only the final "n": the "-" it appends is the first of the two
  // characters removed.
  if (HasRuleKey("0z", type)) record.Stem += "-";
  record.Stem = kernel::DropLast(record.Stem, 2);
  if (const RulePair p = ReadRulePair("0x", record.RuleText); p.present) record.Stem = ApplyPair(record.Stem, p);
  if (const RulePair p = ReadRulePair("0x", type); p.present) record.Stem = ApplyPair(record.Stem, p);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  std::string form;
  if (HasRuleKey("0z", type))
    form = r.Stem + "n";
  else if (const Vowel* v = VowelOf(type))
    form = kernel::Concat({r.Stem, v->vowel, "n"});
  else
    form = r.Stem + "an";
  if (const RulePair p = ReadRulePair("0a", type); p.present) form = ApplyPair(r.Stem, p);
  if (const RulePair p = ReadRulePair("0b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  return form + "/";
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  const bool subjunctive = r.Mood != 0;
  const Stem30 stem = FamilyRules::PresentStem(r.Stem, type);
  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  if (HasRuleKey("1", type)) {
    if (MarksSeam("1k", type))
      kernel::EachPerson(slots, kSecondThird, [](const std::string& s, int) { return WithSeamMark(s); });
    if (!subjunctive) ApplyKeys(slots, kBeforeEndings, type);
  }
  if (subjunctive) {
    // The subjunctive starts again from the stem, so the changes above never show in it.
    kernel::SetPersons(slots, kSixPersons, stem);
    AppendEndings(slots, kPresentSubjunctiveBlock);
  } else {
    AppendEndings(slots, FamilyRules::EndingIndex(kPersons, GetRuleNumber("1p", type), 0));
  }
  if (const RulePair p = ReadRulePair("1f", type); p.present) Change(slots, kSecondThird, p);
  if (!subjunctive) ApplyKeys(slots, kAfterEndings, type);
  if (const RulePair p = ReadRulePair(subjunctive ? "1n" : "1q", type); p.present) AddAlternative(slots, kSingular, p);
  if (const Vowel* v = VowelOf(type)) {
    if (subjunctive) {
      kernel::SetPersons(slots, kSecondThird, slots[1]);
      kernel::ChangePersons(slots, kSixPersons, "e", v->vowel, "");
    } else {
      kernel::ChangePersons(slots, Persons({1}), "e", v->vowel, "");
      kernel::ChangePersons(slots, kPlural, "a", v->vowel, "");
    }
  }
  return Conj_Oen::Joined(slots);
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  const bool subjunctive = r.Mood != 0;
  Stem30 stem = r.Stem;
  if (MarksSeam("1k", type) || MarksSeam("2k", type)) stem = WithSeamMark(stem);
  if (const RulePair p = ReadRulePair("2v", type); p.present) stem = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("2v", r.RuleText); p.present) stem = ApplyPair(stem, p);
  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, stem);
  if (HasRuleKey("2", type)) {
    if (const RulePair p = ReadRulePair("2c", type); p.present) Change(slots, Persons({1, 3}), p);
    if (const RulePair p = ReadRulePair("2d", type); p.present) {
      Change(slots, Persons({2}), p);
      Change(slots, kPlural, p);
      // The subjunctive is built on the stem, so it takes the change there.
      if (subjunctive) stem = ApplyPair(stem, p);
    }
  }
  const int set = GetRuleNumber("3p", type);
  if (subjunctive) {
    kernel::SetPersons(slots, kSixPersons, stem);
    AppendEndings(slots, 6 * set + kPastSubjunctiveBlock);
  } else {
    AppendEndings(slots, 6 * set + kPastIndicativeBlock);
    if (const RulePair p = ReadRulePair("2e", type); p.present) AddAlternative(slots, Persons({1, 3}), p);
    if (const RulePair p = ReadRulePair("2f", type); p.present) AddAlternative(slots, kSixPersons, p);
    if (const RulePair p = ReadRulePair("2g", type); p.present) AddAlternative(slots, kPlural, p);
  }
  if (const RulePair p = ReadRulePair("2h", type); p.present) AddAlternative(slots, kSixPersons, p);
  return Conj_Oen::Joined(slots);
}

std::string PresentParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  std::string form = r.Stem.str();
  if (const RulePair p = ReadRulePair("5c", type); p.present) form = ApplyPair(form, p);
  const Vowel* v = VowelOf(type);
  form += (v != nullptr ? *v : kNoVowel).participle;
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  return form + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  std::string form = stem.str();
  kernel::FixedString<10> prefix = "ge";
  // An inseparable prefix of the verb's own stands in place of "ge" and is not doubled.
  if (const RulePair p = ReadRulePair("0d", r.RuleText); p.present) {
    prefix = p.to;
    form = kernel::DropFirst(form, prefix.size());
    stem = kernel::DropFirst(stem, prefix.size());
  }
  if (MarksSeam("1k", type)) form = kernel::DropLast(form, 1);
  form = kernel::Concat({prefix, form, "ed"});
  form = FamilyRules::PrefixedParticiple(form, stem, prefix, type, r.RuleText.view());
  return Conj_Oen::ExpandOptionalForms(form + "/");
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_Oen::TypeRule(r.VerbType);
  PersonSlots slots;
  slots[2] = r.Stem;
  slots[5] = r.Stem;
  // Without "5p" there is no imperative set: the persons keep the bare stem.
  if (const int set = GetRuleNumber("5p", type); set >= 0) {
    slots[2] += Conj_Oen::Ending(6 * set + kImperativeBlock + 2);
    slots[5] += Conj_Oen::Ending(6 * set + kImperativeBlock + 5);
  }
  if (const Vowel* v = VowelOf(type)) {
    slots[2] += v->imperative;
    slots[5] = kernel::ReplaceLast(slots[5], "a", v->vowel);
  }
  if (const RulePair p = ReadRulePair("5g", type); p.present) Change(slots, Persons({2}), p);
  if (const RulePair p = ReadRulePair("5h", type); p.present) AddAlternative(slots, Persons({2}), p);
  if (const RulePair p = ReadRulePair("5i", type); p.present) Change(slots, Persons({5}), p);
  return Conj_Oen::Joined(slots);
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

}  // namespace Taiv_Oen
