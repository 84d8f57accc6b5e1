// Language 65 conjugation engine.
#include "engines/other/taiv_rmy.h"

#include "engines/other/conj_rmy.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_rmy {

namespace {

using namespace kernel::Names;

// The keys of one series: the written-out list, else the number of an ending set.
struct SeriesKeys {
  const char* writtenOut;
  const char* endingSet;
};
constexpr SeriesKeys kActivePresent{"1s", "1p"};
constexpr SeriesKeys kPassivePresent{"1t", "1q"};
constexpr SeriesKeys kActivePast{"3s", "3p"};
constexpr SeriesKeys kPassivePast{"3t", "3q"};

// The six items of a series on their bases: written out from the stem when the type has the list
// key, else each base + its ending of the numbered set; the bases as they are without either key.
std::string Series(const kernel::TVerbRecord& record, PersonSlots items, const SeriesKeys& keys) {
  const std::string type = Conj_rmy::TypeRule(record.VerbType);
  if (const RulePair list = ReadRulePair(keys.writtenOut, type); list.present) {
    for (int p = 1; p <= 6; ++p) items[p] = WrittenOutPerson(record.Stem.view(), list.from.view(), list.to.view(), p);
  } else if (const int n = kernel::GetRuleNumber(keys.endingSet, type); n > 0) {
    for (int p = 1; p <= 6; ++p) items[p] = items[p].str() + Conj_rmy::Ending(6 * (n - 1) + p);
  }
  return kernel::JoinPersons(items);
}

}  // namespace

std::string WrittenOutPerson(std::string_view stem, std::string_view from, std::string_view list, int p) {
  return kernel::MapVariants(kernel::GetItem(list, p),
                             [&](const std::string& alt) { return kernel::ReplaceLast(stem, from, alt); });
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  record.VerbType = static_cast<std::uint8_t>(Conj_rmy::LookupVerb(language, record.Stem.str(), record.RuleText));
  if (record.VerbType == 0) return;
  if (const RulePair x = ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), x);
  if (const RulePair a = ReadRulePair("0a", Conj_rmy::TypeRule(record.VerbType)); a.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), a);
}

std::string ParticipleStem(const kernel::TVerbRecord& record) {
  if (const RulePair own = ReadRulePair("4a", record.RuleText.view()); own.present)
    return kernel::ApplyPair(record.Stem.str(), own);
  if (const RulePair type = ReadRulePair("4a", Conj_rmy::TypeRule(record.VerbType)); type.present)
    return kernel::ApplyPair(record.Stem.str(), type);
  return record.Stem.str();
}

std::string PresentForms(kernel::TVerbRecord record) {
  const bool passive = record.Mood != 0;
  PersonSlots items;
  kernel::SetPersons(items, kernel::kSixPersons,
                     passive ? kernel::StripMarkers(ParticipleStem(record)) : record.Stem.str());
  return Series(record, items, passive ? kPassivePresent : kActivePresent);
}

std::string PastForms(kernel::TVerbRecord record) {
  PersonSlots items;
  kernel::SetPersons(items, kernel::kSixPersons, kernel::StripMarkers(ParticipleStem(record)));
  if (const RulePair a = ReadRulePair("3a", Conj_rmy::TypeRule(record.VerbType)); a.present)
    kernel::ChangePersons(items, kernel::kSixPersons, a.from.view(), a.to.view(), "");
  return Series(record, items, record.Mood != 0 ? kPassivePast : kActivePast);
}

std::string ParticipleForm(kernel::TVerbRecord record) {
  std::string f = ParticipleStem(record) + "o";
  if (const RulePair type = ReadRulePair("4b", Conj_rmy::TypeRule(record.VerbType)); type.present)
    f = kernel::Alt(f, kernel::ApplyPair(record.Stem.str(), type));
  if (const RulePair own = ReadRulePair("4b", record.RuleText.view()); own.present) f = kernel::Alt(f, own.to.view());
  return f + "/";
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return kernel::GetItem(PresentForms(record), 3) + "/";
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .PastForms = PastForms,
};

}  // namespace Taiv_rmy
