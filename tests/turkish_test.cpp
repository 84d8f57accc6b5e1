// Turkish engine: analysis and type guess, the last two vowels, the split of suffix orders, the
// ending rows' stated items, and every tense by number through the dispatcher with and without
// a verb.db: harmony, the type's vowels, junctions, voicing and the stem change before vowels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/other/taiv_tur.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

constexpr std::uint8_t kTur = Taiv_tur::kLanguage;

const std::vector<DbVerb> kVerbs = {
    {31, "etmek", 1, ""},
    {31, "gitmek", 2, ""},
    // The dictionary corrects the "almak" rule: çalmak has the aorist in -ar.
    {31, "çalmak", 10, ""},
    {31, "yapmak", 10, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"turkish", kernel::lang::kTurkish, "Türkçe"};

class TurkishDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

class TurkishNoDb : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    Verb_zendal4::CloseVerbDatabase();
  }
};

TEST(Turkish, LastTwoVowelsAndGuessedType) {
  EXPECT_EQ(Taiv_tur::LastTwoVowels("baSla"), "aa");
  EXPECT_EQ(Taiv_tur::LastTwoVowels("gel"), "e ");
  EXPECT_EQ(Taiv_tur::LastTwoVowels("krt"), "");
  EXPECT_EQ(Taiv_tur::LastTwoVowels(""), "");
  // Only the first 30 letters are scanned.
  EXPECT_EQ(Taiv_tur::LastTwoVowels(std::string(30, 'k') + "a"), "");

  struct Case {
    const char* stem;
    int type;
    const char* why;
  };
  const Case cases[] = {
      {"baSla", 20, "vowel-final stems by their vowel"}, {"oku", 23, "u"}, {"yürü", 28, "ü"},
      {"de", 25, "e"}, {"taSI", 21, "dotless i"},
      {"kIr", 10, "I alone"}, {"yaz", 10, "a alone"}, {"anlat", 11, "a after a"}, {"kapIl", 11, "I after a"},
      {"sev", 15, "e alone, not before l or r"}, {"gel", 16, "e before l"}, {"öGren", 16, "e after another vowel"},
      {"bil", 16, "i alone before l"}, {"iç", 15, "i alone, not before l"}, {"dinlen", 16, "e after i"},
      {"ol", 13, "o alone before l"}, {"kok", 30, "o before another letter"},
      {"tut", 30, "u alone before t"}, {"bul", 13, "u alone before l"}, {"unut", 13, "u after u"},
      {"gör", 18, "ö alone before r"}, {"dön", 31, "ö before n"},
      {"süz", 31, "ü alone"}, {"üzül", 18, "ü after ü"},
      {"krt", 0, "no vowel"}, {"", 0, "empty stem"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_tur::GuessType(c.stem), c.type) << c.stem << ": " << c.why;
}

TEST(Turkish, SplitAlternatives) {
  const std::pair<const char*, const char*> cases[] = {
      {"geliyor(dular;-lardI)", "geliyordular;geliyorlardI"},
      {"gelecek(ler miydi;- miydiler)?", "gelecekler miydi?;gelecek miydiler?"},
      {"gelmeli(dir)", "gelmeli(dir)"},  // no second order: the parentheses stay
      {";-a(b)", ";-a(b)"},                // ";-" before "("
      {"a(b;-c", "a(b;-c"},                // no ")"
      {"a)b(c;-d", "a)b(c;-d"},            // ")" before "("
      {"(;-)", ";"},
  };
  for (const auto& [item, want] : cases) EXPECT_EQ(Taiv_tur::SplitAlternatives(item), want) << item;
}

// Person 1 and 3 of the positive row and person 1 of the negative row of every group, as the
// layout of the list states them; group 18's negative is the two-way "-mAmIş" of the other groups.
TEST(Turkish, EndingRowsStatedItems) {
  struct Group {
    int group;
    const char* positive1;
    const char* positive3;
    const char* negative1;
  };
  const Group groups[] = {
      {1, "{v-}2r3m", "2r", "m1m"},
      {2, "{v-}3yorum", "3yor", "m3yorum"},
      {3, "{d}3m", "{d}3", "m1d{i}m"},
      {4, "{vy}1c1G{i}m", "1c1k", "m1y1c1G{i}m"},
      {5, "s1m", "s1", "m1s1m"},
      {6, "", "s3n", ""},
      {7, "m3S3m", "m3S", "m1m{i}S{i}m"},
      {8, "m1l{i}y{i}m", "m1l{i}(d{i}r)", "m1m1l{i}y{i}m"},
      {9, "{vy}1y{i}m", "1", "m1y1y{i}m"},
      {10, "{v-}3yormuSum", "3yormuS", "m3yormuSum"},
      {11, "{v-}3yorsam", "3yorsa", "m3yorsam"},
      {12, "{v-}2rm3S3m", "2rm3S", "m1zm{i}S{i}m"},
      {13, "{v-}2rs1m", "2rs1", "m1zs1m"},
      {14, "{v-}3yordum", "3yordu", "m3yordum"},
      {15, "{d}3ys1m", "{d}3ys1", "m1d{i}ys1m"},
      {16, "m3St3m", "m3St3", "m1m{i}St{i}m"},
      {17, "m3Sm3S3m", "m3Sm3S", "m1m{i}Sm{i}S{i}m"},
      {18, "m3Ss1m", "m3Ss1", "m1m{i}Ss1m"},
      {19, "m3S olacaGIm", "m3S olacak", "m3S olmayacaGIm"},
      {20, "{vy}1c1kt{i}m", "1c1kt{i}", "m1y1c1kt{i}m"},
      {21, "{vy}1c1km{i}S{i}m", "1c1km{i}S", "m1y1c1km{i}S{i}m"},
      {22, "{vy}1c1ks1m", "1c1ks1", "m1y1c1ks1m"},
      {23, "m1l{i}yd{i}m", "m1l{i}yd{i}", "m1m1l{i}yd{i}m"},
      {24, "m1l{i}ym{i}S{i}m", "m1l{i}ym{i}S", "m1m1l{i}ym{i}S{i}m"},
      {25, "m1m gerek", "m1s{i} gerek", "m1m gerekmez"},
      {26, "s1yd{i}m", "s1yd{i}", "m1s1yd{i}m"},
      {27, "s1ym{i}S{i}m", "s1ym{i}S", "m1s1ym{i}S{i}m"},
      {28, "{vy}1yd{i}m", "1yd{i}", "m1y1yd{i}m"},
      {29, "{vy}1ym{i}S{i}m", "1ym{i}S", "m1y1ym{i}S{i}m"},
  };
  for (const Group& g : groups) {
    const int positive = 31 + 4 * (g.group - 1);
    const int negative = positive + 2;
    SCOPED_TRACE(g.group);
    EXPECT_EQ(Taiv_tur::Ending((positive - 1) * 6 + 1), g.positive1);
    EXPECT_EQ(Taiv_tur::Ending((positive - 1) * 6 + 3), g.positive3);
    EXPECT_EQ(Taiv_tur::Ending((negative - 1) * 6 + 1), g.negative1);
  }
  // Rows 68 and 83, third plural: two orders of the suffixes (68 in back harmony after -muS).
  EXPECT_EQ(Taiv_tur::Ending(67 * 6 + 6), "3yor(muSlar;-larmIS) mI?");
  EXPECT_EQ(Taiv_tur::Ending(82 * 6 + 6), "3yor(dular;-lardI)");
}

// The rows of tenses 35 to 146 are filled; junction markers stand only in person 1, and "{d}"
// only in rows whose person 1 has one, at most once an item. Rows 1 and 4 to 30 stay empty
// except the ending blocks that the list's layout quotes: no routine reads them.
TEST(Turkish, EndingRowsFollowTheListsConstraints) {
  for (int tense = 31; tense <= 146; ++tense) {
    SCOPED_TRACE(tense);
    const bool imperative = tense >= 51 && tense <= 54;
    bool rowHasD = false;
    for (int p = 1; p <= 6; ++p) {
      const std::string item = Taiv_tur::Ending((tense - 1) * 6 + p);
      if (!imperative) {
        EXPECT_FALSE(item.empty()) << p;
      }
      if (p > 1) {
        EXPECT_EQ(item.find("{v"), std::string::npos) << p;
      }
      const std::size_t d = item.find("{d}");
      if (d != std::string::npos) {
        EXPECT_EQ(item.find("{d}", d + 1), std::string::npos) << p;
      }
      rowHasD = rowHasD || d != std::string::npos;
    }
    if (rowHasD) {
      EXPECT_NE(Taiv_tur::Ending((tense - 1) * 6 + 1).find("{d}"), std::string::npos);
    }
  }
  for (int k : {31, 42, 55, 100, 174, 175, 180}) EXPECT_EQ(Taiv_tur::Ending(k), "") << k;
}

TEST_F(TurkishDb, AnalysisTypeStemAndFrontFlag) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    int front;
    const char* why;
  };
  const Case cases[] = {
      {"gelmek", 16, "gel", 1, "not in verb.db: guessed, front"},
      {"baSlamak", 20, "baSla", 0, "vowel-final stem, back"},
      {"etmek", 1, "et", 1, "type from verb.db"},
      {"çalmak", 10, "çal", 0, "verb.db wins over the almak rule"},
      {"almak", 11, "al", 0, "almak without an entry: 11, not the guess"},
      {"sanmak", 11, "san", 0, "anmak"},
      {"varmak", 11, "var", 0, "armak"},
      {"tutmak", 30, "tut", 0, "one u before t"},
      {"mak", 0, "", 0, "the bare ending is never guessed"},
      {"krtmak", 0, "", 0, "a stem without a vowel"},
      {"gel", 0, "", 7, "neither mak nor mek: flag left as it came"},
      {"aaaaaaaaaaaaaaaaaaaaaaaaaaaamak", 0, "", 7, "cut to 30 letters before the ending is read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    kernel::TVerbRecord r;
    r.Language = kTur;
    r.VerbFlag = 7;
    r.VerbClass = 5;
    r.Reflexive = 1;
    Taiv_tur::AnalyseVerb(kTur, c.verb, r);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbFlag, c.front);
    EXPECT_EQ(r.VerbClass, 0);
    EXPECT_EQ(r.Reflexive, 0);
    if (c.type != 0) {
      EXPECT_EQ(r.Stem.str(), c.stem);
    }
  }
}

