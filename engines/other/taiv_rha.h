// Romansh conjugation engine (language 56): analysis, the simple tenses, the compound tenses it
// builds itself from written-out forms of haver and esser, and the analytic future and
// conditional tenses built with vegnir.
//
// The analysis applies the verb's own "0x" pair, puts the class in VerbClass (1 -ar, 2 -er,
// 4 -ir, 0 any other ending; a type key "0j" with a number above 0 overrides it) and drops the
// last two letters from Stem. AuxChoice: 2 for a type rule "E", 1 for "A", else from the verb's
// own rules 2 "E", 1 "A", 3 "I", else 1; 1 builds with haver, every other value with esser.
// Reflexive stays 0. Finite routines answer six "/"-closed items, nominal ones one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_rha {

// The infinitive with the verb's own "0a"/"0b".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound the perfect (subjunctive).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative (Mood 0) or subjunctive (Mood 1); with Compound the pluperfect.
std::string ImperfectForms(kernel::TVerbRecord record);
// The future with vegnir, indicative or subjunctive by Mood; with Compound the future perfect.
std::string FutureForms(kernel::TVerbRecord record);
// The conditional tenses by sub-tense: 1 conditional, 2 its perfect, 3 conditional subjunctive,
// 4 its perfect, 5 to 8 the conditional future (perfect, subjunctive); "" for any other number.
std::string TenseForms(kernel::TVerbRecord record, int subTense);
// The gerund, one item; a type without "7a" gives the bare stem.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item: only "4a" makes it (the bare stem without one).
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: only the second singular and second plural hold forms.
std::string ImperativeForms(kernel::TVerbRecord record);
// The participle without its marks, made to agree: persons 1 to 3 + "s", persons 4 to 6 with
// the last "u" made "i" (cantau gives cantaus and cantai); a "/"-terminated list of six.
std::string ParticipleAgreement(std::string_view participle);
// True when the text is one letter of the kernel's vowel list.
bool IsVowel(std::string_view text);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  The analysis above.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_rha
