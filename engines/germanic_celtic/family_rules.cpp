// Rule operations and optional-letter expansion of the Gothic family of engines.
#include "engines/germanic_celtic/family_rules.h"

#include <algorithm>
#include <array>

#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace FamilyRules {

using namespace kernel::Names;

std::string StripParentheses(std::string_view text) {
  std::string s(text);
  if (const std::size_t open = s.find('('); open != std::string::npos) s.erase(open, 1);
  if (const std::size_t close = s.find(')'); close != std::string::npos) s.erase(close, 1);
  return s;
}

std::string ExpandOptional(std::string_view text, OptionalOrder order) {
  const std::size_t open = text.find('(');
  const std::size_t close = text.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos) return std::string(text);
  // The short form drops the group with its parentheses; a ")" before the "(" drops nothing.
  std::string shortForm(text);
  if (close > open) shortForm.erase(open, close - open + 1);
  const std::string longForm = StripParentheses(text);
  return order == OptionalOrder::LongFirst ? kernel::Alt(longForm, shortForm) : kernel::Alt(shortForm, longForm);
}

std::string ExpandOptionalForms(std::string_view list, OptionalOrder order) {
  std::string result;
  const int items = kernel::CountSlashes(list);
  for (int i = 1; i <= items; ++i) {
    result += kernel::MapVariants(GetItem(list, i),
                                  [order](const std::string& alt) { return ExpandOptional(alt, order); });
    result.push_back('/');
  }
  return result;
}

int EndingIndex(int persons, int set, int n) { return persons * (set - 1) + n; }

void Change(PersonSlots& slots, PersonSet set, const RulePair& pair) {
  kernel::ChangePersons(slots, set, pair.from, pair.to, "");
}

void AddAlternative(PersonSlots& slots, PersonSet set, const RulePair& pair) {
  kernel::EachPerson(slots, set, [&pair](const std::string& s, int) { return kernel::WithAlternative(s, pair); });
}

void Restem(PersonSlots& slots, PersonSet set, std::string_view stem, const RulePair& pair) {
  kernel::SetPersons(slots, set, kernel::ApplyPair(stem, pair));
}

void ChangeByKeys(PersonSlots& slots, std::span<const SlotKey> keys, std::string_view rules) {
  for (const SlotKey& k : keys)
    if (const RulePair p = kernel::ReadRulePair(k.key, rules); p.present) Change(slots, k.persons, p);
}

int ListCount(std::string_view list, int persons, int count) {
  const int items = count >= 0 ? count : kernel::CountSlashes(list);
  return std::min(items, persons);
}

void Pairs(PersonSlots& slots, int persons, const RulePair& pair, int count) {
  const int n = ListCount(pair.from, persons, count);
  for (int i = 1; i <= n; ++i) slots[i] = ReplaceLast(slots[i], GetItem(pair.from, i), GetItem(pair.to, i));
}

void PersonList(PersonSlots& slots, int persons, std::string_view stem, const RulePair& pair) {
  for (int i = 1; i <= persons; ++i) slots[i] = ReplaceLast(stem, pair.from, GetItem(pair.to, i));
}

void PersonAlternatives(PersonSlots& slots, int persons, std::string_view base, const RulePair& pair, int count) {
  const int n = ListCount(pair.to, persons, count);
  for (int i = 1; i <= n; ++i) slots[i] = kernel::Alt(slots[i], ReplaceLast(base, pair.from, GetItem(pair.to, i)));
}

void PersonChanges(PersonSlots& slots, int persons, const RulePair& pair) {
  const int n = ListCount(pair.to, persons);
  for (int i = 1; i <= n; ++i) {
    const std::string item = GetItem(pair.to, i);
    if (item != pair.from.view()) slots[i] = ReplaceLast(slots[i], pair.from, item);
  }
}

void PersonEndings(PersonSlots& slots, int persons, std::string_view list) {
  const int n = ListCount(list, persons);
  for (int i = 1; i <= n; ++i) slots[i] += GetItem(list, i);
}

void SlotAlternatives(PersonSlots& slots, int persons, const RulePair& pair) {
  const int n = ListCount(pair.to, persons);
  for (int i = 1; i <= n; ++i) {
    const std::string item = GetItem(pair.to, i);
    if (item != pair.from.view()) slots[i] = kernel::Alt(slots[i], ReplaceLast(slots[i], pair.from, item));
  }
}

std::string JoinExpanded(const PersonSlots& slots, int persons, bool native, OptionalOrder order) {
  std::string result;
  for (int p = 1; p <= persons; ++p) {
    if (native) result += kNativeMarker;
    result += ExpandOptionalForms(slots[p] + "/", order);
  }
  return result;
}

void CutStem(kernel::TVerbRecord& record, std::string_view type, bool ownFirst, int drop) {
  const std::string_view own = record.RuleText.view();
  for (std::string_view rule : ownFirst ? std::array{own, type} : std::array{type, own})
    if (const kernel::RulePair p = kernel::ReadRulePair("0x", rule); p.present)
      record.Stem = kernel::ApplyPair(record.Stem, p);
  if (const kernel::RulePair p = kernel::ReadRulePair("0z", type); p.present)
    record.Stem = kernel::ReplaceLast(record.Stem, p.to, p.from);
  else
    record.Stem = kernel::DropLast(record.Stem, drop);
}

