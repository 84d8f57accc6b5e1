// English companion routines: the type-rule accessor, the dictionary lookup, the test for a
// doubled final consonant and the spelling-norm filter of "(U)"/"(E)" alternatives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"
#include "kernel/verb_zendal4.h"

namespace Conj_eng {

inline constexpr std::uint8_t kLanguage = 20;

// The rule string of an English conjugation type ("" for types without one).
inline constexpr auto& TypeRule = kernel::LanguageAccessors<kLanguage>::TypeRule;
// The verb's type from the database or the ending guess (0: not recognised) and its own rule text.
using Verb_zendal4::LookupVerb;
// True when the word's final consonant doubles before an ending ("stop", "admit"): two letters
// vowel + consonant; three consonant + vowel + consonant; four with letters 2 to 4 so; or, for
// any word of more than two letters, a final d, t or n after a vowel after a consonant.
bool NeedsDoubling(std::string_view word);
// Every item of the list (at most eight) with its American "(U)" and British "(E)"
// alternatives ordered or dropped by the option OptLEng_norm (0 British only, 1 British first,
// 2 American first, 3 American only); the marks stay with a blank before them. An item whose
// alternatives are all dropped stays as an empty item.
std::string ApplySpellingNorm(std::string_view list);

}  // namespace Conj_eng
