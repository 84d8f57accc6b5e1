// Ending and pronoun lists of every language with data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Suf {

// Item k (from 1) of the language's ending list; empty when the language has no list,
// the item lies beyond it, or k < 1.
std::string GetSuffix(int language, int k);
// The language numbers that may have an ending list: 0 to 120.
inline constexpr int kLastLanguage = 120;
inline constexpr std::size_t kLanguageNumbers = kLastLanguage + 1;
// The items of every language's ending list by language number, item k at index k - 1, as
// constant data that is ready before any code runs.
extern const std::array<std::span<const std::string_view>, kLanguageNumbers> SuffixItemIndex;
// The items of the language's ending list (none for a language without a list).
inline std::span<const std::string_view> SuffixItems(int language) {
  if (language < 0 || language > kLastLanguage) return {};
  return SuffixItemIndex[static_cast<std::size_t>(language)];
}
// As GetSuffix, as a view of the constant list (inline, so a reader of its own list makes no call).
inline std::string_view SuffixView(int language, int k) {
  const std::span<const std::string_view> items = SuffixItems(language);
  return k >= 1 && static_cast<std::size_t>(k) <= items.size() ? items[static_cast<std::size_t>(k - 1)]
                                                                : std::string_view();
}
// An item of an ending list with the "/" that closes a form after it, in one block of bytes so
// that it is copied in one move: size counts the item and its "/", and is 0 for an item too long
// for a cell.
inline constexpr std::size_t kEndingCellBytes = 16;
struct EndingCell {
  std::array<char, kEndingCellBytes> bytes;
  std::uint8_t size;
};
// The items of every language's ending list as cells, by language number, item k at index k - 1.
extern const std::array<std::span<const EndingCell>, kLanguageNumbers> SuffixCellIndex;
// The items of the language's ending list as cells (none for a language without a list).
inline std::span<const EndingCell> SuffixCells(int language) {
  if (language < 0 || language > kLastLanguage) return {};
  return SuffixCellIndex[static_cast<std::size_t>(language)];
}
// By language number: true when every item of the language's list fits a cell, so that none of
// its cells is of size 0 (true for a language without a list).
extern const std::array<bool, kLanguageNumbers> EveryItemInACellIndex;
inline bool EveryItemInACell(int language) {
  return language >= 0 && language <= kLastLanguage && EveryItemInACellIndex[static_cast<std::size_t>(language)];
}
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
