// Dutch conjugation engine (language 24): analysis and the routines of every Dutch tense slot.
// Compound tenses are composed by the kernel from ParticipleForm and hebben or zijn.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_ned {

inline constexpr std::uint8_t kLanguage = 24;

// The rule string of a Dutch conjugation type ("" for none).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Dutch ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type (database or ending guess; 0 not recognised) and its own rule text with the
// rule of a detected prefix appended; no reflexive particle.
using Verb_zendal4::LookupVerb;
// The last vowel of s doubled behind a "+" ("mak" gives "m+aak"); s unchanged without a vowel.
std::string DoubleLastVowel(std::string_view s);
// stem + ending, except that "t" after a final "t" becomes "+" ("zet" + "t" gives "zet+").
std::string AddEnding(std::string_view stem, std::string_view ending);
// Every ";"-alternative loses the prefix's length at its start and gets " " + prefix behind it:
// the West Germanic kit's DetachPrefix.
using WestGermanic::DetachPrefix;

// Stem: the verb less its infinitive ending (the type's "0d" from part, else two letters), the
// prefix attached, changed by the own "0x". VerbClass 1 when recognised; AuxChoice 2 (zijn),
// 1 (hebben) or 3 (both) from "E"/"A" of the type, then "E"/"A"/"2" of the own rules, else 1.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine, the engine's entry in the registry; its other slots (each takes the analysed record and
// gives a "/"-terminated list):
//   InfinitiveForm         The infinitive, one item, the prefix attached.
//   PresentForms           Present, six items; a separable prefix behind each form ("0c") or both
//                          readings ("0e").
//   PastForms              Past, six items, prefixes as the present, alternatives filtered by an
//                          own "3X" mask.
//   FutureForms            "zal"-forms (SubTense 1) or "zou"-forms (SubTense 0) with the
//                          infinitive, six items.
//   PresentParticipleForm  The infinitive with "d" behind each alternative, one item.
//   ParticipleForm         Past participle, one item: "ge" after a separable prefix, an inseparable
//                          prefix in its place; an "0e" verb gets the reading with "ge" as its
//                          second alternative.
//   ImperativeForms        Imperative: six items, only the second person singular filled.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ned
