// Old Norse conjugation engine (language 17): the "st" middle-voice analysis and the routines of
// the infinitive, present, past, participles and imperative. No routine reads Compound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ono {

inline constexpr std::uint8_t kLanguage = 17;

// The Old Norse name of the shared list replacement (see Nordic::ReplaceFromList); mode 1 tests
// the ending of the text, mode 0 any occurrence.
std::string ReplaceFromList(std::string_view text, std::string_view fromList, std::string_view toList, int mode);

// Sets Stem (the verb less a final "st", then the own "0x" and the type's "0a"), VerbType (0 when
// neither the verb nor, for the middle voice, its plain form is listed), VerbClass 0, Reflexive
// (1 for a final "st") and RuleText. VerbFlag and AuxChoice are not set.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm         The infinitive: the type's "0a" undone, "st" for the middle voice, the
//                          own "0b" and "0a"; one item.
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1), six items; no
//                          middle-voice ending.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1), six items; no
//                          middle-voice ending.
//   PresentParticipleForm  The present participle in "ndi", one item; "_" in place of the middle
//                          voice's "st".
//   ParticipleForm         The past participle, one item.
//   ImperativeForms        Imperative: person 2 the stem, 4 and 5 from the present; 1, 3 and 6
//                          empty unless "6a"/"6b" fill them.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ono
