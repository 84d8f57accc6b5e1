// Gothic conjugation engine (language 15): analysis, present, past with reduplication, imperative,
// synthetic passive and the nominal forms, each with its native-script variant.
//
// The analysis sets Stem (the verb less its ending, or as "0x"/"0z" make it), VerbType, RuleText
// and VerbClass: 1 verb in -jan, 4 in -nan, 2 in -ôn, 3 any other, 0 not recognised. VerbFlag and
// AuxChoice are not used. Finite lists have eight items: 1-3 singular, 4-5 dual, 6-8 plural.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Got {

// The text in Gothic script behind the native-script marker, the whole cut to capacity characters
// (30 for a single form, a slot's 115 for a whole slot); "" for an empty text. "hv" becomes "x",
// "þ" "v", accented vowels plain; every other character stays.
std::string GothicScript(std::string_view text, std::size_t capacity = 30);
// The word with its first consonant ("hv" counting as one) and "*aí" in front; "*aí" alone before a
// vowel or another letter; "" for "".
std::string Reduplicate(std::string_view word);

// Infinitive, one item (Compound: native script).
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present participle, one item, not expanded (Compound: native script).
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item, expanded.
std::string ParticipleForm(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb      The analysis above.
//   PresentForms     Present indicative (Mood 0) or optative (Mood 1), eight items; Compound gives
//                    native script.
//   PastForms        Past indicative (Mood 0) or optative (Mood 1), eight items; reduplicates where
//                    the type says so.
//   ImperativeForms  Imperative from the present indicative: items 2, 3, 5-8 filled; 1 and 4 empty.
//   PassiveForms     Synthetic passive indicative (Mood 0) or optative (Mood 1); the dual items are
//                    empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Got
