// Finnish conjugation engine (language 10): syllables, consonant gradation, the type guess and
// the routines of every Finnish tense slot, active and passive.
//
// The analysis puts the conjugation group 1 to 6 (0 when the ending fits none) in VerbClass and
// the front flag (1 for an infinitive in "ä") in VerbFlag; AuxChoice is not used (the auxiliary
// is always olla). Every routine reads Mood (1 passive) and some read Compound, which for a
// passive asks for the auxiliary items of the compound tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_Suo {

// --- Letters, syllables and gradation (texts cut to 60 characters) ---

// True for every character outside the kernel's vowel list ("-", "*", "'" and blank included).
bool IsConsonant(char c);
// The first vowel of the text, '\0' when it has none.
char FirstVowel(std::string_view text);
bool IsKPT(char c);
// The word with "-" at its syllable boundaries; words of one or two letters come back unchanged.
std::string Syllabify(std::string_view text);
std::string RemoveHyphens(std::string_view text);
// Number of "-" plus one.
int SyllableCount(std::string_view text);
// Only the last "-" of the text is kept.
std::string KeepLastBoundary(std::string_view text);
// Strong grade to weak ("ot-ta" gives "*o-ta"); unchanged when no row applies.
std::string WeakenGrade(std::string_view text);
// Weak grade to strong, or the "*k" insertion of the types that have one; unchanged otherwise.
std::string StrengthenGrade(std::string_view text, int type, int group);

// --- Analysis ---

// Group and type guessed from the ending of the verb in Stem; front flag 1 for a final "ä".
// Group and type 0 when no ending fits.
std::uint8_t GuessVerbType(const kernel::TVerbRecord& record, std::uint8_t& frontFlag, std::uint8_t& type);
// True for a verb whose vowels break harmony or whose ending is known not to be Finnish.
bool IsRejectedVerb(const kernel::TVerbRecord& record);

// --- The participles (ParticipleForm numbers them 1, 2 and 3) ---

// Present participle (active or passive by Mood), one item.
std::string PresentParticipleForm(kernel::TVerbRecord record);
// Past participle, one item; the verb's own "4b" adds a written-out second form.
std::string PastParticipleForm(kernel::TVerbRecord record);
// Agent participle, one item; the passive has none ("/").
std::string AgentParticipleForm(kernel::TVerbRecord record);

// kEngine, the engine's entry in the registry; its slots (AnalyseVerb fills the record from the
// verb; each other slot takes the analysed record and gives a "/"-terminated list). Finite tenses:
// six items active, two passive (affirmative, negative "ei ...").
//   AnalyseVerb       Looks the verb up (else guesses its type), sets group, front flag and rule
//                     text, and cuts the infinitive ending off Stem; type 0 for a refused verb.
//   InfinitiveForm    Infinitive I, one item; also left in ResultBuffer.
//   PresentForms      Present (Mood 0) or passive present (Mood 1); with Compound the passive gives
//                     "on/ei ole/".
//   ImperfectForms    Imperfect; the passive with Compound gives "oli/ei ollut/".
//   ConditionalForms  Conditional; the passive with Compound gives "olisi/ei olisi/".
//   PotentialForms    Potential; the passive with Compound gives "lienee/ei liene/".
//   ParticipleForm    Participle n: 1 present, 2 past, 3 agent; "" for any other n.
//   ImperativeForms   Imperative: active six items (item 1 empty), passive two; with Compound only
//                     the auxiliary items (active 3 and 6, passive 1 and 2). Reads
//                     OptLSuo_imperative and OptLSuo_optative.
//   InfinitiveForms   Infinitives I to V (Mood 0) or the passive II and III (Mood 1), always six
//                     items; case endings chosen by OptLSuo_2inf, OptLSuo_3inf and OptLSuo_4inf.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_Suo
