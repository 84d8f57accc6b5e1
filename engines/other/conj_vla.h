// Companion of the language-44 engine: accessors for language 44, the join of stem and ending,
// the dictionary lookup and the class of an infinitive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_vla {

inline constexpr std::uint8_t kLanguage = 44;

// The rule string of a language-44 conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the language-44 ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage>::LookupVerb;

// An infinitive ending with the class it gives (1 -are, 2 -ere, 4 -ire).
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 4}}};

// Stem followed by ending; nothing changes at the seam.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
// 1 for "are", 2 for "ere", 4 for "ire", 0 for any other infinitive.
std::uint8_t InfinitiveClass(std::string_view infinitive);

}  // namespace Conj_vla
