// Middle High German companion routines: accessors of language 27 and the family's optional-letter expansion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_Mge {

inline constexpr std::uint8_t kLanguage = 27;
// Six persons: three singular, three plural.
inline constexpr int kPersons = 6;

// The rule string of a Middle High German conjugation type ("" for types without one).
std::string TypeRule(int type);
// Item k of the Middle High German ending list ("" outside it).
std::string Ending(int k);
// The verb's type as a byte and its own rule text (no reflexive particle); sets CurrentLanguage.
std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// The text without its first "(" and then without the first ")".
std::string StripParentheses(std::string_view text);
// One alternative with its first optional group expanded, the long form first.
std::string ExpandOptional(std::string_view text);
// A whole form list expanded alternative by alternative, the long forms first.
std::string ExpandOptionalForms(std::string_view list);

}  // namespace Conj_Mge
