// Conjugation engine of language 110: the Albanian scheme of per sub-tense type keys, with
// active and mediopassive rows and the nominal forms built on fixed endings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_hit {

inline constexpr std::uint8_t kLanguage = 110;

// The rule string of a type of language 110 ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the language's ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent; nothing is guessed).
using Verb_zendal4::LookupVerb;

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb  Type from the dictionary (0 stops the analysis); Stem := the verb after its own
//                "0x" and the type's "0a". VerbClass, VerbFlag, Reflexive and AuxChoice are not
//                used.
//   TenseForms   Sub-tense 0 (the stem, one item), 1 to 6 (active and mediopassive present, past
//                and imperative, six items; the imperatives without person 4), 7 to 11
//                (infinitives, supines and participle, one item each); "" for any other sub-tense.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_hit
