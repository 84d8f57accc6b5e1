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

// TypeRule, Ending and LookupVerb come from the kernel's language access.
struct Conj_Rom : kernel::LanguageAccessors<5, kRomanianParticle> {
  // Subject pronoun (flag 0) or reflexive pronoun (flag != 0) of a person, from 1.
  static std::string Pronoun(std::uint8_t flag, std::uint8_t person);
  // Stem + ending with the spelling rules of the seam: "c" + "h" before a front vowel
  // (class 1), "t" + "i" becomes "+Ti". The rule text takes no part.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                                    std::string_view ruleText);
  // Class of an infinitive: 1 "a"/"å", 2 "ea", 3 "e", 4 "i", 5 "î"; the last ending that fits wins; 0 for none.
  static std::uint8_t InfinitiveClass(std::string_view verb);
};
