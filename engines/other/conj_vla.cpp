// Companion routines of the language-44 engine.
#include "engines/other/conj_vla.h"

#include "kernel/engine_kit.h"

std::string Conj_vla::JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t) {
  return kernel::Concat({stem, ending});
}

std::uint8_t Conj_vla::InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}
