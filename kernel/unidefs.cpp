// Windows-1252 <-> UTF-16 by a table of our own (no iconv, no locale).
#include "kernel/unidefs.h"

namespace UniDefs {

namespace {

// Bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

char16_t Cp1252ToUnit(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
  return static_cast<char16_t>(b);
}

std::u16string AnsiToWideByIndex(std::uint8_t index, std::string_view text) {
  if (index >= CodePageTable.size()) return {};
  return AnsiToWide(CodePageTable[index], text);
}

std::u16string AnsiToWide(std::uint16_t codePage, std::string_view text) {
  std::u16string r;
  if (codePage != 1252) return r;
  text = text.substr(0, text.find('\0'));  // the text ends at a NUL
  r.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) r[i] = Cp1252ToUnit(static_cast<unsigned char>(text[i]));
  return r;
}

std::string WideToAnsi(std::u16string_view text) {
  std::string r;
  r.reserve(text.size());
  for (char16_t u : text) {
    char out = '?';
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out = static_cast<char>(u);
    } else {
      for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u) out = static_cast<char>(0x80 + i);
    }
    r.push_back(out);
  }
  return r;
}

}  // namespace UniDefs
