// Language 32 conjugation engine: a creole whose verbs take a class vowel and tense suffixes; one
// form fills all six person items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_cab {

inline constexpr std::uint8_t kLanguage = 32;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Stem + the class vowel of VerbClass (the verb's own "0A" form instead when it has one).
std::string ClassStem(const kernel::TVerbRecord& record);
// Stem + the suffix vowel of VerbClass (the verb's own "0B" form instead when it has one).
std::string SuffixStem(const kernel::TVerbRecord& record);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb     Stem (the verb without a final " sig", cut to 30, less its last letter, with
//                   its own "0x" change), VerbType (the verb database, else 1, 3, 5 or 6 for a last
//                   letter a, i, u or m), VerbClass (the type's "0c" number, 255 without one; for a
//                   default type the same number as the type), RuleText and Reflexive 1 (the person
//                   labels).
//   InfinitiveForm  The "0a" form (the type's, else the verb's own), else ClassStem; the verb's
//                   "0b" as a second alternative; one item.
//   PresentForms    Active present (Mood 0: ClassStem, "1b", "1f") or passive present (Mood 1:
//                   SuffixStem + "du", "1c"); the type's "1a" serves both.
//   PastForms       Active past (Mood 0: SuffixStem + "ba", "3b", "3f", "3g") or passive past
//                   (Mood 1: SuffixStem + "da", "3c"); the type's "3a" replaces both.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_cab
