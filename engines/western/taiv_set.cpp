// Language-11 engine. Rule pairs are read into locals and persons built in local slots, so no
// earlier request's scratch reaches a result.
#include "engines/western/taiv_set.h"

#include <array>

#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_set {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kLang{11};

constexpr PersonSet kFirstSecond = Persons({1, 2, 4, 5});
constexpr PersonSet kThirdPersons = Persons({3, 6});

constexpr int kPresentRow = 0;  // items 1-6
constexpr int kPastRow = 3;     // items 19-24: endings only for persons 2 and 5

// The harmony placeholders and their back and front letters.
struct Placeholder {
  char capital;
  const char* back;
  const char* front;
};
constexpr Placeholder kPlaceholders[] = {{'A', "a", "ä"}, {'U', "u", "ü"}, {'O', "o", "ö"}};

std::string Resolve(std::string_view side, std::uint8_t frontFlag) {
  std::string r;
  for (char c : side) {
    const Placeholder* hit = nullptr;
    for (const Placeholder& p : kPlaceholders)
      if (p.capital == c) hit = &p;
    r += hit ? (frontFlag != 0 ? hit->front : hit->back)[0] : c;
  }
  return r;
}

// The side with the first of each digit "1" to "4" made the letter it stands for; ok is
// cleared when a digit points before the start of the text (that digit then stands for nothing).
std::string ResolveDigits(std::string_view side, std::string_view text, bool& ok) {
  std::array<bool, 5> seen{};
  std::string r;
  for (char c : side) {
    const int d = c - '0';
    if (d < 1 || d > 4 || seen[static_cast<std::size_t>(d)]) {
      r.push_back(c);
      continue;
    }
    seen[static_cast<std::size_t>(d)] = true;
    if (static_cast<std::size_t>(d) <= text.size())
      r.push_back(text[text.size() - static_cast<std::size_t>(d)]);
    else
      ok = false;
  }
  return r;
}

// Each person of the set with the positional pair applied.
void ChangePositionally(PersonSlots& s, PersonSet set, const RulePair& pair) {
  EachPerson(s, set, [&](const std::string& slot, int) { return ApplyPositionalRule(slot, pair.from, pair.to); });
}

// The pair's to part in front of each person of the set.
void PutInFront(PersonSlots& s, PersonSet set, std::string_view prefix) {
  EachPerson(s, set, [prefix](const std::string& slot, int) { return std::string(prefix) + slot; });
}

// Per-person endings from the type's list key (slot p: its from part made item p of the list),
// or else the endings of the row numbered by the row key (less one; defaultRow when absent or below 1).
void AddEndings(PersonSlots& s, std::string_view typeRule, std::string_view listKey, std::string_view rowKey,
                int defaultRow) {
  if (const RulePair list = ReadRulePair(listKey, typeRule); list.present) {
    EachPerson(s, kSixPersons, [&](const std::string& slot, int p) { return ReplaceLast(slot, list.from, GetItem(list.to, p)); });
    return;
  }
  const int number = kernel::GetRuleNumber(rowKey, typeRule);
  const int row = number >= 1 ? number - 1 : defaultRow;
  for (int p = 1; p <= 6; ++p) s[p] += kLang.Ending(6 * row + p);
}

// One nominal item: its key, the default ending (back, front), the own key of a further change
// and the type's key of a text put in front.
struct NominalItem {
  const char* key;
  const char* back;
  const char* front;
  const char* further;
  const char* prefix;
};
constexpr NominalItem kNominalItems[] = {
    {"0d", "a?", "ä?", "0D", "0h"},
    {"0e", "nu?", "nü?", "0E", "0i"},
    {"0f", "t", "t", "0F", "0j"},
};

}  // namespace

kernel::RulePair HarmonicRule(std::string_view key, std::string_view rules, std::uint8_t frontFlag) {
  RulePair pair = ReadRulePair(key, rules);
  if (pair.present) {
    pair.from = Resolve(pair.from, frontFlag);
    pair.to = Resolve(pair.to, frontFlag);
  }
  return pair;
}

