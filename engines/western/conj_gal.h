// Galician companion of the engine: accessors for language 6, the spelling rules where stem and
// ending meet, the reflexive pronoun and its attachment, the dictionary lookup with "-se" and the
// infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Conj_Gal {

inline constexpr std::uint8_t kLanguage = 6;

// The rule string of a Galician conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Galician ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (0 when not found) and its own rule text from the database; an entry spelled
// verb + "-se" counts too.
inline constexpr auto& LookupVerb = kernel::LanguageAccessors<kLanguage, RomanceKit::kHyphenSeParticle>::LookupVerb;

using InfinitiveEnding = RomanceKit::InfinitiveEnding;
// Row c (from 1) is also the infinitive ending of class c. Class 6 ("ír", stressed i) lives only
// inside the analysis, which makes it class 3 with VerbFlag 1.
inline constexpr std::array<InfinitiveEnding, 6> InfinitiveEndings{
    {{"ar", 1}, {"er", 2}, {"ir", 3}, {"ór", 2}, {"or", 2}, {"ír", 6}}};

// Subject pronoun (flag 0) or reflexive pronoun (flag != 0) of person p.
std::string Pronoun(std::uint8_t flag, std::uint8_t p);
// The infinitive ending of class c; "" for a class outside 1 to 6.
std::string ClassEnding(int verbClass);
// Class of the infinitive by its last two letters, the last matching row winning; 0 for none.
std::uint8_t InfinitiveClass(std::string_view infinitive);
// Stem and ending with the spelling rules at the seam: class 1 before a front vowel (fic + e gives
// +fique), classes 2, 3 and 6 before anything else (venc + o gives +venzo; a verb whose own "P"
// pair gives "ü" keeps its gu and qu), class 6 stresses an ending i (+í).
std::string JoinStemEnding(std::string_view stem, std::string_view ending, int verbClass, std::string_view ruleText);
// The reflexive pronoun of person p when flag is not 0, else "".
std::string ReflexivePronoun(std::uint8_t flag, std::uint8_t p);
// Every alternative of the form with the reflexive pronoun after it; in the first plural the
// alternative first loses its last letter (lavamos gives lavamonos). Flag 0 leaves the form.
std::string AttachEnclitic(std::string_view form, std::uint8_t flag, std::uint8_t p);

}  // namespace Conj_Gal
