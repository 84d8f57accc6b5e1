// Dutch conjugation engine. Persons are built in local slots and rule pairs read into locals;
// the singular imperative is the West Germanic kit's routine, fed with the Dutch present.
#include "engines/germanic_celtic/taiv_ned.h"

#include <algorithm>
#include <span>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_ned {

using namespace WestGermanic::Names;

namespace {

constexpr std::string_view kInfinitiveEnding = "en";
constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kPresentParticipleEnding = "d";
constexpr std::string_view kFutureAuxiliary = "zal/zult/zal/zullen/zullen/zullen/";
constexpr std::string_view kConditionalAuxiliary = "zou/zou/zou/zouden/zouden/zouden/";
constexpr int kPersons = 6;
constexpr PersonSet kFirstThree = Persons({1, 2, 3});

// A type-rule change key and the persons it changes.
struct StemKey {
  const char* key;
  PersonSet persons;
};
// Present keys before the "1u" key, the one after it, and the past keys, in reading order.
constexpr StemKey kPresentStemKeys[] = {{"1b", Persons({1, 2})}, {"1c", Persons({3})}};
constexpr StemKey kPresentLateKeys[] = {{"1d", Persons({5})}};
constexpr StemKey kPastStemKeys[] = {{"3b", kFirstThree}, {"3c", Persons({4, 5, 6})}};

void ApplyStemKeys(PersonSlots& slots, std::span<const StemKey> keys, std::string_view rule) {
  for (const StemKey& k : keys)
    if (const RulePair pair = ReadRulePair(k.key, rule); pair.present)
      ChangePersons(slots, k.persons, pair.from, pair.to, "");
}

// The text with its last letter replaced by "+" (an empty text stays empty).
std::string MarkLastLetter(std::string_view s) { return s.empty() ? std::string() : DropLast(s, 1) + "+"; }

// What a value of a "u" key does: the persons it reaches, and whether it doubles the last vowel
// (else it replaces the last letter by "+"). A value without a row changes nothing.
struct UValue {
  int value;
  PersonSet persons;
  bool doubleVowel;
};
constexpr UValue kPresentU[] = {{1, kFirstThree, false}, {2, kFirstThree, true}};
constexpr UValue kPastU[] = {
    {1, kFirstThree, false}, {2, kFirstThree, true}, {3, kernel::kSixPersons, false}, {4, kernel::kSixPersons, true}};

void ApplyUKey(PersonSlots& slots, int value, std::span<const UValue> table) {
  for (const UValue& u : table)
    if (u.value == value)
      kernel::EachPerson(slots, u.persons, [&](const std::string& s, int) {
        return u.doubleVowel ? DoubleLastVowel(s) : MarkLastLetter(s);
      });
}

// In person p the list key's from replaced by its item p, without endings; false without the key.
bool ApplyListKey(PersonSlots& slots, std::string_view listKey, std::string_view rule) {
  const RulePair list = ReadRulePair(listKey, rule);
  if (!list.present) return false;
  for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], list.from, GetItem(list.to, p));
  return true;
}

// The endings of the row the number key names (row 1 when it names none).
std::string RowEnding(std::string_view rowKey, std::string_view rule, int person) {
  const int row = std::max(1, GetRuleNumber(rowKey, rule));
  return Ending(kPersons * (row - 1) + person);
}

// The own "0c" prefix moved behind every form, then the own "0e" prefix's moved reading added.
void MovePrefixes(PersonSlots& slots, std::string_view own) {
  WestGermanic::MovePrefixes(slots, kernel::kSixPersons, ReadRulePair("0c", own), ReadRulePair("0e", own));
}

// The present with every prefix still in front of the stem.
PersonSlots AttachedPresent(const TVerbRecord& record) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, ApplyPair(record.Stem.view(), ReadRulePair("1a", rule)));
  ApplyStemKeys(slots, kPresentStemKeys, rule);
  ApplyUKey(slots, GetRuleNumber("1u", rule), kPresentU);
  ApplyStemKeys(slots, kPresentLateKeys, rule);
  if (!ApplyListKey(slots, "1s", rule))
    for (int p = 1; p <= kPersons; ++p) slots[p] = AddEnding(slots[p].view(), RowEnding("1p", rule, p));

  AddAlternatives(slots, Persons({1}), ReadRulePair("1h", rule));
  AddAlternatives(slots, Persons({1}), ReadRulePair("1h", own));
  AddAlternatives(slots, Persons({2}), ReadRulePair("1e", rule));
  if (const RulePair f = ReadRulePair("1f", rule); f.present)
    kernel::EachPerson(slots, Persons({2, 3}), [&](const std::string& s, int p) {
      return kernel::Alt(s, ReplaceLast(s, f.from, GetItem(f.to, p - 1)));
    });
  AddAlternatives(slots, kFirstThree, ReadRulePair("1g", rule));
  return slots;
}

// Slot p := slot p ; the kept stem with from replaced by item p of the key's list.
void AddListAlternatives(PersonSlots& slots, std::string_view keptStem, const RulePair& pair) {
  if (!pair.present) return;
  for (int p = 1; p <= kPersons; ++p) slots[p] = kernel::Alt(slots[p], ReplaceLast(keptStem, pair.from, GetItem(pair.to, p)));
}

