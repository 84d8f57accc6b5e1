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
// Normalises the verb and strips a leading "sich " (Reflexive 1). Stem: the verb without its
// infinitive ending (the type's "0d" from part, else "en"), a prefix still attached, changed by
// the own "0x" rule. VerbClass 1 when recognised, else 0 with VerbType 0. AuxChoice 2 (sein),
// 1 (haben) or 3 (both, built with haben) from "E"/"A" of the type, then "E"/"A"/"2" of the
// verb's own rules; 1 when none says. VerbFlag is not set.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The infinitive, one item: "sich " for a reflexive verb, the separable prefix attached.
std::string InfinitiveForm(kernel::TVerbRecord record);
// Present indicative (Mood 0) or subjunctive I (Mood 1), six items; a separable prefix stands
// behind each form ("0c"), or both readings are given ("0e").
std::string PresentForms(kernel::TVerbRecord record);
// Past indicative (Mood 0) or subjunctive II (Mood 1), six items, prefixes as the present.
std::string PastForms(kernel::TVerbRecord record);
// "werde"-forms (SubTense 1) or "würde"-forms (SubTense 0) with the infinitive, six items.
std::string FutureForms(kernel::TVerbRecord record);
// Present participle, one item: the stem with the type's "6a" applied, else stem + "end".
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item: "ge" after a separable prefix, an inseparable prefix in place of
// "ge", no "ge" for type 108; an "0e" verb gets the reading with "ge" as its second alternative.
std::string ParticipleForm(kernel::TVerbRecord record);
// Imperative: six items, only the second person singular filled.
std::string ImperativeForms(kernel::TVerbRecord record);

// The singular imperative on the attached present is the West Germanic kit's.
using WestGermanic::SingularImperative;

// The engine's entry in the registry.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ger