// Forms of verbs that verb.db does not hold: the same with and without a dictionary.
const FormRow kGuessedRows[] = {
    {"gelmek", 20, "gelmek/", "infinitive"},
    {"baSlamak", 20, "baSlamak/", "back infinitive"},
    {"gelmek", 31, "gelirim/gelirsin/gelir/geliriz/gelirsiniz/gelirler/", "aorist, consonant stem"},
    {"gelmek", 32, "gelir miyim?/gelir misin?/gelir mi?/gelir miyiz?/gelir misiniz?/gelirler mi?/",
     "aorist question"},
    {"gelmek", 33, "gelmem/gelmezsin/gelmez/gelmeyiz/gelmezsiniz/gelmezler/", "aorist negative"},
    {"gelmek", 35, "geliyorum/geliyorsun/geliyor/geliyoruz/geliyorsunuz/geliyorlar/", "present"},
    {"gelmek", 39, "geldim/geldin/geldi/geldik/geldiniz/geldiler/", "{d} after l is d"},
    {"gelmek", 51, "/gel/gelsin//gelin(iz)/gelsinler/", "imperative: no first persons, bare stem"},
    {"gelmek", 52, "//gelsin mi?///gelsinler mi?/", "imperative question: third persons only"},
    {"gelmek", 59, "gelmeliyim/gelmelisin/gelmeli(dir)/gelmeliyiz/gelmelisiniz/gelmeliler/",
     "(d{i}r) is no pair of orders: kept"},
    {"gelmek", 68,
     "geliyormuS muyum?/geliyormuS musun?/geliyormuS mu?/geliyormuS muyuz?/geliyormuS musunuz?/"
     "geliyormuSlar mI?;geliyorlarmIS mI?/",
     "third plural in back harmony after -muS"},
    {"gelmek", 83, "geliyordum/geliyordun/geliyordu/geliyorduk/geliyordunuz/geliyordular;geliyorlardI/",
     "two orders of the suffixes"},
    {"gelmek", 108,
     "gelecek miydim?/gelecek miydin?/gelecek miydi?/gelecek miydik?/gelecek miydiniz?/"
     "gelecekler miydi?;gelecek miydiler?/",
     "the question tail stays on both orders"},
    {"baSlamak", 35, "baSl+Iyorum/baSl+Iyorsun/baSl+Iyor/baSl+Iyoruz/baSl+Iyorsunuz/baSl+Iyorlar/",
     "{v-} drops the final vowel in every person"},
    {"baSlamak", 43, "baSlay+acaGIm/baSlay+acaksIn/baSlay+acak/baSlay+acaGIz/baSlay+acaksInIz/baSlay+acaklar/",
     "{vy} inserts y"},
    {"baSlamak", 47, "baSlasam/baSlasan/baSlasa/baSlasak/baSlasanIz/baSlasalar/", "no marker"},
    {"baSlamak", 37, "baSlamIyorum/baSlamIyorsun/baSlamIyor/baSlamIyoruz/baSlamIyorsunuz/baSlamIyorlar/",
     "negative keeps the vowel"},
    {"okumak", 39, "okudum/okudun/okudu/okuduk/okudunuz/okudular/", "{d} after a vowel is d"},
    {"okumak", 51, "/oku/okusun//okuy+un(uz)/okusunlar/", "vowel stem before the imperative's -In: buffer y"},
    {"koSmak", 39, "koS+tum/koS+tun/koS+tu/koS+tuk/koS+tunuz/koS+tular/", "{d} after S is +t"},
    {"içmek", 39, "iç+tim/iç+tin/iç+ti/iç+tik/iç+tiniz/iç+tiler/", "{d} after ç is +t"},
    {"almak", 31, "alIrIm/alIrsIn/alIr/alIrIz/alIrsInIz/alIrlar/", "type 11: aorist in -Ir"},
    {"tutmak", 31, "tutarIm/tutarsIn/tutar/tutarIz/tutarsInIz/tutarlar/",
     "types 30-33: the vowel after the aorist's -ar follows a, not the stem's u (was tutarum)"},
    {"tutmak", 32, "tutar mIyIm?/tutar mIsIn?/tutar mI?/tutar mIyIz?/tutar mIsInIz?/tutarlar mI?/",
     "the question particle after -ar follows a (was tutar muyum?)"},
    {"tutmak", 75, "tutarmISIm/tutarmISsIn/tutarmIS/tutarmISIz/tutarmISsInIz/tutarmISlar;tutarlarmIS/",
     "the tenses built on the aorist follow -ar (was tutarmuSum)"},
    {"dönmek", 31, "dönerim/dönersin/döner/döneriz/dönersiniz/dönerler/",
     "front mixed type 31 follows -er (was dönerüm)"},
    {"dönmek", 36, "dönüyor muyum?/dönüyor musun?/dönüyor mu?/dönüyor muyuz?/dönüyor musunuz?/dönüyorlar mI?/",
     "the rounded vowel stays where it follows the stem"},
    {"tutmak", 35, "tutuyorum/tutuyorsun/tutuyor/tutuyoruz/tutuyorsunuz/tutuyorlar/", "type 30 present"},
    {"tutmak", 39, "tut+tum/tut+tun/tut+tu/tut+tuk/tut+tunuz/tut+tular/", "type 30 past"},
    {"tutmak", 101, "tutmamISsam/tutmamISsan/tutmamISsa/tutmamISsak/tutmamISsanIz/tutmamISsalar;tutmamISlarsa/",
     "negative -mamIS in two-way harmony"},
    {"görmek", 95, "görmüSmüSüm/görmüSmüSsün/görmüSmüS/görmüSmüSüz/görmüSmüSsünüz/görmüSmüSler;görmüSlermiS/",
     "front rounded type"},
    {"gelmek", 127, "gelmem gerek/gelmen gerek/gelmesi gerek/gelmemiz gerek/gelmeniz gerek/gelmeleri gerek/",
     "verbal noun with gerek"},
    {"gelmek", 147, "", "tenses above 146 are not served"},
    {"gelmek", 200, "", "not served"},
    {"gelmek", 244, "", "last tense number"},
    {"gelmek", 0, "", "no present slot: the tenses are numbered from 31"},
    {"gel", 31, "", "not an infinitive: not recognised"},
};

