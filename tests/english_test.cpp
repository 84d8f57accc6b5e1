// English engine: the doubling test, the spelling norm, analysis, and the forms of every tense
// of the layout through the dispatcher, with and without a verb database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/germanic_celtic/conj_eng.h"
#include "engines/germanic_celtic/taiv_eng.h"
#include "kernel/entry.h"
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

constexpr std::uint8_t kEnglish = Conj_eng::kLanguage;

void SetNorm(int norm) { kernel::KernelOptions[kernel::OptLEng_norm] = static_cast<std::uint8_t>(norm); }

TEST(EnglishDoubling, FollowsTheFourRules) {
  struct Case {
    const char* word;
    bool doubles;
  };
  const Case cases[] = {
      {"", false},     {"a", false},     {"at", true},     {"ta", false},   {"zot", true},
      {"see", false},  {"stop", true},   {"swim", true},   {"walk", false}, {"beat", false},
      {"play", false}, {"admit", true},  {"begin", true},  {"visit", true}, {"happen", true},
      {"offer", false}, {"stay", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Conj_eng::NeedsDoubling(c.word), c.doubles) << c.word;
}

TEST(EnglishNorm, OrdersOrDropsMarkedAlternatives) {
  struct Case {
    int norm;
    const char* list;
    const char* want;
  };
  const Case cases[] = {
      {0, "a;b(U);c(E)/", "c (E);a/"},
      {1, "a;b(U);c(E)/", "c (E);a;b (U)/"},
      {2, "a;b(U);c(E)/", "b (U);a;c (E)/"},
      {3, "a;b(U);c(E)/", "b (U);a/"},
      // An item whose alternatives all go stays as an empty item; unmarked ones always stay.
      {3, "x(E)/y/", "/y/"},
      {0, "g*ot;g*otten(U)/", "g*ot/"},
      {1, "//", "//"},
  };
  for (const Case& c : cases) {
    SetNorm(c.norm);
    EXPECT_EQ(Conj_eng::ApplySpellingNorm(c.list), c.want) << c.norm << " " << c.list;
  }
  SetNorm(0);
}

// ----- without a verb database: the types come from the kernel's ending guess -----

class EnglishGuess : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    SetNorm(1);
    Verb_zendal4::CloseVerbDatabase();
  }
};

TEST_F(EnglishGuess, GuessedVerbsConjugate) {
  const FormRow rows[] = {
      {"walk", 0, "walk/walk/walks/walk/walk/walk/", "type 2 by default: s in person 3"},
      {"walk", 2, "walked/walked/walked/walked/walked/walked/", "2e"},
      {"walk", 20, "to walk/", "infinitive"},
      {"walk", 21, "walking/", "present participle"},
      {"walk", 22, "walked/", "participle"},
      {"walk", 5, "will walk/will walk/will walk/will walk/will walk/will walk/", "future"},
      {"walk", 7, "would walk/would walk/would walk/would walk/would walk/would walk/", "conditional"},
      {"walk", 8, "/walk//Let´s walk/walk//", "imperative"},
      {"walk", 1, "walk/walk/walk/walk/walk/walk/", "subjunctive: the bare stem"},
      {"zot", 2, "zot+ted/zot+ted/zot+ted/zot+ted/zot+ted/zot+ted/", "type 10 doubles"},
      {"zot", 21, "zot+ting/", "and before ing"},
      {"carry", 0, "carry/carry/carr+ies/carry/carry/carry/", "type 3: y to ie"},
      {"carry", 22, "carr+ied/", "type 3 participle"},
      {"die", 21, "d+ying/", "type 9: ie to y"},
      {"hope", 21, "hop+ing/", "silent e dropped"},
      {"see", 21, "seeing/", "ee kept"},
      {"walK", 0, "", "a capital last letter is not recognised"},
      {"walk1", 0, "", "nor a digit"},
      {"café", 0, "", "nor an accented letter"},
      {"a", 0, "", "one letter: no guess and too short to double"},
      {"walk", 23, "", "no tense of the layout"},
  };
  ExpectForms(kEnglish, rows);
}

