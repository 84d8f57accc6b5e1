// Romanian companion routines: the language's lookups, the seam between stem and ending, the infinitive
// class.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_Rom {

inline constexpr std::uint8_t kLanguage = 5;

// The rule string of a Romanian conjugation type ("" for an unknown type).
std::string TypeRule(int type);
// Item k of the Romanian ending list.
std::string Ending(int item);
// Subject pronoun (flag 0) or reflexive pronoun (flag != 0) of a person, from 1.
std::string Pronoun(std::uint8_t flag, std::uint8_t person);
// Stem + ending with the spelling rules of the seam: "c" + "h" before a front vowel
// (class 1), "t" + "i" becomes "+Ti". The rule text takes no part.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                           std::string_view ruleText);
// The verb's type from the dictionary (reflexive particle "se") and its own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// Class of an infinitive: 1 "a"/"å", 2 "ea", 3 "e", 4 "i", 5 "î"; the last ending that fits wins; 0 for none.
std::uint8_t InfinitiveClass(std::string_view verb);

}  // namespace Conj_Rom
