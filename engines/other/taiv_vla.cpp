// Conjugation engine of language 44. Every finite tense follows one scheme: a full-forms key
// gives the six forms outright, or else a paradigm key numbers a row of six endings for the stem.
// The ending list writes optional letters in parentheses ("a(t)"), which stay in the forms.
#include "engines/other/taiv_vla.h"

#include <array>

#include "engines/other/conj_vla.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_vla {

using namespace kernel::Names;

namespace {

// The keys of one finite tense and mood; changeKey is "" where the tense has none.
struct TenseKeys {
  const char* fullForms;
  const char* changeKey;
  const char* paradigm;
};
constexpr TenseKeys kPresent[2] = {{"1s", "1b", "1p"}, {"1t", "1c", "1q"}};
constexpr TenseKeys kImperfect[2] = {{"3s", "", "3p"}, {"3t", "", "3q"}};
constexpr TenseKeys kPerfect = {"2s", "", "2p"};
constexpr TenseKeys kFuturePerfect = {"5s", "", "5p"};
constexpr TenseKeys kPluperfect[2] = {{"6s", "", "6p"}, {"6t", "", "6q"}};

// The ending a nominal form adds for classes 1, 2 and 4 (3 counts as 2 and 5 as 4).
struct NominalEndings {
  const char* first;
  const char* second;
  const char* fourth;
};
constexpr NominalEndings kInfinitive{"are", "ere", "ire"};
constexpr NominalEndings kGerund{"ando", "endo", "indo"};
constexpr NominalEndings kParticiple{"atus", "utus", "itus"};

std::string Nominal(const TVerbRecord& r, const NominalEndings& endings) {
  const char* ending = "";
  switch (r.VerbClass) {
    case 1: ending = endings.first; break;
    case 2: case 3: ending = endings.second; break;
    case 4: case 5: ending = endings.fourth; break;
    default: break;
  }
  return Conj_vla::JoinStemEnding(r.Stem, ending, r.VerbClass) + "/";
}

// The six forms of a finite tense in slots of capacity N (36 for the present, 115 otherwise).
template <std::size_t N>
std::string Finite(const TVerbRecord& r, const TenseKeys& keys) {
  std::array<kernel::FixedString<N>, 7> slots;
  for (int p = 1; p <= 6; ++p) slots[p] = r.Stem;
  const std::string rule = Conj_vla::TypeRule(r.VerbType);
  if (const RulePair full = ReadRulePair(keys.fullForms, rule); full.present) {
    for (int p = 1; p <= 6; ++p)
      slots[p] = kernel::MapVariants(kernel::GetItem(full.to, p), [&](const std::string& v) {
        return ReplaceLast(r.Stem, full.from, v);
      });
  } else {
    if (*keys.changeKey != '\0')
      if (const RulePair change = ReadRulePair(keys.changeKey, rule); change.present)
        for (int p = 1; p <= 6; ++p) slots[p] = ReplaceLast(slots[p], change.from, change.to);
    if (const int n = kernel::GetRuleNumber(keys.paradigm, rule); n > 0)
      for (int p = 1; p <= 6; ++p)
        slots[p] = Conj_vla::JoinStemEnding(slots[p], Conj_vla::Ending(6 * n - 6 + p), r.VerbClass);
  }
  std::string list;
  for (int p = 1; p <= 6; ++p) list += slots[p] + "/";
  return list;
}

constexpr std::size_t kPresentSlot = 36;

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbFlag = 0;
  record.Reflexive = 0;
  record.VerbType = static_cast<std::uint8_t>(Conj_vla::LookupVerb(language, record.Stem, record.RuleText));
  record.VerbClass = Conj_vla::InfinitiveClass(record.Stem);
  if (record.VerbType == 0) record.VerbType = record.VerbClass;
  record.Stem = kernel::DropLast(record.Stem, 3);
}

std::string InfinitiveForm(TVerbRecord record) { return Nominal(record, kInfinitive); }
std::string GerundForm(TVerbRecord record) { return Nominal(record, kGerund); }
std::string ParticipleForm(TVerbRecord record) { return Nominal(record, kParticiple); }

std::string PresentForms(TVerbRecord record) {
  return Finite<kPresentSlot>(record, kPresent[record.Mood != 0]);
}
std::string ImperfectForms(TVerbRecord record) { return Finite<115>(record, kImperfect[record.Mood != 0]); }
std::string PerfectForms(TVerbRecord record) { return Finite<115>(record, kPerfect); }
std::string FuturePerfectForms(TVerbRecord record) { return Finite<115>(record, kFuturePerfect); }
std::string PluperfectForms(TVerbRecord record) { return Finite<115>(record, kPluperfect[record.Mood != 0]); }

std::string ImperativeForms(TVerbRecord record) {
  record.Mood = 0;
  const std::string present = PresentForms(record);
  kernel::PersonSlots slots;
  slots[2] = kernel::RemoveLast(kernel::GetItem(present, 2), "s");
  slots[5] = ReplaceLast(kernel::GetItem(present, 5), "s", "(s)");
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PluperfectForms = PluperfectForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PerfectForms = PerfectForms,
    .FuturePerfectForms = FuturePerfectForms,
};

}  // namespace Taiv_vla
