// UTF-8 <-> UTF-16 conversion for the command-line tools (terminals and text files speak UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace cli {

// UTF-8 of UTF-16 text (an unpaired surrogate is written as it stands).
std::string ToUtf8(std::u16string_view s);
// UTF-16 of UTF-8 text; a malformed sequence becomes U+FFFD.
std::u16string FromUtf8(std::string_view s);
// ToUtf8 and FromUtf8 appending to out, so that a caller can reuse one buffer.
void AppendUtf8(std::u16string_view s, std::string& out);
void AppendUtf16(std::string_view s, std::u16string& out);
// The UTF-8 of s written at out, which has room for 3 * s.size() bytes; returns its end.
char* WriteUtf8(std::u16string_view s, char* out);
// WriteUtf8 with each CR that stands before an LF left out, as text lines are printed.
char* WriteUtf8Lines(std::u16string_view s, char* out);
// The UTF-16 of s written at out, which has room for s.size() units; returns its end.
char16_t* WriteUtf16(std::string_view s, char16_t* out);

}  // namespace cli
