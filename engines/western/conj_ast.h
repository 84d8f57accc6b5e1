// Asturian companion of the engine: accessors for language 16, the dictionary lookup and the
// infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Conj_ast {

inline constexpr std::uint8_t kLanguage = 16;

struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// Row c (from 1) is also the infinitive ending of class c.
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 3}}};

// The rule string of an Asturian conjugation type ("" for none).
std::string TypeRule(std::uint16_t type);
// Item k (from 1) of the Asturian ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent: Asturian has no ending guess); rules := its
// own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);
// 1 -ar, 2 -er, 3 -ir, 0 any other ending.
std::uint8_t InfinitiveClass(std::string_view verb);

}  // namespace Conj_ast
