// German companion routines: accessors of language 22, the dictionary lookup and the separable-prefix mover.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/kernel_state.h"

namespace Conj_ger {

inline constexpr std::uint8_t kLanguage = 22;

// The rule string of a German conjugation type ("" for types without one).
std::string TypeRule(int type);
// Item k of the German ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the database or the ending guess (0: not recognised) and its own rule
// text, with the rule of a detected prefix appended by the kernel.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// The separable-prefix mover is the West Germanic kit's.
using WestGermanic::DetachPrefix;

}  // namespace Conj_ger
