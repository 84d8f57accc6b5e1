// Language 86 conjugation engine: a creole whose tenses are particles before the invariant verb;
// only verbs of the verb database are conjugated, and there is no future.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_jam {

inline constexpr std::uint8_t kLanguage = 86;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30), VerbType (the verb database; no default), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The "1a" form; "a " before it with Mood 1.
std::string PresentForms(kernel::TVerbRecord record);
// "en " (Mood 0) or "ena " (Mood 1) + the "3a" form.
std::string PastForms(kernel::TVerbRecord record);
// Item 2, the "6a" form + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_jam
