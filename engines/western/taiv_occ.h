// Occitan conjugation engine (language 8): analysis and the routines of every Occitan tense slot.
//
// The analysis puts the infinitive class in VerbClass (1 -ar, 2 -ir, 3 -ïr, 4 -er and -venir,
// 5 -re, 6 -prene, 7 the -iss- verbs of type 24, 0 any other ending) and cuts that ending off
// Stem; AuxChoice is 2 (èsser) for a type or own rule "E", 1 (aver) for "A", 3 for an own "I"
// (built with aver), else 1; VerbFlag stays as the kernel set it. Keys come from the type rule
// and, where a routine says so, from the verb's own rules; the type key "8a" rewrites the verbs
// whose infinitive carries a clitic ("trobar-se"). Finite routines answer six "/"-closed items,
// nominal ones one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Occ {

// The infinitive with the verb's own "0a"/"0b"; under "0p" "+" closes the first infinitive.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative.
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite, or past subjunctive for Mood 1 with SubTense 0.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0), with the verb's own "5a" stems as alternatives.
std::string FutureForms(kernel::TVerbRecord record);
// The gerund, one item; a class-0 verb without "6a" gives the bare stem.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item; "_" in front for a reflexive verb.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: only the second singular, first plural and second plural hold forms.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  Drops a leading "se " or "s'" (Reflexive 1), looks the verb up, applies its own
//                "0x" pair, chooses the auxiliary and the class, and cuts the infinitive ending off
//                Stem.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Occ
