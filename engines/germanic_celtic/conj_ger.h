// German companion routines: accessors of language 22, the dictionary lookup and the
// separable-prefix mover.
#pragma once

#include <cstdint>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/language_accessors.h"

namespace Conj_ger {

inline constexpr std::uint8_t kLanguage = 22;

// The rule string of a German conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the German ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type from the database or the ending guess (0 when not recognised) and its own rule
// text, with the rule of a detected prefix appended by the kernel.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage>::LookupVerb;
// Every alternative of the form with its separable prefix moved behind it (" " + prefix): the
// West Germanic kit's mover.
inline constexpr auto& DetachPrefix = WestGermanic::DetachPrefix;

}  // namespace Conj_ger
