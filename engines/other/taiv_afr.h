// Afrikaans conjugation engine (language 67): analysis and the routines of every tense slot.
// The kernel composes tenses 10 to 13 from ParticipleForm and hê or wees; the future and
// conditional perfect are built here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_afr {

inline constexpr std::uint8_t kLanguage = 67;

// The rule string of an Afrikaans conjugation type ("" for none).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// The verb's type (database or ending guess; 0 not recognised) and its own rule text with the
// rule of a detected prefix appended; no reflexive particle.
using Verb_zendal4::LookupVerb;
// Every ";"-alternative loses the particle's length at its start and gets " " + particle behind
// it (the West Germanic kit's DetachPrefix).
std::string SeparableSwap(std::string_view form, std::string_view particle);

// Stem: the verb as entered, less a type "0d" ending, changed by the own "0x". VerbClass 1 when
// recognised; AuxChoice 2 (wees), 1 (hê) or 3 (both) as the Dutch and German engines.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine, the engine's entry in the registry; its other slots (each takes the analysed record and
// gives a "/"-terminated list):
//   InfinitiveForm         The infinitive, one item.
//   PresentForms           Present (Mood 0) or its second series (Mood 1), six items, the particle
//                          moved behind.
//   PastForms              Past (Mood 0) or its second series (Mood 1), six items.
//   FutureForms            "sal " (SubTense 1) or "sou " (SubTense 0) + the infinitive; with
//                          Compound the unmarked participle + " het"; each alternative gets the
//                          whole frame.
//   PresentParticipleForm  The stem with the own, then the type's "5a" applied, one item.
//   ParticipleForm         Past participle, one item: "ge" (or the type's "4f" text) after a
//                          separable particle, an inseparable prefix in its place; an "0e" verb
//                          gets the reading with "ge" second.
//   ImperativeForms        Imperative: six items, only the second person singular filled.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_afr
