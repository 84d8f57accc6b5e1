// The West Germanic kit.
#include "engines/germanic_celtic/west_germanic.h"

#include <algorithm>

#include "kernel/rules.h"

namespace WestGermanic {

namespace {

// The keys that choose the auxiliary, in reading order; the first one found decides.
struct AuxKey {
  bool own;  // read from the verb's own rules, else from the type rule
  const char* key;
  std::uint8_t choice;  // 1 have, 2 be, 3 both
};
constexpr AuxKey kAuxKeys[] = {
    {false, "E", 2}, {false, "A", 1}, {true, "E", 2}, {true, "A", 1}, {true, "2", 3},
};

}  // namespace

bool LookUp(kernel::TVerbRecord& record, std::uint8_t language,
            int (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText)) {
  record.VerbClass = 0;
  record.AuxChoice = 1;
  kernel::RuleText240 ruleText;
  const int type = lookupVerb(language, record.Stem.view(), ruleText);
  record.RuleText = ruleText;
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  if (record.VerbType == 0) return false;
  record.VerbClass = 1;
  return true;
}

bool LookUpAsEntered(kernel::TVerbRecord& record, std::uint8_t language, std::string_view verb,
                     int (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText)) {
  record.Stem = verb;
  record.Reflexive = 0;
  return LookUp(record, language, lookupVerb);
}

void ChooseAuxiliary(kernel::TVerbRecord& record, std::string_view typeRule) {
  const std::string_view own = record.RuleText.view();
  for (const AuxKey& k : kAuxKeys)
    if (kernel::HasRuleKey(k.key, k.own ? own : typeRule)) {
      record.AuxChoice = k.choice;
      return;
    }
}

std::string Periphrasis(std::string_view auxiliaries, std::string_view main) {
  kernel::PersonSlots slots;
  for (int p = 1; p <= 6; ++p) slots[p] = kernel::Concat({kernel::GetItem(auxiliaries, p), " ", main});
  return kernel::JoinPersons(slots);
}

ParticipleFront FrontOf(std::string_view stem, std::string_view own, std::string_view prefix, PairReader read) {
  ParticipleFront f{
      .separable = read("0c", own), .inseparable = read("0d", own), .twoWay = read("0e", own), .head = {}, .rest = {}};
  f.rest = std::string(stem);
  if (f.separable.present) f.rest = kernel::DropFirst(f.rest, f.separable.to.size());
  if (!f.twoWay.present) {
    if (f.inseparable.present) {
      f.head = f.inseparable.to.str();
      f.rest = kernel::DropFirst(f.rest, f.inseparable.to.size());
    } else {
      f.head = prefix;
    }
  }
  return f;
}

std::string ParticipleEnd(std::string form, const ParticipleFront& front, std::string_view prefix,
                          std::string_view typeRule, std::string_view own, PairReader read) {
  if (front.twoWay.present && !front.inseparable.present) {
    std::string withPrefix = form;
    withPrefix.insert(std::min(front.twoWay.to.size(), withPrefix.size()), prefix);
    form = kernel::Alt(form, withPrefix);
  }
  if (const kernel::RulePair b = read("4b", own); b.present)
    form = kernel::Alt(form, b.to.view());
  else if (const kernel::RulePair tb = read("4b", typeRule); tb.present)
    form = kernel::WithAlternative(form, tb);
  return form + "/";
}

std::string DetachPrefix(std::string_view form, std::string_view prefix) {
  return kernel::MapVariants(form, [&](const std::string& alt) {
    return kernel::DropFirst(alt, prefix.size()) + " " + std::string(prefix);
  });
}

void AddAlternatives(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& pair) {
  if (!pair.present) return;
  kernel::EachPerson(slots, persons, [&](const std::string& s, int) { return kernel::WithAlternative(s, pair); });
}

void MovePrefixes(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& moved,
                  const kernel::RulePair& alternative) {
  if (moved.present)
    kernel::EachPerson(slots, persons, [&](const std::string& s, int) { return DetachPrefix(s, moved.to.view()); });
  if (alternative.present)
    kernel::EachPerson(slots, persons, [&](const std::string& s, int) {
      return kernel::Alt(s, DetachPrefix(s, alternative.to.view()));
    });
}

std::string SingularImperative(std::string_view attachedPresent, std::string_view stem, std::string_view typeRule,
                               std::string_view ownRule, bool withAlternative) {
  std::string form = kernel::GetItem(attachedPresent, 1);
  if (const int n = kernel::GetRuleNumber("5p", typeRule); n > 0)
    form = kernel::DropLast(kernel::GetItem(attachedPresent, n), 1);
  if (const kernel::RulePair b = kernel::ReadBlockPair("5b", typeRule); b.present) form = kernel::ApplyPair(stem, b);
  kernel::PersonSlots slots;
  slots[2] = form;
  if (withAlternative) AddAlternatives(slots, kernel::Persons({2}), kernel::ReadBlockPair("5c", typeRule));
  MovePrefixes(slots, kernel::Persons({2}), kernel::ReadBlockPair("0c", ownRule), kernel::ReadBlockPair("0e", ownRule));
  return kernel::JoinPersons(slots);
}

}  // namespace WestGermanic
