// Icelandic accessors.
#include "engines/germanic_celtic/conj_ice.h"

#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ice {

namespace {
constexpr kernel::LanguageAccess kLang{kLanguage};
}  // namespace

std::string TypeRule(std::uint16_t type) { return kLang.TypeRule(type); }

std::string Ending(int k) { return kLang.Ending(k); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return Verb_zendal4::LookupVerb(language, verb, "s", ruleText);
}

}  // namespace Conj_ice
