// Companion routines of language 87: its accessors, the seam of stem and ending, and the family's
// optional-letter expansion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_Rsw {

inline constexpr std::uint8_t kLanguage = 87;
inline constexpr int kPersons = 6;

// The rule string of a conjugation type of language 87 ("" for types without one).
std::string TypeRule(int type);
// Item k of the ending list of language 87 ("" outside it).
std::string Ending(int k);
// The verb's type as a byte and its own rule text (no reflexive particle); sets CurrentLanguage.
std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// Stem + ending with the endings' R and T markers resolved at the seam: "(R)" and "R" fall after an
// "r", "T" after a "t" (else it is written "t"), and an ending "t" changes a final "st", "t", "þ" or "ð".
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// The text without its first "(" and then without the first ")".
std::string StripParentheses(std::string_view text);
// One alternative with its first optional group expanded, the long form first.
std::string ExpandOptional(std::string_view text);
// A whole form list expanded alternative by alternative, the long forms first.
std::string ExpandOptionalForms(std::string_view list);

}  // namespace Conj_Rsw
