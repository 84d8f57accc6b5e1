// Jiwarli conjugation engine (language 46): six main-clause and eight dependent-clause forms per
// verb, root + class ending (+ clause suffix), with optional morpheme hyphens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_jiw {

inline constexpr std::uint8_t kLanguage = 46;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// Item k of the ending list ("" outside it).
std::string Ending(int k);
// The kernel's lookup with an empty particle.
using Verb_zendal4::LookupVerb;

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Sets Stem (the root, its class suffix marked with "-" under the Hyphen
//                    option), VerbType (from the dictionary, else 5 for "-tharri", 4 for
//                    "-lparri/-arri/-rri", 1 for "-rni/-ma/-mi", else 0), VerbClass (the type's
//                    "1p" number; 255 when the type has none), RuleText and Reflexive 0.
//   InfinitiveForm   The root with its "0a" change and "0b" alternative, the hyphen text after it;
//                    one item.
//   InflectionForms  Mood 0: the six main-clause forms; Mood 1: the eight dependent-clause forms.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_jiw
