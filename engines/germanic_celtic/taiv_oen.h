// Old English conjugation engine (language 23): analysis, present, past, imperative and the
// nominal forms. The vowel key "1o" (1 "o", 2 "ä", 3 "ö") gives a whole paradigm its vowel; "ä"
// and "ö" are letters of this language that the client's text shows as long vowels.
//
// The analysis sets Stem (the verb less "an", or less its last letter for a type with "0z", then
// changed by "0x"), VerbType, RuleText and VerbClass: 1 for every recognised verb, 0 not
// recognised. Reflexive is always 0; VerbFlag and AuxChoice are not used. Finite lists have six
// items; optional letters expand with the short form first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Oen {

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Infinitive, one item: stem + "n" for a type with "0z", else stem + the "1o" vowel and "n"
// ("an" without "1o").
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string PastForms(kernel::TVerbRecord record);
// Present participle, one item (Compound is ignored).
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item, expanded: "ge" (or the verb's own "0d" prefix) + stem + "ed".
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative built from the stem: items 2 and 5 filled, the other four empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_Oen
