// Swedish conjugation engine (language 21): analysis and the routines of every Swedish tense
// slot, with the older written language chosen by OptLSve_archaism and OptLSve_conjunctive.
//
// The analysis sets Stem (the infinitive less a deponent's final "s", changed by an own "0x"
// rule, less its final "a"), VerbType, VerbClass (1 infinitive in -a and type 1, 2 the types
// with a present in -er, 3 short verbs in e/å/ö/o/y whose Stem is the whole infinitive, 0
// otherwise), Reflexive (1 for a deponent) and RuleText. VerbFlag and AuxChoice are not used.
// Every routine reads both options afresh; a level of OptLSve_archaism above 2 counts as 1 in
// the future and conditional.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_sve {

// Types the verb by the dictionary, else by its ending (the kernel's guess, then
// Conj_sve::GuessVerbGroup); VerbType 0 means not recognised.
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm         The infinitive, one item (reads Reflexive, Compound): a deponent's "s"
//                          only without Compound (not as auxiliary); own "0b" adds a first
//                          alternative, "0a" changes the text, "0z" swaps the first two
//                          alternatives (one alternative gives an empty first).
//   PresentForms           Present indicative (Mood 0) or subjunctive (Mood 1: synthetic, or "må "
//                          + infinitive), six items (reads Mood, Reflexive, Compound). As auxiliary
//                          (type 14, Compound 1, Mood 0) without its archaic alternatives, whatever
//                          OptLAll_archaism says.
//   PastForms              Past indicative (Mood 0) or subjunctive (Mood 1: the old plural forms,
//                          or "skulle " + infinitive), six items (reads Mood, Reflexive, Compound);
//                          the bare stem in every person when neither rule has a "2" key.
//   FutureForms            Future (SubTense 1: "skall"/"skola") or conditional (SubTense 0:
//                          "skulle") + the infinitive's first item, six items (reads SubTense,
//                          Compound).
//   PresentParticipleForm  The present participle in -ande (+ende for VerbClass 3), one item; no
//                          rule key is read.
//   ParticipleForm         The supine, one item (reads Reflexive): a deponent's alternatives each
//                          end in "s", in simple and compound tenses alike.
//   ImperativeForms        Imperative, six items: 2 and 5 the imperative, 4 "Låt oss " + infinitive
//                          (level 2: the old forms in -om and -en), 1, 3 and 6 empty; a level above
//                          2 fills 2 and 5 only.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_sve