TEST_F(TurkishDb, GuessedVerbsByTenseNumber) { zendal_test_support::ExpectForms(kTur, kGuessedRows); }
TEST_F(TurkishNoDb, GuessedVerbsByTenseNumber) { zendal_test_support::ExpectForms(kTur, kGuessedRows); }

TEST_F(TurkishDb, DictionaryTypesByTenseNumber) {
  const FormRow rows[] = {
      {"etmek", 31, "e*derim/e*dersin/e*der/e*deriz/e*dersiniz/e*derler/", "0a before a vowel ending"},
      {"etmek", 33, "etmem/etmezsin/etmez/etmeyiz/etmezsiniz/etmezler/", "not before m"},
      {"etmek", 39, "et+tim/et+tin/et+ti/et+tik/et+tiniz/et+tiler/", "{d} after t"},
      {"etmek", 51, "/et/etsin//e*din(iz)/etsinler/", "0a decided per person: edin(iz) beside et"},
      {"etmek", 35, "e*diyorum/e*diyorsun/e*diyor/e*diyoruz/e*diyorsunuz/e*diyorlar/", "present"},
      {"gitmek", 43, "gi*deceGim/gi*deceksin/gi*decek/gi*deceGiz/gi*deceksiniz/gi*decekler/", "type 2"},
      {"çalmak", 31, "çalarIm/çalarsIn/çalar/çalarIz/çalarsInIz/çalarlar/", "dictionary type 10"},
  };
  zendal_test_support::ExpectForms(kTur, rows);
}

