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

// TypeRule, Ending and LookupVerb come from the kernel's language access; the lookup tries no
// second spelling.
struct Conj_rha : kernel::LanguageAccessors<56> {
  using InfinitiveEnding = RomanceKit::InfinitiveEnding;
  static constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 4}}};

  // Class of the infinitive: 1 -ar, 2 -er, 4 -ir, 0 any other.
  static std::uint8_t InfinitiveClass(std::string_view infinitive);
  // Stem and ending joined; in class 1 a final c or g keeps its sound before "e" or "i" with "+h"
  // (pac + ein gives pac+hein).
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
