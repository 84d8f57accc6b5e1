// Welsh companion routines: accessors of language 29, its dictionary lookup and the vowel-mark pass.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_wel {

inline constexpr std::uint8_t kLanguage = 29;
// The particle the dictionary lookup tries after the verb: an entry spelled verb + "s" counts too.
inline constexpr char kLookupParticle[] = "s";

// The rule string of a Welsh conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Welsh ending list ("" outside it); set n, person p is item (n - 1) * 7 + p.
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type and own rule text from the database (an entry spelled verb + "s" counts as
// well); the kernel's guess answers for a verb that is not there.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kLookupParticle>::LookupVerb;
// Resolves the marks of the endings: "e%" becomes "ë+" and "o~" becomes "ô+"; every other
// "%" and "~" is dropped.
std::string VowelMarks(std::string_view text);

}  // namespace Conj_wel
