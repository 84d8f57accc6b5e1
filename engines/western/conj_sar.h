// Sardinian companion of the engine: accessors for language 12, the dictionary lookup (0 when the
// verb is absent: Sardinian has no ending guess) and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engines/western/three_class.h"
#include "kernel/engine_kit.h"
#include "kernel/language_accessors.h"

namespace Conj_sar {

inline constexpr std::uint8_t kLanguage = 12;

// The rule string of a Sardinian conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Sardinian ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type from the dictionary (0 when absent) and its own rule text.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage>::LookupVerb;

// Row c (from 1) is also the infinitive ending of class c.
inline constexpr std::array<ThreeClass::InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 3}}};
// 1 -are, 2 -ere, 3 -ire, 0 any other ending.
inline std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

}  // namespace Conj_sar
