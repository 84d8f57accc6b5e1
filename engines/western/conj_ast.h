// Asturian companion of the engine: accessors for language 16, the dictionary lookup (0 when the
// verb is absent: Asturian has no ending guess) and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engines/western/three_class.h"
#include "kernel/language_accessors.h"

struct Conj_ast : kernel::LanguageAccessors<16> {
  // Row c (from 1) is also the infinitive ending of class c.
  static constexpr std::array<ThreeClass::InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 3}}};
  // 1 -ar, 2 -er, 3 -ir, 0 any other ending.
  static std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }
};
