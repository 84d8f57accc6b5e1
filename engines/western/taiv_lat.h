// Latin conjugation engine (language 9): analysis and the routines of every Latin tense slot.
//
// Every routine reads Compound as the voice (0 active, 1 passive) and none reads SubTense,
// VerbFlag, AuxChoice or an option. A deponent (Reflexive 1) asked for the active gets "_" in
// front of every form, as only its passive forms exist.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Lat {

// Looks the lemma up and fills the record: VerbType; VerbClass the conjugation class 1 to 4
// (0 when neither the lemma's ending nor the type gives one); Reflexive 1 for a deponent (a lemma
// in "r" with a class); Stem the lemma after the "0x" pairs, less the deponent "r" and the class
// ending (amo gives am, hortor hort, sum es); RuleText the verb's own rules. VerbFlag and
// AuxChoice stay as the kernel set them: Latin composes no tense from an auxiliary.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm   The present infinitive, active or passive; one item.
//   DictionaryForm   The dictionary form: the first person singular present indicative, passive for
//                    a deponent, with the verb's own "0a" change and "0b" alternative; one item.
//   PresentForms     Present indicative (Mood 0) or subjunctive (Mood 1), six items.
//   ImperfectForms   Imperfect indicative (Mood 0) or subjunctive (Mood 1), six items.
//   PreteriteForms   Perfect indicative (Mood 0) or subjunctive (Mood 1), six items; the passive is
//                    the perfect participle with a form of "sum".
//   PluperfectForms  Pluperfect indicative (Mood 0) or subjunctive (Mood 1), six items.
//   FutureForms      Future (Mood 0) or future perfect (Mood 1), six items.
//   ParticipleForm   Present participle (Compound 0, nominative;genitive) or perfect participle
//                    (Compound 1); one item.
//   GerundForm       The gerund; one item.
//   GerundiveForm    Gerundive (Compound 0) or supine (Compound 1); one item.
//   ImperativeForms  Present imperative (Compound 0: items 2 and 5 filled) or future imperative
//                    (Compound 1: items 2, 3, 5 and 6 filled); six items.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Lat
