// Language 33 conjugation engine: a creole whose tenses are particles before the invariant verb;
// item 5 (second person plural) is empty in every finite tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_hai {

inline constexpr std::uint8_t kLanguage = 33;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter e, i, é or í),
// RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present ("1a" form); "ap " before it with Mood 1, "tè " before that with Compound.
std::string PresentForms(kernel::TVerbRecord record);
// "kon " + the "3a" form.
std::string ImperfectForms(kernel::TVerbRecord record);
// The "1a" form without a particle.
std::string PastForms(kernel::TVerbRecord record);
// "3a" form after "ta " (SubTense 0), "pral " (SubTense 1, Compound) or "a " (SubTense 1).
std::string FutureForms(kernel::TVerbRecord record);
// Items 1, 2 and 4 from the "6a" form; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_hai
