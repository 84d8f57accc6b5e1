// Galician conjugation engine (language 6): analysis and the routines of every Galician tense slot.
//
// The analysis drops "-se" (Reflexive 1), respells a few types, puts the infinitive class in
// VerbClass (1 -ar; 2 -er, -or, -ór; 3 -ir and -ír; 0 any other ending) and VerbFlag 1 where the
// i of the ending is stressed (-ír, or a type rule with "0r"), and cuts two letters off Stem; a
// verb the dictionary does not know gets the default type of its class. AuxChoice is not used:
// Galician has no compound tenses. Finite routines answer six "/"-closed items, nominal ones one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Gal {

// The infinitive, "-se" after it for a reflexive verb, with the "0b" alternatives.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The personal (inflected) infinitive, the reflexive pronoun after each person.
std::string PersonalInfinitiveForms(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative.
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite (Mood 0, SubTense 1), or a tense built on its third plural: pluperfect (Mood 0,
// SubTense 0), imperfect subjunctive (Mood 1, SubTense 0), future subjunctive (Mood 1, SubTense 1);
// a reflexive verb gets its pronoun after every person.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0); a reflexive pronoun stands before the ending.
std::string FutureForms(kernel::TVerbRecord record);
// The gerund, one item.
std::string GerundForm(kernel::TVerbRecord record);
// The past participle, one item; "_" in front of each alternative for a reflexive verb.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: the first person is empty, the second singular is the third singular present.
std::string ImperativeForms(kernel::TVerbRecord record);

// kEngine's other slots (AnalyseVerb fills the record from the verb; each other slot takes the
// analysed record and gives a "/"-terminated list):
//   AnalyseVerb  The analysis above.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Gal
