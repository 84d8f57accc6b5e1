// Detected verb prefixes of the Germanic languages and the verb-type guess from a verb's ending.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Prefix {

// Items "/0c{>prefix}" (separable) or "/0d{>prefix}" (inseparable) of up to two prefixes;
// pass 0 looks for a second prefix after a separable first one, pass 1 does not.
std::string PrefixRule_ger(std::uint8_t pass, std::string_view verb);
std::string PrefixRule_afr(std::uint8_t pass, std::string_view verb);
std::string PrefixRule_yid(std::uint8_t pass, std::string_view verb);
// The item of the first fitting prefix, or the empty text.
std::string PrefixRule_ned(std::string_view verb);
std::string PrefixRule_mge(std::string_view verb);

// A default conjugation type chosen from the verb's ending; 0 when there is no guess.
int GuessVerbType(int language, std::string_view verb);

// Helpers of the guess.
// Number of characters of the text that are in the vowel list.
int CountVowels(std::string_view text);
// Irish: the last vowel is "i" or "í"; false for a verb without "i"/"í" or ending "aigh".
bool IsSlender(std::string_view verb);
// Icelandic: the last vowel before the final character is "a".
bool LastVowelIsA(std::string_view verb);

}  // namespace Prefix
