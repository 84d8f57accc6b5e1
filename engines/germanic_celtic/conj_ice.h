// Accessors of the Icelandic (language 28) type table, ending list and verb database.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_ice {

inline constexpr std::uint8_t kLanguage = 28;

// The type's rule string ("" for none).
std::string TypeRule(std::uint16_t type);
// Item k of the ending list ("" outside it).
std::string Ending(int k);
// The kernel's lookup with the particle "s" (an entry equal to verb + "s" is accepted too); the
// kernel's guess by ending when the verb is not listed, 0 when that finds nothing.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);

}  // namespace Conj_ice
