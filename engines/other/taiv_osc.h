// Conjugation engine of language 83: analysis, present, past, imperative and the nominal forms,
// each with its native-script variant (the marker alone, the letters unchanged).
//
// The analysis sets Stem, VerbType, RuleText and VerbClass: 1 verb in -jan, 4 in -ân, 2 in -ôn,
// 3 any other, 0 not recognised; the class picks the infinitive, present participle and past
// participle endings. Finite lists have eight items: 1-3 singular, 4-5 dual, 6-8 plural; the
// present's Mood 1 is the optative, the past's the subjunctive; GerundForm is the present
// participle.
#pragma once

#include "engines/other/conj_osc.h"
#include "engines/other/r_ending_family.h"

// The module: its profile; its routines and kEngine are the family's.
struct Taiv_Osc : REndingFamily::Member<Taiv_Osc> {
  // The class of a verb by its infinitive ending; a later row wins, and a verb that fits none is class 3.
  static constexpr REndingFamily::ClassEnding kClassEndings[] = {{"ôn", 2}, {"ân", 4}, {"jan", 1}};

  // The endings each class gives its nominal forms.
  static constexpr REndingFamily::ClassNominal kClassNominals[] = {
      {"", "", ""},               // 0: not recognised
      {"an", "anða", "inaR"},     // 1: -jan
      {"ôn", "ônða", "ôns"},      // 2: -ôn
      {"an", "anða", "inaR"},     // 3
      {"ân", "ânða", "inaR"},     // 4: -ân
  };

  // Eight persons with the dual; endings appended plainly; "0z" reversed in the analysis.
  static constexpr REndingFamily::Profile kProfile{.companion = REndingFamily::AccessOf(Conj_Osc{}),
                                                   .classEndings = kClassEndings,
                                                   .defaultClass = 3,
                                                   .nominals = kClassNominals,
                                                   .indicativeB = kernel::Persons({1, 2, 3, 4, 5, 6, 7, 8}),
                                                   .indicativeC = kernel::Persons({1})};
};
