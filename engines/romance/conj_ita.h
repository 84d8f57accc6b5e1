// Italian companion of the engine: accessors for language 4, the spelling change where stem and
// ending meet, the dictionary lookup with "si" and the class of an infinitive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/suf.h"

namespace Conj_ita {

inline constexpr std::uint8_t kLanguage = 4;
// The kernel's lookups for language 4.
inline constexpr kernel::LanguageAccess kItalian{kLanguage};

// An infinitive ending with the class it gives (1 -are, 2 -ere and -rre, 3 -ire).
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// Tried in this order; the last ending that matches decides.
inline constexpr std::array<InfinitiveEnding, 4> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 3}, {"rre", 2}}};

// The rule string of an Italian conjugation type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Italian ending list ("" outside it).
std::string Ending(int k);
// The same two as views of the constant tables, for readers that only read them (the ending
// inline, as it is read for every person).
std::string_view TypeRuleView(int type);
inline std::string_view EndingView(int k) { return Suf::SuffixView(kLanguage, k); }
// Subject pronoun (flag 0) or reflexive pronoun (flag 1) of a person 1 to 6.
std::string Pronoun(std::uint8_t flag, std::uint8_t person);

// True for the front vowels "eéèêëiíìîï", before which c and g are soft.
bool IsFrontVowel(char c);
// Stem and ending joined; where the sound of a final c, g, ci, gi or gli would change, the stem is
// respelled and gets "+" in front (cerc + i gives +cerchi, cuoc + o gives +cuocio).
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
// As AppendEnding, for a slot that ends in c, g or i, the only letters a respelling starts from.
void AppendEndingAtSeam(kernel::Slot115& slot, std::string_view ending, std::uint8_t verbClass);
// slot := JoinStemEnding(slot, ending, verbClass), cut to the slot's 115 characters; a class
// other than 1 to 3 appends the ending as it is. Inline, as most stems end in another letter and
// take the ending as it is.
inline void AppendEnding(kernel::Slot115& slot, std::string_view ending, std::uint8_t verbClass) {
  const char last = slot.empty() ? '\0' : slot[slot.size() - 1];
  if (last == 'c' || last == 'g' || last == 'i')
    AppendEndingAtSeam(slot, ending, verbClass);
  else
    slot += ending;
}

// True when the stem takes each ending as it is, so that AppendEnding would only append them and
// a tense can be joined from the stem and its endings in one pass. Inline, as most stems end in a
// letter that is never respelled.
bool TakesEndingsAtSeam(std::string_view stem, const kernel::SixTexts& endings, std::uint8_t verbClass);
inline bool TakesEndingsAsTheyAre(std::string_view stem, const kernel::SixTexts& endings, std::uint8_t verbClass) {
  const char last = stem.empty() ? '\0' : stem.back();
  return (last != 'c' && last != 'g' && last != 'i') || TakesEndingsAtSeam(stem, endings, verbClass);
}
// The same for the endings block + 1 to block + 6 of the list, read only where the stem ends in a
// letter a respelling starts from.
inline bool TakesEndingsAsTheyAre(std::string_view stem, int block, std::uint8_t verbClass) {
  const char last = stem.empty() ? '\0' : stem.back();
  return (last != 'c' && last != 'g' && last != 'i') || TakesEndingsAtSeam(stem, kItalian.EndingsAfter(block), verbClass);
}

// joined := the stem as every one of the endings leaves it where they meet: "+", its kept
// characters and the added letter where they respell it alike, or the stem as it is. False, with
// joined unchanged, where they leave it differently.
bool CommonSeamStem(std::string_view stem, const kernel::SixTexts& endings, std::uint8_t verbClass,
                    kernel::Slot115& joined);

// The verb's type (0 when neither the dictionary nor the guess types it); rules := its own rule text.
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules);

// Class of the infinitive ending the verb ends with, 0 when none.
std::uint8_t InfinitiveClass(std::string_view verb);

}  // namespace Conj_ita
