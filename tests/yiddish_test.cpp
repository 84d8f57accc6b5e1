// Yiddish engine: the seam rule, analysis with the predicates and the ending guess, the forms of
// every tense of the layout through the dispatcher, and the native-script items behind their
// marker of two backslash bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/other/taiv_yid.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::ExpectForms;
using zendal_test_support::FormRow;

constexpr std::uint8_t kYiddish = Taiv_yid::kLanguage;

TEST(YiddishSeam, JoinStemEnding) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Case cases[] = {
      {"hejs", "st", "hej+st"}, {"mach", "st", "machst"}, {"arbet", "t", "arbe+t"}, {"arbet", "st", "arbe+st"},
      {"arbet", "n", "arbetn"}, {"hejs", "t", "hejst"},   {"", "st", "st"},         {"s", "", "s"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_yid::JoinStemEnding(c.stem, c.ending), c.want) << c.stem << "+" << c.ending;
}

TEST(YiddishSeam, MarkerIsTwoBackslashBytes) {
  EXPECT_EQ(Taiv_yid::kMarker.size(), 2u);
  EXPECT_EQ(Taiv_yid::kMarker, std::string(2, '\x5c'));
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {96, "sein", 35, "E"},
    {96, "hobn", 36, ""},
    {96, "machn", 1, ""},
    {96, "arbetn", 3, ""},
    {96, "oismachn", 1, ""},
    {96, "shpiln", 1, "2"},
    {96, "xmachn", 1, "0x{x>}/4b{>gemachet}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"yiddish", kernel::lang::kYiddish, "Yiddish"};

class YiddishDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kYiddish;
    Taiv_yid::AnalyseVerb(kYiddish, verb, r);
    return r;
  }
};

