// Language 35 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_mrt {

inline constexpr std::uint8_t kLanguage = 35;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
// last letter e, i, è, é, ì or í), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// "ka " + Stem (present), Stem alone with Compound (perfect); the "1a" form replaces either.
std::string PresentForms(kernel::TVerbRecord record);
// "té ka " + Stem, "ka " + Stem with Compound; the "3a" form replaces either.
std::string PastForms(kernel::TVerbRecord record);
// "ay " (SubTense 1) or "ké " (SubTense 0) + Stem; no rule is read.
std::string FutureForms(kernel::TVerbRecord record);
// Item 2, Stem + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_mrt
