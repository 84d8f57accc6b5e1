// UTF-8 <-> UTF-16 of the command-line tools: texts whose letters outside ASCII fall at every
// place of the eight- and sixteen-unit blocks and of the last eight units read again, so that
// each crosses from the block paths to the general one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cli/utf8.h"

namespace {

struct Letter {
  std::u16string wide;
  std::string utf8;
};

// One letter of each encoded length, the edges of ASCII, and the lone surrogates, which are
// written as they stand.
const Letter kLetters[] = {
    {u"\u007F", "\x7F"},
    {u"\u0080", "\xC2\x80"},
    {u"\u00E9", "\xC3\xA9"},
    {u"\u20AC", "\xE2\x82\xAC"},
    {u"\U0001F600", "\xF0\x9F\x98\x80"},
    {u"\xD800", "\xED\xA0\x80"},
    {u"\xDC00", "\xED\xB0\x80"},
    // Units the block test tells from ASCII by their saturated low byte.
    {std::u16string(1, u'\0'), std::string(1, '\0')},
    {u"\u00FF", "\xC3\xBF"},
    {u"\u0100", "\xC4\x80"},
    {u"\u7FFF", "\xE7\xBF\xBF"},
    {u"\u8000", "\xE8\x80\x80"},
    {u"\uFFFD", "\xEF\xBF\xBD"},
};

TEST(Utf8, LettersAtEveryPlaceOfABlockConvertBothWays) {
  for (const Letter& letter : kLetters)
    for (std::size_t lead = 0; lead <= 33; ++lead)
      for (std::size_t trail = 0; trail <= 17; ++trail) {
        const std::u16string wide = std::u16string(lead, u'a') + letter.wide + std::u16string(trail, u'z');
        const std::string utf8 = std::string(lead, 'a') + letter.utf8 + std::string(trail, 'z');
        EXPECT_EQ(cli::ToUtf8(wide), utf8) << "letter " << letter.utf8 << " after " << lead << ", before " << trail;
        const bool lone = letter.wide.size() == 1 && letter.wide[0] >= 0xD800 && letter.wide[0] < 0xE000;
        if (!lone) {
          EXPECT_EQ(cli::FromUtf8(utf8), wide) << "letter " << letter.utf8 << " after " << lead;
        }
      }
}

TEST(Utf8, SeveralLettersInOneBlockAndAppendingToText) {
  EXPECT_EQ(cli::ToUtf8(u"ab\u00E9c\u00E8\u00EAdefghij\u00E0"), "ab\xC3\xA9" "c\xC3\xA8\xC3\xAA" "defghij\xC3\xA0");
  EXPECT_EQ(cli::ToUtf8(u"\xD83D\xDE00\xD83D"), "\xF0\x9F\x98\x80\xED\xA0\xBD");
  std::string out = "kept/";
  cli::AppendUtf8(u"abcdefghijkl", out);
  EXPECT_EQ(out, "kept/abcdefghijkl");
  std::u16string wide = u"kept/";
  cli::AppendUtf16("abcdefghijkl\xC3\xA9", wide);
  EXPECT_EQ(wide, u"kept/abcdefghijkl\u00E9");
}

// The printed form of a text: each CR before an LF is left out, wherever the pair falls in the
// blocks; a CR elsewhere stays.
TEST(Utf8, LinesLeaveOutEachCrBeforeAnLfWhereverItFalls) {
  auto lines = [](std::u16string_view wide) {
    std::string out(3 * wide.size(), '\0');
    out.resize(static_cast<std::size_t>(cli::WriteUtf8Lines(wide, out.data()) - out.data()));
    return out;
  };
  for (std::size_t lead = 0; lead <= 33; ++lead)
    for (std::size_t trail : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u}) {
      const std::u16string a(lead, u'a'), z(trail, u'z');
      const std::string a8(lead, 'a'), z8(trail, 'z');
      EXPECT_EQ(lines(a + u"\r\n" + z), a8 + "\n" + z8) << lead << " " << trail;
      EXPECT_EQ(lines(a + u"\r" + z), a8 + "\r" + z8) << lead << " " << trail;
      EXPECT_EQ(lines(a + u"\r\r\n\u00E9" + z), a8 + "\r\n\xC3\xA9" + z8) << lead << " " << trail;
      EXPECT_EQ(lines(a + z), cli::ToUtf8(a + z));
    }
}

