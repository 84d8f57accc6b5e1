// Danish engine: the analysis of " sig" and the s-passive, and whole requests by tense number
// with and without a dictionary: regular and strong verbs, the reflexive and passive infinitive
// that an auxiliary keeps, the auxiliary keys and compound tenses, and the verb's own rule keys.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/germanic_celtic/taiv_dan.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kDanish = Taiv_dan::kLanguage;

const std::vector<zendal_test_support::DbVerb> kFixtureVerbs = {
    {26, "have", 2, ""},  {26, "være", 1, ""},    {26, "kaste", 3, ""},  {26, "vaske", 3, ""},
    {26, "komme", 51, "E"}, {26, "gå", 43, "E"}, {26, "skrive", 37, ""}, {26, "bo", 5, ""},
    {26, "klæde", 17, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"danish", kernel::lang::kDanish, "Danish"};

class DanishEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kDanish;
    r.Stem = "junk";
    r.VerbFlag = r.Reflexive = r.AuxChoice = 9;
    Taiv_dan::AnalyseVerb(kDanish, verb, r);
    return r;
  }
};

TEST_F(DanishEngine, AnalysisCutsParticleAndPassive) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int flag;
    int reflexive;
    int aux;
    const char* why;
  } cases[] = {
      {"kaste", "kast", 3, 0, 0, 1, "type 0a cuts the e"},
      {"vaske sig", "vask", 3, 0, 1, 1, "reflexive"},
      {"kastes", "kast", 3, 1, 0, 1, "passive: looked up again as kaste"},
      {"komme", "komm", 51, 0, 0, 2, "own E: være"},
      {"bo", "bo", 5, 0, 0, 1, "no 0a"},
      {"ski", "ski", 67, 0, 0, 1, "not in the dictionary: final i gives type 67"},
      {"xyz", "xyz", 0, 0, 0, 0, "not recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.type != 0 ? 1 : 0);
    EXPECT_EQ(r.VerbFlag, c.flag);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
}

TEST_F(DanishEngine, ParticleIsTestedBeforeTheCutToThirtyCharacters) {
  const TVerbRecord r = Analyse(std::string(28, 'k') + " sig");
  EXPECT_EQ(r.Reflexive, 1);
  EXPECT_EQ(r.Stem, std::string(28, 'k'));
}

TEST_F(DanishEngine, TensesOfTheDictionaryVerbs) {
  const FormRow rows[] = {
      {"kaste", 20, "kaste/", "type 0a undone"},
      {"kaste", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "row 1"},
      {"kaste", 2, "kastede/kastede/kastede/kastede/kastede/kastede/", "row 5"},
      {"kaste", 22, "kastet/", "default ending"},
      {"kaste", 8, "/kast/////", "imperative: the stem in person 2"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/", "future"},
      {"kaste", 10, "har kastet/har kastet/har kastet/har kastet/har kastet/har kastet/", "perfect with have"},
      {"kaste", 12, "havde kastet/havde kastet/havde kastet/havde kastet/havde kastet/havde kastet/", "pluperfect"},
      {"kaste", 17,
       "ville have kastet/ville have kastet/ville have kastet/ville have kastet/ville have kastet/"
       "ville have kastet/",
       "conditional perfect"},
      {"kaste", 30, "have kastet/", "compound infinitive"},
      {"vaske sig", 20, "vaske sig/", "the reflexive infinitive"},
      {"vaske sig", 0, "vasker/vasker/vasker/vasker/vasker/vasker/", "the present does not read Reflexive"},
      {"vaske sig", 5, "vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/vil vaske sig/",
       "the future is built on the infinitive"},
      {"vaske sig", 15,
       "vil have sig vasket/vil have sig vasket/vil have sig vasket/vil have sig vasket/vil have sig vasket/"
       "vil have sig vasket/",
       "the auxiliary keeps Reflexive"},
      {"vaske sig", 30, "have sig vasket/", "the auxiliary's infinitive"},
      {"kastes", 20, "kastes/", "passive infinitive"},
      {"kastes", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "no passive present"},
      {"kastes", 2, "kastede/kastede/kastede/kastede/kastede/kastede/", "no passive past"},
      {"kastes", 22, "kastet/", "no passive participle"},
      {"kastes", 15,
       "vil haves kastet/vil haves kastet/vil haves kastet/vil haves kastet/vil haves kastet/vil haves kastet/",
       "the auxiliary keeps VerbFlag, and the infinitive adds s in a compound too"},
      {"være", 0, "*er/*er/*er/*er/*er/*er/", "type 1a and the empty row 3"},
      {"være", 2, "v*ar/v*ar/v*ar/v*ar/v*ar/v*ar/", "type 3a"},
      {"være", 22, "været/", "no 4a: default ending"},
      {"have", 0, "ha*r/ha*r/ha*r/ha*r/ha*r/ha*r/", "type 1a and row 4"},
      {"have", 2, "havde/havde/havde/havde/havde/havde/", "row 7"},
      {"have", 22, "ha*f+t/", "4x then 4a"},
      {"have", 8, "/hav/////", "imperative"},
      {"komme", 10, "er kommet/er kommet/er kommet/er kommet/er kommet/er kommet/", "own E: være"},
      {"komme", 12, "var kommet/var kommet/var kommet/var kommet/var kommet/var kommet/", "past of være"},
      {"komme", 8, "/kom+/////", "doubled final letter written once and marked"},
      {"gå", 2, "g*ik/g*ik/g*ik/g*ik/g*ik/g*ik/", "strong past"},
      {"skrive", 22, "skr*evet/", "4x then the default ending"},
      {"bo", 2, "boede/boede/boede/boede/boede/boede/", "row 5 on a stem without 0a"},
      {"klæde", 22, "klæd+dd;klædet/", "type 4b: the participle changed, as an alternative"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kDanish, rows);
}

// A verb whose only vowel is the infinitive's final "e" keeps it in the imperative, as in the
// present; a longer stem still loses it.
TEST_F(DanishEngine, ImperativeKeepsAnOnlyVowel) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "se", 3, "", 0), "ser/ser/ser/ser/ser/ser/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "se", 3, "", 8), "/se/////") << "was s";
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "le", 6, "", 8), "/le/////") << "was l";
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "lese", 6, "", 8), "/les/////");
}

