// Spanish conjugation engine (language 1): analysis and the form lists of every tense slot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_esp {

// Characters after "ra" or "se" in the past-subjunctive endings, persons 1 to 6.
inline constexpr std::array<int, 6> SubjunctiveTailLengths{0, 1, 0, 3, 2, 1};
// Characters at the end of an imperative passed over before looking for the vowel that takes
// the written accent when a pronoun is attached, persons 1 to 6.
inline constexpr std::array<int, 6> EncliticStressOffsets{0, 1, 1, 3, 2, 2};

// Strips "se", looks the verb up, guesses the regular type from the ending and cuts the stem.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// Each routine takes the analysed record by value and returns a "/"-terminated list.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (any other Mood).
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative.
std::string ImperfectForms(kernel::TVerbRecord record);
// Preterite (Mood 0); past subjunctive (Mood 1, SubTense 0); future subjunctive (Mood 1, SubTense 1).
std::string PreteriteForms(kernel::TVerbRecord record);
// Future (SubTense 1) or conditional (SubTense 0).
std::string FutureForms(kernel::TVerbRecord record);
std::string GerundForm(kernel::TVerbRecord record);
std::string ParticipleForm(kernel::TVerbRecord record);
// Six items, the first always empty; reflexive verbs get their enclitic pronouns.
std::string ImperativeForms(kernel::TVerbRecord record);

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_esp