std::string ApplyLastPair(std::string expanded, std::string_view type, int persons) {
  const kernel::RulePair last = kernel::ReadRulePair("3o", type);
  if (!last.present) return expanded;
  std::string list;
  for (int n = 1; n <= persons; ++n) {
    list += kernel::ApplyPair(kernel::GetItem(expanded, n), last);
    list.push_back('/');
  }
  return list;
}

kernel::Stem30 PastStem(std::string_view stemIn, std::string_view base, std::string_view type, bool subjunctive) {
  kernel::Stem30 stem = stemIn;
  if (const kernel::RulePair p = kernel::ReadRulePair("2v", type); p.present) stem = kernel::ApplyPair(stem, p);
  if (const kernel::RulePair p = kernel::ReadRulePair("2w", type); p.present && !subjunctive)
    stem = kernel::ApplyPair(base, p);
  if (const kernel::RulePair p = kernel::ReadRulePair("2a", type); p.present) stem = kernel::ApplyPair(stem, p);
  if (const int cut = kernel::GetRuleNumber("2u", type); cut >= 0)
    stem = "+" + kernel::DropLast(stem, static_cast<std::size_t>(cut));
  return stem;
}

std::string PrefixedParticiple(std::string form, std::string_view stemIn, std::string_view prefix, std::string_view type,
                               std::string_view own) {
  kernel::Stem30 stem = stemIn;
  if (const kernel::RulePair p = kernel::ReadRulePair("4c", type); p.present) stem = kernel::ApplyPair(stem, p);
  if (const kernel::RulePair p = kernel::ReadRulePair("4a", type); p.present)
    form = kernel::Concat({prefix, kernel::ApplyPair(stem, p)});
  if (const kernel::RulePair p = kernel::ReadRulePair("4b", type); p.present)
    form = kernel::Alt(form, kernel::Concat({prefix, kernel::ApplyPair(stem, p)}));
  if (const kernel::RulePair p = kernel::ReadRulePair("4a", own); p.present)
    form = kernel::Concat({prefix, kernel::ApplyPair(stem, p)});
  if (const kernel::RulePair p = kernel::ReadRulePair("4b", own); p.present) form = kernel::Alt(form, p.to);
  return form;
}

std::string TypeRule(std::uint8_t language, int type) { return kernel::LanguageAccess{language}.TypeRule(type); }

std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return static_cast<std::uint8_t>(Verb_zendal4::LookupVerb(language, verb, "", ruleText));
}

bool LookUp(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = LookupVerb(language, verb, record.RuleText);
  record.Reflexive = 0;
  if (record.VerbType == 0) record.VerbClass = 0;
  return record.VerbType != 0;
}

void AppendOwnRules(kernel::TVerbRecord& record) {
  if (record.VerbType != 150) return;
  if (record.Stem.view().ends_with("llen")) record.RuleText += "/0x{le>}";
  record.RuleText += "/3f{el>*al}";
}

std::string IndicativePresent(kernel::TVerbRecord record, std::string (*present)(kernel::TVerbRecord)) {
  record.Mood = 0;
  record.Compound = 0;
  return present(record);
}

std::string InfinitiveByType(std::string form, std::string_view stem, std::string_view type) {
  for (std::string_view key : {"0z", "0a"})
    if (const RulePair p = kernel::ReadRulePair(key, type); p.present) form = kernel::ApplyPair(stem, p);
  return form;
}

std::string InfinitiveAlternatives(std::string form, std::string_view stem, std::string_view type,
                                   std::string_view own) {
  if (const RulePair p = kernel::ReadRulePair("0b", own); p.present) form = kernel::Alt(form, p.to);
  if (const RulePair p = kernel::ReadRulePair("0b", type); p.present)
    form = kernel::Alt(form, kernel::ApplyPair(stem, p));
  return form;
}

Stem30 PresentStem(std::string_view stem, std::string_view type) {
  if (const RulePair p = kernel::ReadRulePair("1v", type); p.present) return kernel::ApplyPair(stem, p);
  return stem;
}

void PresentStemKeys(PersonSlots& slots, std::string_view type, bool subjunctive) {
  if (!kernel::HasRuleKey("1", type)) return;
  if (const RulePair p = kernel::ReadRulePair("1k", type); p.present) Change(slots, kSecondThird, p);
  if (const RulePair p = kernel::ReadRulePair("1l", type); p.present && !subjunctive) Change(slots, kSingular, p);
}

PersonSlots ImperativeSlots(std::string_view second, std::string_view present, std::string_view type,
                            std::string_view own) {
  PersonSlots slots;
  slots[2] = second;
  slots[4] = kernel::GetItem(present, 4);
  slots[5] = kernel::GetItem(present, 5);
  if (const RulePair p = kernel::ReadRulePair("5g", type); p.present) Change(slots, kernel::Persons({2}), p);
  if (const RulePair p = kernel::ReadRulePair("5g", own); p.present) slots[2] = p.to;
  if (const RulePair p = kernel::ReadRulePair("5h", type); p.present) Change(slots, kernel::Persons({4}), p);
  if (const RulePair p = kernel::ReadRulePair("5i", type); p.present) Change(slots, kernel::Persons({5}), p);
  return slots;
}

}  // namespace FamilyRules
