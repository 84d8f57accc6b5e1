// Irish conjugation engine (language 30): analysis, the spelling routines and every Irish tense
// slot. Finite lists have seven items: three singular persons, three plural persons, the
// autonomous form; analytic persons carry their subject pronoun after the form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_ire {

// True when the last vowel of the text is "i" or "í"; false for a text without either and for
// one that ends in "aigh".
bool IsSlender(std::string_view text);
// The initial mutation of a past or conditional form: "d'" before a vowel, "d'fh" for "f",
// lenition ("bh", "ch" ...) of b, c, d, g, m, p, s and t, except "s" before c, f, m, p or t;
// every other beginning, and the empty text, unchanged.
std::string Mutate(std::string_view text);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb          Looks the verb up and sets Stem (the verb with the "0x" pairs of its type
//                        and its own rules), VerbType (0 when neither the dictionary nor the guess
//                        knows it), VerbClass (0) and RuleText; VerbFlag, Reflexive and AuxChoice
//                        stay as the kernel set them.
//   InfinitiveForm       The dictionary form: the verb's own "0a" text, else the second person
//                        singular imperative; the verb's own "0b" adds an alternative.
//   PresentForms         Present, seven items; persons 2, 3, 5 and 6 with their pronoun.
//   PreteriteForms       Past, seven items; persons 1 to 6 lenited when the type says so, all but 4
//                        and 7 with a pronoun.
//   ImperfectForms       Imperfect (past habitual), seven items; persons 3 and 5 with their
//                        pronoun.
//   FutureForms          Future (SubTense 1) or conditional (SubTense 0), seven items.
//   ImperativeForms      Imperative, seven items; only the second persons are filled unless a rule
//                        fills others.
//   VerbalNounForm       Verbal noun, one item.
//   VerbalAdjectiveForm  Verbal adjective, one item; without a type ending "-the"/"-te" after a
//                        slender stem, "-tha"/"-ta" after a broad one.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_ire
