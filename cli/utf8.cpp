// UTF-8 <-> UTF-16 for the command-line tools.
#include "cli/utf8.h"

#include <cstring>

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

// Texts go across in blocks of eight units (sixteen from UTF-16 to UTF-8): the ASCII run at
// the start of a block (most text is ASCII) at once, any other character on its own.
constexpr std::size_t kBlock = 8;

#if defined(__SSE2__)
// A bit for each of the sixteen low bytes in packed (the units narrowed with unsigned
// saturation) whose unit is not plain ASCII. Saturation maps 0x80-0xFF to itself and
// 0x100-0x7FFF to 0xFF, both with the high bit set, and 0x8000-0xFFFF (the surrogates among
// them) to 0; so a byte is plain unless it is 0 or has its high bit set, as one signed
// compare finds (a NUL counts as not plain, and is written on its own, exactly), or, where
// kStopAtCr, it is a CR.
template <bool kStopAtCr>
inline unsigned NotPlainMask(__m128i packed) {
  __m128i stop = _mm_cmplt_epi8(packed, _mm_set1_epi8(1));
  if constexpr (kStopAtCr) stop = _mm_or_si128(stop, _mm_cmpeq_epi8(packed, _mm_set1_epi8('\r')));
  return static_cast<unsigned>(_mm_movemask_epi8(stop));
}
#endif

// Writes the low bytes of the eight units at in to out and returns how many of the units,
// from the first, are ASCII other than NUL (8 when all are), a CR not counted where
// kStopAtCr; only that many bytes at out are meaningful.
template <bool kStopAtCr>
std::size_t NarrowAsciiPrefix8(const char16_t* in, char* out) {
#if defined(__SSE2__)
  const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i packed = _mm_packus_epi16(units, units);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), packed);
  const unsigned others = NotPlainMask<kStopAtCr>(packed) & 0xFF;  // a bit a unit
  return others == 0 ? kBlock : static_cast<std::size_t>(__builtin_ctz(others));
#else
  std::size_t k = 0;
  for (; k < kBlock && in[k] != 0 && in[k] < 0x80 && !(kStopAtCr && in[k] == u'\r'); ++k) out[k] = static_cast<char>(in[k]);
  return k;
#endif
}

// NarrowAsciiPrefix8 of sixteen units (16 when all are ASCII).
template <bool kStopAtCr>
std::size_t NarrowAsciiPrefix16(const char16_t* in, char* out) {
#if defined(__SSE2__)
  const __m128i packed = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
  const unsigned others = NotPlainMask<kStopAtCr>(packed);  // a bit a unit
  return others == 0 ? 2 * kBlock : static_cast<std::size_t>(__builtin_ctz(others));
#else
  const std::size_t k = NarrowAsciiPrefix8<kStopAtCr>(in, out);
  return k < kBlock ? k : k + NarrowAsciiPrefix8<kStopAtCr>(in + kBlock, out + kBlock);
#endif
}

// Writes the UTF-8 of the sixteen units at in to out as far as each is ASCII or takes two bytes
// (U+0080-U+07FF: every Latin-1 letter, and so nearly every letter of the answers), and sets
// done to the units written: 16, or the place of the first unit of another kind (NUL, a CR
// where kStopAtCr, three bytes or more), which the caller writes on its own. Returns the end of
// what was written. The block goes narrowed at once; past each letter, its bytes move up by one
// to make room for the letter's second byte. Writes within 48 bytes from out.
template <bool kStopAtCr>
char* WriteBlock16(const char16_t* in, char* out, std::size_t& done) {
  unsigned others;  // a bit for each unit that is not plain ASCII
#if defined(__SSE2__)
  const __m128i packed = _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)),
                                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), packed);
  others = NotPlainMask<kStopAtCr>(packed);
#else
  others = 0;
  for (std::size_t k = 0; k < 2 * kBlock; ++k) {
    out[k] = static_cast<char>(in[k]);
    if (in[k] == 0 || in[k] >= 0x80 || (kStopAtCr && in[k] == u'\r')) others |= 1u << k;
  }
#endif
  std::size_t at = 0;  // the unit whose byte lies at out, the block's bytes after it following
  for (; others != 0; others &= others - 1) {
    const std::size_t p = static_cast<unsigned>(__builtin_ctz(others));
    out += p - at;
    const char16_t c = in[p];
    if (c - 0x80u >= 0x800u - 0x80u) {
      done = p;
      return out;
    }
    char rest[2 * kBlock];  // the bytes after the letter's, the block's among them
    std::memcpy(rest, out + 1, sizeof rest);
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    std::memcpy(out + 2, rest, sizeof rest);
    out += 2;
    at = p + 1;
  }
  done = 2 * kBlock;
  return out + (2 * kBlock - at);
}

// Writes the units of the eight bytes at in to out and returns how many of the bytes, from
// the first, are ASCII (8 when all are); only that many units at out are meaningful.
std::size_t WidenAsciiPrefix8(const char* in, char16_t* out) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
  const unsigned others = static_cast<unsigned>(_mm_movemask_epi8(bytes)) & 0xFF;  // a bit a byte
  return others == 0 ? kBlock : static_cast<std::size_t>(__builtin_ctz(others));
#else
  std::size_t k = 0;
  for (; k < kBlock && static_cast<unsigned char>(in[k]) < 0x80; ++k) out[k] = static_cast<unsigned char>(in[k]);
  return k;
#endif
}

