// Conjugation engine of language 83: analysis, present, past, imperative and the nominal forms,
// each with its native-script variant (the marker alone, the letters unchanged).
//
// The analysis sets Stem, VerbType, RuleText and VerbClass: 1 verb in -jan, 4 in -ân, 2 in -ôn,
// 3 any other, 0 not recognised; the class picks the infinitive, present participle and past
// participle endings. Finite lists have eight items: 1-3 singular, 4-5 dual, 6-8 plural.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Osc {

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Infinitive, one item; Compound puts the native-script marker in front.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or optative (Mood 1), eight items; Compound: native script.
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive (Mood 1), eight items; Compound: native script.
std::string PastForms(kernel::TVerbRecord record);
// Present participle, one item; Compound: native script.
std::string GerundForm(kernel::TVerbRecord record);
// Past participle, one item, expanded; Compound: native script.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: the stem and each person's ending of the "6p" set, eight items; Compound: native script.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_Osc
