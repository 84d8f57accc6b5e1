// Companion routines of the language-44 engine.
#include "engines/other/conj_vla.h"

#include "kernel/engine_kit.h"

namespace Conj_vla {

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t) {
  return kernel::Concat({stem, ending});
}

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

}  // namespace Conj_vla