TEST_F(YiddishDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int verbClass;
    int reflexive;
    int aux;
    const char* why;
  };
  const Case cases[] = {
      {"machn", "mach", 1, 1, 0, 1, "the type's 0a cuts n"},
      {"sein", "sei", 35, 1, 0, 2, "own E: bin"},
      {"shpiln", "shpil", 1, 1, 0, 3, "own 2: both"},
      {"krank sein", "krank", 8, 3, 0, 2, "predicate with sein takes bin"},
      {"krank wern", "krank", 9, 4, 0, 2, "predicate with wern takes bin"},
      {"krank sein sich", "krank", 8, 3, 1, 2, "sich is tested before sein"},
      {"waschn sich", "wasch", 1, 1, 1, 1, "sich stripped, then the guess"},
      {"baten", "bate", 3, 1, 0, 1, "unknown -ten: type 3"},
      {"lernen", "lern", 2, 1, 0, 1, "unknown -en: type 2"},
      {"shraibn", "shraib", 1, 1, 0, 1, "unknown -n: type 1"},
      {"xmachn", "mach", 1, 1, 0, 1, "own 0x, then the type's 0a"},
      {"n", "", 1, 1, 0, 1, "the guess and 0a leave an empty stem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
  EXPECT_EQ(Analyse("oismachn").RuleText.str(), "/0c{>ois}");
  EXPECT_EQ(Analyse("xyz").VerbType, 0);
  EXPECT_EQ(Analyse("xyz").VerbClass, 0);
}

TEST_F(YiddishDb, SimpleTenses) {
  const FormRow rows[] = {
      {"machn", 0, "mach/machst/macht/machn/macht/machn/", "row 3"},
      {"machn", 2, "hob gemacht/host gemacht/hot gemacht/hobn gemacht/hot gemacht/hobn gemacht/", "perfect with hob"},
      {"machn", 5, "wel machn/west machn/wet machn/weln machn/wet machn/weln machn/", "future"},
      {"machn", 7, "wolt gemacht/woltst gemacht/wolt gemacht/woltn gemacht/wolt gemacht/woltn gemacht/",
       "conditional with the participle"},
      {"machn", 8, "/mach/////", "first person present"},
      {"machn", 20, "machn/", "0a in reverse puts n back"},
      {"machn", 22, "gemacht/", "ge + stem + 4a"},
      {"sein", 0, "*bin/*bist/*is/*´´enen/*´´ent/*´´enen/", "1s list"},
      {"sein", 2, "bin gewen/bist gewen/is gewen/senen gewen/sent gewen/senen gewen/", "own E: bin, marks removed"},
      {"sein", 20, "sein/", "infinitive"},
      {"sein", 22, "gewe*n/", "4c, 4a"},
      {"hobn", 0, "hob/ho*st/ho*t/hobn/ho*t/hobn/", "1s list"},
      {"hobn", 22, "geh*at/", "4c, 4a"},
      {"arbetn", 0, "arbet/arbe+st/arbet+/arbetn/arbet+/arbetn/", "1b on person 2, row 5, the seam rule"},
      {"arbetn", 22, "gearbet+/", "4a"},
      {"hejsn", 0, "hejs/hej+st/hejst/hejsn/hejst/hejsn/", "guessed type 1: s before st"},
      {"shpiln", 2, "bin geshpilt/bist geshpilt/is geshpilt/senen geshpilt/sent geshpilt/senen geshpilt/",
       "both auxiliaries: built with bin"},
      {"xmachn", 22, "gemacht;gemachet/", "own 4b alternative"},
      {"xmachn", 2,
       "hob gemacht;hob gemachet/host gemacht;host gemachet/hot gemacht;hot gemachet/"
       "hobn gemacht;hobn gemachet/hot gemacht;hot gemachet/hobn gemacht;hobn gemachet/",
       "the auxiliary in front of each participle alternative"},
      {"xmachn", 7,
       "wolt gemacht;wolt gemachet/woltst gemacht;woltst gemachet/wolt gemacht;wolt gemachet/"
       "woltn gemacht;woltn gemachet/wolt gemacht;wolt gemachet/woltn gemacht;woltn gemachet/",
       "and in the conditional"},
      {"baten", 0, "bate/ba+est/bate+/baten/bate+/baten/", "the -ten guess keeps type 3"},
      {"xyz", 0, "", "not recognised"},
  };
  ExpectForms(kYiddish, rows);
}

TEST_F(YiddishDb, Predicates) {
  const FormRow rows[] = {
      {"krank sein", 0, "bin krank/bist krank/is krank/senen krank/sent krank/senen krank/", "written-out present"},
      {"krank sein", 22, "krank gewen/", "participle"},
      {"krank sein", 20, "krank sein/", "infinitive"},
      {"krank sein", 2,
       "bin krank gewen/bist krank gewen/is krank gewen/senen krank gewen/sent krank gewen/senen krank gewen/",
       "the perfect takes bin"},
      {"krank sein", 5, "wel krank sein/west krank sein/wet krank sein/weln krank sein/wet krank sein/weln krank sein/",
       "future"},
      {"krank sein", 7,
       "wolt krank gewen/woltst krank gewen/wolt krank gewen/woltn krank gewen/wolt krank gewen/woltn krank gewen/",
       "conditional"},
      {"krank sein", 8, "/bin krank/////", "the imperative is present item 1"},
      {"krank wern", 0, "wer krank/werst krank/wer krank/wern krank/wert krank/wern krank/", "wern present"},
      {"krank wern", 22, "krank geworn/", "participle"},
      {"krank wern", 20, "krank wern/", "infinitive"},
      {"krank wern", 2,
       "bin krank geworn/bist krank geworn/is krank geworn/senen krank geworn/sent krank geworn/"
       "senen krank geworn/",
       "the perfect takes bin"},
  };
  ExpectForms(kYiddish, rows);
}

TEST_F(YiddishDb, Prefixes) {
  const FormRow rows[] = {
      {"oismachn", 0, "mach ois/machst ois/macht ois/machn ois/macht ois/machn ois/", "0c behind every form"},
      {"oismachn", 22, "oisgemacht/", "ge after the particle"},
      {"oismachn", 8, "/mach ois/////", "the imperative is present item 1"},
      {"oismachn", 20, "oismachn/", "infinitive attached"},
      {"farmachn", 22, "farmacht/", "an inseparable prefix in place of ge"},
  };
  ExpectForms(kYiddish, rows);
  EXPECT_EQ(zendal_test_support::FormsAsType(kYiddish, "ummachn", 1, "0e{>um}", 22), "ummacht;umgemacht/");
}

// With Compound each routine's text is the plain text with the marker in front of every item;
// the periphrases take the participle or infinitive without its own marker.
TEST_F(YiddishDb, NativeScript) {
  const std::string m(2, '\x5c');
  struct Case {
    const char* verb;
    int tense;
    std::string want;
  };
  const Case cases[] = {
      {"machn", 10, m + "mach/" + m + "machst/" + m + "macht/" + m + "machn/" + m + "macht/" + m + "machn/"},
      {"machn", 12, m + "hob gemacht/" + m + "host gemacht/" + m + "hot gemacht/" + m + "hobn gemacht/" + m +
                        "hot gemacht/" + m + "hobn gemacht/"},
      {"machn", 15, m + "wel machn/" + m + "west machn/" + m + "wet machn/" + m + "weln machn/" + m + "wet machn/" +
                        m + "weln machn/"},
      {"machn", 17, m + "wolt gemacht/" + m + "woltst gemacht/" + m + "wolt gemacht/" + m + "woltn gemacht/" + m +
                        "wolt gemacht/" + m + "woltn gemacht/"},
      {"machn", 30, m + "machn/"},
      {"machn", 32, m + "gemacht/"},
      // Tense 18 is the imperative with Compound: the empty items are the bare marker.
      {"machn", 18, m + "/" + m + "mach/" + m + "/" + m + "/" + m + "/" + m + "/"},
      {"sein", 10, m + "*bin/" + m + "*bist/" + m + "*is/" + m + "*´´enen/" + m + "*´´ent/" + m + "*´´enen/"},
      {"krank sein", 12, m + "bin krank gewen/" + m + "bist krank gewen/" + m + "is krank gewen/" + m +
                             "senen krank gewen/" + m + "sent krank gewen/" + m + "senen krank gewen/"},
      {"krank sein", 18, m + "/" + m + "bin krank/" + m + "/" + m + "/" + m + "/" + m + "/"},
      {"oismachn", 10, m + "mach ois/" + m + "machst ois/" + m + "macht ois/" + m + "machn ois/" + m + "macht ois/" +
                           m + "machn ois/"},
  };
  for (const Case& c : cases) {
    zendal_test_support::FillScratchWithJunk();
    EXPECT_EQ(kernel::GetForms(kYiddish, static_cast<std::uint16_t>(c.tense), c.verb, false), c.want)
        << c.verb << " tense " << c.tense;
  }
}

// Every type of the table with empty, short and 30-letter stems, prefixed or not, as plain verbs
// and as predicates, through every tense of the layout: a well-formed list of the right length
// whatever the scratch held.
TEST_F(YiddishDb, SweepOfEveryType) {
  const int kTenses[] = {20, 30, 22, 32, 0, 10, 2, 12, 5, 15, 7, 17, 8, 18};
  const std::string stems[] = {"", "a", "s", "t", "ab", std::string(30, 'a')};
  const char* ownRules[] = {"", "0c{>ab}", "0d{>far}", "0e{>um}", "E/4b{>q}/4a{>x}/1b{a>}/0x{a>bb}"};
  int findings = 0;
  for (int type = 0; type <= 36 && findings < 5; ++type)
    for (std::uint8_t verbClass : {1, 3, 4})
      for (const std::string& stem : stems)
        for (const char* own : ownRules)
          for (int tense : kTenses) {
            TVerbRecord r;
            r.Stem = stem;
            r.Language = kYiddish;
            r.VerbType = static_cast<std::uint8_t>(type);
            r.VerbClass = verbClass;
            r.AuxChoice = static_cast<std::uint8_t>(type % 4);
            r.RuleText = own;
            const auto [clean, junk] = zendal_test_support::RunCleanThenJunk(
                [&] { return kernel::InflectRecord(r, static_cast<std::uint16_t>(tense)); });
            const int items = tense >= 20 ? 1 : 6;
            if (clean != junk || kernel::CountSlashes(clean) != items || clean.back() != '/') {
              ADD_FAILURE() << "type " << type << " stem '" << stem << "' own '" << own << "' tense " << tense
                            << ": '" << clean << "' / '" << junk << "'";
              ++findings;
            }
          }
}

}  // namespace
