// Old Swedish conjugation engine (language 18): analysis, present, past, imperative and the
// nominal forms.
//
// The analysis sets Stem (the verb less its final "a", or as "0x"/"0z" make it), VerbType,
// RuleText and VerbClass: 1 for every recognised verb, 0 not recognised. Reflexive is always 0;
// VerbFlag and AuxChoice are not used. Finite lists have six items, first to third singular, then
// plural.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_osw {

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Infinitive, one item: the stem and "a", or what "0z", "0a" and the verb's own "0a" make it.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items. A "1s" or "1t" list gives each
// person its from part followed by the person's item, in place of the ending set.
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string PastForms(kernel::TVerbRecord record);
// Present participle, one item (Compound is ignored).
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item, expanded.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative from the present indicative: items 2, 4 and 5 filled; 1, 3 and 6 empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_osw
