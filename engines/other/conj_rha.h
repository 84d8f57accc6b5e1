// Romansh companion of the engine: accessors for language 56, the dictionary lookup, the
// infinitive class and the spelling where stem and ending meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_rha {

inline constexpr std::uint8_t kLanguage = 56;

// The rule string of a Romansh conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Romansh ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; no second
// spelling is tried.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage>::LookupVerb;

using InfinitiveEnding = RomanceKit::InfinitiveEnding;
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 4}}};

// Class of the infinitive: 1 -ar, 2 -er, 4 -ir, 0 any other.
std::uint8_t InfinitiveClass(std::string_view infinitive);
// Stem and ending joined; in class 1 a final c or g keeps its sound before "e" or "i" with "+h"
// (pac + ein gives pac+hein).
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);

}  // namespace Conj_rha
