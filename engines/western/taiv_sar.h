// Sardinian conjugation engine (language 12): analysis and the routines of every Sardinian tense slot.
//
// The analysis finds the verb in the dictionary (Sardinian has no ending guess, so an unknown
// verb gives type 0 and an empty result), applies its own "0x" pair, chooses the auxiliary in
// AuxChoice (2 essere for a type or own "E", 1 aere for "A", 3 for an own "I", else 1), puts the
// infinitive class in VerbClass (1 -are, 2 -ere, 3 -ire, 0 any other ending) and cuts three
// letters off Stem; VerbFlag is not used. The future and conditional are composed here with
// "appo ... a" and "dio"; their compound forms (Compound set) with "aer". Finite routines answer
// six "/"-closed items, nominal ones one; a class-0 verb gets no endings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_sar {

// The infinitive with the verb's own "0a"/"0b".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative (Mood 0) or imperfect subjunctive (Mood 1); aere adds its own
// alternatives unless it serves as the auxiliary (Compound set).
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0) with the infinitive; with Compound the future
// perfect or conditional perfect with the participle.
std::string FutureForms(kernel::TVerbRecord record);
// The gerund, one item.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: the first person is empty, the second persons drop the "s" of the present.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  The analysis above.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_sar
