// Gothic conjugation engine. Every routine builds its eight persons in local slots and reads its
// rule pairs into locals, so nothing left in the kernel's scratch variables reaches a result.
#include "engines/germanic_celtic/taiv_got.h"

#include "engines/germanic_celtic/conj_got.h"
#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Got {

using namespace FamilyRules::Names;

namespace {

constexpr int kPersons = Conj_Got::kPersons;
constexpr PersonSet kAllPersons = Persons({1, 2, 3, 4, 5, 6, 7, 8});
constexpr PersonSet kDual = Persons({4, 5});

// The passive endings: set 7 (items 49-56) indicative, set 8 (items 57-64) optative.
constexpr int kPassiveIndicativeSet = 7;
constexpr int kPassiveOptativeSet = 8;
// The syllable every reduplicated past begins with, marked irregular.
constexpr std::string_view kReduplication = "*aí";
// Consonants that reduplication copies; "h" is copied too, with a following "v".
constexpr std::string_view kCopiedConsonants = "bdfgjklmnpqrstvw";

// Letters that the Gothic font writes with another letter; "hv" is handled apart.
struct ScriptLetter {
  char from;
  char to;
};
constexpr ScriptLetter kScriptLetters[] = {
    {"á"[0], 'a'}, {"â"[0], 'a'}, {"é"[0], 'e'}, {"ê"[0], 'e'}, {"í"[0], 'i'},
    {"ó"[0], 'o'}, {"ô"[0], 'o'}, {"ú"[0], 'u'}, {"û"[0], 'u'}, {"þ"[0], 'v'},
};

// The class of a verb by its infinitive ending; a later row wins, and a verb that fits none is class 3.
struct ClassEnding {
  const char* ending;
  std::uint8_t verbClass;
};
constexpr ClassEnding kClassEndings[] = {{"ôn", 2}, {"nan", 4}, {"jan", 1}};
constexpr std::uint8_t kDefaultClass = 3;

// The nominal form of the verb's class: stem + the -an or the -ôn ending; empty for a class the
// analysis never gives, so a stray record starts from nothing.
std::string ClassForm(const TVerbRecord& r, std::string_view an, std::string_view on) {
  switch (r.VerbClass) {
    case 1: case 3: case 4: return r.Stem + an;
    case 2: return r.Stem + on;
    default: return {};
  }
}

// The eight slots joined, each converted to Gothic script as a whole when native is set.
std::string JoinSlots(const PersonSlots& slots, bool native) {
  std::string list;
  for (int p = 1; p <= kPersons; ++p) {
    list += native ? GothicScript(slots[p], kernel::Slot115::kCapacity) : slots[p].str();
    list.push_back('/');
  }
  return list;
}

// The stem reduplicated with the prefixes of the verb's own "0d" and "0c" kept outside.
Stem30 ReduplicateBehindPrefixes(const Stem30& stem, std::string_view own) {
  const RulePair inseparable = ReadRulePair("0d", own);
  const RulePair separable = ReadRulePair("0c", own);
  std::string simple = stem.str();
  for (const RulePair* prefix : {&inseparable, &separable})
    if (prefix->present) simple = kernel::DropFirst(simple, prefix->to.size());
  Stem30 result = Reduplicate(simple);
  for (const RulePair* prefix : {&inseparable, &separable})
    if (prefix->present) result = prefix->to + result.view();
  return result;
}

// The past's singular and plural stem changes, in the order they apply.
constexpr FamilyRules::SlotKey kPastStemKeys[] = {
    {"2b", Persons({2})},
    {"2c", kSingular},
    {"2d", Persons({2, 4, 5, 6})},
    {"2e", Persons({4, 5, 6})},
};
// The imperative's changes by person after "5g"; all from the type rule.
constexpr FamilyRules::SlotKey kImperativeKeys[] = {
    {"5h", Persons({3})}, {"5i", Persons({5})}, {"5j", Persons({6})}, {"5k", Persons({7})}, {"5l", Persons({8})},
};

}  // namespace

std::string GothicScript(std::string_view text, std::size_t capacity) {
  const std::string_view input = text.substr(0, capacity);
  std::string converted;
  for (std::size_t i = 0; i < input.size(); ++i) {
    char c = input[i];
    if (c == 'h' && i + 1 < input.size() && input[i + 1] == 'v') {
      c = 'x';
      ++i;
    } else {
      for (const ScriptLetter& letter : kScriptLetters)
        if (letter.from == c) {
          c = letter.to;
          break;
        }
    }
    converted.push_back(c);
  }
  if (converted.empty()) return {};
  std::string result(FamilyRules::kNativeMarker);
  result += converted;
  return result.substr(0, capacity);
}

