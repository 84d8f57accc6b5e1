// Tagalog conjugation engine (language 76): the root found by taking off the type's affixes, and
// each tense rebuilt from prefix, infix and suffix around it, with reduplication and a linker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tag {

inline constexpr std::uint8_t kLanguage = 76;

// The rule string of a Tagalog type ("" for none).
std::string TypeRule(int type);
// The verb's type from the dictionary (0 when absent: Tagalog types are never guessed).
using Verb_zendal4::LookupVerb;
// Every a, e, i, o, u with a grave, acute or circumflex accent made plain; other letters stay.
std::string StripAccents(std::string_view text);
// Every plain a, e, i, o, u given the acute accent; other letters stay.
std::string AddAcute(std::string_view text);
// The first syllable repeated in front with an acute: a vowel alone (alis gives áalis), else the
// first two letters (kain gives kákain, trabaho gives trtrabaho); "" stays "".
std::string Reduplicate(std::string_view word);

// kEngine's slots (AnalyseVerb fills the record from the verb; each other slot takes the analysed
// record and gives a "/"-terminated list):
//   AnalyseVerb     Stem := the verb as entered (after its own "0x"); VerbType from the dictionary;
//                   RuleText its own rules. VerbClass, VerbFlag, Reflexive and AuxChoice are not
//                   used.
//   InfinitiveForm  The verb as entered, one item.
//   TenseForms      Sub-tense 0, 2, 5 or 8 (present, past, future, imperative): six equal items; 21
//                   (verbal noun): one item; "" for any other sub-tense.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_tag
