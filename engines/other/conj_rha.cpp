// Romansh companion routines.
#include "engines/other/conj_rha.h"

#include "kernel/engine_kit.h"

namespace Conj_rha {

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  if (infinitive.size() < 2) return 0;
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass) {
  const bool keepHard = verbClass == 1 && (ending.starts_with('e') || ending.starts_with('i')) &&
                        (stem.ends_with('c') || stem.ends_with('g'));
  return kernel::Concat({stem, keepHard ? "+h" : "", ending});
}

}  // namespace Conj_rha
