// Catalan companion of the engine: accessors for language 7, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "'s" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "engines/western/romance_kit.h"
#include "kernel/language_accessors.h"

namespace Conj_Cat {

inline constexpr std::uint8_t kLanguage = 7;

// The rule string of a Catalan conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Catalan ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; an entry spelled
// verb + "'s" counts too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, RomanceKit::kApostropheSParticle>::LookupVerb;

using InfinitiveEnding = RomanceKit::InfinitiveEnding;
// 1 -ar, 2 -er, 3 -ir, 4 -re, 6 -ur (the class of the infinitive's last two letters); class 5
// (-ir without -eix-) comes from the type, never from here.
inline constexpr std::array<InfinitiveEnding, 5> InfinitiveEndings{
    {{"ar", 1}, {"er", 2}, {"ur", 6}, {"ir", 3}, {"re", 4}}};

// Stem and ending joined with the spelling rules of the class at the seam (toc + e gives toqu+e,
// pag + i gives pag+ui, averigu + i gives averigü+i, cre + is gives cre+ïs, fug + o gives +fujo);
// an empty ending or stem joins plainly.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
// The class of the last row of InfinitiveEndings that ends the infinitive; 0 when none does.
inline constexpr auto& InfinitiveClass = CatalanOccitan::InfinitiveClassBy<InfinitiveEndings>;
// The last accented vowel of the stem ("" for none).
inline constexpr auto& LastAccentedVowel = RomanceKit::LastAccentedVowel;
// The stem with the last occurrence of the accented vowel made plain.
inline constexpr auto& UnaccentVowel = RomanceKit::UnaccentVowel;

}  // namespace Conj_Cat
