// German companion routines.
#include "engines/germanic_celtic/conj_ger.h"

#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ger {

namespace {
constexpr kernel::LanguageAccess kLang{kLanguage};
}  // namespace

std::string TypeRule(int type) {
  if (type <= 0 || type > 0xFFFF) return {};
  return kLang.TypeRule(static_cast<std::uint16_t>(type));
}

std::string Ending(int k) { return kLang.Ending(k); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return Verb_zendal4::LookupVerb(language, verb, "", ruleText);
}


}  // namespace Conj_ger
