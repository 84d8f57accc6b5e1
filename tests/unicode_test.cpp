// Output conversion to UTF-16: the letter rules of each language and the Windows-1252 default.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "kernel/unidefs.h"
#include "kernel/zendal_unicode.h"

using zendal_unicode::ToUnicodeForLanguage;

namespace {

struct Case {
  int language;
  std::string in;
  std::u16string want;
};

TEST(ToUnicodeForLanguage, AppliesEachLanguagesRules) {
  const Case cases[] = {
      {5, "S", u"\u015F"},
      {5, "lucraTi/lucreazå", u"lucra\u0163i/lucreaz\u0103"},
      {5, "â", u"\u00E2"},
      {5, "\x80", u"\u0080"},
      {9, "\"a", u"a\u0301"},
      {9, "m\"ater", u"ma\u0301ter"},
      {9, ":æ", u"\u01E3"},
      {9, "Æ", u"\u01E3"},
      {9, "ä/ë/ï/ö/ü", u"\u0101/\u0113/\u012B/\u014D/\u016B"},
      {9, "a\"", u"a\u0301"},
      {18, "\":æ", u":\u0301\u00E6"},
      {23, "\"e", u"e\u0301"},
      {11, "?êïûÿ", u"\u0294\u011B\u01D0\u01D4\u01DA"},
      {15, "hvas", u"\u0195as"},
      {15, "h", u"h"},
      {17, "OÓ", u"\u01EB\u01EB\u0301"},
      {29, "w^y^", u"\u0175\u0177"},
      {29, "a^", u"a^"},
      {29, "^w", u"^w"},
      {31, "IiGS", u"\u0131i\u011F\u015F"},
      {47, "aa", u"\u0101"},
      {47, "a", u"a"},
      {47, "kaN", u"ka\u0303"},
      {49, "wuu", u"\u0323\u016B"},
      // A run of a doubled vowel is read in pairs from its end: an odd run keeps its first letter short.
      {47, "aaa/eeeee/iiii/Aauuu", u"a\u0101/e\u0113\u0113/\u012B\u012B/\u0101au\u016B"},
      {49, "\\\\\xC4\xF2" "aa/aa/\\\\", u"\\\\\u00C4\u00F2aa/\u0101/\\\\"},
      {49, std::string("\\\\a\0b/ii", 8), u"\\\\a/\u012B"},
      {47, std::string(24000, 'a'), std::u16string(12000, u'\u0101')},
      {50, "ngnjn2cNLdz", u"\u1E45\u00F1N\u00E7n\u0323l\u0323d\u0323z\u0323"},
      {50, "oo", u"\u014D"},
      {65, "a~e~o~", u"\u0103\u0115\u014F"},
      {65, "c\xB4s\xB4z\xB4Z\xB4", u"\u0107\u015B\u017A\u0225"},
      {65, "Dx~", u"\u0398x~"},
      {65, "aD", u"aD"},
      {83, "a~i~", u"\u0103\u0304\u012D\u0304"},
      {83, "u~", u"u~"},
      {83, "âêîôû", u"\u0101\u0113\u012B\u014D\u016B"},
      {87, "äëïöü", u"\u0101\u0113\u012B\u014D\u016B"},
      {96, "a\xB4\xB4" "b\xB4", u"asbz"},
      {97, "h1:D", u"h\u2081-d\u02B0"},
      {97, "1h3", u"1h\u2083"},
      {97, "Ew", u"\u0113\u02B7"},
      {99, "aaàà", u"\u0101\u0101\u0300"},
      {99, "BDK", u"\u0253\u0257\u0199"},
      {108, "EOÖ", u"\u025B\u0254\u0254\u030C"},
      {110, "u(h)Sä", u"u\u032Fh\u032E\u0161\u0101"},
      {110, "u", u"u"},
      {1, "ñ½\x80", u"\u00F1\u00BD\u20AC"},
      {1, "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D"},
      {1, "ab\0cd", u"ab"},
      {0, "\x80", u"\u20AC"},
      {121, "\x9C", u"\u0153"},
      {-3, "\x8A", u"\u0160"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ToUnicodeForLanguage(c.language, c.in), c.want) << "language " << c.language << " text " << c.in;
}

TEST(ToUnicodeForLanguage, EmptyTextIsEmptyForEveryLanguage) {
  for (int language = -1; language <= 125; ++language) EXPECT_TRUE(ToUnicodeForLanguage(language, "").empty());
}

TEST(Windows1252, RoundTripsEveryDefinedByteAndNarrowsTheRestToQuestionMarks) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::u16string wide = UniDefs::AnsiToWide(1252, one);
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(UniDefs::WideToAnsi(wide), one) << b;
  }
  EXPECT_EQ(UniDefs::WideToAnsi(u"\u20AC\u0103x"), "\x80?x");
  EXPECT_EQ(UniDefs::AnsiToWide(1251, "abc"), u"");
  EXPECT_EQ(UniDefs::CodePageTable[8], 1252);
  // Long texts are not limited to 32,766 bytes.
  std::string longText(40000, 'e');
  EXPECT_EQ(ToUnicodeForLanguage(1, longText).size(), 40000u);
}

