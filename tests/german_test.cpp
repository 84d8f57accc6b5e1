// German engine: prefix mover, input normalisation, analysis, and the forms of every tense of
// the layout through the dispatcher, with and without a verb database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/germanic_celtic/conj_ger.h"
#include "engines/germanic_celtic/taiv_ger.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::ExpectForms;
using zendal_test_support::FormRow;
using zendal_test_support::FormsAsType;

constexpr std::uint8_t kGerman = Conj_ger::kLanguage;

TEST(GermanPrefix, DetachMovesThePrefixBehindEveryAlternative) {
  struct Case {
    const char* form;
    const char* prefix;
    const char* want;
  };
  const Case cases[] = {
      {"ankomme", "an", "komme an"},
      {"ankomme;ankomm+", "an", "komme an;komm+ an"},
      {"umf*ährst", "um", "f*ährst um"},
      // The letters are not compared with the prefix, and nothing is read past a short form.
      {"xykomme", "an", "komme an"},
      {"an", "an", " an"},
      {"a", "an", " an"},
      {"", "an", " an"},
  };
  for (const Case& c : cases) EXPECT_EQ(Conj_ger::DetachPrefix(c.form, c.prefix), c.want) << c.form;
}

TEST(GermanInput, BlanksAreTidiedAndLettersLowered) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {"  Sich   Waschen  ", "sich waschen"},
      {"ÄRGERN", "ärgern"},
      {"Straße", "straße"},
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ger::NormalizeInput(c.in), c.want) << c.in;
}

// A "5p" number past the present list, and an empty present, give an empty form, never a read
// outside the list.
TEST(GermanImperative, SharedRoutineReadsNothingOutsideItsInput) {
  EXPECT_EQ(Taiv_ger::SingularImperative("a/b/c/d/e/f/", "st", "5p9", "", true), "//////");
  EXPECT_EQ(Taiv_ger::SingularImperative("", "", "5p1/5c{e>+}", "0c{>an}", true), "/ an; an/////");
  EXPECT_EQ(Taiv_ger::SingularImperative("ab/", "", "", "0e{>abc}", false), "/ab; abc/////");
}

// ----- without a verb database: the types come from the kernel's ending guess -----

class GermanGuess : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    Verb_zendal4::CloseVerbDatabase();
  }
};

TEST_F(GermanGuess, GuessedVerbsConjugate) {
  const FormRow rows[] = {
      {"machen", 0, "mache/machst/macht/machen/macht/machen/", "regular present, ending row 1"},
      {"machen", 1, "mache/machest/mache/machen/machet/machen/", "subjunctive I, row 8"},
      {"machen", 2, "machte/machtest/machte/machten/machtet/machten/", "weak past: 3a, 3b, row 5"},
      {"machen", 3, "machte/machtest/machte/machten/machtet/machten/", "subjunctive II, row 8"},
      {"machen", 5, "werde machen/wirst machen/wird machen/werden machen/werdet machen/werden machen/",
       "future"},
      {"machen", 7, "würde machen/würdest machen/würde machen/würden machen/würdet machen/würden machen/",
       "conditional"},
      {"machen", 8, "/mache/////", "without 5p the first person present"},
      {"machen", 20, "machen/", "infinitive"},
      {"machen", 21, "machend/", "present participle"},
      {"machen", 22, "gemacht/", "ge-participle"},
      {"machen", 4, "", "no tense of the layout"},
      {"machen", 23, "", "no tense of the layout"},
      {"  Sich  Waschen ", 20, "sich waschen/", "normalised, reflexive"},
      {"  Sich  Waschen ", 5,
       "werde sich waschen/wirst sich waschen/wird sich waschen/werden sich waschen/werdet sich waschen/"
       "werden sich waschen/",
       "the future keeps the reflexive infinitive"},
      {"anmachen", 0, "mache an/machst an/macht an/machen an/macht an/machen an/", "detected separable prefix"},
      {"anmachen", 2, "machte an/machtest an/machte an/machten an/machtet an/machten an/", "past moves it too"},
      {"anmachen", 8, "/mache an/////", "imperative moves it"},
      {"anmachen", 20, "anmachen/", "the infinitive keeps it attached"},
      {"anmachen", 22, "angemacht/", "ge after the separable prefix"},
      {"zerstören", 22, "zerstört/", "an inseparable prefix takes the place of ge"},
      {"zerstören", 0, "zerstöre/zerstörst/zerstört/zerstören/zerstört/zerstören/", "and stays in front"},
      {"studieren", 22, "studiert/", "type 108 has no ge"},
      {"zurückbezahlen", 0,
       "bezahle zurück/bezahlst zurück/bezahlt zurück/bezahlen zurück/bezahlt zurück/bezahlen zurück/",
       "a separable prefix before an inseparable one: only the first moves"},
      {"zurückbezahlen", 22, "zurückbezahlt/", "the inseparable one takes the place of ge"},
      {"xyz", 0, "", "no ending the guess knows: not recognised"},
  };
  ExpectForms(kGerman, rows);
}

