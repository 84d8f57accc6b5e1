// Swedish engine: the type guess, the analysis, and the forms of every tense through the
// dispatcher under each level of the archaism and subjunctive options read from zendal.ini.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/germanic_celtic/conj_sve.h"
#include "engines/germanic_celtic/taiv_sve.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "server/options.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kSwedish = 21;

TEST(SwedishGuess, TypesAnUnknownVerbByItsLastLetters) {
  struct Case {
    const char* verb;
    int type;
    const char* why;
  } cases[] = {
      {"", 0, "empty"},
      {"a", 0, "one letter"},
      {"ta", 4, "two letters ending in a"},
      {"bo", 4, "two letters ending in o"},
      {"bö", 0, "two letters ending in ö"},
      {"bra", 1, "three letters: no fourth-last letter is read"},
      {"mma", 1, "doubled consonant without a fourth-last letter"},
      {"nna", 1, "nn without a fourth-last letter"},
      {"kla", 1, "pair of consonants"},
      {"strö", 0, "longer verb ending in ö"},
      {"klä", 0, "ending in ä"},
      {"sy", 4, "two letters ending in y"},
      {"klo", 4, "ending in o"},
      {"hoppa", 1, "doubled p after o"},
      {"läsa", 3, "s after ä"},
      {"köra", 8, "r after ö"},
      {"leda", 9, "d after e"},
      {"möta", 10, "t after ö"},
      {"sända", 11, "nd"},
      {"glömma", 12, "mm after ö"},
      {"känna", 13, "nn after ä"},
      {"bränna", 13, "nn after ä"},
      {"synna", 3, "nn after y"},
      {"kröna", 3, "n after ö"},
      {"tänga", 2, "ng"},
      {"fylla", 1, "doubled l after y: another letter"},
      {"fälla", 2, "doubled l after ä"},
      {"lysa", 3, "s after y"},
      {"lyfa", 1, "f after y"},
      {"tycka", 3, "ck after y"},
      {"packa", 1, "ck after a"},
      {"bräcka", 3, "äcka wins"},
      {"äcka", 3, "äcka alone"},
      {"leka", 1, "k after a vowel"},
      {"taha", 0, "h before the final a"},
      {"bäha", 0, "h before the final a"},
      {"kaza", 0, "z before the final a"},
      {"ahva", 0, "h as third-last"},
      {"HOPPA", 0, "upper case matches nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(Conj_sve::GuessVerbGroup(c.verb), c.type) << c.verb << ": " << c.why;
}

// The fixture dictionary: the sample verbs, and one entry whose "0x" points nowhere.
const std::vector<zendal_test_support::DbVerb> kFixtureVerbs = {
    {21, "ha", 14, "0x{>va}"}, {21, "hava", 14, "0b{va>}/1a{>har}"},
    {21, "vara", 37, ""},      {21, "hoppa", 1, ""},
    {21, "tala", 1, ""},       {21, "läsa", 3, ""},
    {21, "skriva", 5, ""},     {21, "bo", 4, ""},
    {21, "tro", 4, ""},        {21, "gå", 32, ""},
    {21, "köra", 8, ""},       {21, "kunna", 47, ""},
    {21, "glömma", 12, ""},    {21, "känna", 13, ""},
    {21, "trivas", 2, ""},     {21, "flaxa", 1, "0x{xa>ssa}"},
};

// Options read as a request reads them: from a zendal.ini of its own (a fresh file each time).
void LoadOptions(const std::string& ini) {
  const std::string folder = zendal_test_support::MakeTempFolder("swedish");
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(zendal_test_support::WriteIni(folder, ini));
  server::TOptions().LoadOptions(folder + "zendal.ini");
}

void LoadSwedish(int level, int conjunctive) {
  LoadOptions("[swedish]\nGamla former=" + std::to_string(level) + "\nKonjunktiv=" + std::to_string(conjunctive) + "\n");
}

constexpr zendal_test_support::SuiteDictionary kDictionary{"swedish", kernel::lang::kSwedish, "Swedish"};

class SwedishDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  void SetUp() override {
    DictionarySuite::SetUp();
    LoadOptions("");  // the defaults: level 1, synthetic subjunctive
  }
};

TEST_F(SwedishDb, AnalysisFindsStemTypeClassAndDeponent) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int verbClass;
    int reflexive;
    const char* ruleText;
    const char* why;
  } cases[] = {
      {"hoppa", "hopp", 1, 1, 0, "", "final a cut"},
      {"hoppas", "hopp", 1, 1, 1, "", "deponent s cut before the lookup"},
      {"trivas", "triv", 2, 2, 1, "", "entry found as verb + s"},
      {"ha", "hav", 14, 2, 0, "0b{va>}/1a{>har}", "own 0x: looked up again, rule text replaced"},
      {"läsa", "läs", 3, 2, 0, "", "second group"},
      {"bo", "bo", 4, 3, 0, "", "short verb keeps its vowel"},
      {"tros", "tro", 4, 3, 1, "", "short deponent"},
      {"sova", "sov", 1, 1, 0, "", "unknown: guessed by ending"},
      {"bygga", "bygg", 2, 2, 0, "", "unknown: the kernel's guess first"},
      {"strö", "strö", 0, 3, 0, "", "unknown and not guessed"},
      {"flaxa", "flass", 0, 1, 0, "", "own 0x to an unknown stem: no guess follows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    TVerbRecord r;
    r.Language = kSwedish;
    Taiv_sve::AnalyseVerb(kSwedish, c.verb, r);
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.RuleText.str(), c.ruleText);
  }
  for (const char* verb : {"", "s"}) {
    TVerbRecord r;
    Taiv_sve::AnalyseVerb(kSwedish, verb, r);
    EXPECT_EQ(r.VerbType, 0) << '"' << verb << '"';
  }
}

