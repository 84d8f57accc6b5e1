// Old Occitan companion of the engine: accessors for language 55, the dictionary lookup with
// "se " and "s'", the infinitive class and the spelling rules where stem and ending meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_ooc {

inline constexpr std::uint8_t kLanguage = 55;

// An infinitive ending with the class it gives.
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
inline constexpr std::array<InfinitiveEnding, 4> InfinitiveEndings{{{"ar", 1}, {"ir", 2}, {"er", 3}, {"re", 4}}};

// The rule string of an Old Occitan conjugation type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Old Occitan ending list ("" outside it).
std::string Ending(int k);
// The verb's type (0 when neither the dictionary nor the guess types it); entries spelled
// "se " + verb or "s'" + verb count too; rules := its own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);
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
