// Shared analysis and list routines of the Norse-family engines.
#include "engines/germanic_celtic/nordic.h"

#include "kernel/rules.h"

namespace Nordic {

namespace {

// The part as a "/"-terminated list: one item when it holds no "/".
std::string AsList(std::string_view part) {
  std::string list(part);
  if (list.find('/') == std::string::npos) list.push_back('/');
  return list;
}

// Applies the key of the rule to the stem when the rule has it.
void ApplyStemKey(kernel::Stem30& stem, std::string_view key, std::string_view rule) {
  if (const kernel::RulePair pair = kernel::ReadRulePair(key, rule); pair.present)
    stem = kernel::ApplyPair(stem.view(), pair);
}

}  // namespace

void AnalyseMiddleVoice(const MiddleVoiceAnalysis& how, std::uint8_t language, std::string_view verb,
                        kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbClass = 0;
  const std::string written = record.Stem.str();
  record.Reflexive = written.ends_with("st") ? 1 : 0;
  record.VerbType = static_cast<std::uint8_t>(how.lookup(language, written, record.RuleText));
  if (record.Reflexive != 0) record.Stem = kernel::DropLast(written, 2);
  // The middle voice of a verb listed only in its plain form is found through that form.
  if (record.VerbType == 0 && record.Reflexive != 0)
    record.VerbType = static_cast<std::uint8_t>(how.lookup(language, record.Stem.str(), record.RuleText));
  if (record.VerbType == 0) return;
  const std::string typeRule = how.typeRule(record.VerbType);
  if (how.order == StemKeyOrder::OwnThenType) {
    ApplyStemKey(record.Stem, "0x", record.RuleText.view());
    ApplyStemKey(record.Stem, how.typeKey, typeRule);
  } else {
    ApplyStemKey(record.Stem, how.typeKey, typeRule);
    ApplyStemKey(record.Stem, "0x", record.RuleText.view());
  }
}

std::string ReplaceFromList(std::string_view text, std::string_view fromList, std::string_view toList,
                            ListMatch mode) {
  const std::string from = AsList(fromList);
  const std::string to = AsList(toList);
  const int count = kernel::CountSlashes(from);
  for (int i = 1; i <= count; ++i) {
    const std::string item = kernel::GetItem(from, i);
    const bool fits = mode == ListMatch::Ending ? text.ends_with(item)
                                                : !item.empty() && text.find(item) != std::string_view::npos;
    if (fits) return kernel::ReplaceLast(text, item, kernel::GetItem(to, i));
  }
  return std::string(text);
}

void ApplyPersonKeys(kernel::PersonSlots& slots, std::span<const PersonKey> keys, std::string_view rule) {
  for (const PersonKey& k : keys)
    if (const kernel::RulePair pair = kernel::ReadRulePair(k.key, rule); pair.present)
      kernel::ChangePersons(slots, k.persons, pair.from.view(), pair.to.view(), "");
}

std::string EndingOfRow(const kernel::LanguageAccess& lang, int row, int person) {
  if (row < 1) return {};
  return lang.Ending(kPersons * (row - 1) + person);
}

void AppendEndingRow(kernel::PersonSlots& slots, const kernel::LanguageAccess& lang, int row) {
  if (row < 1) return;
  for (int p = 1; p <= kPersons; ++p) slots[p] += EndingOfRow(lang, row, p);
}

void ReplaceByList(kernel::PersonSlots& slots, const kernel::RulePair& pair) {
  for (int p = 1; p <= kPersons; ++p) slots[p] = kernel::Concat({pair.from.view(), kernel::GetItem(pair.to.view(), p)});
}

void AddAlternativesOnBase(kernel::PersonSlots& slots, std::string_view base, const kernel::RulePair& pair) {
  for (int p = 1; p <= kPersons; ++p)
    if (const std::string item = kernel::GetItem(pair.to.view(), p); !item.empty())
      slots[p] = kernel::Alt(slots[p].view(), kernel::ReplaceLast(base, pair.from.view(), item));
}

void AddAlternativesOnOwnForm(kernel::PersonSlots& slots, const kernel::RulePair& pair) {
  for (int p = 1; p <= kPersons; ++p)
    if (const std::string item = kernel::GetItem(pair.to.view(), p); !item.empty())
      slots[p] = kernel::Alt(slots[p].view(), kernel::ReplaceLast(slots[p].view(), pair.from.view(), item));
}

void AddAlternativesAfterFrom(kernel::PersonSlots& slots, const kernel::RulePair& pair) {
  for (int p = 1; p <= kPersons; ++p)
    if (const std::string item = kernel::GetItem(pair.to.view(), p); !item.empty())
      slots[p] = kernel::Alt(slots[p].view(), kernel::Concat({pair.from.view(), item}));
}

void ImperativeListKeys(kernel::PersonSlots& slots, std::string_view stem, std::string_view typeRule) {
  if (const kernel::RulePair replace = kernel::ReadRulePair("6a", typeRule); replace.present)
    for (int p = 1; p <= kPersons; ++p)
      if (const std::string item = kernel::GetItem(replace.to.view(), p); !item.empty())
        slots[p] = kernel::ReplaceLast(stem, replace.from.view(), item);
  if (const kernel::RulePair extend = kernel::ReadRulePair("6b", typeRule); extend.present)
    AddAlternativesOnBase(slots, stem, extend);
}

std::string InfinitiveList(std::string_view stem, std::string_view typeKey, std::string_view typeRule,
                           bool middle, std::string_view ownRule) {
  std::string infinitive(stem);
  if (const kernel::RulePair undo = kernel::ReadRulePair(typeKey, typeRule); undo.present)
    infinitive = kernel::ReplaceLast(infinitive, undo.to.view(), undo.from.view());
  if (middle) infinitive += "st";
  if (const kernel::RulePair second = kernel::ReadRulePair("0b", ownRule); second.present)
    infinitive = kernel::Alt(infinitive, second.to.view());
  if (const kernel::RulePair own = kernel::ReadRulePair("0a", ownRule); own.present)
    infinitive = kernel::ApplyPair(infinitive, own);
  return infinitive + "/";
}

std::string PresentParticipleList(std::string_view infinitiveList, bool middle, std::string_view typeRule) {
  std::string participle = kernel::GetVariant(infinitiveList, 1);
  // "_" in place of "st": the middle voice has no present participle of its own.
  if (middle) participle = kernel::ReplaceLast(participle, "st", "_");
  if (const kernel::RulePair pair = kernel::ReadRulePair("5a", typeRule); pair.present)
    participle = kernel::ApplyPair(participle, pair);
  return participle + "ndi/";
}

namespace {

void ApplyKeys(kernel::PersonSlots& slots, std::span<const PersonKey> keys, std::string_view rule, ChangeFn change) {
  if (change == nullptr) return ApplyPersonKeys(slots, keys, rule);
  for (const PersonKey& k : keys)
    if (const kernel::RulePair pair = kernel::ReadRulePair(k.key, rule); pair.present)
      kernel::EachPerson(slots, k.persons, [&](const std::string& form, int) { return change(form, pair); });
}

}  // namespace

void AddTypeAndOwnAlternatives(kernel::PersonSlots& slots, std::string_view key, std::string_view base,
                               std::string_view typeRule, std::string_view own) {
  if (const kernel::RulePair alt = kernel::ReadRulePair(key, typeRule); alt.present)
    AddAlternativesOnBase(slots, base, alt);
  if (const kernel::RulePair alt = kernel::ReadRulePair(key, own); alt.present) AddAlternativesAfterFrom(slots, alt);
}

kernel::PersonSlots PresentSlots(const PresentKeys& keys, const kernel::LanguageAccess& lang,
                                 const kernel::TVerbRecord& record, std::string_view typeRule) {
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem.view());
  const bool indicative = record.Mood == 0;
  if (kernel::HasRuleKey("1", typeRule)) {
    ApplyKeys(slots, keys.bothMoods, typeRule, keys.change);
    ApplyKeys(slots, indicative ? keys.indicative : keys.subjunctive, typeRule, keys.change);
  }
  if (!indicative && !keys.subjunctiveEndings) return slots;
  AppendEndingRow(slots, lang, kernel::GetRuleNumber(indicative ? "1p" : "1q", typeRule));
  if (const kernel::RulePair whole = kernel::ReadRulePair(indicative ? "1s" : "1t", typeRule); whole.present)
    ReplaceByList(slots, whole);
  AddTypeAndOwnAlternatives(slots, indicative ? "1m" : "1n", record.Stem.view(), typeRule, record.RuleText.view());
  return slots;
}

