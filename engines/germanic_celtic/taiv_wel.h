// Welsh conjugation engine (language 29): analysis and the routines of every Welsh tense slot.
// Finite lists have seven items: three singular persons, three plural persons, the impersonal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_wel {

// Looks the verb up and sets Stem (the verb less a final a, e, i, o or u, or as its "0x" and
// "0a" rules change it), VerbType (1 for a non-empty verb nobody typed), VerbClass (0) and
// RuleText; VerbFlag, Reflexive and AuxChoice stay as the kernel set them.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verbal noun: the stem with its "0a" change undone, one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive (Mood 1), seven items.
std::string PresentForms(kernel::TVerbRecord record);
// Imperfect indicative (Mood 0) or subjunctive (Mood 1), seven items.
std::string ImperfectForms(kernel::TVerbRecord record);
// Past, seven items.
std::string PreteriteForms(kernel::TVerbRecord record);
// Pluperfect, seven items.
std::string PluperfectForms(kernel::TVerbRecord record);
// Imperative, seven items, the first always empty; its second person singular is the third
// person singular present.
std::string ImperativeForms(kernel::TVerbRecord record);
// Verbal adjective, one item.
std::string ParticipleForm(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_wel
