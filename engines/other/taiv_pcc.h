// Language 39 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_pcc {

inline constexpr std::uint8_t kLanguage = 39;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
// last letter a, 2 for e and 3 for i), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The verb with its "0a" change and "0b" alternative; one item.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The "1a" form (Stem without one).
std::string PresentForms(kernel::TVerbRecord record);
// "ti " + the "2a" form, else the "1a" form, else Stem; no "ti " when the type's "2p" is above 0.
std::string PerfectForms(kernel::TVerbRecord record);
// "já " + the "3a" form.
std::string ImperfectForms(kernel::TVerbRecord record);
// "la " + the "1a" form.
std::string FutureForms(kernel::TVerbRecord record);
// Item 2, the "1a" form + "!"; the others empty.
std::string ImperativeForms(kernel::TVerbRecord record);
// The "6a" form, else the "1a" form (or Stem) + "n"; one item.
std::string GerundForm(kernel::TVerbRecord record);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_pcc
