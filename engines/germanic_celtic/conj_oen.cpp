// Old English companion routines.
#include "engines/germanic_celtic/conj_oen.h"

#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_Oen {

namespace {
constexpr kernel::LanguageAccess kLang{kLanguage};
constexpr FamilyRules::OptionalOrder kOrder = FamilyRules::OptionalOrder::ShortFirst;
}  // namespace

std::string TypeRule(int type) {
  if (type < 0 || type > 0xFFFF) return {};
  return kLang.TypeRule(static_cast<std::uint16_t>(type));
}

std::string Ending(int k) { return kLang.Ending(k); }

std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return static_cast<std::uint8_t>(Verb_zendal4::LookupVerb(language, verb, "", ruleText));
}

std::string StripParentheses(std::string_view text) { return FamilyRules::StripParentheses(text); }

std::string ExpandOptional(std::string_view text) { return FamilyRules::ExpandOptional(text, kOrder); }

std::string ExpandOptionalForms(std::string_view list) { return FamilyRules::ExpandOptionalForms(list, kOrder); }

}  // namespace Conj_Oen
