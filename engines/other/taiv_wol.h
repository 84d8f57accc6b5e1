// Wolof conjugation engine (language 69): person and tense markers written as words beside the verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_wol {

inline constexpr std::uint8_t kLanguage = 69;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using Verb_zendal4::LookupVerb;
// Person marker of a person (1 to 6) from pronoun row 0 (present, past) or 1 (past perfect, future).
std::string SubjectMarker(std::uint8_t row, std::uint8_t person);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb
//                    database; no default), RuleText and Reflexive 0.
//   InfinitiveForm   The dictionary form: Stem with the "0a" change (the type's, else the verb's
//                    own) and the verb's "0b" alternative; one item.
//   PresentForms     Row-0 marker + "y " + verb (person 5: marker + " " + verb).
//   PastForms        Past (Mood 0): marker + " doon " + verb; past perfect (Compound): verb + "oon
//                    " + row-1 marker; the bare verb in all six items with Mood 1.
//   FutureForms      "di" + row-1 marker + " " + verb; the bare verb with Mood 1 or Compound.
//   ImperativeForms  Items 2 (stem + "al", "l" or its last vowel + "l", by its ending) and 5 (stem
//                    + "leen") of six.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_wol
