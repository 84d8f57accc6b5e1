// Hindi and Urdu engines: seam rules, the analysis, the 26 sub-tenses in transliteration and native
// script, and the Urdu script converter byte for byte, up to the client's UTF-16.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_hin.h"
#include "engines/other/taiv_urd.h"
#include "kernel/entry.h"
#include "kernel/rules.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "server/library_folder.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

std::string Bytes(std::initializer_list<unsigned char> codes) {
  std::string s = "\\\\";
  for (unsigned char c : codes) s.push_back(static_cast<char>(c));
  return s;
}

TEST(HindiSeams, JoinPerfectiveAndSubjunctive) {
  const struct {
    bool perfective;
    const char* stem;
    const char* ending;
    const char* want;
    const char* why;
  } cases[] = {
      {true, "ho", "aa", "+hoyaa", "vowel + a takes + and y"},
      {true, "chuu", "aa", "+chuaa", "a final uu loses a letter"},
      {true, "pii", "aa", "++piyaa", "i + a, then the final ii: two marks"},
      {true, "de", "e", "+deye", "e + e"},
      {true, "*ki", "aa", "+*kiyaa", "the stem rule's mark stays behind the +"},
      {true, "kar", "aa", "karaa", "a consonant joins directly"},
      {true, "", "aa", "aa", "an empty stem"},
      {false, "pii", "uuN", "+piyuuN", "a final ii ends in y"},
      {false, "chuu", "e", "+chuye", "a final uu ends in y"},
      {false, "kha", "aa", "+khayaa", "equal vowels at the seam"},
      {false, "jaa", "uuN", "jaauuN", "unequal vowels join directly"},
      {false, "", "e", "e", "an empty stem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(c.perfective ? Taiv_hin::JoinPerfective(c.stem, c.ending) : Taiv_hin::JoinSubjunctive(c.stem, c.ending),
              c.want);
  }
  EXPECT_EQ(Taiv_hin::NativeScriptMark(""), "\\\\");
}

