// Old Occitan companion of the engine: accessors for language 55, the dictionary lookup with
// "se " and "s'", the infinitive class and the spelling rules where stem and ending meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_ooc {

inline constexpr std::uint8_t kLanguage = 55;

// The rule string of an Old Occitan conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Old Occitan ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; entries spelled
// "se " + verb or "s'" + verb count too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, RomanceKit::kSeParticle>::LookupVerb;

using InfinitiveEnding = RomanceKit::InfinitiveEnding;
inline constexpr std::array<InfinitiveEnding, 4> InfinitiveEndings{{{"ar", 1}, {"ir", 2}, {"er", 3}, {"re", 4}}};

// Class of the infinitive by its last two letters: 1 -ar, 2 -ir, 3 -er, 4 -re, 0 any other.
std::uint8_t InfinitiveClass(std::string_view infinitive);
// The stem with the last occurrence of the accented vowel made plain.
std::string UnaccentVowel(std::string_view text, std::string_view vowel);
// Stem and ending joined with the spelling at the seam: class 1 before a front vowel (toc + e
// gives toqu+e), classes 2 to 4 before a back vowel (+coneça); in every class "i" + "i"/"í"
// and "z" + "z" merge into one letter and "+" (cri + íst gives cr+íst, vez + z gives vez+);
// before an empty ending a final d, j or z becomes "t+", "i+" or "s+".
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);

}  // namespace Conj_ooc