// One person of the suffix chains that the rows of groups 4 to 29 build, as Turkish writes them:
// back and front, consonant and vowel stems, the junction stem kept by every person of a row, and
// type 1's stem change only before a vowel.
TEST_F(TurkishDb, PersonsOfTheSuffixChains) {
  struct Case {
    const char* verb;
    int tense;
    int person;
    const char* form;
  };
  const Case cases[] = {
      {"yazmak", 63, 4, "yazalIm"},
      {"yazmak", 65, 1, "yazmayayIm"},
      {"yazmak", 71, 1, "yazIyorsam"},
      {"yazmak", 75, 6, "yazarmISlar;yazarlarmIS"},
      {"yazmak", 79, 1, "yazarsam"},
      {"yazmak", 81, 3, "yazmazsa"},
      {"yazmak", 87, 1, "yazdIysam"},
      {"yazmak", 91, 1, "yazmIStIm"},
      {"yazmak", 92, 1, "yazmIS mIydIm?"},
      {"yazmak", 99, 1, "yazmISsam"},
      {"yazmak", 103, 1, "yazmIS olacaGIm"},
      {"yazmak", 107, 1, "yazacaktIm"},
      {"yazmak", 109, 3, "yazmayacaktI"},
      {"yazmak", 111, 1, "yazacakmISIm"},
      {"yazmak", 115, 1, "yazacaksam"},
      {"yazmak", 119, 1, "yazmalIydIm"},
      {"yazmak", 120, 1, "yazmalI mIydIm?"},
      {"yazmak", 123, 1, "yazmalIymISIm"},
      {"yazmak", 127, 6, "yazmalarI gerek"},
      {"yazmak", 131, 1, "yazsaydIm"},
      {"yazmak", 132, 1, "yazsa mIydIm?"},
      {"yazmak", 135, 1, "yazsaymISIm"},
      {"yazmak", 139, 1, "yazaydIm"},
      {"yazmak", 143, 1, "yazaymISIm"},
      {"baSlamak", 63, 1, "baSlay+ayIm"},
      {"baSlamak", 71, 2, "baSl+Iyorsan"},
      {"baSlamak", 75, 1, "baSl+armISIm"},
      {"baSlamak", 79, 6, "baSl+arsalar;baSl+arlarsa"},
      {"baSlamak", 107, 1, "baSlay+acaktIm"},
      {"baSlamak", 111, 3, "baSlay+acakmIS"},
      {"baSlamak", 115, 1, "baSlay+acaksam"},
      {"baSlamak", 139, 1, "baSlay+aydIm"},
      {"baSlamak", 143, 3, "baSlay+aymIS"},
      {"görmek", 45, 1, "görmeyeceGim"},
      {"görmek", 53, 5, "görmeyin(iz)"},
      {"görmek", 65, 4, "görmeyelim"},
      {"görmek", 87, 1, "gördüysem"},
      {"görmek", 91, 6, "görmüStüler;görmüSlerdi"},
      {"görmek", 99, 1, "görmüSsem"},
      {"görmek", 112, 3, "görecekmiS mi?"},
      {"etmek", 63, 1, "e*deyim"},
      {"etmek", 87, 1, "et+tiysem"},
      {"etmek", 91, 1, "etmiStim"},
      {"etmek", 139, 1, "e*deydim"},
  };
  for (const Case& c : cases) {
    const std::string forms = kernel::GetForms(kTur, static_cast<std::uint8_t>(c.tense), c.verb, false);
    EXPECT_EQ(kernel::GetItem(forms, c.person), c.form) << c.verb << " " << c.tense << "/" << c.person;
  }
}

