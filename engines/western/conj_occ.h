// Occitan companion of the engine: accessors for language 8, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "se " and "s'" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "engines/western/romance_kit.h"
#include "kernel/language_accessors.h"

namespace Conj_Occ {

inline constexpr std::uint8_t kLanguage = 8;

// The rule string of an Occitan conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Occitan ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; entries spelled
// "se " + verb or "s'" + verb count too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, RomanceKit::kSeParticle>::LookupVerb;

using InfinitiveEnding = RomanceKit::InfinitiveEnding;
// Classes 1 -ar, 2 -ir, 3 -ïr, 4 -er and -venir, 5 -re, 6 -prene. The last ending that matches
// decides, so "venir" (4) and "prene" (6) win over "ir" and "re". Class 7 (the -iss-
// conjugation) comes from type 24, never from the ending.
inline constexpr std::array<InfinitiveEnding, 7> InfinitiveEndings{
    {{"re", 5}, {"ïr", 3}, {"ir", 2}, {"er", 4}, {"ar", 1}, {"venir", 4}, {"prene", 6}}};

// Stem and ending joined with the spelling rules of the class at the seam (classes 1 and 5 before
// a front vowel: toc + e gives toqu+e; classes 2 to 4 before a back vowel: conec + ut gives
// +coneçut); an empty stem or ending, or one that begins with no vowel, joins plainly.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
// The class of the last row of InfinitiveEndings that ends the infinitive; 0 when none does.
inline constexpr auto& InfinitiveClass = CatalanOccitan::InfinitiveClassBy<InfinitiveEndings>;
// The last accented vowel of the stem ("" for none).
inline constexpr auto& LastAccentedVowel = RomanceKit::LastAccentedVowel;
// The stem with the last occurrence of the accented vowel made plain.
inline constexpr auto& UnaccentVowel = RomanceKit::UnaccentVowel;

}  // namespace Conj_Occ
