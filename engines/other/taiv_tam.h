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
// The marker (two backslashes) followed by the text.
std::string NativeScriptMark(std::string_view text);
// The stem without every final "u", then the ending.
std::string JoinDropU(std::string_view stem, std::string_view ending);

// Sets Stem (the root, "9" read as "L" and "6" as "R"), VerbType (0 when not in the dictionary),
// RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The infinitive by "0a", with the own "0b" alternative; behind the marker with Compound 1.
std::string InfinitiveForm(kernel::TVerbRecord record);
// The root, one item; behind the marker with Compound 1.
std::string NominalForm(kernel::TVerbRecord record);
// Six persons of sub-tense n: the type's key n + "a" on the root ("+" in front when it changes
// letters), then the personal endings; the bare root where the type lacks the key.
std::string TenseForms(kernel::TVerbRecord record, int n);

extern const kernel::TEngine kEngine;

}  // namespace Taiv_tam
