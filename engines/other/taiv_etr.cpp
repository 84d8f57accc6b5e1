// Language 91 conjugation engine.
#include "engines/other/taiv_etr.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_etr {

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};

// The root of a series: the type's pair of the key applied to Stem, else Stem.
std::string SeriesRoot(const kernel::TVerbRecord& record, std::string_view key) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, TypeRule(record.VerbType));
  return pair.present ? kernel::ApplyPair(record.Stem.str(), pair) : record.Stem.str();
}

// Each item followed by "/".
std::string List(std::initializer_list<std::string_view> items) {
  kernel::PersonSlots slots;
  int n = 0;
  for (std::string_view item : items) slots[++n] = item;
  return kernel::JoinPersons(slots, n);
}

}  // namespace

std::string TypeRule(int type) { return kLang.TypeRule(type); }

std::string JoinRi(std::string_view stem, std::string_view ending) {
  if (stem.empty()) return std::string(ending);
  const char last = stem.back();
  if (last == 'r') return kernel::ReplaceLast(stem, "r", "+") + std::string(ending);
  if (std::string_view("aeiou").find(last) == std::string_view::npos)
    return kernel::Concat({stem, "e+", ending});
  return kernel::Concat({stem, ending});
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem.str(), record.RuleText));
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), x);
  record.Reflexive = 0;
}

std::string ActiveForms(kernel::TVerbRecord record) {
  const std::string f = SeriesRoot(record, "1a");
  return List({kernel::Alt(f, f + "a"), f + "ce", f + "une"});
}

std::string PassiveForms(kernel::TVerbRecord record) { return List({SeriesRoot(record, "2a") + "uche"}); }

std::string ParticipleForms(kernel::TVerbRecord record) {
  const std::string f = SeriesRoot(record, "3a");
  return List({f + "an", JoinRi(f, "ri"), f + "thas", f + "as", f + "u"});
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const kernel::Stem30 s(SeriesRoot(record, "5a"));
  return List({s.view(), kernel::Alt(s.str() + "ti", s.str() + "th")});
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .ImperativeForms = ImperativeForms,
    .ActiveForms = ActiveForms,
    .PassiveForms = PassiveForms,
    .ParticipleForms = ParticipleForms,
};

}  // namespace Taiv_etr
