// Conjugation engine of language 110. The letters "u(", "h)" and "S" are the transliteration's
// own; the output conversion of the language gives them their characters.
#include "engines/other/taiv_hit.h"

#include <array>
#include <string_view>

#include "engines/other/sub_tense_keys.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_hit {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kLanguage110{kLanguage};

constexpr int kStemTense = 0;
constexpr int kActiveImperative = 3;
constexpr int kMediopassiveImperative = 6;
constexpr int kFirstNominal = 7;
constexpr int kLastTense = 11;
// Sub-tenses 7 to 11: the ending of each nominal form.
constexpr std::array<std::string_view, 5> kNominalEndings{"u(ar", "anna", "u(anzi", "u(an", "ant-"};

}  // namespace

std::string TypeRule(int type) { return kLanguage110.TypeRule(type); }

std::string Ending(int k) { return kLanguage110.Ending(k); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem, record.RuleText));
  if (record.VerbType == 0) return;
  if (const RulePair own = ReadRulePair("0x", record.RuleText); own.present)
    record.Stem = ReplaceLast(record.Stem, own.from, own.to);
  if (const RulePair stem = ReadRulePair("0a", TypeRule(record.VerbType)); stem.present)
    record.Stem = ReplaceLast(record.Stem, stem.from, stem.to);
}

std::string TenseForms(TVerbRecord record, int subTense) {
  if (subTense < kStemTense || subTense > kLastTense) return {};
  PersonSlots slots = SubTenseKeys::BuildPersons(kLanguage, record, subTense, TypeRule(record.VerbType));
  if (subTense == kStemTense) return record.Stem + "/";
  if (subTense >= kFirstNominal)
    return record.Stem + std::string(kNominalEndings[static_cast<std::size_t>(subTense - kFirstNominal)]) + "/";
  // The imperatives have no first person plural.
  if (subTense == kActiveImperative || subTense == kMediopassiveImperative) slots[4].clear();
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_hit
