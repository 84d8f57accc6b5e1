// Asturian companion routines.
#include "engines/western/conj_ast.h"

#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ast {

namespace {

const kernel::LanguageAccess kAsturian{kLanguage};

}  // namespace

std::string TypeRule(std::uint16_t type) { return kAsturian.TypeRule(type); }

std::string Ending(int k) { return kAsturian.Ending(k); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules) {
  return Verb_zendal4::LookupVerb(language, verb, "", rules);
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

}  // namespace Conj_ast