TEST(UrduScript, ConvertsTransliterationToGlyphCodes) {
  const struct {
    const char* text;
    std::string want;
    const char* why;
  } cases[] = {
      {"kartaa", Bytes({0x42, 0x4D, 0x6A, 0xF2, 0xB7}), "beginning form, after a non-joining r, final alif"},
      {"kartaa huuN", Bytes({0xE7, 0xF3, 0xCC, 0xC7, ' ', 0x42, 0x4D, 0x6A, 0xF2, 0xB7}), "the last word first"},
      {"aap", Bytes({0x84, 0x45}), "an opening aa, p in its end form"},
      {"ghar", Bytes({0x6B, 0xF2, 0xAB}), "the digraph gh"},
      {"+*kiyaa huaa", Bytes({0x42, 0xF3, 0xC7, ' ', 0x42, 0xCE, 0xF8, 0xB7, '*', '+'}), "marks end up at the far end"},
      {"", Bytes({}), "an empty form is the marker"},
      {"kahnaa", Bytes({0x42, 0xC4, 0xCA, 0xB7}), "zabar: F2 C8 becomes CA and the word shortens"},
      {"rahe", Bytes({0x9A, 0xCA, 0x69}), "zabar before a final ye"},
      {"kan", Bytes({0xE7, 0xF2, 0xB7}), "a final noon ends in E7"},
      {"kaRee", Bytes({0xF3, 0xB7}), "R and ee write nothing: the sign of a ends the word"},
      {"k", Bytes({0xB7}), "a word of one code shows its beginning form only"},
      {"* +", Bytes({'+', ' ', '*'}), "words of marks only get no beginning form"},
      {"k1", Bytes({0x40, 0xB7}), "an unknown character is ?"},
      {"haiN", Bytes({0xE7, 0xCE, 0xC7}), "ai and a nasal after a vowel sign"},
      {"aaN", Bytes({0xE7, 0x45}), "N after a vowel letter is noon: C4 C8 ends as E7"},
      {"ii", Bytes({0x9A, 0x45}), "an opening ii, its ye in the end form"},
      {"daal", Bytes({0xBC, 0x42, 0x65}), "after the non-joining alif the end form steps back"},
      {"kahaa", Bytes({0x42, 0xCA, 0xB7}), "zabar inside a word"},
      {"khaa", Bytes({0x42, 0x61}), "the digraph kh takes the vowel sign"},
  };
  for (const auto& c : cases) EXPECT_EQ(Taiv_urd::UrduScript(c.text), c.want) << c.why;
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {47, "karnaa", 11, ""}, {47, "honaa", 10, ""}, {47, "jaanaa", 12, ""}, {47, "lenaa", 13, ""},
    {47, "paanaa", 1, "0b{>paavnaa}"}, {47, "x", 1, ""},
    {49, "karnaa", 11, ""}, {49, "honaa", 10, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"hindi", kernel::lang::kHindi, nullptr};

class HindiUrdu : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(HindiUrdu, HindiSubTenses) {
  const FormRow rows[] = {
      {"parhnaa", 42, "parhtaa huuN/parhtaa hai/parhtaa hai/parhte haiN/parhte ho/parhte haiN/",
       "not in the dictionary but in naa: type 1"},
      {"karnaa", 45, "+*kiyaa huaa/+*kiyaa huaa/+*kiyaa huaa/*kie hue/*kie hue/*kie hue/",
       "5a changes the perfective and marks it"},
      {"karnaa", 43, "kartaa Taa/kartaa Taa/kartaa Taa/karte Te/karte Te/karte Te/", "habitual past"},
      {"karnaa", 44, "kar rahaa Taa/kar rahaa Taa/kar rahaa Taa/kar rahe Te/kar rahe Te/kar rahe Te/",
       "continuous past"},
      {"karnaa", 46, "+*kiyaa huuN/+*kiyaa hai/+*kiyaa hai/*kie haiN/*kie ho/*kie haiN/", "perfect"},
      {"karnaa", 48, "karuuNgaa/karegaa/karegaa/kareNge/karoge/kareNge/", "future"},
      {"karnaa", 41, "//////", "the copula's present only"},
      {"karnaa", 63, "//////", "the copula's presumptive only"},
      {"karnaa", 51, "/kar///karo//", "imperative: second persons only"},
      {"karnaa", 52, "/*kiijie///*kiijiyo//", "polite imperative by 12a"},
      {"karnaa", 53, "/*kiijiegaa/////", "future polite imperative: second singular only"},
      {"karnaa", 59, "kartaa/kartaa/kartaa/karte/karte/karte/", "conditional present"},
      {"karnaa", 66, "karaa huuNgaa/karaa hogaa/karaa hogaa/kare hoNge/kare hoge/kare hoNge/",
       "future perfect joins Stem directly"},
      {"honaa", 41, "*huuN/*hai/*hai/*haiN/*ho/*haiN/", "copula present"},
      {"honaa", 45, "*huaa/*huaa/*huaa/*hue/*hue/*hue/", "copula preterite"},
      {"honaa", 48, "*huuNgaa/*hogaa/*hogaa/*hoNge/*hoge/*hoNge/", "copula future"},
      {"honaa", 54, "*huuN/*ho/*ho/*hoN;*hoveeN/*ho;*hoo/*hoN;*hoveeN/", "copula subjunctive alternatives"},
      {"jaanaa", 46, "+*gayaa huuN/+*gayaa hai/+*gayaa hai/*gae haiN/*gae ho/*gae haiN/", "5a{jaa>ga}"},
      {"lenaa", 48, "*luuNgaa/*legaa/*legaa/*leNge/*loge/*leNge/", "8a drops the e and marks the stem"},
      {"karnaa", 20, "karnaa/", "0a gives back the infinitive"},
      {"paanaa", 20, "paanaa;paavnaa/", "the own 0b alternative"},
      {"x", 20, "naa/", "a dictionary verb always loses three letters"},
      {"karnaa", 40, "//////", "sub-tense 0"},
      {"karnaa", 33, "//////", "negative sub-tenses"},
      {"karnaa", 67, "//////", "sub-tense 27"},
      {"karnaa", 141, "\\\\/\\\\/\\\\/\\\\/\\\\/\\\\/", "native script: an empty item is the marker"},
      {"karnaa", 142, "\\\\kartaa huuN/\\\\kartaa hai/\\\\kartaa hai/\\\\karte haiN/\\\\karte ho/\\\\karte haiN/",
       "native script: the marker in front"},
      {"parh", 42, "", "not in the dictionary, not in naa"},
  };
  zendal_test_support::ExpectForms(Taiv_hin::kLanguage, rows);
}

// Every sub-tense of a verb whose type changes the stem in 5a, 8a, 11a and 12a, and the copula's
// own forms outside the rows above: the stem change reaches only the sub-tenses that read it.
TEST_F(HindiUrdu, SubTensesOfStemChangingVerbAndCopula) {
  const FormRow rows[] = {
      {"lenaa", 41, "//////", "no copula"},
      {"lenaa", 42, "letaa huuN/letaa hai/letaa hai/lete haiN/lete ho/lete haiN/", "habitual present"},
      {"lenaa", 45, "+*liyaa huaa/+*liyaa huaa/+*liyaa huaa/*lie hue/*lie hue/*lie hue/", "5a{e>i}"},
      {"lenaa", 47, "+*liyaa Taa/+*liyaa Taa/+*liyaa Taa/*lie Te/*lie Te/*lie Te/", "pluperfect"},
      {"lenaa", 49, "lene valaa huuN/lene valaa hai/lene valaa hai/lene vale haiN/lene vale ho/lene vale haiN/",
       "immediate future"},
      {"lenaa", 50, "lene valaa Taa/lene valaa Taa/lene valaa Taa/lene vale Te/lene vale Te/lene vale Te/",
       "immediate past future"},
      {"lenaa", 51, "/*lo///leo//", "11a for the singular only"},
      {"lenaa", 52, "/*liijie///*liijiyo//", "12a"},
      {"lenaa", 54, "leuuN/lee/lee/leeN/leo/leeN/", "subjunctive joins Stem directly"},
      {"lenaa", 55, "letaa huuN/letaa ho/letaa ho/lete hoN/lete ho/lete hoN/", "subjunctive habitual"},
      {"lenaa", 56, "le rahaa huuN/le rahaa ho/le rahaa ho/le rahe hoN/le rahe ho/le rahe hoN/",
       "subjunctive continuous"},
      {"lenaa", 57, "leaa huuN/leaa ho/leaa ho/lee hoN/lee ho/lee hoN/", "subjunctive perfect"},
      {"lenaa", 58, "lene valaa huuN/lene valaa ho/lene valaa ho/lene vale hoN/lene vale ho/lene vale hoN/",
       "subjunctive immediate future"},
      {"lenaa", 60, "letaa hootaa/letaa hootaa/letaa hootaa/lete hoote/lete hoote/lete hoote/",
       "conditional habitual"},
      {"lenaa", 61, "le rahaa hootaa/le rahaa hootaa/le rahaa hootaa/le rahe hoote/le rahe hoote/le rahe hoote/",
       "conditional continuous"},
      {"lenaa", 62, "leaa hootaa/leaa hootaa/leaa hootaa/lee hoote/lee hoote/lee hoote/", "conditional preterite"},
      {"lenaa", 64, "letaa huuNgaa/letaa hogaa/letaa hogaa/lete hoNge/lete hoge/lete hoNge/",
       "presumptive imperfective"},
      {"lenaa", 65,
       "le rahaa huuNgaa/le rahaa hogaa/le rahaa hogaa/le rahe hoNge/le rahe hoge/le rahe hoNge/",
       "presumptive continuous"},
      {"honaa", 46, "*huaa huuN/*huaa hai/*huaa hai/*hue haiN/*hue ho/*hue haiN/", "the copula's perfect by 5a"},
      {"honaa", 52, "/*huujie///*huujiyo//", "the copula's polite imperative by 12a"},
      {"honaa", 63, "*huuNgaa/*hogaa/*hogaa/*hoNge/*hoge/*hoNge/", "the copula's presumptive"},
      {"lenaa", 153, "\\\\/\\\\*liijiegaa/\\\\/\\\\/\\\\/\\\\/", "native script of 53"},
  };
  zendal_test_support::ExpectForms(Taiv_hin::kLanguage, rows);
}

TEST_F(HindiUrdu, UrduSubTensesAndNativeScript) {
  const FormRow rows[] = {
      {"karnaa", 45, "+*kiyaa huaa/+*kiyaa huaa/+*kiyaa huaa/*kie hue/*kie hue/*kie hue/", "the Hindi design"},
      {"honaa", 41, "*huuN/*hai/*hai/*haiN/*ho/*haiN/", "the copula"},
  };
  zendal_test_support::ExpectForms(Taiv_urd::kLanguage, rows);
  const std::string native = GetForms(Taiv_urd::kLanguage, 142, "karnaa", false);
  EXPECT_EQ(GetItem(native, 1), Bytes({0xE7, 0xF3, 0xCC, 0xC7, ' ', 0x42, 0x4D, 0x6A, 0xF2, 0xB7}));
  EXPECT_EQ(GetItem(GetForms(Taiv_urd::kLanguage, 141, "karnaa", false), 1), "\\\\");
}

TEST_F(HindiUrdu, NativeItemsReachTheClientByteForByte) {
  // Glyph codes pass as Windows-1252 (0x4D stays M, 0xF2 is ò), never through the letter rules.
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(49, Bytes({0x42, 0x4D, 0x6A, 0xF2, 0xB7}) + "/kartaa/"),
            u"\\\\BMj\u00F2\u00B7/kart\u0101/");
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(47, "\\\\kartaa/"), u"\\\\kart\u0101/");
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(49, "\\\\NEU"), u"\\\\NEU");
}

TEST_F(HindiUrdu, ThroughTheServer) {
  const std::string folder = zendal_test_support::MakeTempFolder("hindi");
  ASSERT_FALSE(folder.empty());
  server::SetLibraryFolder(folder);
  zendal_test_support::VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  // The guess types karnaa 1 here (the server's own verb.db is absent).
  EXPECT_EQ(verb.InflectionW(u"karnaa", 47, 142, 1), u"\\\\kart\u0101 h\u016B\u0303");
  EXPECT_EQ(verb.InflectionW(u"karnaa", 49, 142, 1),
            u"\\\\\u00E7\u00F3\u00CC\u00C7 BMj\u00F2\u00B7");
  verb.Reset();
  server::SetLibraryFolder("");
}

}  // namespace
