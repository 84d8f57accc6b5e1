// Irish companion routines: accessors of language 30 and its dictionary lookup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_ire {

inline constexpr std::uint8_t kLanguage = 30;
// The particle the dictionary lookup tries after the verb: an entry spelled verb + "s" counts too.
inline constexpr char kLookupParticle[] = "s";

// The rule string of an Irish conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Irish ending list ("" outside it); set n, person p is item (n - 1) * 7 + p.
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// Pronoun row item of a person; flag 1 gives the subject pronouns "mé" ... "siad" and "-".
std::string Pronoun(std::uint8_t flag, std::uint8_t person);
// The verb's type and own rule text from the database (an entry spelled verb + "s" counts as
// well); the kernel's guess answers for a verb that is not there, 0 when it has none.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kLookupParticle>::LookupVerb;

}  // namespace Conj_ire
