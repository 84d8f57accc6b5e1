// Yiddish conjugation engine (language 96, romanised): analysis, the predicates with " sein" and
// " wern", and every tense slot; with Compound each routine gives its native-script variant,
// the same text with the marker of two backslashes in front of every item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_yid {

inline constexpr std::uint8_t kLanguage = 96;
// The native-script marker: two backslash bytes.
inline constexpr std::string_view kMarker = "\\\\";

// The rule string of a Yiddish conjugation type ("" for none).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// Item k of the Yiddish ending list ("" outside it).
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type from the database (0 when absent) and its own rule text with the rule of a
// detected prefix appended; no reflexive particle.
using Verb_zendal4::LookupVerb;
// Every ";"-alternative loses the particle's length at its start and gets " " + particle behind
// it (the West Germanic kit's DetachPrefix).
std::string SeparableSwap(std::string_view form, std::string_view particle);
// stem + ending, a final "s" before "s" or a final "t" before "t" written "+" ("hejs" + "st"
// gives "hej+st").
std::string JoinStemEnding(std::string_view stem, std::string_view ending);

// Strips " sich" (Reflexive 1), then a predicate's " sein" (class 3, type 8) or " wern" (class 4,
// type 9), both with the auxiliary bin (AuxChoice 2); else the type from the database or the
// ending guess ("ten" 3, "en" 2, "n" 1), the stem changed by the own "0x" and the type's "0a",
// AuxChoice from "E"/"A"/"2" as the German engine (1 hob, 2 bin, 3 both, built with bin).
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine, the engine's entry in the registry; its other slots (each takes the analysed record and
// gives a "/"-terminated list):
//   InfinitiveForm   The infinitive, one item.
//   PresentForms     Present, six items.
//   PastForms        Perfect: hob-forms (AuxChoice 1) or bin-forms with the unmarked participle,
//                    six items; the auxiliary stands in front of each participle alternative.
//   FutureForms      wel-forms with the infinitive (SubTense 1) or wolt-forms with the participle
//                    (SubTense 0), unmarked, the auxiliary in front of each alternative.
//   ParticipleForm   Past participle, one item.
//   ImperativeForms  Imperative: six items, only the second person singular filled.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_yid