// The alternatives of the form at the positions whose character in the mask is "1".
std::string KeepMasked(std::string_view form, std::string_view mask) {
  std::string kept;
  const int n = kernel::CountVariants(form);
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t semi = form.find(';', pos);
    const std::string_view alt = form.substr(pos, semi == std::string_view::npos ? std::string_view::npos : semi - pos);
    if (static_cast<std::size_t>(i) < mask.size() && mask[i] == '1') {
      if (!kept.empty()) kept.push_back(';');
      kept.append(alt);
    }
    pos = semi == std::string_view::npos ? form.size() : semi + 1;
  }
  return kept;
}

}  // namespace



std::string DoubleLastVowel(std::string_view s) {
  for (std::size_t i = s.size(); i-- > 0;)
    if (kernel::IsVowel(s.substr(i, 1))) {
      std::string r(s.substr(0, i));
      r.push_back('+');
      r.push_back(s[i]);
      r.push_back(s[i]);
      r.append(s.substr(i + 1));
      return r;
    }
  return std::string(s);
}

std::string AddEnding(std::string_view stem, std::string_view ending) {
  kernel::Slot115 r;
  if (ending == "t" && stem.ends_with('t'))
    r = std::string(stem) + "+";
  else
    r = std::string(stem) + std::string(ending);
  return r.str();
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!WestGermanic::LookUpAsEntered(record, language, verb, LookupVerb)) return;

  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const RulePair ending = ReadRulePair("0d", rule);
  record.Stem = DropLast(record.Stem.view(), ending.present ? ending.from.size() : kInfinitiveEnding.size());
  if (const RulePair x = ReadRulePair("0x", own); x.present) record.Stem = ApplyPair(record.Stem.view(), x);

  WestGermanic::ChooseAuxiliary(record, rule);  // 1 hebben, 2 zijn, 3 both (built with hebben)
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string stem = ApplyPair(record.Stem.view(), ReadRulePair("0a", record.RuleText.view()));
  const RulePair ending = ReadRulePair("0d", rule);
  return stem + std::string(ending.present ? ending.from.view() : kInfinitiveEnding) + "/";
}

std::string PresentForms(TVerbRecord record) {
  PersonSlots slots = AttachedPresent(record);
  MovePrefixes(slots, record.RuleText.view());
  return JoinPersons(slots);
}

std::string PastForms(TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  // The base of the "3f" alternatives: the whole stem as analysed, before "3a".
  const std::string keptStem = record.Stem.str();
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, ApplyPair(keptStem, ReadRulePair("3a", rule)));
  ApplyStemKeys(slots, kPastStemKeys, rule);
  ApplyUKey(slots, GetRuleNumber("3u", rule), kPastU);
  if (!ApplyListKey(slots, "3s", rule))
    for (int p = 1; p <= kPersons; ++p) slots[p] += RowEnding("3p", rule, p);
  AddListAlternatives(slots, keptStem, ReadRulePair("3f", own));
  AddListAlternatives(slots, keptStem, ReadRulePair("3f", rule));
  MovePrefixes(slots, own);
  if (const RulePair mask = ReadRulePair("3X", own); mask.present)
    kernel::EachPerson(slots, kernel::kSixPersons,
                       [&](const std::string& s, int) { return KeepMasked(s, mask.to.view()); });
  return JoinPersons(slots);
}

std::string FutureForms(TVerbRecord record) {
  return WestGermanic::Periphrasis(record.SubTense != 0 ? kFutureAuxiliary : kConditionalAuxiliary,
                                   GetItem(InfinitiveForm(record), 1));
}

std::string PresentParticipleForm(TVerbRecord record) {
  return kernel::ReplaceLastInVariants(GetItem(InfinitiveForm(record), 1), "", kPresentParticipleEnding) + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const WestGermanic::ParticipleFront front =
      WestGermanic::FrontOf(record.Stem.view(), own, kParticiplePrefix, ReadRulePair);
  std::string form = front.head + front.rest;
  if (const int u = GetRuleNumber("4u", rule); u == 1)
    form = MarkLastLetter(form);
  else if (u == 2)
    form = DoubleLastVowel(form);
  if (front.separable.present) form.insert(0, front.separable.to.str());

  form = ApplyPair(form, ReadRulePair("4c", rule));
  form = ApplyPair(form, ReadRulePair("4a", own));
  if (RulePair a = ReadRulePair("4a", rule); a.present) {
    // A participle that already ends in "t" takes no second t: the mark of the change instead.
    if (a.to.view().starts_with('t') && form.ends_with('t')) a.to = "+" + a.to.str().substr(1);
    form = ApplyPair(form, a);
  }
  return WestGermanic::ParticipleEnd(form, front, kParticiplePrefix, rule, own, ReadRulePair);
}

std::string ImperativeForms(TVerbRecord record) {
  const std::string present = JoinPersons(AttachedPresent(record));
  return WestGermanic::SingularImperative(present, record.Stem.view(), TypeRule(record.VerbType),
                                          record.RuleText.view(), false);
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

}  // namespace Taiv_ned
