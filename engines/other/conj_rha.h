// Romansh companion of the engine: accessors for language 56, the dictionary lookup, the
// infinitive class and the spelling where stem and ending meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Conj_rha {

inline constexpr std::uint8_t kLanguage = 56;

// An infinitive ending with the class it gives.
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
inline constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"ar", 1}, {"er", 2}, {"ir", 4}}};

// The rule string of a Romansh conjugation type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Romansh ending list ("" outside it).
std::string Ending(int k);
// The verb's type (0 when neither the dictionary nor the guess types it); no second spelling is
// tried; rules := its own rule text.
using Verb_zendal4::LookupVerb;
// Class of the infinitive: 1 -ar, 2 -er, 4 -ir, 0 any other.
std::uint8_t InfinitiveClass(std::string_view infinitive);
// Stem and ending joined; in class 1 a final c or g keeps its sound before "e" or "i" with "+h"
// (pac + ein gives pac+hein).
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);

}  // namespace Conj_rha
