// Tamil conjugation engine.
#include "engines/other/taiv_tam.h"

#include <algorithm>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tam {

std::string NativeScriptMark(std::string_view text) { return kernel::Concat({"\\\\", text}); }

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};
// Items 19 to 24: the personal endings of every tense.
constexpr int kPersonalEndings = 18;

std::string Native(const kernel::TVerbRecord& record, std::string_view text) {
  return record.Compound == 1 ? NativeScriptMark(text) : std::string(text);
}

}  // namespace

std::string TypeRule(int type) { return kLang.TypeRule(type); }

std::string Ending(int k) { return kLang.Ending(k); }

std::string JoinDropU(std::string_view stem, std::string_view ending) {
  while (stem.ends_with('u')) stem.remove_suffix(1);
  return kernel::Concat({stem, ending});
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem.str(), record.RuleText));
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), x);
  record.Reflexive = 0;
  std::string root = record.Stem.str();
  std::replace(root.begin(), root.end(), '9', 'L');
  std::replace(root.begin(), root.end(), '6', 'R');
  record.Stem = root;
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  const std::string f = kernel::KeyedInfinitive(record.Stem.view(), TypeRule(record.VerbType), record.RuleText.view());
  return Native(record, f) + "/";
}

std::string NominalForm(kernel::TVerbRecord record) { return Native(record, record.Stem.view()) + "/"; }

std::string TenseForms(kernel::TVerbRecord record, int n) {
  std::string tenseStem = record.Stem.str();
  // A negative n (tenses 33 to 39) gives a key with a minus sign, which no type has.
  if (const kernel::RulePair pair = kernel::ReadRulePair(std::to_string(n) + "a", TypeRule(record.VerbType));
      pair.present) {
    tenseStem = kernel::ApplyPair(tenseStem, pair);
    if (!pair.from.empty()) tenseStem.insert(0, "+");
  }
  kernel::PersonSlots slots;
  for (int p = 1; p <= 6; ++p)
    slots[p] = Native(record, JoinDropU(kernel::Slot115(tenseStem).view(), Ending(p + kPersonalEndings)));
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
    .NominalForm = NominalForm,
    .NativeScriptMark = NativeScriptMark,
};

}  // namespace Taiv_tam
