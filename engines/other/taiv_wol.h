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
// Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database; no
// default), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The dictionary form: Stem with the "0a" change (the type's, else the verb's own) and the verb's
// "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Row-0 marker + "y " + verb (person 5: marker + " " + verb).
std::string PresentForms(kernel::TVerbRecord record);
// Past (Mood 0): marker + " doon " + verb; past perfect (Compound): verb + "oon " + row-1 marker;
// the bare verb in all six items with Mood 1.
std::string PastForms(kernel::TVerbRecord record);
// "di" + row-1 marker + " " + verb; the bare verb with Mood 1 or Compound.
std::string FutureForms(kernel::TVerbRecord record);
// Items 2 (stem + "al", "l" or its last vowel + "l", by its ending) and 5 (stem + "leen") of six.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_wol
