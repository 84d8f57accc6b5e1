// Italian conjugation engine (language 4): analysis and the form lists of every tense slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Ita {

// Strips "si", looks the verb up, rewrites the infinitive by "0a"/"0x", takes its class, falls back
// to the regular type of the class, cuts the three-letter ending and chooses the auxiliary.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Each routine takes the analysed record by value and returns a "/"-terminated list.
// The infinitive as the dictionary spells it, with "si" for a reflexive verb.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (any other Mood).
std::string PresentForms(kernel::TVerbRecord record);
std::string ImperfectForms(kernel::TVerbRecord record);
// Passato remoto (Mood 0) or imperfect subjunctive (any other Mood).
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0).
std::string FutureForms(kernel::TVerbRecord record);
std::string GerundForm(kernel::TVerbRecord record);
std::string PresentParticipleForm(kernel::TVerbRecord record);
// The past participle; also the participle of every compound tense.
std::string ParticipleForm(kernel::TVerbRecord record);
// Six items, the first always empty; a reflexive verb gets its pronoun on persons 2, 4 and 5.
std::string ImperativeForms(kernel::TVerbRecord record);

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Ita
