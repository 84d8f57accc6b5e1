// Language 65 conjugation engine: six persons, active and passive present and past; the past and
// the passive are built on the participle stem, and the dictionary form is the third singular present.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_rmy {

// The stem of the participle, the past and the passive: the own "4a" pair, else the type's, on Stem.
std::string ParticipleStem(const kernel::TVerbRecord& record);
// Person p of a written-out list: each ";"-alternative of item p of the list put in place of the
// last from on the stem (appended when from is absent or empty), joined again by ";"; a missing
// item counts as one empty alternative.
std::string WrittenOutPerson(std::string_view stem, std::string_view from, std::string_view list, int p);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb     Sets Stem (the verb with its own "0x" change and the type's "0a" cut), VerbType
//                   (0 when neither the dictionary nor the kernel's guess types it), RuleText and
//                   Reflexive 0.
//   InfinitiveForm  Item 3 of the present of the same record: the dictionary form; one item.
//   PresentForms    Mood 0 active present ("1s" written out, else ending set "1p"); Mood 1 passive
//                   present on the participle stem ("1t", else "1q"). Six items; the bare base
//                   without any of the keys.
//   PastForms       Past on the participle stem with the type's "3a": Mood 0 "3s" or set "3p",
//                   Mood 1 "3t" or "3q".
//   ParticipleForm  The participle stem + "o", with the type's and the verb's own "4b"
//                   alternatives; one item.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_rmy
