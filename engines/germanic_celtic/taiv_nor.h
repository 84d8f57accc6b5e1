// Norwegian conjugation engine (language 25): analysis and the routines of every Norwegian tense
// slot, with the reflexive " seg" and the s-passive.
//
// The analysis (Scandinavian::AnalyseVerb) sets Stem, VerbType, VerbClass (1 when typed),
// VerbFlag (1 for the s-passive: the verb less " seg" ended in "s"), Reflexive (1 for " seg"),
// AuxChoice (1 ha, 2 være, 3 both) and RuleText. The tense routines never read Reflexive. The
// dispatcher builds the compound tenses from ParticipleForm and the auxiliary's routines.
// Every tense routine gives "" for a record without a type (an auxiliary the analysis did not know).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/scandinavian.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

namespace Taiv_nor {

inline constexpr std::uint8_t kLanguage = 25;

// The rule string of a Norwegian type ("" for type 0 and past the table) and item k of the
// ending list ("" outside it): the kernel's accessors for the language.
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
inline constexpr auto& Ending = kernel::LanguageAccessors<kLanguage>::Ending;
// The verb's type and own rule text by the dictionary, else the kernel's guess and "".
using Scandinavian::LookupVerb;

// " seg" is tested after the verb is cut to 30 characters; a final "s" is the s-passive, looked
// up again without it when the verb as written has no type.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm   The infinitive, one item (reads VerbFlag, Compound): the passive "s" only
//                    outside a compound; own "0a" replaces it, own "0b" adds an alternative.
//   PresentForms     Present, six items (reads VerbFlag, Compound): the passive turns the last "r"
//                    of every alternative into "s" outside a compound.
//   PastForms        Past, six items (reads VerbFlag, Compound): the passive turns a final "et"
//                    into "edes" and adds "s" elsewhere outside a compound; after a type "3f"
//                    alternative it does so once more, also for an auxiliary.
//   FutureForms      "vil " (SubTense 1) or "ville " (SubTense 0) + the infinitive's first item,
//                    six items.
//   ParticipleForm   The past participle, one item (reads VerbFlag): "et" when neither rule
//                    mentions "4a"; the passive ends in "es".
//   ImperativeForms  Imperative, six items, only person 2: the infinitive less a final "e", a final
//                    "mm" written "m+".
extern const kernel::TEngine kEngine;

}  // namespace Taiv_nor
