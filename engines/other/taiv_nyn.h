// Nynorsk conjugation engine (language 77): analysis and the routines of every Nynorsk tense slot,
// with the reflexive " seg" and the st-passive; the engine composes its own perfect, pluperfect
// and future perfect.
//
// The analysis (Scandinavian::AnalyseVerb) sets Stem, VerbType (an unknown verb in "e" is type 1,
// in "a" type 2), VerbClass (1 when typed), VerbFlag (1 for the st-passive), Reflexive (1 for
// " seg"), AuxChoice (as Norwegian; not read) and RuleText. Mood and Reflexive are never read.
// Every tense routine gives "" for a record without a type (an auxiliary the analysis did not know).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Taiv_nyn {

inline constexpr std::uint8_t kLanguage = 77;

// The rule string of a Nynorsk type ("" for type 0, the empty rows and past the table) and item k of the
// ending list ("" outside it): the kernel's accessors for the language.
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type and own rule text by the dictionary; 0 and "" without an entry.
using Scandinavian::LookupVerb;
// The type of a verb the dictionary does not know: 1 for a final "e", 2 for a final "a", else 0.
int DefaultType(std::string_view stem);

// " seg" is tested after the cut to 30 characters; a final "st" is the passive, looked up again
// without it (and without a default type) when the verb as written has no type.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm   The infinitive, one item (reads VerbFlag, Compound): the passive "st" only
//                    outside a compound.
//   PresentForms     Present, six items (reads Compound, VerbFlag): Compound 1 gives "har " + the
//                    participle.
//   PastForms        Past, six items (reads Compound, VerbFlag): Compound 1 gives "hadde " + the
//                    participle.
//   FutureForms      Future ("vil ", SubTense 1) or conditional ("ville ", SubTense 0) + the
//                    infinitive; with Compound 1 "vil ha " or "ville ha " + the participle. Six
//                    items.
//   ParticipleForm   The past participle, one item (reads VerbFlag); no default ending.
//   ImperativeForms  Imperative, six items, only person 2: the stem.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_nyn
