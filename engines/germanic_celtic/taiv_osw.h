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

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb            The analysis above.
//   InfinitiveForm         Infinitive, one item: the stem and "a", or what "0z", "0a" and the
//                          verb's own "0a" make it.
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1), six items. A "1s"
//                          or "1t" list gives each person its from part followed by the person's
//                          item, in place of the ending set.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1), six items.
//   PresentParticipleForm  Present participle, one item (Compound is ignored).
//   ParticipleForm         Past participle, one item, expanded.
//   ImperativeForms        Imperative from the present indicative: items 2, 4 and 5 filled; 1, 3
//                          and 6 empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_osw
