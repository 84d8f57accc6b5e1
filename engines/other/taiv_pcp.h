// Language 38 conjugation engine: a creole whose tenses are particles before the invariant verb;
// Compound selects the negative series.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_pcp {

inline constexpr std::uint8_t kLanguage = 38;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
// last letter a, e, i, á, é, ê or í), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The "1a" form (Stem without one); "num " + Stem with Compound.
std::string PresentForms(kernel::TVerbRecord record);
// "já " + Stem, "ungca " + Stem with Compound; the "3a" form replaces either.
std::string PastForms(kernel::TVerbRecord record);
// "logo " + Stem, "nádi " + Stem with Compound; SubTense is not read.
std::string FutureForms(kernel::TVerbRecord record);
// "tá " + Stem, "num ta " + Stem with Compound; one item.
std::string GerundForm(kernel::TVerbRecord record);
// Item 2, Stem + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_pcp