kernel::Slot115 Participle(std::string_view stem, std::string_view typeRule, std::string_view own, ChangeFn change,
                           std::string_view seamKey) {
  kernel::Slot115 participle = stem;
  if (kernel::HasRuleKey("4", typeRule)) {
    if (const kernel::RulePair pair = kernel::ReadRulePair("4a", typeRule); pair.present)
      participle = change != nullptr ? change(participle.view(), pair) : kernel::ApplyPair(participle.view(), pair);
    if (const kernel::RulePair pair = kernel::ReadRulePair("4p", typeRule); pair.present)
      participle = kernel::ApplyPair(participle.view(), pair);
    if (!seamKey.empty())
      if (const kernel::RulePair seam = kernel::ReadRulePair(seamKey, typeRule); seam.present)
        participle = ReplaceFromList(participle.view(), seam.from.view(), seam.to.view(), ListMatch::Substring);
  }
  if (const kernel::RulePair whole = kernel::ReadRulePair("4a", own); whole.present) participle = whole.to.view();
  if (const kernel::RulePair second = kernel::ReadRulePair("4b", own); second.present)
    participle = kernel::Alt(participle.view(), second.to.view());
  return participle;
}

std::string ImperativeList(std::string_view stem, std::string_view fourth, std::string_view fifth,
                           std::string_view typeRule) {
  kernel::PersonSlots slots;
  slots[2] = stem;
  slots[4] = fourth;
  slots[5] = fifth;
  ImperativeListKeys(slots, stem, typeRule);
  return kernel::JoinPersons(slots);
}

std::string ImperativeOfPresent(std::string_view stem, std::string_view present, std::string_view typeRule) {
  return ImperativeList(stem, kernel::GetItem(present, 4), kernel::GetItem(present, 5), typeRule);
}

}  // namespace Nordic
