// Romanian engine: analysis of a verb and the form list of every tense slot, compound forms included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Rom {

// Fills the record: stem without the infinitive ending, type (dictionary or class default),
// infinitive class, reflexive flag ("se ") and the verb's own rules. Type 0: not recognised.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// "a lucra/"; with Compound the perfect infinitive "a fi lucrat/".
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1); with Compound the perfect
// ("am lucrat", ...) or the perfect subjunctive ("fi lucrat" in every person).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect (Mood 0), the archaic series on the participle (Mood 1); with Compound the
// pluperfect (Mood 0) or nothing (Mood 1).
std::string ImperfectForms(kernel::TVerbRecord record);
// Simple perfect on the participle stem.
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0) with the auxiliary before the infinitive;
// with Compound the future perfect or past conditional ("voi fi lucrat").
std::string FutureForms(kernel::TVerbRecord record);
// Gerund, one item.
std::string GerundForm(kernel::TVerbRecord record);
// Past participle, one item, alternatives separated by ";".
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: second persons only, from the present indicative.
std::string ImperativeForms(kernel::TVerbRecord record);

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Rom
