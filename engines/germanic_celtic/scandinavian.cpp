// Shared Scandinavian analysis and rule steps.
#include "engines/germanic_celtic/scandinavian.h"

#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Scandinavian {

using namespace kernel::Names;

namespace {

constexpr int kRowSize = 6;
// Rows above this lie far past every ending list; the item number stays small.
constexpr int kLastRow = 1000;

// The auxiliary keys in the order they are read: the type rule decides before the verb's own.
struct AuxKey {
  bool inOwnRule;
  const char* key;
  std::uint8_t choice;  // 1 ha/have, 2 være, 3 both
};
constexpr AuxKey kAuxKeys[] = {
    {false, "E", 2}, {false, "A", 1}, {true, "E", 2}, {true, "A", 1}, {true, "2", 3},
};
constexpr std::uint8_t kDefaultAux = 1;

std::uint8_t TypeByte(int type) { return static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type); }

}  // namespace

void AnalyseVerb(const AnalysisParams& params, std::uint8_t language, std::string_view verb,
                 kernel::TVerbRecord& record, std::string (*typeRule)(int type)) {
  record.VerbType = 0;
  record.VerbClass = 0;
  record.VerbFlag = 0;
  record.Reflexive = 0;
  record.AuxChoice = 0;
  record.RuleText = "";

  std::string_view entered = verb;
  if (params.particleBeforeCut && !params.particle.empty() && entered.ends_with(params.particle)) {
    entered.remove_suffix(params.particle.size());
    record.Reflexive = 1;
  }
  kernel::Stem30 stem = entered;
  if (!params.particleBeforeCut && !params.particle.empty() && stem.view().ends_with(params.particle)) {
    stem = kernel::DropLast(stem.view(), params.particle.size());
    record.Reflexive = 1;
  }

  kernel::RuleText240 ruleText;
  int type = LookupVerb(language, stem.view(), ruleText);
  if (type == 0 && params.defaultType) type = params.defaultType(stem.view());
  if (!params.passiveEnding.empty() && stem.view().ends_with(params.passiveEnding)) {
    stem = kernel::DropLast(stem.view(), params.passiveEnding.size());
    record.VerbFlag = 1;
    if (type == 0) type = LookupVerb(language, stem.view(), ruleText);
  }
  record.Stem = stem;
  record.RuleText = ruleText;
  record.VerbType = TypeByte(type);
  if (record.VerbType == 0) return;

  record.VerbClass = 1;
  const std::string rule = typeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  record.Stem = ApplyKey(record.Stem.view(), "0x", own);
  record.Stem = ApplyKey(record.Stem.view(), "0a", rule);
  record.AuxChoice = AuxChoiceOf(rule, own);
}

std::uint8_t AuxChoiceOf(std::string_view typeRule, std::string_view own) {
  for (const AuxKey& k : kAuxKeys)
    if (HasRuleKey(k.key, k.inOwnRule ? own : typeRule)) return k.choice;
  return kDefaultAux;
}

std::string ApplyKey(std::string_view text, std::string_view key, std::string_view rule) {
  if (const RulePair pair = ReadRulePair(key, rule); pair.present) return ApplyPair(text, pair);
  return std::string(text);
}

std::string ApplyOwnElseType(std::string_view text, std::string_view key, std::string_view own,
                             std::string_view typeRule) {
  if (const RulePair mine = ReadRulePair(key, own); mine.present) return ApplyPair(text, mine);
  return ApplyKey(text, key, typeRule);
}

bool PassiveOutsideCompound(const kernel::TVerbRecord& record) { return record.VerbFlag != 0 && record.Compound == 0; }

std::string UndoInfinitiveEnding(std::string_view stem, std::string_view typeRule) {
  if (const RulePair pair = ReadRulePair("0a", typeRule); pair.present)
    return kernel::ReplaceLast(stem, pair.to.view(), pair.from.view());
  return std::string(stem);
}

std::string RowEnding(const kernel::LanguageAccess& lang, int row, int person) {
  if (row < 2) row = 1;
  if (row > kLastRow) return {};
  return lang.Ending(kRowSize * (row - 1) + person);
}

void FillPersons(PersonSlots& slots, std::string_view stem, std::string_view typeRule, std::string_view listKey,
                 std::string_view rowKey, const kernel::LanguageAccess& lang) {
  kernel::SetPersons(slots, kSixPersons, stem);
  if (const RulePair list = ReadRulePair(listKey, typeRule); list.present) {
    EachPerson(slots, kSixPersons, [&](const std::string& s, int p) {
      return kernel::ReplaceLast(s, list.from.view(), kernel::GetItem(list.to.view(), p));
    });
    return;
  }
  const int row = kernel::GetRuleNumber(rowKey, typeRule);
  EachPerson(slots, kSixPersons, [&](const std::string& s, int p) { return s + RowEnding(lang, row, p); });
}

