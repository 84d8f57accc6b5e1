// Language 91 conjugation engine: labelled forms without persons, root + ending; only verbs of the
// verb database are conjugated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_etr {

inline constexpr std::uint8_t kLanguage = 91;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle.
using Verb_zendal4::LookupVerb;
// The stem + ending: a final "r" of the stem becomes "+", a final letter other than a, e, i, o, u
// gets "e+"; an empty stem takes the ending as it is.
std::string JoinRi(std::string_view stem, std::string_view ending);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Sets Stem (the verb with its own "0x" change), VerbType (0 when not in the
//                    dictionary), RuleText and Reflexive 0.
//   ActiveForms      Present (two alternatives), preterite and future: three items.
//   PassiveForms     The passive preterite: one item.
//   ParticipleForms  Present, obligation, preterite and contemporary participles and the verbal
//                    noun: five items.
//   ImperativeForms  The two imperatives; the first is the root.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_etr