TEST_F(DanishEngine, TensesOutsideTheEngineAreEmpty) {
  for (int tense : {1, 3, 6, 11, 13, 16, 21}) {
    SCOPED_TRACE(tense);
    EXPECT_EQ(kernel::GetForms(kDanish, static_cast<std::uint16_t>(tense), "kaste", false), "");
  }
}

TEST_F(DanishEngine, OwnRuleKeysOfTheVerb) {
  struct Case {
    int type;
    const char* rule;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      {3, "0a{te>de}", 20, "kasde/", "own 0a changes the infinitive"},
      {3, "0b{>kastet}", 20, "kaste;kastet/", "own 0b adds an alternative"},
      {3, "1a{a>o}/1f{>x}/1q{r>rr}", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "own present keys are not read"},
      {72, "3f{>a}/3g{>o}", 2,
       "kastede;kasta;kast+te;kasto/kastede;kasta;kast+te;kasto/kastede;kasta;kast+te;kasto/"
       "kastede;kasta;kast+te;kasto/kastede;kasta;kast+te;kasto/kastede;kasta;kast+te;kasto/",
       "own 3f, type 3f, own 3g"},
      {7, "4a{st>sd}", 22, "kasd+t/", "own 4a first, then the type's"},
      {3, "4b{>kastt}", 22, "kastet;kastt/", "own 4b adds its to part"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "kaste", c.type, c.rule, c.tense), c.want) << c.why;
}

TEST_F(DanishEngine, EveryAlternativeOfTheReflexiveInfinitiveGetsItsParticle) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "vaske sig", 3, "0b{>vaska}", 20), "vaske sig;vaska sig/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, "vaske sig", 3, "0b{>vaska}", 5),
            "vil vaske sig;vil vaska sig/vil vaske sig;vil vaska sig/vil vaske sig;vil vaska sig/"
            "vil vaske sig;vil vaska sig/vil vaske sig;vil vaska sig/vil vaske sig;vil vaska sig/");
}

TEST(DanishWithoutDictionary, VerbsAreTypedByTheGuess) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"kaste", 2, "kastede/kastede/kastede/kastede/kastede/kastede/", "final e: type 3"},
      {"bo", 0, "bor/bor/bor/bor/bor/bor/", "final o: type 5"},
      {"kaste", 10, "haver kastet/haver kastet/haver kastet/haver kastet/haver kastet/haver kastet/",
       "have itself is guessed a regular verb"},
  };
  zendal_test_support::ExpectForms(kDanish, rows);
}

}  // namespace
