// Swahili conjugation engine.
#include "engines/other/taiv_swa.h"

#include "engines/other/subject_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/suf.h"

namespace Taiv_swa {

namespace {

constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}, {"eiou", 2}};
constexpr std::uint8_t kPrefixRow = 1;

// One cell of a tense: P(p) + marker + v, with the auxiliary and a second P(p) before the marker
// when there is one ("likuwa "), or the stem alone when bare.
struct Cell {
  std::string_view auxiliary;
  std::string_view marker;
  bool bare = false;
};
// Cells by [Mood][Compound].
using Tense = Cell[2][2];
constexpr Tense kPresent = {{{"", "na"}, {"", "me"}}, {{"", "", true}, {"", "", true}}};
constexpr Tense kPast = {{{"", "li"}, {"likuwa ", "me"}}, {{"likuwa ", "na"}, {"likuwa ", "ki"}}};
constexpr Tense kFuture = {{{"", "ta"}, {"takuwa ", "me"}}, {{"takuwa ", "na"}, {"takuwa ", "ki"}}};

std::string Forms(const kernel::TVerbRecord& record, const Tense& tense) {
  const Cell& cell = tense[record.Mood != 0][record.Compound != 0];
  const std::string v = SubjectKit::RuleFormOr(kLanguage, record, "1a", record.Stem.view());
  return SubjectKit::SixItems([&](std::uint8_t p) {
    if (cell.bare) return v;
    const std::string prefix = SubjectPrefix(kPrefixRow, p);
    if (cell.auxiliary.empty()) return kernel::Concat({prefix, cell.marker, v});
    return kernel::Concat({prefix, cell.auxiliary, prefix, cell.marker, v});
  });
}

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

std::string SubjectPrefix(std::uint8_t row, std::uint8_t person) { return Suf::GetPronounItem(kLanguage, row, person); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  SubjectKit::Begin(language, verb, kDefaults, true, record);
  SubjectKit::Finish(record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return "ku" + SubjectKit::NominalSteps(kLanguage, record, record.Stem.str()) + "/";
}

std::string PresentForms(kernel::TVerbRecord record) { return Forms(record, kPresent); }

std::string PastForms(kernel::TVerbRecord record) { return Forms(record, kPast); }

std::string FutureForms(kernel::TVerbRecord record) { return Forms(record, kFuture); }

std::string ImperativeForms(kernel::TVerbRecord record) {
  const kernel::Stem30 s(SubjectKit::RuleFormOr(kLanguage, record, "5a", record.Stem.view()));
  std::string plural = s.str();
  if (const kernel::RulePair b = kernel::ReadRulePair("5b", TypeRule(record.VerbType)); b.present)
    plural = kernel::ApplyPair(plural, b);
  kernel::PersonSlots slots;
  slots[2] = kernel::Alt(s.str() + "!", "u" + s.str());
  slots[5] = kernel::Alt(plural + "ni", "m" + s.str());
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_swa
