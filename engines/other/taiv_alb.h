// Albanian conjugation engine (language 103): per sub-tense type keys that change the stem, put a
// particle before it, choose an ending row or a per-person list, and change the third person.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_alb {

inline constexpr std::uint8_t kLanguage = 103;

// The rule string of an Albanian type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Albanian ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent); ruleText := its own rules.
using Verb_zendal4::LookupVerb;
// Type from the dictionary, else by the ending: "ohem" 15, "hem" 16, "em" 25, "oj" 10, "j" 11,
// any other 20. Stem := the verb after its own "0x" and the type's "0a" (punoj gives pun).
// VerbClass, VerbFlag, Reflexive and AuxChoice are not used.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Active then mediopassive citation form, the one not entered marked "_" (punoj gives
// punoj/_punohem/); "" for a type with neither "0R" nor "0r".
std::string ActiveMediopassivePair(kernel::TVerbRecord record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm  The citation form, the first person singular present, one item.
//   TenseForms      Sub-tense 0 (the pair), 1 to 11 (six items; 11 the imperative, persons 2 and 5
//                   only) or 12 (the participle, one item); "" for any other sub-tense.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_alb
