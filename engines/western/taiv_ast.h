// Asturian conjugation engine (language 16): analysis and the routines of every Asturian tense slot.
//
// The analysis finds the verb in the dictionary (Asturian has no ending guess, so an unknown verb
// gives type 0 and an empty result), applies its own "0x" pair, puts the infinitive class in
// VerbClass (1 -ar, 2 -er, 3 -ir, 0 any other ending) and cuts two letters off Stem. VerbFlag and
// AuxChoice are not used: every compound tense takes "tener". Finite routines answer six
// "/"-closed items, nominal ones one; a class-0 verb gets no endings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ast {

// The infinitive with the verb's own "0a"/"0b".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative (Mood 0) or past subjunctive (Mood 1, its stems changed by "8a").
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0): the endings after the infinitive.
std::string FutureForms(kernel::TVerbRecord record);
// The synthetic pluperfect (its third singular ends in -ar/-er, as the ending list has it).
std::string PluperfectForms(kernel::TVerbRecord record);
// The gerund, one item.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: only the second persons hold forms.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  The analysis above.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ast
