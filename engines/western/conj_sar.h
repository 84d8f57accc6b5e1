// Sardinian companion of the engine: accessors for language 12, the dictionary lookup (0 when the
// verb is absent: Sardinian has no ending guess) and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engines/western/three_class.h"
#include "kernel/language_accessors.h"

struct Conj_sar : kernel::LanguageAccessors<12> {
  // Row c (from 1) is also the infinitive ending of class c.
  static constexpr std::array<ThreeClass::InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 3}}};
  // 1 -are, 2 -ere, 3 -ire, 0 any other ending.
  static std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }
};
