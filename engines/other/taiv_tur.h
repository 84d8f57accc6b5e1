// Turkish conjugation engine (language 31): every finite tense from one numbered row of six
// person endings, filled in with vowel harmony, the type's three vowels, stem junctions and the
// voicing of the past.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tur {

inline constexpr std::uint8_t kLanguage = 31;

// The rule string of a Turkish type ("" for none).
std::string TypeRule(int type);
// Item k (from 1) of the Turkish ending list ("" outside it).
std::string Ending(int k);
// The verb's type from the dictionary (0 when absent: Turkish has no kernel guess); ruleText :=
// its own rules.
using Verb_zendal4::LookupVerb;
// The last two vowels of "aIoueiöü" in the text (cut to 30), the last first; one vowel gives it
// and a blank, none gives "".
std::string LastTwoVowels(std::string_view text);
// The type guessed from the stem (the verb without "mak"/"mek"): 20-28 for a vowel-final stem,
// else by its last vowel, the vowel before it and its last letter; 0 without a vowel.
int GuessType(std::string_view stem);
// X(A;-B)Y becomes XAY;XBY when "(" comes before ";-" and ";-" before ")"; else unchanged.
std::string SplitAlternatives(std::string_view item);
// Type from the dictionary, else 11 for "armak"/"anmak"/"almak", else the guess (type 0 for a
// verb not ending in "mak"/"mek"). Stem := the verb, less "mak"/"mek" once typed. VerbFlag := 1
// (front) for "mek", 0 for "mak" (unchanged for neither). VerbClass and Reflexive := 0;
// AuxChoice is left as it came (Turkish composes no tense from an auxiliary).
void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// Tense 31 to 146 (group and variant are the dispatcher's; the tense alone picks the row): six
// items, the imperative rows with their first persons (and in its questions all but the third
// persons) empty; "" for any other tense.
std::string TenseForms(kernel::TVerbRecord record, int group, int variant, int tense);

// kEngine's other slots (each takes the analysed record and gives a "/"-terminated list):
//   InfinitiveForm  The infinitive: the stem + "mek" (front) or "mak", one item.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_tur
