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

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb            The analysis above.
//   InfinitiveForm         Infinitive, one item: stem + "n" for a type with "0z", else stem + the
//                          "1o" vowel and "n" ("an" without "1o").
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1), six items.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1), six items.
//   PresentParticipleForm  Present participle, one item (Compound is ignored).
//   ParticipleForm         Past participle, one item, expanded: "ge" (or the verb's own "0d"
//                          prefix) + stem + "ed".
//   ImperativeForms        Imperative built from the stem: items 2 and 5 filled, the other four
//                          empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Oen
