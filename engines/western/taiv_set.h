// Conjugation engine of language 11, a South-Estonian variety: every form is built from the
// type's rule string and the verb's own rules, with harmony placeholders and position digits.
//
// The analysis puts 1 in VerbClass for a recognised verb (0 otherwise) and the front flag (1 for
// an infinitive in "mä") in VerbFlag; AuxChoice is not used. No routine reads Mood or Compound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace Taiv_set {

// The key's pair from the rule string with "A", "U" and "O" made "ä", "ü", "ö" (front flag 1) or
// "a", "u", "o" at every occurrence on both sides; .present false when the key is absent.
kernel::RulePair HarmonicRule(std::string_view key, std::string_view rules, std::uint8_t frontFlag);
// The pair's digits "1" to "4" (the first of each on each side) read as the last to fourth-last
// letter of the text, then the last from replaced by to (an empty from appends). A digit past the
// start of the text leaves the text unchanged when it is on the from side and stands for nothing
// on the to side.
std::string ApplyPositionalRule(std::string_view text, std::string_view from, std::string_view to);

// kEngine, the engine's entry in the registry; its slots (AnalyseVerb fills the record from the
// verb; each other slot takes the analysed record and gives a "/"-terminated list):
//   AnalyseVerb     Looks the verb up (the kernel guesses the type of an unknown one), applies the
//                   own "0x" and cuts the "ma"/"mä" ending off Stem.
//   InfinitiveForm  The "ma" infinitive, with its own second form after ";"; one item, also left in
//                   ResultBuffer.
//   PresentForms    Present, six items.
//   PastForms       Past, six items.
//   NominalForms    The four nominal forms: infinitive, and the forms of the "0d", "0e" and "0f"
//                   keys.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_set
