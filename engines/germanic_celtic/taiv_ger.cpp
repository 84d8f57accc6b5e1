// German conjugation engine. Every routine builds its persons in local slots and reads each
// rule pair into locals, so nothing an earlier call left in the kernel's scratch can reach a
// result; a key without its brace block reads as an empty pair.
#include "engines/germanic_celtic/taiv_ger.h"

#include <algorithm>
#include <iterator>

#include "engines/germanic_celtic/conj_ger.h"
#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ger {

using namespace WestGermanic::Names;

namespace {

constexpr std::string_view kReflexiveMarker = "sich ";
constexpr std::string_view kInfinitiveEnding = "en";
constexpr std::string_view kPresentParticipleEnding = "end";
constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kFutureAuxiliary = "werde/wirst/wird/werden/werdet/werden/";
constexpr std::string_view kConditionalAuxiliary = "würde/würdest/würde/würden/würdet/würden/";
// Type 108 (-ieren verbs) forms its participle without "ge".
constexpr int kNoGeType = 108;
// Types 106 and 107 (-eln, -ern verbs), whose subjunctive I plural is the indicative's: the
// subjunctive's "e" belongs only to the singular (wir sammeln, ihr wandert).
constexpr int kPluralAsIndicativeTypes[] = {106, 107};
// A "3f"/"3h" list alternates at most the six persons.
constexpr int kPersons = 6;

// A change key of the type rule and the persons it changes in each mood (0: not in that mood).
struct StemKey {
  const char* key;
  PersonSet indicative;
  PersonSet subjunctive;
};

// Present keys applied to the stem before the endings, in reading order.
constexpr StemKey kPresentStemKeys[] = {
    {"1b", Persons({2, 3}), 0},
    {"1g", Persons({1, 2, 3}), 0},
    {"1c", Persons({1}), kernel::kSixPersons},
    {"1d", Persons({5}), 0},
};

// Past keys applied to the stem before the endings, in reading order.
constexpr StemKey kPastStemKeys[] = {
    {"3b", kernel::kSixPersons, 0},
    {"3e", Persons({1, 3}), 0},
    {"3g", Persons({1, 3, 5}), 0},
    {"3c", 0, kernel::kSixPersons},
};

void ApplyStemKeys(PersonSlots& slots, const StemKey* begin, const StemKey* end, std::string_view rule,
                   bool subjunctive) {
  for (const StemKey* k = begin; k != end; ++k) {
    const PersonSet persons = subjunctive ? k->subjunctive : k->indicative;
    if (persons == 0) continue;
    if (const RulePair pair = ReadBlockPair(k->key, rule); pair.present)
      ChangePersons(slots, persons, pair.from, pair.to, "");
  }
}

// The six persons given their forms: by the list key (from replaced by item p of its "/" list,
// no endings) when the type has it, else by the endings of the row the number key names.
void AddEndings(PersonSlots& slots, std::string_view rule, const char* listKey, const char* rowKey) {
  if (const RulePair list = ReadBlockPair(listKey, rule); list.present) {
    for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], list.from, GetItem(list.to, p));
    return;
  }
  const int row = std::max(1, GetRuleNumber(rowKey, rule));
  for (int p = 1; p <= kPersons; ++p) slots[p] += Conj_ger::Ending(kPersons * (row - 1) + p);
}

// The own "0c" prefix moved behind every form, then the own "0e" prefix's moved reading added.
void MovePrefixes(PersonSlots& slots, PersonSet persons, std::string_view own) {
  WestGermanic::MovePrefixes(slots, persons, ReadBlockPair("0c", own), ReadBlockPair("0e", own));
}

// The present on the attached reading: every prefix still in front of the stem.
PersonSlots AttachedPresent(const TVerbRecord& record) {
  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  const bool subjunctive = record.Mood != 0;
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, ApplyPair(record.Stem.view(), ReadBlockPair("1a", rule)));
  ApplyStemKeys(slots, std::begin(kPresentStemKeys), std::end(kPresentStemKeys), rule, subjunctive);
  if (!subjunctive) {
    AddEndings(slots, rule, "1s", "1p");
    AddAlternatives(slots, Persons({2}), ReadBlockPair("1e", rule));
    if (const RulePair f = ReadBlockPair("1f", rule); f.present)
      kernel::EachPerson(slots, Persons({2, 3}), [&](const std::string& s, int p) {
        return kernel::Alt(s, ReplaceLast(s, f.from, GetItem(f.to, p - 1)));
      });
    AddAlternatives(slots, Persons({1}), ReadBlockPair("1h", rule));
  } else {
    AddEndings(slots, rule, "1t", "1q");
    AddAlternatives(slots, Persons({1, 2, 3}), ReadBlockPair("1h", rule));
    if (std::ranges::find(kPluralAsIndicativeTypes, record.VerbType) != std::end(kPluralAsIndicativeTypes)) {
      TVerbRecord indicative = record;
      indicative.Mood = 0;
      const PersonSlots plural = AttachedPresent(indicative);
      for (int p = 4; p <= kPersons; ++p) slots[p] = plural[p];
    }
  }
  return slots;
}

