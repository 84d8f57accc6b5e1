// Hausa conjugation engine (language 99): a person-aspect pronoun series before an invariant verb,
// tone written on the vowels; seven persons (the seventh impersonal), six in the imperative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_hau {

inline constexpr std::uint8_t kLanguage = 99;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using ParticleCreole::LookupVerb;
// Every plain vowel letter with the grave accent, then, when one changed, the last low tone
// dropped again; accented vowels and other letters stay.
std::string LowToneExceptLast(std::string_view text);
// The rightmost vowel with a grave accent without it; a text without one is unchanged.
std::string DropLastLowTone(std::string_view text);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb        Stem (the verb cut to 30; for a verb of the verb database its doubled vowels
//                      written as one capital vowel, then its own "0x" change), VerbType (the verb
//                      database; no default), RuleText and Reflexive 0.
//   InfinitiveForm     The root: Stem with the "0a" change (the type's, else the verb's own), the
//                      verb's "0b" as a second alternative; one item.
//   VerbalNounForm     The verbal noun: Stem with the type's "1b", "1c" (DropLastLowTone when its
//                      from part holds "L") and "1d" changes; one item.
//   CompletiveForms    Completive: plain, relative (Mood 1, each item after "... ") or negative
//                      (Compound, " ba" after the verb); seven empty items for the relative
//                      negative.
//   ContinuativeForms  Continuative on the verbal noun (Mood 0: plain, or negative with Compound)
//                      or relative on the verb (Mood 1); seven empty items for the relative
//                      negative.
//   HabitualForms      Habitual series + Stem; no rule is read.
//   FutureForms        Future (SubTense 1, Mood 0), indefinite future (SubTense 1, Mood 1), seven
//                      empty items for SubTense 1 with Compound; subjunctive (SubTense 0) whatever
//                      Mood and Compound.
//   ImperativeForms    Items 2 (low tone on every vowel but the last) and 5 ("ku " + that form) of
//                      six.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_hau
