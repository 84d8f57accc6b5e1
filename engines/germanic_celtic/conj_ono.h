// Accessors of the Old Norse (language 17) type table, ending list and verb database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_ono {

inline constexpr std::uint8_t kLanguage = 17;

// The type's rule string ("" for none).
std::string TypeRule(std::uint16_t type);
// Item k of the ending list ("" outside it).
std::string Ending(int k);
// The kernel's lookup with the particle "s" (no second spelling in Old Norse); 0 when not found,
// as Old Norse has no guess by ending.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);

}  // namespace Conj_ono
