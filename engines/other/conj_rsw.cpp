// Companion routines of language 87.
#include "engines/other/conj_rsw.h"

#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/verb_zendal4.h"

namespace Conj_Rsw {

namespace {
constexpr kernel::LanguageAccess kLang{kLanguage};
constexpr FamilyRules::OptionalOrder kOrder = FamilyRules::OptionalOrder::LongFirst;
}  // namespace

std::string TypeRule(int type) {
  if (type < 0 || type > 0xFFFF) return {};
  return kLang.TypeRule(static_cast<std::uint16_t>(type));
}

std::string Ending(int k) { return kLang.Ending(k); }

std::uint8_t LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return static_cast<std::uint8_t>(Verb_zendal4::LookupVerb(language, verb, "", ruleText));
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending) {
  std::string s(stem);
  std::string e(ending);
  if (e.empty()) return s;
  switch (e.front()) {
    case '(':
      if (s.ends_with('r') && e.starts_with("(R)")) e.erase(0, 3);
      break;
    case 'R':
      if (s.ends_with('r')) e.erase(0, 1);
      break;
    case 'T':
      if (s.ends_with('t'))
        e.erase(0, 1);
      else
        e[e.rfind('T')] = 't';
      break;
    case 't':
      // The dental of the stem merges with the ending's t, marked as a change at the seam.
      if (s.ends_with("st"))
        s.back() = '+';
      else if (s.ends_with('t'))
        s.replace(s.size() - 1, 1, "+s");
      else if (s.ends_with("þ"))
        s.back() = '+';
      else if (s.ends_with("ð"))
        s.replace(s.size() - 1, 1, "+t");
      break;
    default:
      break;
  }
  return s + e;
}

std::string StripParentheses(std::string_view text) { return FamilyRules::StripParentheses(text); }

std::string ExpandOptional(std::string_view text) { return FamilyRules::ExpandOptional(text, kOrder); }

std::string ExpandOptionalForms(std::string_view list) { return FamilyRules::ExpandOptionalForms(list, kOrder); }

}  // namespace Conj_Rsw
