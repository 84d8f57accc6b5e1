// Conjugation engine of language 87: analysis, present, past, imperative, infinitive and past
// participle, each with its native-script variant (the marker alone, the letters unchanged).
//
// The analysis sets Stem (the verb less what the type's "0z" takes off), VerbType and RuleText;
// VerbClass is left as it was for a recognised verb (0 when not recognised) and read nowhere.
// Finite lists have six items; endings join the stem through Conj_Rsw::JoinStemEnding. The
// infinitive has the "0z" ending restored; the past participle is an empty item for a type
// without "4a" or "4b".
#pragma once

#include "engines/other/conj_rsw.h"
#include "engines/other/r_ending_family.h"

// The module: its profile; its routines and kEngine are the family's.
struct Taiv_Rsw : REndingFamily::Member<Taiv_Rsw> {
  // Six persons and no classes; the present and past join their endings at the seam; "0z{a>}"
  // takes the infinitive ending off in the analysis, and without it the verb is the stem.
  static constexpr REndingFamily::Profile kProfile{.companion = REndingFamily::AccessOf(Conj_Rsw{}),
                                                   .joinStemEnding = Conj_Rsw::JoinStemEnding,
                                                   .analysisZForward = true,
                                                   .subjunctiveB = true,
                                                   .indicativeB = kernel::Persons({4, 5, 6}),
                                                   .indicativeC = kernel::Persons({1, 2, 3})};
};
