// Irish companion routines.
#include "engines/germanic_celtic/conj_ire.h"

#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ire {

namespace {

constexpr kernel::LanguageAccess kIrish{kLanguage};

}  // namespace

std::string TypeRule(int type) { return kIrish.TypeRule(type); }

std::string Ending(int k) { return kIrish.Ending(k); }

std::string Pronoun(std::uint8_t flag, std::uint8_t person) { return kIrish.Pronoun(flag, person); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return Verb_zendal4::LookupVerb(language, verb, "s", ruleText);
}

}  // namespace Conj_ire