// Defaults: old plurals with the infinitive, the synthetic subjunctive.
TEST_F(SwedishDb, DefaultLevelGivesOldPluralsAndTheSyntheticSubjunctive) {
  const FormRow rows[] = {
      {"hoppa", 20, "hoppa/", "infinitive"},
      {"hoppa", 0, "hoppar/hoppar/hoppar/hoppa/hoppa/hoppa/", "plural takes the infinitive"},
      {"hoppa", 1, "hoppe/hoppe/hoppe/hoppe/hoppe/hoppe/", "synthetic subjunctive"},
      {"hoppa", 2, "hoppade/hoppade/hoppade/hoppade/hoppade/hoppade/", "past"},
      {"hoppa", 3, "hoppade/hoppade/hoppade/hoppade/hoppade/hoppade/", "weak past subjunctive = indicative"},
      {"hoppa", 5, "skall hoppa/skall hoppa/skall hoppa/skola hoppa/skola hoppa/skola hoppa/", "future"},
      {"hoppa", 7, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/", "conditional"},
      {"hoppa", 8, "/hoppa//Låt oss hoppa/hoppa//", "imperative"},
      {"hoppa", 21, "hoppande/", "present participle"},
      {"hoppa", 22, "hoppat/", "supine"},
      {"hoppa", 6, "", "no future of the second series"},
      {"hoppa", 23, "", "no tense 23"},
      {"bo", 0, "bor/bor/bor/bo/bo/bo/", "1b builds on the infinitive"},
      {"bo", 2, "bo+dde/bo+dde/bo+dde/bo+dde/bo+dde/bo+dde/", "2b"},
      {"bo", 21, "bo+ende/", "short verb: -ende"},
      {"bo", 22, "bo+tt/", "3b"},
      {"bo", 8, "/bo//Låt oss bo/bo//", "short verb keeps its vowel"},
      {"läsa", 0, "läser/läser/läser/läsa/läsa/läsa/", "second group"},
      {"läsa", 2, "läs+te/läs+te/läs+te/läs+te/läs+te/läs+te/", "past in -te"},
      {"skriva", 2, "skr*ev/skr*ev/skr*ev/skr*evo/skr*evo/skr*evo/", "strong past with old plural"},
      {"skriva", 3, "skr*eve/skr*eve/skr*eve/skr*eve/skr*eve/skr*eve/", "strong past subjunctive"},
      {"skriva", 8, "/skriv//Låt oss skriva/skriv//", "second group drops its a"},
      {"skriva", 22, "skriv*it/", "strong supine"},
      {"gå", 2, "g*ick/g*ick/g*ick/g*ingo/g*ingo/g*ingo/", "old plural by 2f"},
      {"gå", 22, "gå*tt/", "supine"},
      {"köra", 0, "kör+/kör+/kör+/köra/köra/köra/", "present without ending"},
      {"köra", 8, "/kör//Låt oss köra/kör//", "5a"},
      {"kunna", 0, "k*an/k*an/k*an/kunna/kunna/kunna/", "1c"},
      {"kunna", 2, "kun*de/kun*de/kun*de/kun*de/kun*de/kun*de/", "2c then 2a"},
      {"glömma", 2, "glöm+de/glöm+de/glöm+de/glöm+de/glöm+de/glöm+de/", "mm"},
      {"vara", 0, "*är/*är/*är/äro*/vara/äro*/", "äro; the second plural the infinitive"},
      {"vara", 2, "var*/var*/var*/v*or*o/v*or*o/v*or*o/", "voro"},
      {"vara", 3, "v*or*e/v*or*e/v*or*e/v*or*e/v*or*e/v*or*e/", "vore"},
      {"vara", 22, "var*it/", "varit"},
      {"ha", 0, "har/har/har/ha;hava/ha;hava/ha;hava/", "own front alternative; haver is archaic"},
      {"ha", 2, "ha+de/ha+de/ha+de/ha+de/ha+de/ha+de/", "hade"},
      {"ha", 20, "ha;hava/", "0b"},
      {"ha", 22, "ha*ft/", "haft"},
      {"strö", 0, "", "not recognised"},
      {"flaxa", 0, "", "type 0 after both lookups"},
  };
  zendal_test_support::ExpectForms(kSwedish, rows);
}

TEST_F(SwedishDb, DeponentsTakeTheirSAfterTheEnding) {
  const FormRow rows[] = {
      {"hoppas", 20, "hoppas/", "infinitive"},
      {"hoppas", 0, "hoppas/hoppas/hoppas/hoppas/hoppas/hoppas/", "person 1 equals the infinitive"},
      {"hoppas", 1, "hoppes/hoppes/hoppes/hoppes/hoppes/hoppes/", "synthetic subjunctive"},
      {"hoppas", 2, "hoppades/hoppades/hoppades/hoppades/hoppades/hoppades/", "past"},
      {"hoppas", 22, "hoppats/", "supine"},
      {"hoppas", 21, "hoppande/", "present participle without s"},
      {"hoppas", 5, "skall hoppas/skall hoppas/skall hoppas/skola hoppas/skola hoppas/skola hoppas/", "future"},
      {"läsas", 0, "läse+s/läse+s/läse+s/läsas/läsas/läsas/", "-ser gives -se+s; plural the infinitive"},
      {"trivas", 0, "trivs/trivs/trivs/trivas/trivas/trivas/", "-er gives -s"},
      {"trivas", 2, "trivdes/trivdes/trivdes/trivdes/trivdes/trivdes/", "past"},
      {"trivas", 22, "trivts/", "supine"},
      {"tros", 0, "tros/tros/tros/tros/tros/tros/", "1b on the infinitive less its s"},
      {"tros", 22, "tro+tts/", "3b on the infinitive less its s"},
      // The auxiliary is built without s; the supine keeps it.
      {"hoppas", 10, "har hoppats/har hoppats/har hoppats/ha hoppats;hava hoppats/ha hoppats;hava hoppats/"
                     "ha hoppats;hava hoppats/", "perfect"},
      // In a compound tense the infinitive has no s, so no letter is cut for it (not trtts).
      {"tros", 10, "har trotts/har trotts/har trotts/ha trotts;hava trotts/ha trotts;hava trotts/"
                   "ha trotts;hava trotts/", "perfect of a 3b deponent"},
  };
  zendal_test_support::ExpectForms(kSwedish, rows);
}

TEST_F(SwedishDb, CompoundTensesTakeHa) {
  const FormRow rows[] = {
      {"hoppa", 10, "har hoppat/har hoppat/har hoppat/ha hoppat;hava hoppat/ha hoppat;hava hoppat/"
                    "ha hoppat;hava hoppat/", "perfect"},
      {"hoppa", 12, "hade hoppat/hade hoppat/hade hoppat/hade hoppat/hade hoppat/hade hoppat/", "pluperfect"},
      {"hoppa", 11, "//////", "perfect subjunctive: archaic, filtered"},
      {"hoppa", 13, "//////", "pluperfect subjunctive: archaic, filtered"},
      {"hoppa", 15, "skall ha hoppat;hava hoppat/skall ha hoppat;hava hoppat/skall ha hoppat;hava hoppat/"
                    "skola ha hoppat;hava hoppat/skola ha hoppat;hava hoppat/skola ha hoppat;hava hoppat/",
       "future perfect: the periphrasis prefixes the first alternative"},
      {"hoppa", 17, "skulle ha hoppat;hava hoppat/skulle ha hoppat;hava hoppat/skulle ha hoppat;hava hoppat/"
                    "skulle ha hoppat;hava hoppat/skulle ha hoppat;hava hoppat/skulle ha hoppat;hava hoppat/",
       "conditional perfect"},
      {"hoppa", 30, "ha hoppat;hava hoppat/", "perfect infinitive"},
      {"vara", 12, "hade varit/hade varit/hade varit/hade varit/hade varit/hade varit/", "vara takes ha"},
      {"hoppa", 16, "", "no compound future of the second series"},
  };
  zendal_test_support::ExpectForms(kSwedish, rows);
}

// The auxiliary's archaic alternatives never reach a compound tense, whatever OptLAll_archaism
// says, and the option has its value again after each request.
TEST_F(SwedishDb, ArchaismOptionIsHeldForTheAuxiliaryAndRestored) {
  for (std::uint8_t all : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{7}}) {
    SCOPED_TRACE(static_cast<int>(all));
    kernel::KernelOptions[kernel::OptLAll_archaism] = all;
    EXPECT_EQ(kernel::GetForms(kSwedish, 10, "hoppa", false),
              "har hoppat/har hoppat/har hoppat/ha hoppat;hava hoppat/ha hoppat;hava hoppat/ha hoppat;hava hoppat/");
    EXPECT_EQ(kernel::KernelOptions[kernel::OptLAll_archaism], all);
    EXPECT_EQ(kernel::GetItem(kernel::GetForms(kSwedish, 15, "hoppa", false), 1), "skall ha hoppat;hava hoppat");
    EXPECT_EQ(kernel::KernelOptions[kernel::OptLAll_archaism], all);
  }
  // With archaic forms shown, the verb ha itself keeps its archaic alternative, and the
  // subjunctive compounds keep their marks.
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const FormRow rows[] = {
      {"ha", 0, "har;hav½er/har;hav½er/har;hav½er/ha;hava/ha;hava/ha;hava/", "haver"},
      {"hoppa", 11, "½have hoppat/½have hoppat/½have hoppat/½have hoppat/½have hoppat/½have hoppat/",
       "perfect subjunctive marked archaic"},
      {"hoppa", 13, "½hade hoppat/½hade hoppat/½hade hoppat/½hade hoppat/½hade hoppat/½hade hoppat/",
       "pluperfect subjunctive marked archaic"},
  };
  zendal_test_support::ExpectForms(kSwedish, rows);
  EXPECT_EQ(kernel::KernelOptions[kernel::OptLAll_archaism], 1);
}

