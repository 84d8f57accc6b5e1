// Occitan companion of the engine: accessors for language 8, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "se " and "s'" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_Occ {

inline constexpr std::uint8_t kLanguage = 8;

// An infinitive ending with the class it gives.
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// The last ending that matches decides, so "venir" (4) and "prene" (6) win over "ir" and "re".
// Class 7 (the -iss- conjugation) comes from type 24, never from the ending.
inline constexpr std::array<InfinitiveEnding, 7> InfinitiveEndings{
    {{"re", 5}, {"ïr", 3}, {"ir", 2}, {"er", 4}, {"ar", 1}, {"venir", 4}, {"prene", 6}}};

// The rule string of an Occitan conjugation type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Occitan ending list ("" outside it).
std::string Ending(int k);
// The verb's type (0 when neither the dictionary nor the guess types it); entries spelled
// "se " + verb or "s'" + verb count too; rules := its own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);
// Class of the infinitive: 1 -ar, 2 -ir, 3 -ïr, 4 -er and -venir, 5 -re, 6 -prene, 0 any other.
std::uint8_t InfinitiveClass(std::string_view infinitive);
// The last accented vowel of the stem ("" for none).
std::string LastAccentedVowel(std::string_view stem);
// The stem with the last occurrence of the accented vowel made plain.
std::string UnaccentVowel(std::string_view stem, std::string_view vowel);
// Stem and ending joined with the spelling rules of the class at the seam (classes 1 and 5 before
// a front vowel: toc + e gives toqu+e; classes 2 to 4 before a back vowel: conec + ut gives
// +coneçut); an empty stem or ending, or one that begins with no vowel, joins plainly.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);

}  // namespace Conj_Occ
