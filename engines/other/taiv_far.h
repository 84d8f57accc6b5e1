// Faroese conjugation engine (language 75): the "st" middle voice in the analysis and the
// infinitive, the "CC" reduction of a doubled final consonant, and an imperative whose plural
// persons come from the present. No routine reads Compound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_far {

inline constexpr std::uint8_t kLanguage = 75;

// The form with a doubled final letter written once and marked ("spinn" gives "spin+"); any
// other form, one letter or empty included, unchanged.
std::string ReduceDoubled(std::string_view form);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb            Sets Stem (the verb less a final "st", then the type's "0x" and the own
//                          "0x"), VerbType (the listed type, else the kernel's guess, else 0),
//                          VerbClass 0, Reflexive (1 for a final "st") and RuleText. VerbFlag and
//                          AuxChoice are not set.
//   InfinitiveForm         The infinitive: the type's "0x" undone, "st" for the middle voice, the
//                          own "0b" and "0a"; one item.
//   PresentForms           Present indicative (Mood 0), six items; Mood 1 gives the changed stems
//                          without endings.
//   PastForms              Past indicative (Mood 0), six items; Mood 1 gives the changed stems
//                          without endings.
//   PresentParticipleForm  The present participle in "ndi", one item; "_" in place of the middle
//                          voice's "st".
//   ParticipleForm         The past participle, one item.
//   ImperativeForms        Imperative: person 2 the stem, 4 and 5 the present's with the last "a"
//                          turned into "um" and "ið"; the others empty unless "6a"/"6b" fill them.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_far
