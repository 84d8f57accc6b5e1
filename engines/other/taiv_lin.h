// Lingala conjugation engine (language 108): subject prefix + tense marker + verb stem; no imperative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_lin {

inline constexpr std::uint8_t kLanguage = 108;

// The type's rule string ("" for none).
std::string TypeRule(int type);
// The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
using Verb_zendal4::LookupVerb;
// Subject prefix of a person (1 to 6) from pronoun row 0 (free pronouns) or 1 (prefixes).
std::string SubjectPrefix(std::uint8_t row, std::uint8_t person);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb     Stem (the verb cut to 30, the type's "0a" ending stripped, its own "0x"
//                   change), VerbType (the verb database, else 1 for a last letter a and 9 for â),
//                   RuleText and Reflexive 0.
//   InfinitiveForm  "ko" + Stem with the type's stripped ending put back (else the verb's own "0a"
//                   change) and the verb's "0b" alternative; one item.
//   PresentForms    Habitual present (Mood 0): prefix + "to" + Stem + "a", or + the "1a" form. With
//                   Mood 1, which the layout does not offer, it gives "".
//   PastForms       Prefix + the "3a" form (or Stem) + "í" (near past) or "ákí" with Compound
//                   (remote past).
//   FutureForms     Prefix + "ko" + Stem + "a", or + the "5a" form.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_lin