// A type without "1p" or "3p" takes ending row 1.
TEST_F(GermanGuess, MissingRowNumberMeansRowOne) {
  EXPECT_EQ(FormsAsType(kGerman, "machen", 99, "", 0), "mache/machst/macht/machen/macht/machen/");
  EXPECT_EQ(FormsAsType(kGerman, "machen", 99, "", 2), "mache/machst/macht/machen/macht/machen/");
}

// Type 108 with an inseparable prefix drops only the "ge": the guess gives "-ieren" verbs 108
// and the prefix rule adds "0d{>ver}".
TEST_F(GermanGuess, Type108KeepsAnInseparablePrefix) {
  const FormRow rows[] = {
      {"verzieren", 22, "verziert/", "the prefix stays"},
      {"generieren", 22, "generiert/", "a false ge prefix stays as well"},
      {"einstudieren", 22, "einstudiert/", "a separable prefix in front, no ge"},
  };
  ExpectForms(kGerman, rows);
}

// ----- with a fixture dictionary -----

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {22, "haben", 1, ""},
    {22, "sein", 2, ""},
    {22, "werden", 3, ""},
    {22, "machen", 4, ""},
    {22, "backen", 6, ""},
    {22, "helfen", 13, ""},
    {22, "mithelfen", 13, "0c{>mit}"},
    {22, "nehmen", 17, ""},
    {22, "mitnehmen", 17, "0c{>mit}"},
    // The prefix table reads ge- and aus+ge- in these; the entries say what they are.
    {22, "gehen", 20, "N"},
    {22, "ausgehen", 20, "0c{>aus}"},
    {22, "antworten", 105, "N"},
    {22, "fahren", 33, "E"},
    {22, "umfahren", 33, "0e{>um}"},
    {22, "waschen", 33, ""},
    {22, "einschlafen", 35, "E"},
    {22, "kommen", 49, "E"},
    {22, "ankommen", 49, "E"},
    {22, "schwimmen", 24, "2"},
    {22, "tun", 78, ""},
    {22, "senden", 81, "3f{>ete/etest/ete/eten/etet/eten/}/4b{>gesendet}"},
    {22, "wandern", 107, "E"},
    {22, "sammeln", 106, ""},
    // Own stem and infinitive changes: the stem reads hab, the infinitive gives xaben back.
    {22, "xaben", 4, "N/0x{x>h}/0a{h>x}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"german", kernel::lang::kGerman, "German"};

class GermanDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(GermanDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int reflexive;
    int aux;
    const char* why;
  };
  const Case cases[] = {
      {"sein", "se", 2, 0, 2, "the type's 0d cuts in; its E gives sein"},
      {"wandern", "wander", 107, 0, 2, "0d cuts n; own E"},
      {"machen", "mach", 4, 0, 1, "no key: haben"},
      {"kommen", "komm", 49, 0, 2, "own E"},
      {"schwimmen", "schwimm", 24, 0, 3, "own 2: both auxiliaries"},
      {"  Sich Waschen", "wasch", 33, 1, 1, "normalised, sich stripped"},
      {"ankommen", "ankomm", 49, 0, 2, "the prefix stays on the stem"},
      {"xaben", "hab", 4, 0, 1, "own 0x changes the stem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, 1);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
  EXPECT_EQ(Analyse("ankommen").RuleText.str(), "E/0c{>an}");
  const TVerbRecord unknown = Analyse("xyz");
  EXPECT_EQ(unknown.VerbType, 0);
  EXPECT_EQ(unknown.VerbClass, 0);
}

TEST_F(GermanDb, Auxiliaries) {
  const FormRow rows[] = {
      {"haben", 0, "habe/ha*st/ha*t/haben/habt/haben/", "1b on persons 2 and 3"},
      {"haben", 2, "ha*tte/ha*ttest/ha*tte/ha*tten/ha*ttet/ha*tten/", "3a, 3b, row 5"},
      {"haben", 3, "hä*tte/hä*ttest/hä*tte/hä*tten/hä*ttet/hä*tten/", "3c umlaut"},
      {"haben", 22, "gehabt/", "participle"},
      {"sein", 0, "*bin/*bist/*ist/*sind/*seid/*sind/", "1s list, no endings"},
      {"sein", 1, "se*i/se*iest/se*i/se*ien/se*iet/se*ien/", "1t list"},
      {"sein", 2, "*war/*warst/*war/*waren/*wart/*waren/", "strong past row 19"},
      {"sein", 3, "*wäre/*wärest/*wäre/*wären/*wäret/*wären/", "subjunctive II"},
      {"sein", 8, "/*sei/////", "5p5 takes *seid less its last letter"},
      {"sein", 20, "sein/", "the type's 0d ending put back"},
      {"sein", 21, "se*iend/", "6a"},
      {"sein", 22, "gewesen*/", "4a"},
      {"werden", 0, "werde/w*irst/w*ird/werden/werdet/werden/", "row 11, 1b"},
      {"werden", 2, "w*urde/w*urdest/w*urde/w*urden/w*urdet/w*urden/", "the ½ward alternatives are archaic"},
      {"werden", 22, "gewo*rden/", "4c on the participle"},
  };
  ExpectForms(kGerman, rows);
}

TEST_F(GermanDb, ArchaicPastAlternativesWithTheOption) {
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const FormRow rows[] = {
      {"werden", 2, "w*urde;w½ard*/w*urdest;w½ardst*/w*urde;w½ard*/w*urden/w*urdet/w*urden/",
       "3f list of three items: only the first three persons"},
  };
  ExpectForms(kGerman, rows);
}

TEST_F(GermanDb, SimpleTenses) {
  const FormRow rows[] = {
      {"backen", 0, "backe/b*äckst/b*äckt/backen/backt/backen/", "1b umlaut"},
      {"backen", 2, "b*uk;backte/b*ukest;backtest/b*uk;backte/b*uken;backten/b*uket;backtet/b*uken;backten/",
       "type 3f alternatives on the kept stem"},
      {"backen", 3, "b*üke/b*ükest/b*üke/b*üken/b*üket/b*üken/", "3c, row 8"},
      {"backen", 22, "geback*en/", "strong participle"},
      {"senden", 2, "s*andte;sendete/s*andtest;sendetest/s*andte;sendete/s*andten;sendeten/s*andtet;sendetet/"
                    "s*andten;sendeten/",
       "own 3f list"},
      {"senden", 3, "sendete/sendetest/sendete/sendeten/sendetet/sendeten/", "3c replaces *and"},
      {"senden", 22, "gesa*ndt;gesendet/", "4c, 4a, own 4b alternative"},
      {"tun", 0, "tue/tust/tut/tu+n/tut/tu+n/", "0d{n>}: stem tu, row 16"},
      {"tun", 2, "t*at/t*atest/t*at/t*aten/t*atet/t*aten/", "row 18"},
      {"tun", 20, "tun/", "0d ending put back"},
      {"tun", 22, "get*an/", "4c, then 4a"},
      {"wandern", 0, "wandere;wandr+e/wanderst/wandert/wander+n/wandert/wander+n/", "1h alternative, person 1"},
      {"wandern", 1, "wandere;wandr+e/wanderest;wandr+est/wandere;wandr+e/wander+n/wandert/wander+n/",
       "1h alternatives, persons 1 to 3; the plural is the indicative's (was wanderen, wanderet)"},
      {"sammeln", 0, "samm+le/sammelst/sammelt/sammel+n/sammelt/sammel+n/", "1c on person 1, row 16"},
      {"sammeln", 1, "samm+le/samm+lest/samm+le/sammel+n/sammelt/sammel+n/",
       "1c on the singular only: the plural is the indicative's (was sammlen, sammlet)"},
      {"wandern", 21, "wander+nd/", "6a"},
      {"xaben", 0, "habe/habst/habt/haben/habt/haben/", "forms on the changed stem"},
      {"xaben", 20, "xaben/", "own 0a in the infinitive"},
      {"gehen", 22, "gegang*en/", "N keeps the kernel from reading ge- as a prefix"},
      {"antworten", 22, "geantwortet/", "N keeps an+ from being moved"},
      {"antworten", 0, "antworte/antwortest/antwortet/antworten/antwortet/antworten/", "row 4"},
  };
  ExpectForms(kGerman, rows);
}

TEST_F(GermanDb, Prefixes) {
  const FormRow rows[] = {
      {"ankommen", 0, "komme an/kommst an/kommt an/kommen an/kommt an/kommen an/", "0c behind every form"},
      {"ankommen", 3, "k*äme an/k*ämest an/k*äme an/k*ämen an/k*ämet an/k*ämen an/", "and in the past"},
      {"ankommen", 20, "ankommen/", "infinitive attached"},
      {"ankommen", 21, "ankommend/", "present participle attached"},
      {"ankommen", 22, "angekomm*en/", "prefix, ge, stem"},
      {"ausgehen", 0, "gehe aus/gehst aus/geht aus/gehen aus/geht aus/gehen aus/", "own 0c"},
      {"ausgehen", 22, "ausgegang*en/", "own 0c: the stem's ge is no prefix"},
      {"mitnehmen", 0, "nehme mit/n*immst mit/n*immt mit/nehmen mit/nehmt mit/nehmen mit/", "0c with 1b"},
      {"mitnehmen", 22, "mitgenom*men/", "4c after the prefix and ge"},
      {"umfahren", 0,
       "umfahre;fahre um/umf*ährst;f*ährst um/umf*ährt;f*ährt um/umfahren;fahren um/umfahrt;fahrt um/"
       "umfahren;fahren um/",
       "0e: inseparable reading first"},
      {"umfahren", 2,
       "umf*uhr;f*uhr um/umf*uhrest;f*uhrest um/umf*uhr;f*uhr um/umf*uhren;f*uhren um/umf*uhrt;f*uhrt um/"
       "umf*uhren;f*uhren um/",
       "0e in the past"},
      {"umfahren", 22, "umfahr*en;umgefahr*en/", "0e: the reading with ge second"},
  };
  ExpectForms(kGerman, rows);
}

// The imperative is built on the attached reading, then the prefix is moved as in the present.
TEST_F(GermanDb, ImperativeOfSeparableVerbs) {
  const FormRow rows[] = {
      {"mithelfen", 8, "/h*ilf mit/////", "5b on the attached stem, then moved"},
      {"helfen", 8, "/h*ilf/////", "5b"},
      {"einschlafen", 8, "/schlafe ein;schlaf+ ein/////", "5c on the attached form, then moved"},
      {"mitnehmen", 8, "/n*imm mit/////", "5p3 less its last letter"},
      {"ankommen", 8, "/komme an;komm+ an/////", "first person with 5c"},
      {"umfahren", 8, "/umfahre;umfahr+;fahre um;fahr+ um/////", "0e: the moved reading as alternatives"},
      {"sein", 8, "/*sei/////", "5p5"},
      {"machen", 8, "/mache/////", "first person"},
  };
  ExpectForms(kGerman, rows);
}

TEST_F(GermanDb, CompoundTenses) {
  const FormRow rows[] = {
      {"machen", 10, "habe gemacht/hast gemacht/hat gemacht/haben gemacht/habt gemacht/haben gemacht/",
       "haben, marks stripped"},
      {"machen", 11, "habe gemacht/habest gemacht/habe gemacht/haben gemacht/habet gemacht/haben gemacht/",
       "subjunctive of haben"},
      {"machen", 12, "hatte gemacht/hattest gemacht/hatte gemacht/hatten gemacht/hattet gemacht/hatten gemacht/",
       "pluperfect"},
      {"machen", 13, "hätte gemacht/hättest gemacht/hätte gemacht/hätten gemacht/hättet gemacht/hätten gemacht/",
       "pluperfect subjunctive"},
      {"machen", 15,
       "werde gemacht haben/wirst gemacht haben/wird gemacht haben/werden gemacht haben/werdet gemacht haben/"
       "werden gemacht haben/",
       "future perfect: the auxiliary's infinitive last"},
      {"machen", 17,
       "würde gemacht haben/würdest gemacht haben/würde gemacht haben/würden gemacht haben/"
       "würdet gemacht haben/würden gemacht haben/",
       "conditional perfect"},
      {"machen", 30, "gemacht haben/", "perfect infinitive"},
      {"kommen", 10, "bin gekommen/bist gekommen/ist gekommen/sind gekommen/seid gekommen/sind gekommen/", "sein"},
      {"kommen", 13, "wäre gekommen/wärest gekommen/wäre gekommen/wären gekommen/wäret gekommen/wären gekommen/",
       "sein, subjunctive II"},
      {"kommen", 30, "gekommen sein/", "perfect infinitive with sein"},
      {"ankommen", 15,
       "werde angekommen sein/wirst angekommen sein/wird angekommen sein/werden angekommen sein/"
       "werdet angekommen sein/werden angekommen sein/",
       "separable verb, sein"},
      {"schwimmen", 10,
       "habe geschwommen/hast geschwommen/hat geschwommen/haben geschwommen/habt geschwommen/"
       "haben geschwommen/",
       "both auxiliaries: built with haben"},
      {"umfahren", 10,
       "habe umfahren;habe umgefahren/hast umfahren;hast umgefahren/hat umfahren;hat umgefahren/"
       "haben umfahren;haben umgefahren/habt umfahren;habt umgefahren/haben umfahren;haben umgefahren/",
       "both participle readings"},
      {"sein", 10, "bin gewesen/bist gewesen/ist gewesen/sind gewesen/seid gewesen/sind gewesen/", "sein with sein"},
      {"verzieren", 10, "habe verziert/hast verziert/hat verziert/haben verziert/habt verziert/haben verziert/",
       "guessed 108 with its prefix"},
  };
  ExpectForms(kGerman, rows);
}

TEST_F(GermanDb, Pronouns) {
  const FormRow rows[] = {
      {"machen", 0, "ich/du/er/wir/ihr/sie;Sie/", "subject pronouns"},
  };
  zendal_test_support::ExpectPronouns(kGerman, rows);
}

// The kept past stem is the whole stem, and neither the "0e" participle's second reading nor an
// infinitive lengthened by "0a" is cut below the slot capacity.
TEST_F(GermanDb, LongStemsAreNotCut) {
  const std::string x(24, 'x');
  const std::string past = FormsAsType(kGerman, x + "backen", 6, "", 2);
  EXPECT_EQ(kernel::GetItem(past, 1), x + "b*uk;" + x + "backte");
  const std::string y(22, 'y');
  EXPECT_EQ(FormsAsType(kGerman, "um" + y + "fahren", 33, "0e{>um}", 22),
            "um" + y + "fahr*en;umge" + y + "fahr*en/");
  const std::string z(24, 'z');
  EXPECT_EQ(FormsAsType(kGerman, z + "machen", 4, "0a{>xyz}", 20), z + "machxyzen/");
}

// A key of the verb's own rules without its brace block reads as an empty pair: nothing of a
// later item's block reaches the forms.
TEST_F(GermanDb, OwnKeyWithoutBlockReadsEmpty) {
  EXPECT_EQ(FormsAsType(kGerman, "machen", 4, "4b/0x{h>h}", 22), "gemacht;/");
  EXPECT_EQ(FormsAsType(kGerman, "machen", 4, "4b{>gemachet}", 22), "gemacht;gemachet/");
}

// Every type of the table with empty, short and 30-letter stems, prefixed or not, through
// every tense of the layout: a well-formed list of the right length whatever the scratch held.
TEST_F(GermanDb, SweepOfEveryType) {
  const int kTenses[] = {20, 22, 21, 0, 10, 2, 12, 5, 15, 1, 11, 3, 13, 7, 17, 8, 30};
  const std::string stems[] = {"", "a", "ab", std::string(30, 'a')};
  const char* ownRules[] = {"", "0c{>ab}", "0d{>ver}", "0e{>um}",
                            "N/E/3f{>a/b/c/d/e/f/g/h/}/3d{a>b}/4b{>q}/4a{>x}/0a{a>}/0x{a>bb}"};
  int findings = 0;
  for (int type = 0; type <= 117 && findings < 5; ++type)
    for (const std::string& stem : stems)
      for (const char* own : ownRules)
        for (int tense : kTenses) {
          TVerbRecord r;
          r.Stem = stem;
          r.Language = kGerman;
          r.VerbType = static_cast<std::uint8_t>(type);
          r.VerbClass = 1;
          r.AuxChoice = 1;
          r.Reflexive = stem.size() == 1 ? 1 : 0;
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
