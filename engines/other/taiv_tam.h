// Tamil conjugation engine (language 50): root + tense suffix of the type + personal ending, in
// transliteration or behind the native-script marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tam {

inline constexpr std::uint8_t kLanguage = 50;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// Item k of the ending list ("" outside it).
std::string Ending(int k);
// The kernel's lookup with an empty particle.
using Verb_zendal4::LookupVerb;
// The stem without every final "u", then the ending.
std::string JoinDropU(std::string_view stem, std::string_view ending);

// kEngine's slots (AnalyseVerb fills the record from the verb, NativeScriptMark takes a text; each
// other slot takes the analysed record and gives a "/"-terminated list):
//   NativeScriptMark  The marker (two backslashes) followed by the text.
//   AnalyseVerb       Sets Stem (the root, "9" read as "L" and "6" as "R"), VerbType (0 when not in
//                     the dictionary), RuleText and Reflexive 0.
//   InfinitiveForm    The infinitive by "0a", with the own "0b" alternative; behind the marker with
//                     Compound 1.
//   NominalForm       The root, one item; behind the marker with Compound 1.
//   TenseForms        Six persons of sub-tense n: the type's key n + "a" on the root ("+" in front
//                     when it changes letters), then the personal endings; the bare root where the
//                     type lacks the key.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_tam
