// Output conversion: a finished 8-bit result to UTF-16, by the letter rules of its language.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zendal_unicode {

// UTF-16 of the text: twenty languages by letter rules of their own (unlisted bytes as
// Latin-1), every other language number as Windows-1252. Empty text gives empty.
std::u16string ToUnicodeForLanguage(int language, std::string_view text);

// The language numbers the table of plain languages holds; every language with letter rules
// has a number below it, so every other number is plain.
inline constexpr int kLanguageNumbers = 256;
namespace detail {
// IsPlainWindows1252 of each number below kLanguageNumbers.
extern const std::array<bool, kLanguageNumbers> kPlainWindows1252;
}  // namespace detail

// True for a language without letter rules of its own: ToUnicodeForLanguage gives the
// Windows-1252 reading of its text (UniDefs::AnsiToWide with code page 1252). Inline, a table
// read: every request's answer asks.
inline bool IsPlainWindows1252(int language) {
  const auto number = static_cast<unsigned>(language);
  return number >= kLanguageNumbers || detail::kPlainWindows1252[number];
}

}  // namespace zendal_unicode
