// Companion of the language-44 engine: accessors for language 44, the join of stem and ending,
// the dictionary lookup and the class of an infinitive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Conj_vla {

inline constexpr std::uint8_t kLanguage = 44;

// An infinitive ending with the class it gives (1 -are, 2 -ere, 4 -ire).
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 4}}};

// The rule string of a type of language 44 ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the language's ending list ("" outside it).
std::string Ending(int k);
// Stem followed by ending; nothing changes at the seam.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
// The verb's type from the dictionary (0 when absent); ruleText := its own rules.
using Verb_zendal4::LookupVerb;
// 1 for "are", 2 for "ere", 4 for "ire", 0 for any other infinitive.
std::uint8_t InfinitiveClass(std::string_view infinitive);

}  // namespace Conj_vla
