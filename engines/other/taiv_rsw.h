// Conjugation engine of language 87: analysis, present, past, imperative, infinitive and past
// participle, each with its native-script variant (the marker alone, the letters unchanged).
//
// The analysis sets Stem (the verb less what the type's "0z" takes off), VerbType and RuleText;
// VerbClass is left as it was for a recognised verb (0 when not recognised) and read nowhere.
// Finite lists have six items; endings join the stem through Conj_Rsw::JoinStemEnding.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Rsw {

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Infinitive (the "0z" ending restored), one item; Compound puts the native-script marker in front.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items; Compound: native script.
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive (Mood 1), six items; Compound: native script.
std::string PastForms(kernel::TVerbRecord record);
// Past participle, one item, expanded; an empty item for a type without "4a" or "4b"; Compound:
// native script.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: the stem and each person's ending of the "6p" set, six items; Compound: native script.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_Rsw
