// French companion routines: accessors of language 3, the circumflex map, the seam rule, lookup and verb groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace Conj_Fra {

inline constexpr std::uint8_t kLanguage = 3;

// The rule string of a French conjugation type ("" for types without one), a view of the table.
// Inline: every routine reads it, through the language access as every engine does.
inline std::string_view TypeRule(int type) { return kernel::LanguageAccess{kLanguage}.TypeRuleView(type); }
// Item k of the French ending list, a view of the list ("" outside it).
std::string_view Ending(int k);
// "a", "e", "i", "o", "u" with a circumflex; every other character unchanged. Inline: the
// imperfect subjunctive asks it on its usual path.
inline char CircumflexVowel(char c) {
  switch (c) {
    case 'a': return "â"[0];
    case 'e': return "ê"[0];
    case 'i': return "î"[0];
    case 'o': return "ô"[0];
    case 'u': return "û"[0];
    default: return c;
  }
}
// Stem and ending joined, with the spelling change at the seam ("+commençons", "+mangeons", "+arguë").
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// As JoinStemEnding, as a person slot (its first 115 characters), without a heap string.
kernel::Slot115 JoinStemEndingSlot(std::string_view stem, std::string_view ending);
// Six persons, the stem joined with each ending through the seam rule and cut to a slot's 115
// characters, each followed by "/": JoinPersons of slots made by JoinStemEndingSlot, in one pass.
std::string JoinStemAndEndingsAtSeam(std::string_view stem, const kernel::SixTexts& endings);
// As AppendEnding, for a slot that ends in c, g or u, the only letters the seam rule changes.
void AppendEndingAtSeam(kernel::Slot115& slot, std::string_view ending);
// False when the stem takes every ending as it is: it does not end in c, g or u, the only
// letters the seam rule changes.
inline bool SeamMayChange(std::string_view stem) {
  const char last = stem.empty() ? '\0' : stem.back();
  return last == 'c' || last == 'g' || last == 'u';
}
// The slot joined with the ending in place: slot = JoinStemEndingSlot(slot, ending). Inline, as
// most stems end in another letter and take the ending as it is.
inline void AppendEnding(kernel::Slot115& slot, std::string_view ending) {
  if (SeamMayChange(slot.view()))
    AppendEndingAtSeam(slot, ending);
  else
    slot += ending;
}
// The verb's type and own rule text from the database, with the reflexive particle "se ".
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// The verb group 0 to 4 of a type, which selects the present endings.
std::uint8_t VerbGroup(int type);

}  // namespace Conj_Fra