// Rows under one setting of zendal.ini's [swedish] keys.
struct OptionRows {
  int level;
  int conjunctive;
  std::vector<FormRow> rows;
};

TEST_F(SwedishDb, EveryLevelOfBothOptions) {
  const OptionRows settings[] = {
      {0, 1, {
           {"hoppa", 0, "hoppar/hoppar/hoppar/hoppar/hoppar/hoppar/", "modern plural"},
           {"hoppa", 1, "må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/", "level 0: periphrasis"},
           {"hoppa", 5, "skall hoppa/skall hoppa/skall hoppa/skall hoppa/skall hoppa/skall hoppa/", "future"},
           {"hoppa", 8, "/hoppa//Låt oss hoppa/hoppa//", "imperative"},
           {"hoppa", 10, "har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/har hoppat/", "modern perfect"},
           {"hoppa", 11, "//////", "subjunctive on: marked archaic"},
           {"vara", 0, "*är/*är/*är/*är/*är/*är/", "modern plural"},
           {"ha", 1, "må ha/må ha/må ha/må ha/må ha/må ha/", ";hava removed"},
       }},
      {0, 0, {
           {"hoppa", 1, "må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/", "periphrasis"},
           {"hoppa", 3, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/", "skulle"},
           {"vara", 3, "*vore/*vore/*vore/*vore/*vore/*vore/", "vore"},
           {"hoppa", 11, "må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/må ha hoppat/",
            "auxiliary without ;hava, not marked archaic"},
           {"hoppa", 13, "//////", "pluperfect subjunctive always archaic"},
           {"ha", 3, "skulle ha;hava/skulle ha;hava/skulle ha;hava/skulle ha;hava/skulle ha;hava/skulle ha;hava/",
            "skulle keeps ;hava for the verb itself"},
           // The periphrasis already holds the deponent's s (not hoppass).
           {"hoppas", 3, "skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/skulle hoppas/",
            "deponent periphrasis"},
       }},
      {1, 0, {
           {"hoppa", 0, "hoppar/hoppar/hoppar/hoppa/hoppa/hoppa/", "old plural"},
           {"hoppa", 1, "må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/må hoppa/", "periphrasis"},
           {"ha", 1, "må ha;hava/må ha;hava/må ha;hava/må ha;hava/må ha;hava/må ha;hava/", "hava kept"},
           {"hoppa", 3, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/", "skulle"},
           {"vara", 3, "skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/skulle vara/", "no vore above 0"},
           {"hoppa", 11, "må ha hoppat;hava hoppat/må ha hoppat;hava hoppat/må ha hoppat;hava hoppat/"
                         "må ha hoppat;hava hoppat/må ha hoppat;hava hoppat/må ha hoppat;hava hoppat/",
            "perfect subjunctive by periphrasis"},
       }},
      {2, 1, {
           {"hoppa", 0, "hoppar/hoppar/hoppar/hoppa/hoppen/hoppa/", "old second plural"},
           {"hoppa", 1, "hoppe/hoppe/hoppe/hoppe/hoppen/hoppe/", "synthetic with -n"},
           {"hoppa", 2, "hoppade/hoppade/hoppade/hoppade/hoppaden/hoppade/", "past -n"},
           {"hoppa", 3, "hoppade/hoppade/hoppade/hoppade/hoppaden/hoppade/", "weak past subjunctive -n"},
           {"hoppa", 5, "skall hoppa/skall hoppa/skall hoppa/skola hoppa/skolen hoppa/skola hoppa/", "skolen"},
           {"hoppa", 7, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skullen hoppa/skulle hoppa/", "skullen"},
           {"hoppa", 8, "/hoppa//hoppom/hoppen//", "old imperative"},
           {"läsa", 0, "läser/läser/läser/läsa/läsen/läsa/", "second group: r to n"},
           {"skriva", 8, "/skriv//skrivom/skriven//", "second group"},
           {"bo", 8, "/bo//boom/bon//", "short verb: -n"},
           {"ha", 8, "/hav//havom/haven//", "5f"},
           {"vara", 0, "*är/*är/*är/äro*/ären*/äro*/", "ären"},
           {"vara", 2, "var*/var*/var*/v*or*o/v*or*en/v*or*o/", "voren"},
           {"vara", 3, "v*or*e/v*or*e/v*or*e/v*or*e/v*or*en/v*or*e/", "voren subjunctive"},
           // The a went with 5a: varom, not vrom; kan keeps its letters too.
           {"vara", 8, "/var//varom/varen//", "imperative after 5a"},
           {"kunna", 8, "/k*an//k*anom/k*anen//", "imperative after 5a"},
           {"köra", 8, "/kör//körom/kören//", "imperative after 5a"},
           {"hoppas", 8, "/hoppas//hoppsom/hoppsen//", "deponent: the a before the s goes"},
           {"hoppa", 10, "har hoppat/har hoppat/har hoppat/ha hoppat;hava hoppat/han hoppat/ha hoppat;hava hoppat/",
            "auxiliary at level 2"},
           {"hoppa", 12, "hade hoppat/hade hoppat/hade hoppat/hade hoppat/haden hoppat/hade hoppat/", "haden"},
       }},
      {2, 0, {
           {"hoppa", 1, "må hoppa/må hoppa/må hoppa/må hoppa/mån hoppa/må hoppa/", "mån"},
           {"hoppa", 3, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skullen hoppa/skulle hoppa/", "skullen"},
       }},
      // A level above 2: future and conditional as level 1.
      {3, 1, {
           {"hoppa", 5, "skall hoppa/skall hoppa/skall hoppa/skola hoppa/skola hoppa/skola hoppa/", "future"},
           {"hoppa", 7, "skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/skulle hoppa/", "conditional"},
           {"hoppa", 1, "hoppe/hoppe/hoppe/hoppe/hoppe/hoppe/", "synthetic subjunctive"},
           {"hoppa", 8, "/hoppa///hoppa//", "imperative: persons 2 and 5 only"},
       }},
      {3, 0, {
           {"hoppa", 1, "hoppar/hoppar/hoppar/hoppa/hoppar/hoppa/", "no periphrasis: the indicative stays"},
           {"hoppa", 15, "skall ha hoppat;hava hoppat/skall ha hoppat;hava hoppat/skall ha hoppat;hava hoppat/"
                         "skola ha hoppat;hava hoppat/skola ha hoppat;hava hoppat/skola ha hoppat;hava hoppat/",
            "future perfect"},
       }},
  };
  for (const OptionRows& s : settings) {
    SCOPED_TRACE("level " + std::to_string(s.level) + ", subjunctive " + std::to_string(s.conjunctive));
    LoadSwedish(s.level, s.conjunctive);
    ASSERT_EQ(kernel::KernelOptions[kernel::OptLSve_archaism], s.level);
    zendal_test_support::ExpectForms(kSwedish, s.rows);
  }
}

// Own rules of a verb on a type the fixture does not give it.
TEST_F(SwedishDb, OwnRules) {
  struct Case {
    const char* verb;
    int type;
    const char* rules;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      {"hoppa", 1, "0z", 20, ";hoppa/", "0z with one alternative: an empty first"},
      {"hoppa", 1, "0b{a>e}/0z", 20, "hoppa;hoppe/", "0z swaps"},
      {"hoppa", 1, "0b{a>e}/0a{pp>p}", 20, "hoppe;hopa/", "0a after 0b"},
      {"hoppa", 1, "1a{>hoppe}", 0, "hoppe;hoppar/hoppe;hoppar/hoppe;hoppar/hoppa/hoppa/hoppa/", "own 1a"},
      {"hoppa", 1, "1b{>hoppom}", 1, "hoppom;hoppe/hoppom;hoppe/hoppom;hoppe/hoppom;hoppe/hoppom;hoppe/hoppom;hoppe/",
       "own 1b in the synthetic subjunctive"},
      {"hoppa", 1, "2a{>hoppte}/2x", 2,
       "hoppade;hoppte/hoppade;hoppte/hoppade;hoppte/hoppade;hoppte/hoppade;hoppte/hoppade;hoppte/", "2a then 2x"},
      {"hoppa", 1, "2a{>x}/2f{ade>ode}", 2, "x;hoppade/x;hoppade/x;hoppade/x;hoppade;hoppode/x;hoppade;hoppode/"
                                            "x;hoppade;hoppode/", "own old plural"},
      {"hoppa", 1, "4b{>hoppt}", 22, "hoppat;hoppt/", "4b"},
      {"hoppa", 1, "5b{a>e}", 8, "/hoppa;hoppe//Låt oss hoppa/hoppa;hoppe//", "5b"},
      {"taga", 23, "", 22, "tag*it/", "3d alternative archaic, filtered"},
      {"giva", 16, "", 22, "/", "supine holding ½"},
      {"hoppa", 61, "", 0, "hopp/hopp/hopp/hoppa/hoppa/hoppa/", "a description row: the bare stem"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kSwedish, c.verb, c.type, c.rules, c.tense), c.want) << c.why;

  // A deponent supine of many alternatives: every one gets its s.
  EXPECT_EQ(zendal_test_support::FormsAsType(kSwedish, "hoppas", 1, "4b{>a;b;c;d;e;f;g;h;i;j}", 22),
            "hoppats;as;bs;cs;ds;es;fs;gs;hs;is;js/");
}

// Own rules under the oldest forms (level 2, synthetic subjunctive).
TEST_F(SwedishDb, OwnRulesAtLevel2) {
  LoadSwedish(2, 1);
  struct Case {
    const char* verb;
    int type;
    const char* rules;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      // The a of hoppa is still there after 5a, so the old plural drops it, though the 5b
      // alternative after it ends in e.
      {"hoppa", 1, "5b{a>e}", 8, "/hoppa;hoppe//hopp;hoppeom/hopp;hoppeen//", "a tested before 5b"},
      // Own old plural, then the subjunctive built on person 6 with its last o as e.
      {"hoppa", 1, "2a{>x}/2f{ade>ode}", 3,
       "x;hoppade;hoppede/x;hoppade;hoppede/x;hoppade;hoppede/x;hoppade;hoppede/x;hoppade;hoppeden/"
       "x;hoppade;hoppede/", "own 2f in the subjunctive"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kSwedish, c.verb, c.type, c.rules, c.tense), c.want) << c.why;
}

TEST_F(SwedishDb, Pronouns) {
  const FormRow rows[] = {
      {"hoppa", 0, "jag/du/han/vi/ni/de/", "subject pronouns"},
  };
  zendal_test_support::ExpectPronouns(kSwedish, rows);
}

// Without a verb.db every verb is typed by its ending.
TEST(SwedishNoDictionary, GuessedVerbsConjugate) {
  kernel::ResetKernelState();
  Verb_zendal4::CloseVerbDatabase();
  LoadOptions("");
  const FormRow rows[] = {
      {"hoppa", 0, "hoppar/hoppar/hoppar/hoppa/hoppa/hoppa/", "type 1"},
      {"läsa", 2, "läs+te/läs+te/läs+te/läs+te/läs+te/läs+te/", "type 3"},
      {"känna", 22, "kän+t/", "type 13"},
      // ha is guessed 4: the plural is its infinitive ha (not haa).
      {"ha", 0, "har/har/har/ha/ha/ha/", "type 4 on a verb in -a"},
      {"hoppa", 10, "har hoppat/har hoppat/har hoppat/ha hoppat/ha hoppat/ha hoppat/", "perfect"},
      {"strö", 0, "", "not guessed"},
  };
  zendal_test_support::ExpectForms(kSwedish, rows);
}

// Every type with empty, short and long stems, deponent or not, through every tense and each
// option level: well-formed lists of six items for the finite tenses, at most one otherwise.
TEST_F(SwedishDb, SweepOverEveryType) {
  const std::string longVerb(30, 'a');
  const std::string longDeponent = std::string(29, 'a') + "s";
  const std::vector<std::string> verbs = {"", "a", "s", "ab", "hoppas", longVerb, longDeponent};
  const std::vector<std::pair<int, int>> levels = {{0, 0}, {1, 1}, {2, 1}, {255, 0}};
  for (auto [level, conjunctive] : levels) {
    kernel::KernelOptions[kernel::OptLSve_archaism] = static_cast<std::uint8_t>(level);
    kernel::KernelOptions[kernel::OptLSve_conjunctive] = static_cast<std::uint8_t>(conjunctive);
    for (int type = 0; type <= 71; ++type) {
      for (const std::string& verb : verbs) {
        const TVerbRecord record = zendal_test_support::RecordAsType(kSwedish, verb, type, "");
        const int lastTense = level == 1 ? 244 : 32;
        for (int tense = 0; tense <= lastTense; ++tense) {
          const std::string list = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
          SCOPED_TRACE("type " + std::to_string(type) + " '" + verb + "' tense " + std::to_string(tense));
          ASSERT_TRUE(list.empty() || list.back() == '/') << list;
          const int items = kernel::CountSlashes(list);
          ASSERT_TRUE(items == 0 || items == 1 || items == 6) << list;
        }
      }
    }
  }
}

}  // namespace
