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

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb            The analysis above.
//   InfinitiveForm         Infinitive, one item: stem + "en" (or the "1o" vowel and "n"), or what
//                          "0z" and "0a" make it.
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1), six items.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1), six items; "2w" serves
//                          the indicative only.
//   PresentParticipleForm  Present participle, one item (Compound is ignored).
//   ParticipleForm         Past participle, one item, expanded: "ge" (or the "0d" prefix in its
//                          place) + stem + "et".
//   ImperativeForms        Imperative from the present indicative: items 2, 4 and 5 filled; 1, 3
//                          and 6 empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Mge
