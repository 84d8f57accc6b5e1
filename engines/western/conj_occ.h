// Occitan companion of the engine: accessors for language 8, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "se " and "s'" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "engines/western/romance_kit.h"

// The family's companion for language 8 (the lookup counts entries spelled "se " + verb or
// "s'" + verb too), with its infinitive endings and its seam rule.
struct Conj_Occ : CatalanOccitan::Companion<Conj_Occ, 8, RomanceKit::kSeParticle> {
  // Classes 1 -ar, 2 -ir, 3 -ïr, 4 -er and -venir, 5 -re, 6 -prene. The last ending that matches
  // decides, so "venir" (4) and "prene" (6) win over "ir" and "re". Class 7 (the -iss-
  // conjugation) comes from type 24, never from the ending.
  static constexpr std::array<InfinitiveEnding, 7> InfinitiveEndings{
      {{"re", 5}, {"ïr", 3}, {"ir", 2}, {"er", 4}, {"ar", 1}, {"venir", 4}, {"prene", 6}}};

  // Stem and ending joined with the spelling rules of the class at the seam (classes 1 and 5 before
  // a front vowel: toc + e gives toqu+e; classes 2 to 4 before a back vowel: conec + ut gives
  // +coneçut); an empty stem or ending, or one that begins with no vowel, joins plainly.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
