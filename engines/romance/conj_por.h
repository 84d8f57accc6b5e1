// Portuguese companion of the engine: accessors for language 2, the seam rules between stem and
// ending, enclitic pronouns, the dictionary lookup with "-se", the infinitive classes, the flagged
// types and the forms of type 92.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// The particle the Portuguese lookup tries with a verb (an entry spelled verb + "-se").
inline constexpr char kPortugueseParticle[] = "-se";

namespace Conj_Por {

inline constexpr std::uint8_t kLanguage = 2;

// The rule string of a Portuguese conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Portuguese ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; an entry spelled
// verb + "-se" counts too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, kPortugueseParticle>::LookupVerb;

// One infinitive ending with its class (1 -ar, 2 -er/-ôr/-or, 3 -ir).
struct InfinitiveEnding {
  std::string_view ending;
  std::uint8_t verbClass;
};
// Entry c - 1 (c = 1, 2, 3) is also the ending of class c.
inline constexpr std::array<InfinitiveEnding, 5> InfinitiveEndings{
    {{"ar", 1}, {"er", 2}, {"ir", 3}, {"ôr", 2}, {"or", 2}}};

// Types whose stem ends in a vowel that takes an accent before "i" (sair, doer, construir).
inline constexpr std::array<std::uint8_t, 6> FlaggedTypes{17, 25, 44, 56, 66, 70};

// Regular model types of classes 1, 2 and 3 for verbs that nothing else types.
inline constexpr std::array<std::uint8_t, 3> DefaultTypes{14, 77, 49};

// Type 92: the tail "nsig" of "consigo" in each person's form becomes the person's
// prepositional pronoun (comigo, contigo, consigo, connosco, convosco, consigo).
inline constexpr std::string_view kConsigoTail = "nsig";
inline constexpr std::array<std::string_view, 6> ConsigoTails{"mig", "ntig", "nsig", "nnosc", "nvosc", "nsig"};

// Norm tags that end a Brazilian or a European alternative.
inline constexpr std::string_view kBrazilTag = " (B)";
inline constexpr std::string_view kEuropeTag = " (P)";

// The written norm chosen by optLPor_brazil: 0 European only, 1 European then Brazilian,
// 2 Brazilian then European, 3 Brazilian only; values above 3 count as 0.
std::uint8_t BrazilNorm();

// Subject pronoun (flag 0) or enclitic reflexive pronoun (flag 1, "-me" ... "-se") of a person 1 to 6.
std::string Pronoun(std::uint8_t flag, std::uint8_t person);
// The enclitic of the person when the flag is non-zero, else "".
std::string ReflexivePronoun(std::uint8_t reflexive, std::uint8_t person);

// The form with the person's enclitic after every alternative (before its norm tag); the first
// plural loses its last letter first (falamos > falamo-nos). Unchanged when the flag is 0.
std::string AttachEnclitic(std::string_view form, std::uint8_t reflexive, std::uint8_t person);

// Stem and ending joined with the spelling rules of the seam; a changed stem gets "+" in front.
// A stem in "o" before the ending "o" gives the norm variants chosen by optLPor_brazil.
std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                           std::string_view ruleText);

// Class of the last table ending the verb ends with, 0 when none.
std::uint8_t InfinitiveClass(std::string_view verb);
// The ending of a class 1 to 3 ("" otherwise).
std::string_view ClassEnding(std::uint8_t verbClass);
bool IsFlaggedType(std::uint8_t type);
// The regular type of a class 1 to 3, 0 otherwise.
std::uint8_t DefaultType(std::uint8_t verbClass);

// The six-item list with persons n..6 given their type-92 pronoun and "*"; item 1 is empty
// unless n is 1.
std::string ConsigoForms(std::string_view list, int firstPerson);

}  // namespace Conj_Por