std::string Reduplicate(std::string_view word) {
  if (word.empty()) return {};
  std::string_view copied;
  if (word.starts_with("hv"))
    copied = word.substr(0, 2);
  else if (word.front() == 'h' || kCopiedConsonants.find(word.front()) != std::string_view::npos)
    copied = word.substr(0, 1);
  return kernel::Concat({copied, kReduplication, word});
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!FamilyRules::LookUp(language, verb, record)) return;
  FamilyRules::AppendOwnRules(record);
  const std::uint8_t byEnding = kernel::ClassByEnding(record.Stem.view(), kClassEndings);
  record.VerbClass = byEnding != 0 ? byEnding : kDefaultClass;
  const std::string type = Conj_Got::TypeRule(record.VerbType);
  FamilyRules::CutStem(record, type, false, 2);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  const std::string nominal = kernel::FixedString<32>(ClassForm(r, "an", "ôn")).str();
  std::string form = FamilyRules::InfinitiveByType(nominal, r.Stem, type);
  form = FamilyRules::InfinitiveAlternatives(form, r.Stem, type, r.RuleText);
  // Tense 30 is answered empty by the dispatcher, so the script branch is not reached from a request.
  if (r.Compound != 0) form = GothicScript(form);
  return form + "/";
}

std::string PresentForms(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  const bool optative = r.Mood != 0;
  const Stem30 stem = FamilyRules::PresentStem(r.Stem, type);
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  FamilyRules::PresentStemKeys(slots, type, optative);
  if (optative) {
    // The optative starts again from the stem, so "1k" and "1l" never show in it.
    kernel::SetPersons(slots, kAllPersons, stem);
    Conj_Got::AppendEndingSet(slots, GetRuleNumber("1q", type));
    if (const RulePair p = ReadRulePair("1t", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
    if (const RulePair p = ReadRulePair("1i", type); p.present) AddAlternative(slots, kAllPersons, p);
  } else {
    if (const RulePair p = ReadRulePair("1c", type); p.present) Change(slots, kSingular, p);
    Conj_Got::AppendEndingSet(slots, GetRuleNumber("1p", type));
    if (const RulePair p = ReadRulePair("1d", type); p.present) Change(slots, Persons({2}), p);
    if (const RulePair p = ReadRulePair("1g", type); p.present) FamilyRules::Pairs(slots, kPersons, p);
    if (const RulePair p = ReadRulePair("1h", type); p.present) AddAlternative(slots, Persons({4, 5, 6}), p);
    if (const RulePair p = ReadRulePair("1s", type); p.present) FamilyRules::PersonList(slots, kPersons, stem, p);
  }
  if (const RulePair p = ReadRulePair("1f", type); p.present) Change(slots, Persons({2, 3}), p);
  // A suppletive paradigm beside the regular one: "1F" for the indicative, "1G" for the optative.
  if (const RulePair p = ReadRulePair(optative ? "1G" : "1F", type); p.present)
    PersonAlternatives(slots, kPersons, stem, p);
  return Conj_Got::ExpandOptionalForms(JoinSlots(slots, r.Compound != 0));
}

std::string PresentParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  std::string form = kernel::FixedString<32>(ClassForm(r, "an", "ôn")).str();
  if (const RulePair p = ReadRulePair("5c", type); p.present) form = ApplyPair(form, p);
  if (const RulePair p = ReadRulePair("0z", type); p.present)
    form = ApplyPair(r.Stem, p) + "ds";
  else
    form += "ds";
  if (const RulePair p = ReadRulePair("5a", type); p.present) form = ApplyPair(r.Stem, p);
  if (r.Compound != 0) form = GothicScript(form);
  return form + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  Stem30 stem = r.Stem;
  if (const RulePair p = ReadRulePair("4c", type); p.present) stem = ApplyPair(stem, p);
  r.Stem = stem;
  std::string form;
  if (const RulePair p = ReadRulePair("4a", type); p.present)
    form = ApplyPair(stem, p);
  else
    form = kernel::FixedString<33>(ClassForm(r, "ans", "ôns")).str();
  if (const RulePair p = ReadRulePair("4b", type); p.present) form = kernel::Alt(form, ApplyPair(stem, p));
  if (const RulePair p = ReadRulePair("4a", r.RuleText); p.present) form = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("4b", r.RuleText); p.present) form = kernel::Alt(form, p.to);
  // Tense 22 always arrives without Compound; the script branch is kept for a direct call.
  if (r.Compound != 0) form = GothicScript(form);
  return Conj_Got::ExpandOptionalForms(form + "/");
}

