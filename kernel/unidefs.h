// Code-page table and the conversions between Windows-1252 text and UTF-16.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace UniDefs {

// Windows code-page numbers; only index 8 (1252) is used.
inline constexpr std::array<std::uint16_t, 15> CodePageTable = {
    874, 932, 936, 949, 950, 1200, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1361};

// The UTF-16 code unit of each Windows-1252 byte; the five undefined bytes map to themselves.
extern const std::array<char16_t, 256> kCp1252Units;

// The UTF-16 code unit of a Windows-1252 byte.
inline char16_t Cp1252ToUnit(unsigned char b) { return kCp1252Units[b]; }

// The length of text up to its first zero byte (all of it when it has none).
inline std::size_t AnsiLength(std::string_view text) {
  const std::size_t nul = text.find('\0');
  return nul == std::string_view::npos ? text.size() : nul;
}
// Writes the UTF-16 of the first AnsiLength(text) bytes to out, which has room for
// text.size() units, in one pass; returns AnsiLength(text).
std::size_t AnsiToWideUnits(std::string_view text, char16_t* out);

// Text converted with code page CodePageTable[index], up to its first zero byte.
std::u16string AnsiToWideByIndex(std::uint8_t index, std::string_view text);
// Text converted with the code page, up to its first zero byte; only 1252 is known here,
// any other code page gives the empty text.
std::u16string AnsiToWide(std::uint16_t codePage, std::string_view text);
// UTF-16 narrowed to Windows-1252; a character outside it becomes "?".
std::string WideToAnsi(std::u16string_view text);
// WideToAnsi written to out, which has room for text.size() bytes.
void WideToAnsiBytes(std::u16string_view text, char* out);

}  // namespace UniDefs
