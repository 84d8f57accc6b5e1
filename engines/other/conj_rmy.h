// Language 65 accessors: type rules, the ending list and the dictionary lookup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_rmy {

inline constexpr std::uint8_t kLanguage = 65;

// The type's rule string ("" for none).
std::string TypeRule(std::uint16_t type);
// Item k of the ending list ("" outside it).
std::string Ending(int k);
// The kernel's lookup with an empty particle (the kernel guesses "-al" 1, "-el" 2).
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);

}  // namespace Conj_rmy
