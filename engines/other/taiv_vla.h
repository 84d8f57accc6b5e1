// Conjugation engine of language 44, a Latin-type language: each finite tense is a type rule key
// that gives six forms outright or names a paradigm of six endings; nominal forms by class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_vla {

// Stem := the infinitive less its last three letters; VerbClass := 1 (-are), 2 (-ere), 4 (-ire)
// or 0; VerbType from the dictionary, else the class; VerbFlag, Reflexive := 0; RuleText its
// own rules (read by no routine here). AuxChoice is not used.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items of at most 36 characters.
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string ImperfectForms(kernel::TVerbRecord record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm      Stem + "are", "ere" or "ire" by class (3 as 2, 5 as 4; the bare stem for
//                       any other), one item.
//   PerfectForms        Perfect, six items.
//   FuturePerfectForms  Future perfect, six items.
//   PluperfectForms     Pluperfect indicative (Mood 0) or subjunctive (Mood 1), six items.
//   GerundForm          Stem + "ando", "endo" or "indo" by class, one item.
//   ParticipleForm      Stem + "atus", "utus" or "itus" by class, one item.
//   ImperativeForms     Persons 2 and 5 from the present indicative (amas gives ama, amates gives
//                       amate(s)); the other four items empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_vla
