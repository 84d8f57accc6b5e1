// Romanian companion routines: the language's lookups, the seam between stem and ending, the infinitive
// class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// The particle the Romanian lookup tries with a verb (an entry spelled "se " + verb).
inline constexpr char kRomanianParticle[] = "se";

namespace Conj_Rom {

inline constexpr std::uint8_t kLanguage = 5;

// The rule string of a Romanian conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Romanian ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; an entry spelled
// "se " + verb counts too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kRomanianParticle>::LookupVerb;

// Subject pronoun (flag 0) or reflexive pronoun (flag != 0) of a person, from 1.
std::string Pronoun(std::uint8_t flag, std::uint8_t person);
// Stem + ending with the spelling rules of the seam: "c" + "h" before a front vowel
// (class 1), "t" + "i" becomes "+Ti". The rule text takes no part.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                           std::string_view ruleText);
// Class of an infinitive: 1 "a"/"å", 2 "ea", 3 "e", 4 "i", 5 "î"; the last ending that fits wins; 0 for none.
std::uint8_t InfinitiveClass(std::string_view verb);

}  // namespace Conj_Rom
