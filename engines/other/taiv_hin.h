// Hindi conjugation engine (language 47): 26 sub-tenses of six persons built on the stem with
// agreement endings and auxiliaries, in transliteration or behind the native-script marker. The
// Urdu engine (language 49) runs the same routines with its own script converter.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_hin {

inline constexpr std::uint8_t kLanguage = 47;

// The native-script form of a text: the marker (two backslashes) followed by the text.
std::string NativeScriptMark(std::string_view text);

// The type's rule string of the record's language ("" for none).
std::string TypeRule(std::uint8_t language, int type);
// The kernel's lookup with an empty particle.
using Verb_zendal4::LookupVerb;
// "*" + Stem with the type's pair of key n + "a" ("5a", "12a") applied; Stem when the type lacks it.
std::string StemRule(const kernel::TVerbRecord& record, int n, std::uint16_t type);
// Stem + perfective ending with the seam rules (vowel + "a" takes "+" and "y"; a final "ii" or
// "uu" loses a letter and takes "+"): ho + aa gives +hoyaa, chuu + aa gives +chuaa.
std::string JoinPerfective(std::string_view stem, std::string_view ending);
// Stem + subjunctive ending: a final "ii"/"uu" ends in "y" with "+"; equal vowels a, e, o at the
// seam take "+" and "y".
std::string JoinSubjunctive(std::string_view stem, std::string_view ending);

// Sets Stem (the verb less its last three letters when typed), VerbType (the dictionary's, else 1
// for a verb in "naa", else 0), RuleText and Reflexive 0.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// The same routines with the native-script step a parameter (the Urdu engine passes its converter).
using Script = std::string (*)(std::string_view text);
std::string InfinitiveFormIn(const kernel::TVerbRecord& record, Script script);
std::string TenseFormsIn(const kernel::TVerbRecord& record, int n, Script script);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm  The infinitive restored by "0a", with the own "0b" alternative; behind the
//                   marker with Compound 1.
//   TenseForms      Sub-tense n (1 to 26) of six persons; any other n gives six empty items. With
//                   Compound 1 every item, empty ones too, is in native script.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_hin