std::string PastForms(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  const std::string own = r.RuleText.str();
  const bool optative = r.Mood != 0;
  const Stem30 base = r.Stem;
  Stem30 stem = r.Stem;
  if (GetRuleNumber("2r", type) == 1) stem = ReduplicateBehindPrefixes(stem, own);
  stem = FamilyRules::PastStem(stem, base, type, optative);

  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, stem);
  if (HasRuleKey("2", type))
    FamilyRules::ChangeByKeys(slots, kPastStemKeys, type);
  if (optative) {
    // The optative starts again from the stem: the singular changes above never show in it.
    kernel::SetPersons(slots, kAllPersons, stem);
    Conj_Got::AppendEndingSet(slots, GetRuleNumber("3q", type));
  } else {
    Conj_Got::AppendEndingSet(slots, GetRuleNumber("3p", type));
    if (const RulePair p = ReadRulePair("2g", type); p.present) FamilyRules::Pairs(slots, kPersons, p, 3);
  }
  if (const RulePair p = ReadRulePair("3h", type); p.present) Change(slots, kAllPersons, p);
  if (const RulePair p = ReadRulePair("3f", type); p.present) AddAlternative(slots, kAllPersons, p);
  if (const RulePair p = ReadRulePair("3i", own); p.present && optative) PersonAlternatives(slots, kPersons, base, p, 6);
  if (const RulePair p = ReadRulePair(optative ? "3G" : "3F", type); p.present)
    PersonAlternatives(slots, kPersons, base, p);
  if (const RulePair p = ReadRulePair(optative ? "3g" : "3f", own); p.present)
    PersonAlternatives(slots, kPersons, base, p);

  // Tenses 12 and 13 are answered empty by the dispatcher; the script branch serves a direct call.
  const std::string expanded = Conj_Got::ExpandOptionalForms(JoinSlots(slots, r.Compound != 0));
  return FamilyRules::ApplyLastPair(expanded, type, kPersons);
}

std::string ImperativeForms(TVerbRecord r) {
  const std::string type = Conj_Got::TypeRule(r.VerbType);
  const std::string present = FamilyRules::IndicativePresent(r, PresentForms);
  // The whole first item, alternatives included, loses its last character or takes "dau".
  const std::string first = GetItem(present, 1);
  PersonSlots slots;
  slots[2] = kernel::DropLast(first, 1);
  slots[3] = first + "dau";
  for (int p = 5; p <= 7; ++p) slots[p] = GetItem(present, p);
  slots[8] = GetItem(present, 8) + "au";
  if (const RulePair p = ReadRulePair("5g", type); p.present) Change(slots, Persons({2}), p);
  if (const RulePair p = ReadRulePair("5g", r.RuleText); p.present) slots[2] = p.to;
  FamilyRules::ChangeByKeys(slots, kImperativeKeys, type);
  return Conj_Got::ExpandOptionalForms(kernel::JoinPersons(slots, kPersons));
}

std::string PassiveForms(TVerbRecord r) {
  // The thematic vowel; class 4 has no passive above type 100, so its forms are marked missing.
  std::string_view vowel;
  switch (r.VerbClass) {
    case 1: case 3: vowel = "a"; break;
    case 2: vowel = "ô"; break;
    case 4: vowel = r.VerbType <= 100 ? "a" : "_a"; break;
    default: break;
  }
  PersonSlots slots;
  kernel::SetPersons(slots, kAllPersons, r.Stem + vowel);
  Conj_Got::AppendEndingSet(slots, r.Mood != 0 ? kPassiveOptativeSet : kPassiveIndicativeSet);
  kernel::SetPersons(slots, kDual, "");
  return Conj_Got::ExpandOptionalForms(JoinSlots(slots, r.Compound != 0));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
    .PassiveForms = PassiveForms,
};

}  // namespace Taiv_Got
