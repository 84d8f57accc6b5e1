// Output conversion: a finished 8-bit result to UTF-16, by the letter rules of its language.
#pragma once

#include <string>
#include <string_view>

namespace zendal_unicode {

// UTF-16 of the text: twenty languages by letter rules of their own (unlisted bytes as
// Latin-1), every other language number as Windows-1252. Empty text gives empty.
std::u16string ToUnicodeForLanguage(int language, std::string_view text);

// True for a language without letter rules of its own: ToUnicodeForLanguage gives the
// Windows-1252 reading of its text (UniDefs::AnsiToWide with code page 1252).
bool IsPlainWindows1252(int language);

}  // namespace zendal_unicode
