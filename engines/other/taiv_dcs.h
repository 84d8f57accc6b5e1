// Language 41 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_dcs {

inline constexpr std::uint8_t kLanguage = 41;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter a, e, i, n, o
// or u), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// "e " + the "1a" form.
std::string PresentForms(kernel::TVerbRecord record);
// The "3a" form; "ben " before it with Compound (past perfect).
std::string PastForms(kernel::TVerbRecord record);
// "3a" form after "ben sa " (SubTense 0), "o " (Mood 0), "sa " (Mood 1) or, with Compound,
// "e go " (Mood 0); six empty items with Compound and Mood 1.
std::string FutureForms(kernel::TVerbRecord record);
// Item 2, the "6a" form + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_dcs
