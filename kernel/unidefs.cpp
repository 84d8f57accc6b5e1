// Windows-1252 <-> UTF-16 by a table of our own (no iconv, no locale).
#include "kernel/unidefs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace UniDefs {

namespace {

// Bytes 0x80 to 0x9F; the rest of Windows-1252 equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a unit that is not ASCII; "?" when the code page lacks it.
char NarrowUnit(char16_t u) {
  if (u >= 0xA0 && u <= 0xFF) return static_cast<char>(u);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

// Texts are widened in blocks of sixteen bytes.
constexpr std::size_t kBlock = 16;

#if defined(__SSE2__)
// A bit for each of the sixteen bytes that is a zero byte or lies in 0x80-0x9F.
inline int NotLatinMask(__m128i bytes) {
  // 0x80-0x9F are the signed bytes below -96 (0xA0).
  const __m128i high = _mm_cmplt_epi8(bytes, _mm_set1_epi8(static_cast<char>(0xA0)));
  const __m128i zero = _mm_cmpeq_epi8(bytes, _mm_setzero_si128());
  return _mm_movemask_epi8(_mm_or_si128(high, zero));
}
#endif

// Widens the sixteen bytes at in to out when none of them is a zero byte or lies in
// 0x80-0x9F, the one range where Windows-1252 differs from Latin-1; false (nothing written)
// otherwise.
bool WidenLatin16(const unsigned char* in, char16_t* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  if (NotLatinMask(bytes) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
  return true;
#else
  for (std::size_t k = 0; k < kBlock; ++k)
    if (in[k] == 0 || (in[k] & 0xE0) == 0x80) return false;
  for (std::size_t k = 0; k < kBlock; ++k) out[k] = in[k];
  return true;
#endif
}

// Widens the n bytes at in (at least sixteen) to out as Latin-1, in blocks of sixteen, the
// last one ending where the text ends (it may overlap the one before); true when none lay in
// 0x00-0x1F or 0x80-0x9F, false (what it wrote is then not to be taken) otherwise. The test
// is wider than the zero byte and 0x80-0x9F that it stands for: control characters, which
// no answer holds, go the careful way with them. One test for the whole text: a byte lies in
// those ranges when its low seven bits are below 0x20, that is when adding 0x60 to them
// leaves the top bit clear, and the sums of all blocks are gathered in one AND.
bool WidenAllLatin(const unsigned char* in, std::size_t n, char16_t* out) {
#if defined(__SSE2__)
  const auto widen = [out](const __m128i bytes, std::size_t at) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at + 8), _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
  };
  const auto topBitWhenLatin = [](const __m128i bytes) {
    return _mm_add_epi8(_mm_and_si128(bytes, _mm_set1_epi8(0x7F)), _mm_set1_epi8(0x60));
  };
  __m128i latin = _mm_set1_epi8(static_cast<char>(0x80));
  for (std::size_t i = 0; i + kBlock < n; i += kBlock) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    latin = _mm_and_si128(latin, topBitWhenLatin(bytes));
    widen(bytes, i);
  }
  const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + n - kBlock));
  latin = _mm_and_si128(latin, topBitWhenLatin(last));
  widen(last, n - kBlock);
  return _mm_movemask_epi8(latin) == 0xFFFF;
#else
  bool latin = true;
  for (std::size_t k = 0; k < n; ++k) {
    latin = latin && (in[k] & 0x7F) >= 0x20;
    out[k] = in[k];
  }
  return latin;
#endif
}

// WidenLatin16 of the eight bytes at in.
bool WidenLatin8(const unsigned char* in, char16_t* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
  if ((NotLatinMask(bytes) & 0xFF) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
  return true;
#else
  for (std::size_t k = 0; k < 8; ++k)
    if (in[k] == 0 || (in[k] & 0xE0) == 0x80) return false;
  for (std::size_t k = 0; k < 8; ++k) out[k] = in[k];
  return true;
#endif
}

// Narrows the eight units at in to out when all are ASCII; false (nothing written) otherwise.
bool NarrowAscii8(const char16_t* in, char* out) {
#if defined(__SSE2__)
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                        _mm_setzero_si128());
  if (_mm_movemask_epi8(ascii) != 0xFFFF) return false;
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
  return true;
#else
  for (std::size_t k = 0; k < 8; ++k)
    if (in[k] >= 0x80) return false;
  for (std::size_t k = 0; k < 8; ++k) out[k] = static_cast<char>(in[k]);
  return true;
#endif
}

}  // namespace

