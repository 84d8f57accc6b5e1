// Language 40 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_fcj {

inline constexpr std::uint8_t kLanguage = 40;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter e or i),
// RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The "1a" form; "apé " before it with Compound (continuous present).
std::string PresentForms(kernel::TVerbRecord record);
// "t'ape " + the "3a" form.
std::string ImperfectForms(kernel::TVerbRecord record);
// The "1a" form; "tè " before it with Compound (perfect).
std::string PastForms(kernel::TVerbRecord record);
// "3a" form after "sé " (SubTense 0), "ale " (SubTense 1, Compound) or "a " (SubTense 1).
std::string FutureForms(kernel::TVerbRecord record);
// Items 2 and 4 from the "6a" form; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_fcj
