// Spanish companion of the engine: accessors for language 1, the seam rules between stem and
// ending, the dictionary lookup with "se", the infinitive classes, the vos forms and the pair tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// The particle the Spanish lookup tries with a verb (an entry spelled verb + "se").
inline constexpr char kSpanishParticle[] = "se";

namespace Conj_Esp {

inline constexpr std::uint8_t kLanguage = 1;

// The rule string of a Spanish conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Spanish ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; an entry spelled
// verb + "se" counts too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kSpanishParticle>::LookupVerb;

// One infinitive ending with its class (1 -ar, 2 -er, 3 -ir) and accent flag.
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
  std::uint8_t accent;
};
// Row 2c - 1 (index 2c - 2) is the plain ending of class c, row 2c (index 2c - 1) the accented one.
inline constexpr std::array<InfinitiveEnding, 6> InfinitiveEndings{
    {{"ar", 1, 0}, {"ár", 1, 1}, {"er", 2, 0}, {"ér", 2, 1}, {"ir", 3, 0}, {"ír", 3, 1}}};

// A from and a to text of a stem change.
struct StemPair {
  std::string_view from;
  std::string_view to;
};
// Diphthongs of the stressed present persons, selected by the number of key "1a" (1 to 9).
inline constexpr std::array<StemPair, 9> DiphthongPairs{{{"e", "ie"},
                                                         {"i", "ie"},
                                                         {"o", "ue"},
                                                         {"u", "ue"},
                                                         {"e", "ie"},
                                                         {"o", "ue"},
                                                         {"o", "üe"},
                                                         {"o", "hue"},
                                                         {"e", "ye"}}};
// First-person stems, selected by the number of key "1c" (1 to 8); pair 5 takes the stem's
// last character as its from part.
inline constexpr std::array<StemPair, 8> FirstPersonPairs{
    {{"c", "zc"}, {"n", "ng"}, {"l", "lg"}, {"s", "sg"}, {"u", "uy"}, {"", "ig"}, {"", "e"}, {"", "í"}}};
// Short second-singular imperatives, selected by the number of key "5b" (1 to 4).
inline constexpr std::array<StemPair, 4> ImperativePairs{{{"a", "e"}, {"ce", "z"}, {"ce", ""}, {"es", "sé"}}};

// Subject pronoun (flag 0) or reflexive pronoun (flag 1) of a person 1 to 6.
std::string Pronoun(std::uint8_t flag, std::uint8_t person);

// A vowel with grave, acute, circumflex, tilde or diaeresis as the bare vowel; others unchanged.
char StripAccent(char c);
// StripAccent on each of the first 60 characters (the result holds at most 60).
std::string StripAccents(std::string_view text);

// Stem and ending joined with the spelling rules of the seam; a changed stem gets "+" in front.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);

// Class of the infinitive ending the verb ends with, 0 when none.
std::uint8_t InfinitiveClass(std::string_view verb);
// Accent flag of that ending (1 for "ár", "ér", "ír"), 0 when none.
std::uint8_t InfinitiveAccent(std::string_view verb);
// The infinitive ending of a class, plain or accented; empty for a class outside 1 to 3.
std::string_view InfinitiveEndingOf(std::uint8_t verbClass, bool accented);

// The vos form made from a vosotros form (classes 1 and 2 lose the last "i" of each alternative).
std::string VoseoForm(std::string_view form, std::uint8_t verbClass);
// The vos imperative made from a vosotros imperative ("ad" > "á", "ed" > "é", "id" > "í").
std::string VosImperative(std::string_view form, std::uint8_t verbClass);

}  // namespace Conj_Esp
