// Welsh conjugation engine (language 29): analysis and the routines of every Welsh tense slot.
// Finite lists have seven items: three singular persons, three plural persons, the impersonal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_wel {

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb      Looks the verb up and sets Stem (the verb less a final a, e, i, o or u, or as
//                    its "0x" and "0a" rules change it), VerbType (1 for a non-empty verb nobody
//                    typed), VerbClass (0) and RuleText; VerbFlag, Reflexive and AuxChoice stay as
//                    the kernel set them.
//   InfinitiveForm   The verbal noun: the stem with its "0a" change undone, one item.
//   PresentForms     Present indicative (Mood 0) or subjunctive (Mood 1), seven items.
//   ImperfectForms   Imperfect indicative (Mood 0) or subjunctive (Mood 1), seven items.
//   PreteriteForms   Past, seven items.
//   PluperfectForms  Pluperfect, seven items.
//   ImperativeForms  Imperative, seven items, the first always empty; its second person singular is
//                    the third person singular present.
//   ParticipleForm   Verbal adjective, one item.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_wel