// The UTF-8 of a text one unit at a time, a CR before an LF left out where lines.
std::string Utf8ByUnits(std::u16string_view s, bool lines) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (lines && c == u'\r' && i + 1 < s.size() && s[i + 1] == u'\n') continue;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) {
      r += static_cast<char>(c);
    } else if (c < 0x800) {
      r += static_cast<char>(0xC0 | (c >> 6));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      r += static_cast<char>(0xE0 | (c >> 12));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      r += static_cast<char>(0xF0 | (c >> 18));
      r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      r += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return r;
}

// Two characters outside plain ASCII at every pair of places of texts up to 50 units, so
// that the second falls in a block after the first, in the last sixteen or eight units read
// again, or in the units taken one by one; the output buffer is just the room asked for.
TEST(Utf8, TwoLettersAtEveryPairOfPlacesMatchAUnitByUnitConversion) {
  const std::u16string letters[] = {u"\u00E9", u"\r", u"\n", std::u16string(1, u'\0'), u"\xD83D", u"\xDE00", u"\u20AC"};
  for (std::size_t n = 0; n <= 50; ++n)
    for (std::size_t p = 0; p <= n; ++p)
      for (std::size_t q = p + 1; q <= n + 1; ++q)
        for (const std::u16string& first : letters)
          for (const std::u16string& second : {letters[0], letters[1], letters[4], letters[5]}) {
            std::u16string wide(n, u'a');
            for (std::size_t k = 0; k < n; ++k) wide[k] = static_cast<char16_t>(u'a' + k % 26);
            if (p < n) wide[p] = first[0];
            if (q < n) wide[q] = second[0];
            for (const bool lines : {false, true}) {
              std::string out(3 * wide.size(), '\0');
              char* end = lines ? cli::WriteUtf8Lines(wide, out.data()) : cli::WriteUtf8(wide, out.data());
              out.resize(static_cast<std::size_t>(end - out.data()));
              ASSERT_EQ(out, Utf8ByUnits(wide, lines)) << n << " units, at " << p << " and " << q << (lines ? ", lines" : "");
            }
          }
}

// Blocks dense with two-byte letters (each moves the rest of its block up by a byte), with a
// character of three bytes or a CR among them at every place, in texts of every length up to
// three blocks; the output buffer is exactly the room asked for.
TEST(Utf8, BlocksDenseWithTwoByteLettersMatchAUnitByUnitConversion) {
  const char16_t letters[] = {u'\u00E9', u'\u00FB', u'\u07FF', u'\u0153'};
  for (std::size_t n = 16; n <= 48; ++n)
    for (std::size_t every : {1u, 2u, 3u})
      for (std::size_t stop = 0; stop <= n; ++stop) {
        std::u16string wide(n, u'a');
        for (std::size_t k = 0; k < n; ++k)
          if (k % every == 0) wide[k] = letters[k % 4];
        if (stop < n) wide[stop] = stop % 2 ? u'\u20AC' : u'\r';
        for (const bool lines : {false, true}) {
          const std::unique_ptr<char[]> room(new char[3 * n]);
          char* end = lines ? cli::WriteUtf8Lines(wide, room.get()) : cli::WriteUtf8(wide, room.get());
          ASSERT_EQ(std::string(room.get(), end), Utf8ByUnits(wide, lines)) << n << " units, every " << every << ", stop at " << stop;
        }
      }
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharactersWhereverTheyFall) {
  struct Case {
    std::string utf8;
    std::u16string wide;
  };
  const Case cases[] = {
      {"abcdefg\xC3", u"abcdefg\uFFFD"},                  // cut short at the end of a block
      {"abcdefgh\xE9" "abcdefgh", u"abcdefgh\uFFFDabcdefgh"},  // a Latin-1 byte
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},             // an encoded surrogate
      {"abcdefg\xF0\x9F\x98\x80", u"abcdefg\U0001F600"},  // a pair past the block
      {"\x80" "abcdefgh", u"\uFFFDabcdefgh"},
  };
  for (const Case& c : cases) EXPECT_EQ(cli::FromUtf8(c.utf8), c.wide) << c.utf8;
}

}  // namespace