// The UTF-8 of the character at s[i] (a surrogate pair is one) written at out, nothing for a
// CR before an LF where kDropCrBeforeLf; i moves past it, and the end of what was written is
// returned.
template <bool kDropCrBeforeLf>
[[gnu::always_inline]] inline char* WriteCharacter(std::u16string_view s, std::size_t& i, char* out) {
  char32_t c = s[i++];
  if (c - 0x80 < 0x800 - 0x80) {  // two bytes, as a Latin-1 letter takes: tested first
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
    return out;
  }
  if (kDropCrBeforeLf && c == u'\r' && i < s.size() && s[i] == u'\n') return out;
  if (c >= 0xD800 && c < 0xDC00 && i < s.size() && s[i] >= 0xDC00 && s[i] < 0xE000)
    c = 0x10000 + ((c - 0xD800) << 10) + (s[i++] - 0xDC00);
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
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
  return out;
}

// The UTF-16 of the sequence at s[i] (U+FFFD for a malformed one, which takes one byte)
// written at out; i moves past it, and the end of what was written is returned.
char16_t* WriteSequence(std::string_view s, std::size_t& i, char16_t* out) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  bool ok = extra >= 0 && i + extra < s.size();
  for (int k = 1; ok && k <= extra; ++k) {
    const unsigned char n = static_cast<unsigned char>(s[i + k]);
    if ((n >> 6) != 2) ok = false;
    c = (c << 6) | (n & 0x3F);
  }
  if (!ok || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000)) {
    ++i;
    *out++ = 0xFFFD;
    return out;
  }
  i += extra + 1;
  if (c >= 0x10000) {
    c -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (c >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  } else {
    *out++ = static_cast<char16_t>(c);
  }
  return out;
}

// WriteUtf8, or WriteUtf8Lines where kDropCrBeforeLf.
template <bool kDropCrBeforeLf>
char* WriteUtf8Text(std::u16string_view s, char* out) {
  // Blocks of sixteen units at once, with their ASCII and two-byte letters (answers are long
  // enough for that to pay), a block stopping at any other character, which goes on its own
  // (a CR where it may be dropped); what is left as the text's last sixteen units, else by
  // blocks of eight. A block's bytes past where it stops are written over by what follows,
  // within the room of three bytes a unit.
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (n - i >= 2 * kBlock) {
    std::size_t done;
    out = WriteBlock16<kDropCrBeforeLf>(s.data() + i, out, done);
    i += done;
    if (done < 2 * kBlock) out = WriteCharacter<kDropCrBeforeLf>(s, i, out);
  }
  // Where the text's last sixteen units are all ASCII, those among them already written took
  // a byte each, so the sixteen are written at once over them.
  if (char last[2 * kBlock]; i < n && n >= 2 * kBlock &&
                             NarrowAsciiPrefix16<kDropCrBeforeLf>(s.data() + n - 2 * kBlock, last) == 2 * kBlock) {
    char* const lastSixteen = out - (i - (n - 2 * kBlock));
    std::memcpy(lastSixteen, last, 2 * kBlock);
    return lastSixteen + 2 * kBlock;
  }
  while (n - i >= kBlock) {
    const std::size_t ascii = NarrowAsciiPrefix8<kDropCrBeforeLf>(s.data() + i, out);
    i += ascii;
    out += ascii;
    if (ascii < kBlock) out = WriteCharacter<kDropCrBeforeLf>(s, i, out);
  }
  // Fewer than eight units are left: the text's last eight the same way.
  if (char last[kBlock];
      i < n && n >= kBlock && NarrowAsciiPrefix8<kDropCrBeforeLf>(s.data() + n - kBlock, last) == kBlock) {
    char* const lastEight = out - (i - (n - kBlock));
    std::memcpy(lastEight, last, kBlock);
    return lastEight + kBlock;
  }
  while (i < n) {
    if (s[i] < 0x80 && !(kDropCrBeforeLf && s[i] == u'\r'))
      *out++ = static_cast<char>(s[i++]);
    else
      out = WriteCharacter<kDropCrBeforeLf>(s, i, out);
  }
  return out;
}

}  // namespace

char* WriteUtf8(std::u16string_view s, char* out) { return WriteUtf8Text<false>(s, out); }
char* WriteUtf8Lines(std::u16string_view s, char* out) { return WriteUtf8Text<true>(s, out); }

char16_t* WriteUtf16(std::string_view s, char16_t* out) {
  // As WriteUtf8 the other way: the ASCII run of each block of eight bytes at once, then
  // one sequence; the last eight bytes at once where they are all ASCII.
  const std::size_t n = s.size();
  std::size_t i = 0;
  while (n - i >= kBlock) {
    const std::size_t ascii = WidenAsciiPrefix8(s.data() + i, out);
    i += ascii;
    out += ascii;
    if (ascii < kBlock) out = WriteSequence(s, i, out);
  }
  if (char16_t last[kBlock]; i < n && n >= kBlock && WidenAsciiPrefix8(s.data() + n - kBlock, last) == kBlock) {
    char16_t* const lastEight = out - (i - (n - kBlock));
    std::memcpy(lastEight, last, sizeof last);
    return lastEight + kBlock;
  }
  while (i < n) {
    if (static_cast<unsigned char>(s[i]) < 0x80)
      *out++ = static_cast<unsigned char>(s[i++]);
    else
      out = WriteSequence(s, i, out);
  }
  return out;
}

void AppendUtf8(std::u16string_view s, std::string& r) {
  // Written through a pointer into room made first, then cut to what was written.
  const std::size_t start = r.size();
  r.resize(start + 3 * s.size());
  r.resize(static_cast<std::size_t>(WriteUtf8(s, r.data() + start) - r.data()));
}

void AppendUtf16(std::string_view s, std::u16string& r) {
  // At most one unit per byte (four bytes make two units).
  const std::size_t start = r.size();
  r.resize(start + s.size());
  r.resize(static_cast<std::size_t>(WriteUtf16(s, r.data() + start) - r.data()));
}

}  // namespace cli
