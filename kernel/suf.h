// Ending and pronoun lists of every language with data.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Suf {

// Item k (from 1) of the language's ending list; empty when the language has no list,
// the item lies beyond it, or k < 1.
std::string GetSuffix(int language, int k);
// As GetSuffix, as a view of the constant list.
std::string_view SuffixView(int language, int k);
// The items of the language's ending list, item k at index k - 1 (none for a language without
// a list): SuffixView(language, k) is the item at k - 1 when there is one, else "".
std::span<const std::string_view> SuffixItems(int language);
// SuffixItems of every language number 0 to 120, as constant data that is ready before any
// code runs (an engine reads its own list from it without a call).
extern const std::array<std::span<const std::string_view>, 121> SuffixItemIndex;
// Subject pronoun (flag 0) or second-row item (flag != 0) of a person, from 1.
std::string GetPronounItem(std::uint8_t language, std::uint8_t flag, std::uint8_t person);
// As GetPronounItem, as a view of the constant list.
std::string_view PronounView(std::uint8_t language, std::uint8_t flag, std::uint8_t person);

// Group g (from 0) of the language's stored list: items 4g+1 to 4g+4, each ended by ",";
// empty beyond the list or for a language without one.
std::string SuffixGroup(int language, int g);
// Number of stored groups of the language's list (0 without a list).
int SuffixGroupCount(int language);

}  // namespace Suf
