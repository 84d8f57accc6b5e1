// Danish conjugation engine (language 26): analysis and the routines of every Danish tense slot,
// with the reflexive " sig" and the s-passive of the infinitive.
//
// The analysis (Scandinavian::AnalyseVerb) sets Stem, VerbType, VerbClass (1 when typed),
// VerbFlag (1 for the s-passive), Reflexive (1 for " sig"), AuxChoice (1 have, 2 være, 3 both)
// and RuleText. Only the infinitive reads VerbFlag and Reflexive; no routine reads Compound, so an
// auxiliary keeps the verb's " sig" or "s" (vil have sig vasket, vil haves kastet).
// Every tense routine gives "" for a record without a type (an auxiliary the analysis did not know).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Taiv_dan {

inline constexpr std::uint8_t kLanguage = 26;

// The rule string of a Danish type ("" for type 0 and past the table) and item k of the
// ending list ("" outside it): the kernel's accessors for the language.
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type and own rule text by the dictionary, else the kernel's guess and "".
using Scandinavian::LookupVerb;

// " sig" is tested on the verb as entered, before it is cut to 30 characters; a final "s" is the
// s-passive, looked up again without it when the verb as written has no type.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm   The infinitive, one item (reads VerbFlag, Reflexive): own "0a" changes it, the
//                    passive adds "s", own "0b" adds an alternative, and every alternative of a
//                    reflexive gets " sig".
//   PresentForms     Present, six items; the passive present is the plain one.
//   PastForms        Past, six items, with the alternatives of own "3f", type "3f" and own "3g".
//   FutureForms      "vil " (SubTense 1) or "ville " (SubTense 0) + the infinitive's first item,
//                    six items.
//   ParticipleForm   The past participle, one item: "et" when neither rule mentions "4a"; no
//                    passive participle.
//   ImperativeForms  Imperative, six items, only person 2: the stem changed by type "5b", or the
//                    stem with a doubled final letter written once and marked "+".
extern const kernel::TEngine kEngine;

}  // namespace Taiv_dan
