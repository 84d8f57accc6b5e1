// Conjugation engine of language 97, a reconstructed language: fixed ending rows per tense, one
// ablaut key for the full-grade root, morpheme boundaries shown as ":".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_pie {

inline constexpr std::uint8_t kLanguage = 97;

// The rule string of a type of language 97 ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the language's ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent; nothing is guessed).
using Verb_zendal4::LookupVerb;
// Type from the dictionary; for a known verb every doubled vowel becomes its capital (the long
// vowel); then the own "0x"; Reflexive := 0. VerbClass, VerbFlag and AuxChoice are not used.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm  The root after the type's "0a" (else the own "0a"), with the own "0b" as second
//                   alternative.
//   TenseForms      Sub-tense 1 to 4, 11 to 14, 21 or 22 (tenses 101 ... 122): six items of root
//                   and ending joined by ":"; "" for any other sub-tense.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_pie
