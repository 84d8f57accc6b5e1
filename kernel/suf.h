// Ending and pronoun lists of every language with data.
#pragma once

#include <cstdint>
#include <string>

namespace Suf {

// Item k (from 1) of the language's ending list; empty when the language has no list,
// the item lies beyond it, or k < 1.
std::string GetSuffix(int language, int k);
// Subject pronoun (flag 0) or second-row item (flag != 0) of a person, from 1.
std::string GetPronounItem(std::uint8_t language, std::uint8_t flag, std::uint8_t person);

}  // namespace Suf