std::string ApplyPositionalRule(std::string_view text, std::string_view from, std::string_view to) {
  bool fromOk = true;
  const std::string resolvedFrom = ResolveDigits(Slot115(from), text, fromOk);
  if (!fromOk) return std::string(text);
  bool toOk = true;
  const std::string resolvedTo = ResolveDigits(Slot115(to), text, toOk);
  return ReplaceLast(text, resolvedFrom, resolvedTo);
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbFlag = record.Stem.view().ends_with("mä") ? 1 : 0;
  kernel::RuleText240 rules;
  const int type = Verb_zendal4::LookupVerb(language, record.Stem, "", rules);
  record.VerbType = static_cast<std::uint8_t>(type);
  record.RuleText = rules;
  record.VerbClass = type > 0 ? 1 : 0;
  if (type > 0) {
    if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);
    record.Stem = kernel::DropLast(record.Stem, 2);
  }
  record.Reflexive = 0;
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string typeRule = kLang.TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  // Built in a form slot, not in Stem, so a long stem keeps its ending.
  Slot115 form = record.Stem;
  for (std::string_view rules : {own, std::string_view(typeRule)})
    if (const RulePair a = ReadRulePair("0a", rules); a.present) form = ApplyPair(form, a);
  form += record.VerbFlag != 0 ? "mä" : "ma";
  if (const RulePair g = HarmonicRule("0g", typeRule, record.VerbFlag); g.present) form = g.to.str() + form;
  if (const RulePair a = ReadRulePair("0A", own); a.present) form = ApplyPair(form, a);
  if (const RulePair b = ReadRulePair("0b", own); b.present) form = kernel::Alt(form, b.to);
  kernel::ResultBuffer = form + "/";
  return kernel::ResultBuffer;
}

std::string PresentForms(TVerbRecord record) {
  const std::string typeRule = kLang.TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::uint8_t front = record.VerbFlag;
  std::string stem(record.Stem);
  if (const RulePair a = HarmonicRule("1a", typeRule, front); a.present) stem = ApplyPositionalRule(stem, a.from, a.to);
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  if (const RulePair b = HarmonicRule("1b", typeRule, front); b.present) ChangePositionally(s, kFirstSecond, b);
  if (const RulePair c = HarmonicRule("1c", typeRule, front); c.present) ChangePositionally(s, kThirdPersons, c);
  if (const RulePair h = ReadRulePair("1h", own); h.present) {
    s[3] = ReplaceLast(stem, h.from, GetItem(h.to, 1));
    s[6] = ReplaceLast(stem, h.from, GetItem(h.to, 2));
  }
  // An own "1a" gives every person one stem, whatever the type's keys did.
  if (const RulePair a = ReadRulePair("1a", own); a.present) kernel::SetPersons(s, kSixPersons, ApplyPair(stem, a));
  AddEndings(s, typeRule, "1s", "1p", kPresentRow);
  if (const RulePair i = HarmonicRule("1i", typeRule, front); i.present) PutInFront(s, kSixPersons, i.to);
  return JoinPersons(s);
}

std::string PastForms(TVerbRecord record) {
  const std::string typeRule = kLang.TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::uint8_t front = record.VerbFlag;
  std::string stem(record.Stem);
  if (const RulePair a = HarmonicRule("3a", typeRule, front); a.present) stem = ApplyPositionalRule(stem, a.from, a.to);
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  if (const RulePair b = HarmonicRule("3b", typeRule, front); b.present) ChangePositionally(s, kFirstSecond, b);
  if (const RulePair c = HarmonicRule("3c", typeRule, front); c.present) ChangePositionally(s, kThirdPersons, c);
  if (const RulePair c = ReadRulePair("3c", own); c.present) kernel::ChangePersons(s, kThirdPersons, c.from, c.to, "");
  if (const RulePair a = ReadRulePair("3a", own); a.present) kernel::SetPersons(s, kSixPersons, ApplyPair(stem, a));
  AddEndings(s, typeRule, "3s", "3p", kPastRow);
  if (const RulePair g = HarmonicRule("3g", typeRule, front); g.present) PutInFront(s, kSixPersons, g.to);
  if (const RulePair h = HarmonicRule("3h", typeRule, front); h.present) PutInFront(s, kThirdPersons, h.to);
  if (const RulePair i = HarmonicRule("3i", typeRule, front); i.present) PutInFront(s, kFirstSecond, i.to);
  return JoinPersons(s);
}

std::string NominalForms(TVerbRecord record) {
  const std::string typeRule = kLang.TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::uint8_t front = record.VerbFlag;
  PersonSlots s;
  s[1] = GetItem(InfinitiveForm(record), 1);
  int n = 2;
  for (const NominalItem& item : kNominalItems) {
    Slot115 form = record.Stem;
    if (const RulePair mine = ReadRulePair(item.key, own); mine.present)
      form = ApplyPair(form, mine);
    else if (const RulePair typed = HarmonicRule(item.key, typeRule, front); typed.present)
      form = ApplyPositionalRule(form, typed.from, typed.to);
    else
      form += front != 0 ? item.front : item.back;
    if (const RulePair further = ReadRulePair(item.further, own); further.present) form = ApplyPair(form, further);
    if (const RulePair prefix = ReadRulePair(item.prefix, typeRule); prefix.present) form = prefix.to.str() + form;
    s[n++] = form;
  }
  return JoinPersons(s, 4);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .PastForms = PastForms,
    .NominalForms = NominalForms,
};

}  // namespace Taiv_set
