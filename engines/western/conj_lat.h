// Latin companion of the engine: accessors for language 9, the ending list by class, block and
// person, the stress mark, the dictionary lookup and the conjugation class of a lemma.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// The particle the Latin lookup passes to the kernel; the kernel tries no spelling with it for
// language 9, so only the verb as written is found.
inline constexpr char kLatinParticle[] = "se ";

namespace Conj_Lat {

inline constexpr std::uint8_t kLanguage = 9;

// The rule string of a Latin conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Latin ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database, for the verb as
// written.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kLatinParticle>::LookupVerb;

// The stress mark: it stands in front of the stressed vowel.
inline constexpr char kStress = '"';

// The ten blocks of six persons that each class has in the ending list.
enum Block : int {
  kPresentBlock = 0,
  kPresentSubjunctiveBlock = 1,
  kImperfectBlock = 2,
  kImperfectSubjunctiveBlock = 3,
  kPerfectBlock = 4,
  kPerfectSubjunctiveBlock = 5,
  kPluperfectBlock = 6,
  kPluperfectSubjunctiveBlock = 7,
  kFutureBlock = 8,
  kFuturePerfectBlock = 9,
};

// A lemma ending with the class it gives (1 a-, 2 e-, 3 consonant, 4 i-conjugation).
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// The last ending that matches decides, so the longer endings follow the shorter ones.
inline constexpr std::array<InfinitiveEnding, 6> InfinitiveEndings{
    {{"o", 1}, {"eo", 2}, {"io", 4}, {"or", 1}, {"ior", 4}, {"eor", 2}}};

// The ending of a class 1 to 4, block and person 1 to 6 (item 60·class - 60 + 6·block + person);
// "" for any other class, so a verb without class keeps its bare stem.
std::string ClassEnding(int verbClass, Block block, int person);
// The text with the stress mark in front of its last vowel; unchanged without a vowel.
std::string MarkStress(std::string_view text);
// Stem followed by ending; Latin changes nothing at the seam.
std::string JoinStemEnding(std::string_view stem, std::string_view ending);
// Class of the lemma's ending, 0 when none fits.
std::uint8_t InfinitiveClass(std::string_view lemma);
// The class n of the verb's own key "1H" (a second set of forms of class n); 0 when the key is
// absent or its number lies outside 1 to 4.
int AlternativeClass(std::string_view ruleText);

}  // namespace Conj_Lat