constexpr std::array<char16_t, 256> kCp1252Units = [] {
  std::array<char16_t, 256> units{};
  for (std::size_t b = 0; b < units.size(); ++b)
    units[b] = b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : static_cast<char16_t>(b);
  return units;
}();

namespace {

// Widens bytes[from, to) through the table up to a zero byte; returns where it stopped (to
// when there is none). Kept out of line: inlined, its loop is unrolled into every block.
[[gnu::noinline]] std::size_t WidenByTable(const unsigned char* bytes, std::size_t from, std::size_t to, char16_t* out) {
  for (std::size_t k = from; k < to; ++k) {
    if (bytes[k] == 0) return k;
    out[k] = kCp1252Units[bytes[k]];
  }
  return to;
}

// AnsiToWideUnits of bytes[0, n) from i on, where the bytes before i are widened: a block
// with a zero byte or a letter of 0x80-0x9F through the table, the others at once. Kept out
// of line, so that the all-Latin path of AnsiToWideUnits needs no registers saved.
[[gnu::noinline]] std::size_t WidenFrom(const unsigned char* bytes, std::size_t i, std::size_t n, char16_t* out) {
  for (; n - i >= kBlock; i += kBlock)
    if (!WidenLatin16(bytes + i, out + i)) {
      const std::size_t end = WidenByTable(bytes, i, i + kBlock, out);
      if (end < i + kBlock) return end;  // at the zero byte
    }
  if (i < n && n >= kBlock && WidenLatin16(bytes + n - kBlock, out + n - kBlock)) return n;
  return WidenByTable(bytes, i, n, out);
}

}  // namespace

std::size_t AnsiToWideUnits(std::string_view text, char16_t* out) {
  const std::size_t n = text.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  // A text of sixteen bytes or more without a zero byte, a control character or a letter of
  // 0x80-0x9F (nearly all text) at once; any other such text again from its start, block by
  // block, by WidenFrom.
  if (n >= kBlock) return WidenAllLatin(bytes, n, out) ? n : WidenFrom(bytes, 0, n, out);
  // A text of eight to fifteen bytes as its first eight and its last eight, which overlap.
  if (n >= 8 && WidenLatin8(bytes, out) && WidenLatin8(bytes + n - 8, out + n - 8)) return n;
  return WidenByTable(bytes, 0, n, out);
}

std::u16string AnsiToWideByIndex(std::uint8_t index, std::string_view text) {
  if (index >= CodePageTable.size()) return {};
  return AnsiToWide(CodePageTable[index], text);
}

std::u16string AnsiToWide(std::uint16_t codePage, std::string_view text) {
  std::u16string r;
  if (codePage != 1252) return r;
  r.resize(text.size());
  r.resize(AnsiToWideUnits(text, r.data()));  // the text ends at a NUL
  return r;
}

std::string WideToAnsi(std::u16string_view text) {
  std::string r(text.size(), '\0');
  WideToAnsiBytes(text, r.data());
  return r;
}

void WideToAnsiBytes(std::u16string_view text, char* out) {
  const std::size_t n = text.size();
  auto narrow = [&](std::size_t k) { out[k] = text[k] < 0x80 ? static_cast<char>(text[k]) : NarrowUnit(text[k]); };
  std::size_t i = 0;
  // ASCII blocks of eight units at once, the rest unit by unit. Each unit has its own byte,
  // so the units behind the last whole block go as the text's last eight, read and written
  // again.
  for (; n - i >= 8; i += 8)
    if (!NarrowAscii8(text.data() + i, out + i))
      for (std::size_t k = i; k < i + 8; ++k) narrow(k);
  if (i < n && n >= 8 && NarrowAscii8(text.data() + n - 8, out + n - 8)) i = n;
  for (; i < n; ++i) narrow(i);
}

}  // namespace UniDefs