// Every type number (those without a rule and past the table's end included) on empty, one-letter
// and full-length stems, front and back, through every tense number: tenses 31 to 146 give six
// items, every other number gives nothing, and no routine reads outside its texts.
TEST(Turkish, EveryTypeAndStemLengthThroughEveryTense) {
  const std::string stems[] = {"", "a", "t", std::string(30, 'a'), std::string(29, 'k') + "e"};
  for (int type = 0; type <= 35; ++type) {
    for (const std::string& stem : stems) {
      for (std::uint8_t front = 0; front <= 1; ++front) {
        kernel::TVerbRecord r;
        r.Language = kTur;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbFlag = front;
        r.Stem = stem;
        for (int tense = 0; tense <= 244; ++tense) {
          SCOPED_TRACE("type " + std::to_string(type) + " stem '" + stem + "' tense " + std::to_string(tense));
          const int group = tense >= 31 ? (tense - 31) / 4 + 1 : 0;
          const int variant = tense >= 31 ? (tense - 31) % 4 + 1 : 0;
          const std::string forms = Taiv_tur::TenseForms(r, group, variant, tense);
          if (tense < 31 || tense > 146) {
            EXPECT_EQ(forms, "");
          } else {
            EXPECT_EQ(kernel::CountSlashes(forms), 6) << forms;
            EXPECT_EQ(forms.back(), '/');
            EXPECT_EQ(forms.find('\0'), std::string::npos);
          }
        }
      }
    }
  }
}

// Every tense of the layout gives six items, empty only where the imperative has no person, with
// every placeholder, digit and marker resolved, for a back and a front verb.
TEST_F(TurkishDb, EveryTenseGivesSixResolvedItems) {
  for (const char* verb : {"yazmak", "gelmek", "baSlamak", "etmek"}) {
    for (int tense = 31; tense <= 146; ++tense) {
      SCOPED_TRACE(std::string(verb) + " " + std::to_string(tense));
      const std::string forms = kernel::GetForms(kTur, static_cast<std::uint8_t>(tense), verb, false);
      ASSERT_EQ(kernel::CountSlashes(forms), 6) << forms;
      for (int p = 1; p <= 6; ++p) {
        const std::string item = kernel::GetItem(forms, p);
        const bool emptied = (tense == 51 || tense == 53) ? (p == 1 || p == 4)
                             : (tense == 52 || tense == 54) ? (p != 3 && p != 6)
                                                            : false;
        EXPECT_EQ(item.empty(), emptied) << p << ": " << forms;
        EXPECT_EQ(item.find_first_of("{}123"), std::string::npos) << item;
        EXPECT_EQ(item.find(";-"), std::string::npos) << item;
      }
    }
  }
}

}  // namespace
