// Companion routines of the language-44 engine.
#include "engines/other/conj_vla.h"

#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_vla {

namespace {

constexpr kernel::LanguageAccess kLanguage44{kLanguage};

}  // namespace

std::string TypeRule(int type) { return kLanguage44.TypeRule(type); }

std::string Ending(int k) { return kLanguage44.Ending(k); }

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t) {
  return kernel::Concat({stem, ending});
}

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

}  // namespace Conj_vla
