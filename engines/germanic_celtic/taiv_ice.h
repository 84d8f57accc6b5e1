// Icelandic conjugation engine (language 28): the "st" middle voice joined to the forms, the
// future and conditional with mun/mundi, and the routines whose auxiliary hafa the dispatcher
// composes into the perfect tenses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ice {

inline constexpr std::uint8_t kLanguage = 28;
// The type of hafa, which as auxiliary keeps one present form per person.
inline constexpr std::uint8_t kAuxiliaryType = 159;

// The form joined to the suffix: a final "ur", "rð", "st" or "tt", else a final "r", "ð", "s",
// "t" or "d", gives way to "+" first; the result keeps at most 115 characters (a whole slot).
std::string MiddleVoice(std::string_view form, std::string_view suffix);
// Every ";"-alternative of the form through MiddleVoice with "st", joined again with ";".
std::string MiddleVoiceList(std::string_view form);

// Sets Stem (the verb less a final "st", then the type's "0x" and the own "0x"), VerbType (the
// listed type, else the kernel's guess, else 0), VerbClass 0, Reflexive (1 for a final "st") and
// RuleText. VerbFlag and AuxChoice are not set.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm         The infinitive: the type's "0x" undone, "st" for the middle voice unless
//                          Compound is 1, the own "0b" and "0a"; one item.
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1), six items; the
//                          middle voice joined unless Compound is 1; type 159 with Compound 1 keeps
//                          the first alternative of each person.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1), six items; the middle
//                          voice joined unless Compound is 1.
//   FutureForms            mun (SubTense 1, future) or mundi (SubTense 0, conditional) + " " before
//                          each alternative of the infinitive (markers removed), six items.
//   PresentParticipleForm  The present participle in "ndi", one item; "_" in place of the middle
//                          voice's "st".
//   ParticipleForm         The past participle, one item; the middle voice joined whatever Compound
//                          is.
//   ImperativeForms        Imperative: person 2 the bare stem, 4 and 5 from the present; the others
//                          empty unless "6a"/"6b" fill them.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ice
