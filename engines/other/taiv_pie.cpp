// Conjugation engine of language 97. Each served sub-tense has one ending row and a set of
// persons whose root takes the type's full grade ("1a"); every "-" of a form shows as ":".
#include "engines/other/taiv_pie.h"

#include <algorithm>
#include <array>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_pie {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kLanguage97{kLanguage};

// Doubled vowels written as their capital, the long vowel.
constexpr std::string_view kLongVowels =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/";

// A served sub-tense: its ending row and the persons whose root takes the full grade.
struct TenseRow {
  int subTense;
  int row;
  PersonSet fullGrade;
};
constexpr std::array<TenseRow, 10> kTenseRows{{
    {1, 4, Persons({1, 2, 3})},
    {2, 5, Persons({1, 2, 3})},
    {3, 6, 0},
    {4, 7, Persons({6})},
    {11, 8, kernel::kSixPersons},
    {12, 9, kernel::kSixPersons},
    {13, 10, kernel::kSixPersons},
    {14, 11, kernel::kSixPersons},
    {21, 12, 0},
    {22, 13, Persons({1, 2, 3})},
}};

std::string Boundaries(std::string text) {
  std::replace(text.begin(), text.end(), '-', ':');
  return text;
}

}  // namespace

std::string TypeRule(int type) { return kLanguage97.TypeRule(type); }

std::string Ending(int k) { return kLanguage97.Ending(k); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem, record.RuleText));
  static const kernel::GlobalRules kLongVowelRules(kLongVowels);
  if (record.VerbType != 0) record.Stem = kLongVowelRules.Apply(record.Stem);
  if (const RulePair own = ReadRulePair("0x", record.RuleText); own.present)
    record.Stem = ReplaceLast(record.Stem, own.from, own.to);
  record.Reflexive = 0;
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string form =
      kernel::KeyedInfinitive(record.Stem.view(), TypeRule(record.VerbType), record.RuleText.view());
  return Boundaries(form) + "/";
}

std::string TenseForms(TVerbRecord record, int subTense) {
  const auto tense = std::find_if(kTenseRows.begin(), kTenseRows.end(),
                                  [subTense](const TenseRow& r) { return r.subTense == subTense; });
  if (tense == kTenseRows.end()) return {};
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem);
  if (const RulePair grade = ReadRulePair("1a", TypeRule(record.VerbType)); grade.present)
    kernel::ChangePersons(slots, tense->fullGrade, grade.from, grade.to, "");
  const int row = tense->row;
  kernel::EachPerson(slots, kernel::kSixPersons,
                     [row](const std::string& s, int p) { return s + "-" + Ending(6 * (row - 1) + p); });
  return Boundaries(kernel::JoinPersons(slots));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_pie
