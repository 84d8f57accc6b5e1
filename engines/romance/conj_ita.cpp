// Italian companion routines.
#include "engines/romance/conj_ita.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ita {

namespace {

constexpr kernel::LanguageAccess kItalian{kLanguage};

}  // namespace

std::string TypeRule(int type) { return kItalian.TypeRule(type); }
std::string Ending(int k) { return kItalian.Ending(k); }
std::string Pronoun(std::uint8_t flag, std::uint8_t person) { return kItalian.Pronoun(flag, person); }

bool IsFrontVowel(char c) { return kernel::IsFrontVowel(c); }

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass) {
  const bool front = kernel::StartsWithFrontVowel(ending);
  std::string s(stem);
  if (verbClass == 1 && front) {
    // Keep the hard c and g before e and i, and drop the i that only softened them.
    if (s.ends_with("c"))
      s = "+" + kernel::ReplaceLast(s, "c", "ch");
    else if (s.ends_with("g"))
      s = "+" + kernel::ReplaceLast(s, "g", "gh");
    else if (s.ends_with("ci") || s.ends_with("gi") || s.ends_with("gli"))
      s = "+" + kernel::DropLast(s, 1);
  } else if ((verbClass == 2 || verbClass == 3) && !front) {
    // Keep the soft c before a, o and u.
    if (s.ends_with("c")) s = "+" + kernel::ReplaceLast(s, "c", "ci");
  }
  return s + std::string(ending);
}

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules) {
  return Verb_zendal4::LookupVerb(language, verb, "si", rules);
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

}  // namespace Conj_ita
