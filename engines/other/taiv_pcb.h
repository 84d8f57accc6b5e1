// Language 37 conjugation engine: a creole whose tenses are particles around the invariant verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_pcb {

inline constexpr std::uint8_t kLanguage = 37;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
// last letter a, e, i, á, é or í), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// "ta " + Stem with Compound; Stem + " se" with Mood 1; else the "1a" form (Stem without one).
std::string PresentForms(kernel::TVerbRecord record);
// "já " + Stem, or the "3a" form alone; " se" after either with Mood 1.
std::string PerfectForms(kernel::TVerbRecord record);
// "jn-ka " + Stem.
std::string ImperfectForms(kernel::TVerbRecord record);
// "logo " (SubTense 1) or "lo-cá " (SubTense 0) + Stem; no rule is read.
std::string FutureForms(kernel::TVerbRecord record);
// Item 2, Stem + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);
// Stem + "-tu"; one item.
std::string ParticipleForm(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_pcb
