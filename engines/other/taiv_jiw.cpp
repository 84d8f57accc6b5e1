// Jiwarli conjugation engine.
#include "engines/other/taiv_jiw.h"

#include <array>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_jiw {

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};

// Class suffixes in the order they are tested: the longer ones first, so "-tharri" is not read
// as "-arri".
struct EndingType {
  const char* ending;
  std::uint8_t type;
};
constexpr EndingType kClassSuffixes[] = {
    {"tharri", 5}, {"lparri", 4}, {"arri", 4}, {"rri", 4}, {"rni", 1}, {"ma", 1}, {"mi", 1},
};

// Clause suffixes by the Suffix option (1 to 3); any other value adds none.
constexpr std::array<const char*, 3> kClauseSuffixes = {"rni", "rru", "manta"};

// Items of a main-clause form p are 6p + class; of a dependent-clause form 6p + 36 + class.
constexpr int kDependentBlock = 36;

std::string_view Hyphen() { return kernel::KernelOptions[kernel::OptLJiw_hyphen] != 0 ? "-" : ""; }

std::string_view ClauseSuffix() {
  const int n = kernel::KernelOptions[kernel::OptLJiw_suffix];
  return n >= 1 && n <= static_cast<int>(kClauseSuffixes.size()) ? kClauseSuffixes[n - 1] : "";
}

// The first class suffix that ends the text; nullptr when none does.
const EndingType* ClassSuffix(std::string_view text) {
  for (const EndingType& e : kClassSuffixes)
    if (text.ends_with(e.ending)) return &e;
  return nullptr;
}

}  // namespace

std::string TypeRule(int type) { return kLang.TypeRule(type); }

std::string Ending(int k) { return kLang.Ending(k); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  if (!record.Stem.empty() && record.Stem.str().back() == '-') record.Stem = kernel::DropLast(record.Stem.str(), 1);
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem.str(), record.RuleText));
  if (record.VerbType == 0)
    if (const EndingType* e = ClassSuffix(record.Stem.str())) record.VerbType = e->type;
  if (kernel::KernelOptions[kernel::OptLJiw_hyphen] != 0)
    if (const EndingType* e = ClassSuffix(record.Stem.str()))
      record.Stem = kernel::ReplaceLast(record.Stem.str(), e->ending, std::string("-") + e->ending);
  record.VerbClass = 0;
  if (record.VerbType != 0)
    record.VerbClass = static_cast<std::uint8_t>(kernel::GetRuleNumber("1p", TypeRule(record.VerbType)));
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), x);
  record.Reflexive = 0;
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  const std::string f =
      kernel::KeyedInfinitive(record.Stem.view(), TypeRule(record.VerbType), record.RuleText.view());
  return f + std::string(Hyphen()) + "/";
}

std::string InflectionForms(kernel::TVerbRecord record) {
  std::string root = record.Stem.str();
  if (const kernel::RulePair a = kernel::ReadRulePair("1a", TypeRule(record.VerbType)); a.present)
    root = kernel::ApplyPair(root, a);
  const bool dependent = record.Mood != 0;
  const int count = dependent ? 8 : 6;
  const int block = dependent ? kDependentBlock : 0;
  const std::string_view hyphen = Hyphen();
  const std::string_view suffix = ClauseSuffix();
  kernel::PersonSlots slots;
  for (int p = 1; p <= count; ++p) {
    slots[p] = kernel::Concat({root, hyphen, Ending(6 * p + block + record.VerbClass)});
    if (!suffix.empty()) slots[p] = kernel::Concat({slots[p].view(), hyphen, suffix});
  }
  return kernel::JoinPersons(slots, count);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .InflectionForms = InflectionForms,
};

}  // namespace Taiv_jiw