// Slot f of the first persons gets the kept stem with from replaced by item f of the key's list.
void AddListAlternatives(PersonSlots& slots, std::string_view keptStem, const RulePair& pair) {
  if (!pair.present) return;
  const int items = std::min(kernel::CountSlashes(pair.to), kPersons);
  for (int f = 1; f <= items; ++f) slots[f] = kernel::Alt(slots[f], ReplaceLast(keptStem, pair.from, GetItem(pair.to, f)));
}

}  // namespace

std::string NormalizeInput(std::string_view text) {
  std::string collapsed;
  for (char c : text)
    if (!(c == ' ' && !collapsed.empty() && collapsed.back() == ' ')) collapsed.push_back(c);
  const std::size_t first = collapsed.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = collapsed.find_last_not_of(' ');
  return kernel::LowerCase1252(std::string_view(collapsed).substr(first, last - first + 1));
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  std::string text = NormalizeInput(verb);
  record.Reflexive = 0;
  if (text.starts_with(kReflexiveMarker)) {
    record.Reflexive = 1;
    text.erase(0, kReflexiveMarker.size());
  }
  record.Stem = text;
  if (!WestGermanic::LookUp(record, language, Conj_ger::LookupVerb)) return;

  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const RulePair ending = ReadBlockPair("0d", rule);
  record.Stem = DropLast(record.Stem.view(), ending.present ? ending.from.size() : kInfinitiveEnding.size());
  if (const RulePair x = ReadBlockPair("0x", own); x.present) record.Stem = ApplyPair(record.Stem.view(), x);

  WestGermanic::ChooseAuxiliary(record, rule);  // 1 haben, 2 sein, 3 both (built with haben)
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  std::string stem = record.Stem.str();
  if (const RulePair a = ReadBlockPair("0a", record.RuleText.view()); a.present) stem = ApplyPair(stem, a);
  const RulePair ending = ReadBlockPair("0d", rule);
  std::string form = stem + std::string(ending.present ? ending.from.view() : kInfinitiveEnding);
  if (record.Reflexive == 1) form.insert(0, kReflexiveMarker);
  return form + "/";
}

std::string PresentForms(TVerbRecord record) {
  PersonSlots slots = AttachedPresent(record);
  MovePrefixes(slots, kernel::kSixPersons, record.RuleText.view());
  return JoinPersons(slots);
}

std::string PastForms(TVerbRecord record) {
  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const bool subjunctive = record.Mood != 0;
  // The base of the "3f"/"3h" alternatives: the stem as analysed, before "3a".
  const std::string keptStem = record.Stem.str();
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, ApplyPair(keptStem, ReadBlockPair("3a", rule)));
  ApplyStemKeys(slots, std::begin(kPastStemKeys), std::end(kPastStemKeys), rule, subjunctive);
  if (!subjunctive) {
    AddEndings(slots, rule, "3s", "3p");
    AddListAlternatives(slots, keptStem, ReadBlockPair("3f", own));
    AddListAlternatives(slots, keptStem, ReadBlockPair("3f", rule));
    AddListAlternatives(slots, keptStem, ReadBlockPair("3h", rule));
  } else {
    const bool list = HasRuleKey("3t", rule);
    AddEndings(slots, rule, "3t", "3q");
    if (!list) {
      AddAlternatives(slots, kernel::kSixPersons, ReadBlockPair("3d", rule));
      AddAlternatives(slots, kernel::kSixPersons, ReadBlockPair("3d", own));
    }
  }
  MovePrefixes(slots, kernel::kSixPersons, own);
  return JoinPersons(slots);
}

std::string FutureForms(TVerbRecord record) {
  return WestGermanic::Periphrasis(record.SubTense != 0 ? kFutureAuxiliary : kConditionalAuxiliary,
                                   GetItem(InfinitiveForm(record), 1));
}

std::string PresentParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  const RulePair a = ReadBlockPair("6a", rule);
  const std::string form = a.present ? ApplyPair(record.Stem.view(), a) : record.Stem + kPresentParticipleEnding;
  return form + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_ger::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const WestGermanic::ParticipleFront front =
      WestGermanic::FrontOf(record.Stem.view(), own, kParticiplePrefix, ReadBlockPair);
  std::string form = front.head;
  // Type 108 drops only the "ge"; an inseparable prefix stays (verzieren gives verziert).
  if (record.VerbType == kNoGeType && !(front.inseparable.present && !front.twoWay.present)) form.clear();
  form += front.rest;
  if (front.separable.present) form.insert(0, front.separable.to.str());

  form = ApplyPair(form, ReadBlockPair("4c", rule));
  form = ApplyPair(form, ReadBlockPair("4a", own));
  form = ApplyPair(form, ReadBlockPair("4a", rule));
  return WestGermanic::ParticipleEnd(form, front, kParticiplePrefix, rule, own, ReadBlockPair);
}

std::string ImperativeForms(TVerbRecord record) {
  record.Mood = 0;
  const std::string present = JoinPersons(AttachedPresent(record));
  return WestGermanic::SingularImperative(present, record.Stem.view(), Conj_ger::TypeRule(record.VerbType),
                            record.RuleText.view(), true);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_ger
