// English conjugation engine (language 20): analysis and the routines of every English tense
// slot. Compound tenses are composed by the kernel from ParticipleForm and "have"; no routine
// reads Compound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_eng {

// Stem: the verb as entered. A verb whose last character is not "a" to "z" is not recognised;
// an unknown verb that NeedsDoubling accepts gets type 10. VerbClass 1 when recognised, else 0;
// Reflexive 0; AuxChoice and VerbFlag are not set.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine, the engine's entry in the registry; its other slots (each takes the analysed record and
// gives a "/"-terminated list):
//   InfinitiveForm         "to " + stem, one item.
//   PresentForms           Present (Mood 0) or subjunctive (Mood 1, the bare stem in every person),
//                          six items.
//   PastForms              Past (Mood 0) or past subjunctive (Mood 1, the second person's form in
//                          every person), six items.
//   FutureForms            "will" (SubTense 1) or "would" (SubTense 0) + " " + stem, six items, not
//                          filtered by the norm.
//   PresentParticipleForm  The -ing form, one item.
//   ParticipleForm         The past participle, one item.
//   ImperativeForms        Six items: stem in persons 2 and 5, "Let´s " + stem in person 4, the
//                          others empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_eng
