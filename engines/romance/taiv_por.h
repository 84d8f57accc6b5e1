// Portuguese conjugation engine (language 2): analysis and the form lists of every tense slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Por {

// Strips "-se", looks the verb up (else the guess, else the class default), respells the stem
// for the chosen norm and cuts the infinitive ending.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Each routine takes the analysed record by value and returns a "/"-terminated list.
// The infinitive with its norm variants, one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The inflected infinitive.
std::string PersonalInfinitiveForms(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative.
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite (Mood 0, SubTense 1), simple pluperfect (Mood 0, SubTense 0), imperfect subjunctive
// (Mood 1, SubTense 0) and future subjunctive (Mood 1, SubTense 1).
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0); a reflexive verb takes its pronoun inside.
std::string FutureForms(kernel::TVerbRecord record);
std::string GerundForm(kernel::TVerbRecord record);
std::string ParticipleForm(kernel::TVerbRecord record);
// Six items, the first empty, taken from the present of both moods.
std::string ImperativeForms(kernel::TVerbRecord record);

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Por
