// Mongolian conjugation engine (language 120): one suffix per tense on the verb stem, the same
// form in every person, vowel harmony resolved from the verb's front flag.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_mon {

inline constexpr std::uint8_t kLanguage = 120;

// The rule string of a Mongolian type ("" for none).
std::string TypeRule(int type);
// The verb's type from the dictionary (0 when absent); ruleText := its own rules.
using Verb_zendal4::LookupVerb;
// Type from the dictionary, else 1 for "h'u" and 2 for "hü" (0 for any other verb: analysis
// stops). Stem := the verb after its own "0x", less the dictionary ending (the type's "0a"
// undone). VerbFlag := 0 (back) when the type's "0s" reads 0, else 1 (front). VerbClass,
// Reflexive and AuxChoice are left as they were.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Sub-tense 0 to 10 (tenses 100 to 110): one item for 0, three participles for 8, eight gerunds
// for 10, six equal items otherwise; "" for any other sub-tense.
std::string TenseForms(kernel::TVerbRecord record, int subTense);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm  The dictionary form (the stem with "0a" applied), one item.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_mon
