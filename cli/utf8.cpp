// UTF-8 <-> UTF-16 for the command-line tools.
#include "cli/utf8.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace cli {

std::string ToUtf8(std::u16string_view s) {
  std::string r;
  AppendUtf8(s, r);
  return r;
}

std::u16string FromUtf8(std::string_view s) {
  std::u16string r;
  AppendUtf16(s, r);
  return r;
}

namespace {

// Texts go across in blocks of eight units: a block that is all ASCII (most text) at once,
// any other unit by unit.
constexpr std::size_t kBlock = 8;

// Writes the bytes of the eight units at in to out when all are ASCII; false (nothing
// written) otherwise.
bool NarrowAscii8(const char16_t* in, char* out) {
#if defined(__SSE2__)
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                        _mm_setzero_si128());
  if (_mm_movemask_epi8(ascii) != 0xFFFF) return false;
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(units, units));
  return true;
#else
  for (std::size_t k = 0; k < kBlock; ++k)
    if (in[k] >= 0x80) return false;
  for (std::size_t k = 0; k < kBlock; ++k) out[k] = static_cast<char>(in[k]);
  return true;
#endif
}

// Writes the units of the eight bytes at in to out when all are ASCII; false (nothing
// written) otherwise.
bool WidenAscii8(const char* in, char16_t* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
  if ((_mm_movemask_epi8(bytes) & 0xFF) != 0) return false;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
  return true;
#else
  for (std::size_t k = 0; k < kBlock; ++k)
    if (static_cast<unsigned char>(in[k]) >= 0x80) return false;
  for (std::size_t k = 0; k < kBlock; ++k) out[k] = static_cast<unsigned char>(in[k]);
  return true;
#endif
}

}  // namespace

void AppendUtf8(std::u16string_view s, std::string& r) {
  // At most three bytes per unit (a surrogate pair is two units for four bytes); written
  // through a pointer into room made first, then cut to what was written.
  const std::size_t start = r.size();
  r.resize(start + 3 * s.size());
  char* out = r.data() + start;
  for (std::size_t i = 0; i < s.size();) {
    if (s.size() - i >= kBlock && NarrowAscii8(s.data() + i, out)) {
      i += kBlock;
      out += kBlock;
      continue;
    }
    // Unit by unit up to and including the first that is not ASCII (a surrogate pair is one).
    for (bool done = false; !done && i < s.size(); ++i) {
      char32_t c = s[i];
      if (c < 0x80) {
        *out++ = static_cast<char>(c);
        continue;
      }
      done = true;
      if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
        c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
      if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
      } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
      } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
      }
    }
  }
  r.resize(static_cast<std::size_t>(out - r.data()));
}

void AppendUtf16(std::string_view s, std::u16string& r) {
  // At most one unit per byte (four bytes make two units).
  const std::size_t start = r.size();
  r.resize(start + s.size());
  char16_t* out = r.data() + start;
  for (std::size_t i = 0; i < s.size();) {
    if (s.size() - i >= kBlock && WidenAscii8(s.data() + i, out)) {
      i += kBlock;
      out += kBlock;
      continue;
    }
    // The rest of the block sequence by sequence (a sequence may end past it).
    for (const std::size_t end = std::min(i + kBlock, s.size()); i < end;) {
      unsigned char b = static_cast<unsigned char>(s[i]);
      int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
      char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
      bool ok = extra >= 0 && i + extra < s.size() + (extra == 0 ? 1 : 0);
      for (int k = 1; ok && k <= extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i + k]);
        if ((n >> 6) != 2) ok = false;
        c = (c << 6) | (n & 0x3F);
      }
      if (!ok || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
        *out++ = 0xFFFD;
        ++i;
        continue;
      }
      i += extra + 1;
      if (c >= 0x10000) {
        c -= 0x10000;
        *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
      } else {
        *out++ = static_cast<char16_t>(c);
      }
    }
  }
  r.resize(static_cast<std::size_t>(out - r.data()));
}

}  // namespace cli