// ----- with a fixture dictionary -----

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {20, "be", 7, ""},
    {20, "have", 8, ""},
    {20, "get", 46, ""},
    {20, "spit", 89, ""},
    {20, "stop", 10, ""},
    {20, "swim", 15, ""},
    {20, "put", 25, ""},
    {20, "prove", 84, ""},
    {20, "wed", 85, ""},
    {20, "learn", 27, "2x/3x"},
    {20, "burn", 2, "4b{>burn*t}"},
    {20, "spell", 2, "2e{led>t}/3e{led>t}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"english", kernel::lang::kEnglish, "English"};

class EnglishDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  void SetUp() override {
    DictionarySuite::SetUp();
    SetNorm(1);
  }
};

TEST_F(EnglishDb, Analysis) {
  TVerbRecord r;
  r.Stem = "be";
  r.Language = kEnglish;
  Taiv_eng::AnalyseVerb(kEnglish, "be", r);
  EXPECT_EQ(r.Stem.str(), "be");
  EXPECT_EQ(r.VerbType, 7);
  EXPECT_EQ(r.VerbClass, 1);
  EXPECT_EQ(r.Reflexive, 0);
  Taiv_eng::AnalyseVerb(kEnglish, "learn", r);
  EXPECT_EQ(r.VerbType, 27);
  EXPECT_EQ(r.RuleText.str(), "2x/3x");
}

TEST_F(EnglishDb, BeAndHave) {
  const FormRow rows[] = {
      {"be", 0, "*am/*are/*is/*are/*are/*are/", "1k list; s added to person 3"},
      {"be", 2, "*was/*were/*was/*were/*were/*were/", "2k list"},
      {"be", 1, "be/be/be/be/be/be/", "subjunctive; the archaic beest is filtered"},
      {"be", 3, "*were/*were/*were/*were/*were/*were/", "past subjunctive: person 2 everywhere"},
      {"be", 21, "b++eing/", "e dropped, then +e put back"},
      {"be", 22, "be*en/", "3e"},
      {"have", 0, "have/have/ha*s/have/have/have/", "1a on person 3"},
      {"have", 2, "ha*d/ha*d/ha*d/ha*d/ha*d/ha*d/", "2v"},
      {"have", 21, "hav+ing/", "silent e"},
  };
  ExpectForms(kEnglish, rows);
}

TEST_F(EnglishDb, ArchaicFormsOfBeWithTheOption) {
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const FormRow rows[] = {
      {"be", 1, "be/be;½*beest/be/be/be/be/", "beest"},
      {"be", 3, "*were/*were;*wer½*t/*were/*were/*were/*were/", "wert"},
  };
  ExpectForms(kEnglish, rows);
}

TEST_F(EnglishDb, IrregularTypesAndOwnKeys) {
  const FormRow rows[] = {
      {"spit", 2, "spitted;sp*at;sp*it/spitted;sp*at;sp*it/spitted;sp*at;sp*it/spitted;sp*at;sp*it/"
                  "spitted;sp*at;sp*it/spitted;sp*at;sp*it/",
       "2g takes every item of its list, as 3g does"},
      {"spit", 22, "spitted;sp*at;sp*it/", "3g"},
      {"spit", 21, "spit+ting/", "4f"},
      {"stop", 2, "stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/stop+ped/", "2f, then 2e"},
      {"stop", 22, "stop+ped/", "3f, then 3v"},
      {"stop", 21, "stop+ping/", "4f"},
      {"swim", 21, "swim+ming/", "type 15 doubles when NeedsDoubling holds"},
      {"swim", 2, "sw*am/sw*am/sw*am/sw*am/sw*am/sw*am/", "2v"},
      {"swim", 22, "sw*um/", "3v"},
      {"put", 21, "put+ting/", "type 25 doubles"},
      {"get", 22, "g*ot;g*otten (U)/", "American alternative behind the British form"},
      {"learn", 2, "learned;learn*t/learned;learn*t/learned;learn*t/learned;learn*t/learned;learn*t/"
                   "learned;learn*t/",
       "own 2x swaps the 2g alternatives"},
      {"learn", 22, "learned;learn*t/", "own 3x"},
      {"burn", 22, "burned;burn*t/", "own 4b alternative"},
      {"spell", 2, "spelt/spelt/spelt/spelt/spelt/spelt/", "own 2e after the type's"},
      {"spell", 22, "spelt/", "own 3e applied last"},
  };
  ExpectForms(kEnglish, rows);
}

