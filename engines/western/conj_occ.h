// Occitan companion of the engine: accessors for language 8, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "se " and "s'" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// TypeRule, Ending and LookupVerb come from the kernel's language access; the lookup counts
// entries spelled "se " + verb or "s'" + verb too.
struct Conj_Occ : kernel::LanguageAccessors<8, RomanceKit::kSeParticle> {
  // An infinitive ending with the class it gives.
  struct InfinitiveEnding {
    std::string_view ending;
    std::uint8_t verbClass;
  };
  // The last ending that matches decides, so "venir" (4) and "prene" (6) win over "ir" and "re".
  // Class 7 (the -iss- conjugation) comes from type 24, never from the ending.
  static constexpr std::array<InfinitiveEnding, 7> InfinitiveEndings{
      {{"re", 5}, {"ïr", 3}, {"ir", 2}, {"er", 4}, {"ar", 1}, {"venir", 4}, {"prene", 6}}};

  // Class of the infinitive: 1 -ar, 2 -ir, 3 -ïr, 4 -er and -venir, 5 -re, 6 -prene, 0 any other.
  static std::uint8_t InfinitiveClass(std::string_view infinitive);
  // The last accented vowel of the stem ("" for none).
  static std::string LastAccentedVowel(std::string_view stem);
  // The stem with the last occurrence of the accented vowel made plain.
  static std::string UnaccentVowel(std::string_view stem, std::string_view vowel);
  // Stem and ending joined with the spelling rules of the class at the seam (classes 1 and 5 before
  // a front vowel: toc + e gives toqu+e; classes 2 to 4 before a back vowel: conec + ut gives
  // +coneçut); an empty stem or ending, or one that begins with no vowel, joins plainly.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
