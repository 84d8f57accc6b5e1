// German conjugation engine (language 22): input normalisation, analysis and the routines of
// every German tense slot. Compound tenses are composed by the kernel from ParticipleForm and
// the auxiliary (haben, or sein for AuxChoice 2); no routine reads Compound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ger {

// Runs of blanks reduced to one, blanks trimmed at both ends, every letter in lower case.
std::string NormalizeInput(std::string_view text);

// The singular imperative on the attached present is the West Germanic kit's.
using WestGermanic::SingularImperative;

// kEngine, the engine's entry in the registry; its slots (AnalyseVerb fills the record from the
// verb; each other slot takes the analysed record and gives a "/"-terminated list):
//   AnalyseVerb            Normalises the verb and strips a leading "sich " (Reflexive 1). Stem:
//                          the verb without its infinitive ending (the type's "0d" from part, else
//                          "en"), a prefix still attached, changed by the own "0x" rule.
//                          VerbClass 1 when recognised, else 0 with VerbType 0. AuxChoice 2 (sein),
//                          1 (haben) or 3 (both, built with haben) from "E"/"A" of the type, then
//                          "E"/"A"/"2" of the verb's own rules; 1 when none says. VerbFlag is not
//                          set.
//   InfinitiveForm         The infinitive, one item: "sich " for a reflexive verb, the separable
//                          prefix attached.
//   PresentForms           Present indicative (Mood 0) or subjunctive I (Mood 1), six items; a
//                          separable prefix stands behind each form ("0c"), or both readings are
//                          given ("0e").
//   PastForms              Past indicative (Mood 0) or subjunctive II (Mood 1), six items, prefixes
//                          as the present.
//   FutureForms            "werde"-forms (SubTense 1) or "würde"-forms (SubTense 0) with the
//                          infinitive, six items.
//   PresentParticipleForm  Present participle, one item: the stem with the type's "6a" applied,
//                          else stem + "end".
//   ParticipleForm         Past participle, one item: "ge" after a separable prefix, an inseparable
//                          prefix in place of "ge", no "ge" for type 108; an "0e" verb gets the
//                          reading with "ge" as its second alternative.
//   ImperativeForms        Imperative: six items, only the second person singular filled.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ger
