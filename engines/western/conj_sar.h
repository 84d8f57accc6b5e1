// Sardinian companion of the engine: accessors for language 12, the dictionary lookup and the
// infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_sar {

inline constexpr std::uint8_t kLanguage = 12;

struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// Row c (from 1) is also the infinitive ending of class c.
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 3}}};

// The rule string of a Sardinian conjugation type ("" for none).
std::string TypeRule(std::uint16_t type);
// Item k (from 1) of the Sardinian ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent: Sardinian has no ending guess); rules := its
// own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);
// 1 -are, 2 -ere, 3 -ire, 0 any other ending.
std::uint8_t InfinitiveClass(std::string_view verb);

}  // namespace Conj_sar
