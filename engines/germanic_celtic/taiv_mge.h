// Middle High German conjugation engine (language 27): analysis, present, past, imperative and the
// nominal forms.
//
// The analysis sets Stem (the verb less "en", or as "0x"/"0z" make it), VerbType, RuleText (with
// the prefix item the kernel detects, and for type 150 "/0x{le>}" after a verb in -llen and
// "/3f{el>*al}") and VerbClass: 1 for every recognised verb, 0 not recognised. Reflexive is always
// 0; VerbFlag and AuxChoice are not used. Finite lists have six items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Mge {

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Infinitive, one item: stem + "en" (or the "1o" vowel and "n"), or what "0z" and "0a" make it.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive (Mood 1), six items; "2w" serves the indicative only.
std::string PastForms(kernel::TVerbRecord record);
// Present participle, one item (Compound is ignored).
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item, expanded: "ge" (or the "0d" prefix in its place) + stem + "et".
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative from the present indicative: items 2, 4 and 5 filled; 1, 3 and 6 empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_Mge