// Bytes of 0x80-0x9F (which Windows-1252 maps elsewhere than Latin-1) and letters above them,
// at every place of the blocks the widening works in and of the last block read again.
TEST(Windows1252, WidensLettersAtEveryPlaceOfABlock) {
  const std::pair<char, char16_t> letters[] = {{'\x80', u'\u20AC'}, {'\x9C', u'\u0153'}, {'\x9F', u'\u0178'},
                                               {'\xA0', u'\u00A0'}, {'\xE9', u'\u00E9'}, {'\x7F', u'\u007F'}};
  for (const auto& [byte, unit] : letters)
    for (std::size_t lead = 0; lead <= 33; ++lead)
      for (std::size_t trail : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u}) {
        const std::string text = std::string(lead, 'a') + byte + std::string(trail, 'z');
        const std::u16string want = std::u16string(lead, u'a') + unit + std::u16string(trail, u'z');
        EXPECT_EQ(UniDefs::AnsiToWide(1252, text), want) << int(static_cast<unsigned char>(byte)) << " after " << lead;
      }
  // A text ends at its first zero byte, wherever that falls, a letter of 0x80-0x9F before it
  // or not.
  for (std::size_t lead = 0; lead <= 33; ++lead)
    for (std::size_t trail : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 17u})
      for (const char* before : {"", "\x80"}) {
        const std::string text = before + std::string(lead, 'a') + '\0' + std::string(trail, 'z');
        const std::u16string want = (*before ? u"\u20AC" : u"") + std::u16string(lead, u'a');
        EXPECT_EQ(UniDefs::AnsiToWide(1252, text), want) << "zero byte after " << lead;
      }
}

// Two bytes that leave the all-Latin path (a letter of 0x80-0x9F, a zero byte, a control
// character) at every pair of places of texts up to 50 bytes, widened straight into room of
// the text's length, as the answers are: the same as byte by byte through the table, up to
// the first zero byte.
TEST(Windows1252, WidensTwoBytesAtEveryPairOfPlacesAsTheTableDoes) {
  for (std::size_t n = 0; n <= 50; ++n)
    for (std::size_t p = 0; p <= n; ++p)
      for (std::size_t q = p + 1; q <= n + 1; ++q)
        for (const char first : {'\x80', '\x9F', '\0', '\xE9', '\t', '\x1F', '\x20'})
          for (const char second : {'\x8A', '\0'}) {
            std::string text(n, 'a');
            for (std::size_t k = 0; k < n; ++k) text[k] = static_cast<char>('a' + k % 26);
            if (p < n) text[p] = first;
            if (q < n) text[q] = second;
            std::u16string want;
            for (const char b : text) {
              if (b == '\0') break;
              want += UniDefs::Cp1252ToUnit(static_cast<unsigned char>(b));
            }
            std::u16string out(n, u'#');
            out.resize(UniDefs::AnsiToWideUnits(text, out.data()));
            ASSERT_EQ(out, want) << n << " bytes, at " << p << " and " << q;
          }
}

// Characters outside ASCII at every place of the eight-unit blocks the narrowing works in and
// of the last block read again.
TEST(Windows1252, NarrowsLettersAtEveryPlaceOfABlock) {
  const std::pair<char16_t, char> letters[] = {{u'\u20AC', '\x80'}, {u'\u0178', '\x9F'}, {u'\u00E9', '\xE9'},
                                               {u'\u0103', '?'},     {u'\u0080', '?'},     {u'\u007F', '\x7F'}};
  for (const auto& [unit, byte] : letters)
    for (std::size_t lead = 0; lead <= 17; ++lead)
      for (std::size_t trail : {0u, 1u, 6u, 7u, 8u, 9u}) {
        const std::u16string text = std::u16string(lead, u'a') + unit + std::u16string(trail, u'z');
        const std::string want = std::string(lead, 'a') + byte + std::string(trail, 'z');
        EXPECT_EQ(UniDefs::WideToAnsi(text), want) << int(unit) << " after " << lead << ", before " << trail;
      }
}

// The languages said to be plain Windows-1252 are exactly those whose conversion is the code
// page's own reading.
TEST(ToUnicodeForLanguage, PlainLanguagesAreThoseReadAsWindows1252) {
  std::string every;
  for (int b = 1; b < 256; ++b) every.push_back(static_cast<char>(b));
  const std::u16string asCodePage = UniDefs::AnsiToWide(1252, every);
  int plain = 0;
  for (int language = -1; language <= 125; ++language) {
    EXPECT_EQ(zendal_unicode::IsPlainWindows1252(language), ToUnicodeForLanguage(language, every) == asCodePage)
        << "language " << language;
    plain += zendal_unicode::IsPlainWindows1252(language) ? 1 : 0;
  }
  EXPECT_EQ(plain, 127 - 20);  // twenty languages have letter rules
  // Numbers at the end of the table of plain languages, past it and far outside it.
  for (int language : {255, 256, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    EXPECT_TRUE(zendal_unicode::IsPlainWindows1252(language)) << "language " << language;
    EXPECT_EQ(ToUnicodeForLanguage(language, every), asCodePage) << "language " << language;
  }
}

}  // namespace