TEST_F(EnglishDb, SpellingNormOrdersTheParticiples) {
  struct Case {
    const char* verb;
    int norm;
    const char* want;
  };
  const Case cases[] = {
      {"get", 0, "g*ot/"},
      {"get", 2, "g*otten (U);g*ot/"},
      {"get", 3, "g*otten (U);g*ot/"},
      {"prove", 1, "proved;prove*n (U)/"},
      {"wed", 0, "wed+ded (E)/"},
      {"wed", 1, "wed+ded (E);wed* (U)/"},
      {"wed", 2, "wed* (U);wed+ded (E)/"},
      {"wed", 3, "wed* (U)/"},
  };
  for (const Case& c : cases) {
    SetNorm(c.norm);
    zendal_test_support::FillScratchWithJunk();
    EXPECT_EQ(kernel::GetForms(kEnglish, 22, c.verb, false), c.want) << c.verb << " norm " << c.norm;
  }
}

TEST_F(EnglishDb, CompoundTensesTakeHave) {
  const FormRow rows[] = {
      {"walk", 10, "have walked/have walked/has walked/have walked/have walked/have walked/", "present perfect"},
      {"walk", 12, "had walked/had walked/had walked/had walked/had walked/had walked/", "past perfect"},
      {"walk", 15, "will have walked/will have walked/will have walked/will have walked/will have walked/"
                   "will have walked/",
       "future perfect"},
      {"walk", 17, "would have walked/would have walked/would have walked/would have walked/"
                   "would have walked/would have walked/",
       "conditional perfect"},
      {"walk", 30, "to have walked/", "perfect infinitive"},
      {"be", 10, "have been/have been/has been/have been/have been/have been/", "marks stripped"},
      {"get", 10, "have got;have gotten (U)/have got;have gotten (U)/has got;has gotten (U)/"
                  "have got;have gotten (U)/have got;have gotten (U)/have got;have gotten (U)/",
       "both participles"},
  };
  ExpectForms(kEnglish, rows);
}

// Own "2x" and "3x" keep only the first two alternatives, swapped.
TEST_F(EnglishDb, SwapKeepsTwoAlternatives) {
  using zendal_test_support::FormsAsType;
  EXPECT_EQ(kernel::GetItem(FormsAsType(kEnglish, "spit", 89, "2x", 2), 4), "sp*at;spitted");
  EXPECT_EQ(FormsAsType(kEnglish, "spit", 89, "3x", 22), "sp*at;spitted/");
}

// A key of the verb's own rules without its brace block reads as an empty pair: nothing of a
// later item's block reaches the forms.
TEST_F(EnglishDb, OwnKeyWithoutBlockReadsEmpty) {
  using zendal_test_support::FormsAsType;
  EXPECT_EQ(FormsAsType(kEnglish, "walk", 2, "4b/3e{d>d}", 22), "walked/");
}

// A doubled final consonant is kept whole on a stem of full length.
TEST_F(EnglishDb, DoublingOfALongStemIsNotCut) {
  const std::string verb = std::string(26, 'x') + "stop";
  EXPECT_EQ(kernel::GetItem(zendal_test_support::FormsAsType(kEnglish, verb, 10, "", 2), 1), verb + "+ped");
  EXPECT_EQ(zendal_test_support::FormsAsType(kEnglish, verb, 10, "", 22), verb + "+ped/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kEnglish, verb, 10, "", 21), verb + "+ping/");
}

// Every type of the table with empty, short and 30-letter stems through every tense of the
// layout: a well-formed list of the right length whatever the scratch held.
TEST_F(EnglishDb, SweepOfEveryType) {
  const int kTenses[] = {20, 22, 21, 0, 10, 2, 12, 5, 15, 7, 17, 8, 1, 3, 30};
  const std::string stems[] = {"", "a", "be", std::string(30, 'a')};
  const char* ownRules[] = {"", "2e{a>}/2x/3e{>q}/3x/4b{>q}"};
  int findings = 0;
  for (int norm = 0; norm <= 3; norm += 3) {
    SetNorm(norm);
    for (int type = 0; type <= 124 && findings < 5; ++type)
      for (const std::string& stem : stems)
        for (const char* own : ownRules)
          for (int tense : kTenses) {
            TVerbRecord r;
            r.Stem = stem;
            r.Language = kEnglish;
            r.VerbType = static_cast<std::uint8_t>(type);
            r.VerbClass = 1;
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
}

}  // namespace
