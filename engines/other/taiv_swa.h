// Swahili conjugation engine (language 45): subject prefix + tense marker + verb stem.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_swa {

inline constexpr std::uint8_t kLanguage = 45;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using Verb_zendal4::LookupVerb;
// Subject prefix of a person (1 to 6) from pronoun row 0 (free pronouns) or 1 (prefixes).
std::string SubjectPrefix(std::uint8_t row, std::uint8_t person);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Stem (the verb cut to 30 without a leading "-", with its own "0x" change),
//                    VerbType (the verb database, else 1 for a last letter a and 2 for e, i, o or
//                    u), RuleText and Reflexive 0.
//   InfinitiveForm   "ku" + the "0a" form (the type's, else the verb's own) with the verb's "0b"
//                    alternative; the "ku" stands before the first alternative only. One item.
//   PresentForms     Present "na" (Mood 0), perfect "me" (Compound); the bare stem in all six items
//                    with Mood 1.
//   PastForms        Past "li"; with Compound or Mood 1 "likuwa " + prefix + "me", "na" (Mood 1) or
//                    "ki" (both).
//   FutureForms      Future "ta"; with Compound or Mood 1 "takuwa " + prefix + "me", "na" (Mood 1)
//                    or "ki" (both).
//   ImperativeForms  Items 2 (stem + "!" or "u" + stem) and 5 (the "5b" form + "ni" or "m" + stem)
//                    of six.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_swa
