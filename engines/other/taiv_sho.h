// Language 48 conjugation engine: subject prefix + tense marker + verb stem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_sho {

inline constexpr std::uint8_t kLanguage = 48;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using Verb_zendal4::LookupVerb;
// Subject prefix of a person (1 to 6) from pronoun row 0 (present, future) or 1 (past).
std::string SubjectPrefix(std::uint8_t row, std::uint8_t person);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb
//                    database, else 1 for a last letter a), RuleText and Reflexive 0.
//   InfinitiveForm   "ku" + Stem with the "0a" change (the type's, else the verb's own) and the
//                    verb's "0b" alternative; one item.
//   PresentForms     Present (Mood 0): row-0 prefix + "no" + Stem, or + the "1a" form; continuous
//                    (Mood 1): prefix + "ri ku" + Stem.
//   PastForms        Row-1 prefix + "ka" + Stem (Mood 0) or + Stem (Mood 1, past of today); the
//                    "3a" form replaces either.
//   FutureForms      Row-0 prefix + "cha" + Stem, or + the "5a" form.
//   ImperativeForms  Item 2, Stem + "!"; the others empty.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_sho
