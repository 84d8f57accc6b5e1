// French conjugation engine (language 3): analysis and the routines of every French tense slot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Fra {

// Strips "se " or "s'", looks the verb up, and sets type, group, auxiliary choice and rules;
// Stem keeps the whole infinitive.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The infinitive, with the verb's own "0a" change and "0b" alternative.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), six items.
std::string PresentForms(kernel::TVerbRecord record);
// Imperative: items 2, 4 and 5 filled, 1, 3 and 6 empty.
std::string ImperativeForms(kernel::TVerbRecord record);
// Imperfect indicative, six items.
std::string ImperfectForms(kernel::TVerbRecord record);
// Passé simple (SubTense 1, Mood 0) or imperfect subjunctive (Mood 1, SubTense 0); six empty
// items for Mood 1 with SubTense 1.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0), six items.
std::string FutureForms(kernel::TVerbRecord record);
// Past participle, one item; "_" in front for a reflexive verb.
std::string ParticipleForm(kernel::TVerbRecord record);
// Present participle, one item, derived from the third plural imperfect.
std::string PresentParticipleForm(kernel::TVerbRecord record);

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Fra