void AddAlternative(PersonSlots& slots, std::string_view copy, std::string_view key, std::string_view rule) {
  if (const RulePair pair = ReadRulePair(key, rule); pair.present) {
    const std::string alternative = ApplyPair(copy, pair);
    EachPerson(slots, kSixPersons, [&](const std::string& s, int) { return s + ";" + alternative; });
  }
}

void AddListAlternative(PersonSlots& slots, std::string_view copy, std::string_view key, std::string_view rule) {
  if (const RulePair pair = ReadRulePair(key, rule); pair.present)
    EachPerson(slots, kSixPersons, [&](const std::string& s, int p) {
      return s + ";" + kernel::ReplaceLast(copy, pair.from.view(), kernel::GetItem(pair.to.view(), p));
    });
}

void RestemPersons(PersonSlots& slots, std::string_view copy, std::string_view key, std::string_view rule) {
  if (const RulePair pair = ReadRulePair(key, rule); pair.present)
    kernel::SetPersons(slots, kSixPersons, ApplyPair(copy, pair));
}

void ApplyToPersons(PersonSlots& slots, std::string_view key, std::string_view rule) {
  if (const RulePair pair = ReadRulePair(key, rule); pair.present)
    kernel::ChangePersons(slots, kSixPersons, pair.from.view(), pair.to.view(), "");
}

void PassivePresent(PersonSlots& slots) {
  EachPerson(slots, kSixPersons,
             [](const std::string& s, int) { return kernel::ReplaceLastInVariants(s, "r", "s"); });
}

void PassivePast(PersonSlots& slots) {
  EachPerson(slots, kSixPersons, [](const std::string& s, int) {
    return s.ends_with("et") ? kernel::ReplaceLast(s, "et", "edes") : s + "s";
  });
}

std::string SamePersons(std::string_view prefix, std::string_view form) {
  // Built in person slots, so a long form is cut at a person's capacity like every other person.
  PersonSlots slots;
  kernel::SetPersons(slots, kSixPersons, kernel::PrefixEach(prefix, form));
  return kernel::JoinPersons(slots);
}

std::string SecondPersonOnly(std::string_view form) { return kernel::Concat({"/", form, "/////"}); }

kernel::PersonSlots FinitePersons(const kernel::TVerbRecord& record, std::string_view typeRule, StemRules stemRules,
                                  std::string_view stemKey, std::string_view listKey, std::string_view rowKey,
                                  const kernel::LanguageAccess& lang) {
  const kernel::Stem30 stem = stemRules == StemRules::OwnElseType
                                  ? ApplyOwnElseType(record.Stem.view(), stemKey, record.RuleText.view(), typeRule)
                                  : ApplyKey(record.Stem.view(), stemKey, typeRule);
  kernel::PersonSlots slots;
  FillPersons(slots, stem.view(), typeRule, listKey, rowKey, lang);
  return slots;
}

std::string InfinitiveWithOwnForm(const kernel::TVerbRecord& record, std::string_view typeRule,
                                  std::string_view passiveEnding) {
  const std::string_view own = record.RuleText.view();
  kernel::Slot115 x = UndoInfinitiveEnding(record.Stem.view(), typeRule);
  if (const kernel::RulePair a = kernel::ReadRulePair("0a", own); a.present) x = a.to;
  if (PassiveOutsideCompound(record)) x += passiveEnding;
  if (const kernel::RulePair b = kernel::ReadRulePair("0b", own); b.present) x = kernel::Alt(x.view(), b.to.view());
  return x.str() + "/";
}

std::string ParticipleWithAlternative(std::string_view participle, std::string_view typeRule, std::string_view own) {
  kernel::Slot115 p = participle;
  if (const kernel::RulePair b = kernel::ReadRulePair("4b", own); b.present)
    p = kernel::Alt(p.view(), b.to.view());
  else if (const kernel::RulePair t = kernel::ReadRulePair("4b", typeRule); t.present)
    p = kernel::Alt(p.view(), kernel::ApplyPair(p.view(), t));
  return p.str() + "/";
}

bool HasVowel(std::string_view text) {
  constexpr std::string_view kVowels = "aeiouyæøåé";
  return text.find_first_of(kVowels) != std::string_view::npos;
}

}  // namespace Scandinavian
