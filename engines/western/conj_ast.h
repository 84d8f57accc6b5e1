// Asturian companion of the engine: accessors for language 16, the dictionary lookup (0 when the
// verb is absent: Asturian has no ending guess) and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engines/western/three_class.h"
#include "kernel/engine_kit.h"
#include "kernel/language_accessors.h"

namespace Conj_ast {

inline constexpr std::uint8_t kLanguage = 16;

// The rule string of an Asturian conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Asturian ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type from the dictionary (0 when absent) and its own rule text.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage>::LookupVerb;

// Row c (from 1) is also the infinitive ending of class c.
inline constexpr std::array<ThreeClass::InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 3}}};
// 1 -ar, 2 -er, 3 -ir, 0 any other ending.
inline std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

}  // namespace Conj_ast
