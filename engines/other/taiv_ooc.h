// Old Occitan conjugation engine (language 55): analysis and the routines of every tense slot.
//
// The analysis keeps the entered verb, "se " included, looks it up (entries spelled "se " + verb
// or "s'" + verb count too), applies the verb's own "0z" and then "0x" pairs, puts the infinitive
// class in VerbClass (1 -ar, 2 -ir, 3 -er, 4 -re, 0 any other ending) and drops the last two
// letters from Stem. Reflexive stays 0; VerbFlag and AuxChoice are not set (the language has no
// compound tenses). Finite routines answer six "/"-closed items, nominal ones one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ooc {

// The infinitive as entered: the verb's own "0z" undone, then "0A", "0a" and the own "0b".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), with the verb's own literal forms.
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative; type 1 has a fixed list.
std::string PastForms(kernel::TVerbRecord record);
// Preterite (Mood 0); on the first plural preterite less its last letter, the past subjunctive
// (Mood 1, SubTense 0) or the second conditional (Mood 1, SubTense 1).
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0); a class-0 verb without "5a" gives its bare stem.
std::string FutureForms(kernel::TVerbRecord record);
// The gerund, one item; a class-0 verb without "6a" gives its bare stem.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item; a class-0 verb without "4a" gives its bare stem.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: only the second singular, first plural and second plural hold forms.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  The analysis above.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ooc
