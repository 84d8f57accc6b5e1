// Catalan conjugation engine (language 7): analysis and the routines of every Catalan tense slot.
//
// The analysis puts the infinitive class in VerbClass (1 -ar, 2 -er, 3 -ir, 4 -re, 6 -ur, 0 any
// other ending), leaves VerbFlag and AuxChoice as the kernel set them (haver is the only
// auxiliary), and cuts the infinitive ending off Stem. Every routine reads its rule keys from
// the type rule only; under the type key "0p" each starts from the stem with its accented vowel
// made plain. Finite routines answer six "/"-closed items, nominal ones one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Cat {

// The infinitive with the verb's own "0a"/"0b"; "+" at its end under "0p".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound set the present of haver
// ("he/has/ha/hem/heu/han/", "hagi/hagis/hagi/hàgim/hàgiu/hagin/") whatever the verb.
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative.
std::string ImperfectForms(kernel::TVerbRecord record);
// Simple preterite, or past subjunctive for Mood 1 with SubTense 0.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0); a class-0 verb without "3a" builds on the bare stem.
std::string FutureForms(kernel::TVerbRecord record);
// The gerund, one item; a class-0 verb without "6a" gives the bare stem.
std::string PresentParticipleForm(kernel::TVerbRecord record);
// The past participle, one item; "_" in front for a reflexive verb.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: the first item always empty, the second the third singular of the indicative.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  Drops "-se" or "'s" (Reflexive 1), looks the verb up, applies its own "0x" pair,
//                sets the class and cuts the last two letters off Stem.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Cat
