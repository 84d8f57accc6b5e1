// Swedish companion routines (language 21): type rules, dictionary lookup with the deponent
// "s", and the type guess by a verb's last letters for verbs the dictionary does not know.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_sve {

inline constexpr std::uint8_t kLanguage = 21;
// The particle the dictionary lookup tries after the verb: an entry spelled verb + "s" counts too.
inline constexpr char kLookupParticle[] = "s";

// The rule string of a Swedish conjugation type ("" for type 0 and types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// The verb's type and own rule text (cut to 240); an entry equal to verb + "s" (the dictionary
// form of a deponent) is accepted too. Without an entry: the kernel's guess and "".
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kLookupParticle>::LookupVerb;
// The type guessed from the last letters of an infinitive without its deponent "s": 0 (no
// guess), 1, 2, 3, 4, 8, 9, 10, 11, 12 or 13. Only the letters of the text are read.
int GuessVerbGroup(std::string_view verb);

}  // namespace Conj_sve
