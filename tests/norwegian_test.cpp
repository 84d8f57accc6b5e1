// Norwegian engine: the analysis of " seg" and the s-passive, and whole requests by tense number
// with and without a dictionary: regular and strong verbs, reflexive and passive verbs, the
// auxiliary keys and compound tenses, and the verb's own rule keys.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/germanic_celtic/taiv_nor.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kNorwegian = Taiv_nor::kLanguage;

// The auxiliaries and the sample verbs; "minnes" is entered with its passive "s".
const std::vector<zendal_test_support::DbVerb> kFixtureVerbs = {
    {25, "ha", 2, ""},      {25, "være", 1, ""},    {25, "kaste", 3, ""}, {25, "komme", 32, ""},
    {25, "bli", 17, "E"},   {25, "gå", 31, "2"},    {25, "lese", 6, ""},  {25, "bo", 4, ""},
    {25, "skrive", 30, ""}, {25, "minnes", 88, ""}, {25, "dra", 2, "A"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"norwegian", kernel::lang::kNorwegian, "Norwegian"};

class NorwegianEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kNorwegian;
    r.Stem = "junk";
    r.VerbFlag = r.Reflexive = r.AuxChoice = 9;
    Taiv_nor::AnalyseVerb(kNorwegian, verb, r);
    return r;
  }
};

TEST_F(NorwegianEngine, AnalysisCutsParticleAndPassiveAndChoosesTheAuxiliary) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int flag;
    int reflexive;
    int aux;
    const char* why;
  } cases[] = {
      {"kaste", "kast", 3, 0, 0, 1, "type 0a cuts the e; ha by default"},
      {"kaste seg", "kast", 3, 0, 1, 1, "reflexive: the forms of kaste"},
      {"kastes", "kast", 3, 1, 0, 1, "passive: looked up again as kaste"},
      {"kastes seg", "kast", 3, 1, 1, 1, "passive and reflexive"},
      {"minnes", "minn", 88, 1, 0, 1, "found as written: the s still goes"},
      {"bli", "bli", 17, 0, 0, 2, "own E: være"},
      {"dra", "dra", 2, 0, 0, 1, "own A: ha"},
      {"gå", "gå", 31, 0, 0, 3, "own 2: both"},
      {"hoppe", "hopp", 5, 0, 0, 1, "not in the dictionary: consonant before e gives type 5"},
      {"xyz", "xyz", 0, 0, 0, 0, "no guess: not recognised, stem left whole"},
      {"hoppes", "hopp", 5, 1, 0, 1, "unknown passive: the guess on the shortened verb"},
      {"s", "", 0, 1, 0, 0, "a lone s leaves an empty stem"},
      {" seg", "", 0, 0, 1, 0, "a lone particle leaves an empty stem"},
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

TEST_F(NorwegianEngine, ParticleIsTestedAfterTheCutToThirtyCharacters) {
  const std::string longVerb(28, 'k');
  EXPECT_EQ(Analyse(longVerb + " seg").Reflexive, 0) << "the cut leaves \" s\"";
  EXPECT_EQ(Analyse(std::string(26, 'k') + " seg").Reflexive, 1);
}

TEST_F(NorwegianEngine, TensesOfTheDictionaryVerbs) {
  const FormRow rows[] = {
      {"kaste", 20, "kaste/", "type 0a undone"},
      {"kaste", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "row 1"},
      {"kaste", 2, "kastet;kast+te/kastet;kast+te/kastet;kast+te/kastet;kast+te/kastet;kast+te/kastet;kast+te/",
       "row 5, then the type 3f alternative"},
      {"kaste", 22, "kastet/", "no 4a anywhere: default et"},
      {"kaste", 8, "/kast/////", "imperative: infinitive less e, person 2 only"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/", "future"},
      {"kaste", 7, "ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/", "conditional"},
      {"kaste", 10, "har kastet/har kastet/har kastet/har kastet/har kastet/har kastet/", "perfect with ha"},
      {"kaste", 12, "hadde kastet/hadde kastet/hadde kastet/hadde kastet/hadde kastet/hadde kastet/",
       "pluperfect: the auxiliary's marks go"},
      {"kaste", 15, "vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/vil ha kastet/",
       "future perfect"},
      {"kaste", 17,
       "ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/ville ha kastet/",
       "conditional perfect"},
      {"kaste", 30, "ha kastet/", "compound infinitive"},
      {"kaste seg", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "reflexive: the forms of kaste"},
      {"kastes", 20, "kastes/", "passive infinitive keeps its s"},
      {"kastes", 0, "kastes/kastes/kastes/kastes/kastes/kastes/", "last r becomes s"},
      {"kastes", 2,
       "kastedes;kast+tes/kastedes;kast+tes/kastedes;kast+tes/kastedes;kast+tes/kastedes;kast+tes/"
       "kastedes;kast+tes/",
       "et becomes edes; after the 3f alternative the ending goes on once more"},
      {"kastes", 22, "kastes/", "passive participle: et becomes es"},
      {"kastes", 5, "vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/vil kastes/", "future of the passive"},
      {"kastes", 30, "ha kastes/", "the auxiliary's infinitive takes no s"},
      {"kastes", 10, "har kastes/har kastes/har kastes/har kastes/har kastes/har kastes/",
       "the auxiliary's present takes no s"},
      {"minnes", 0, "minnes/minnes/minnes/minnes/minnes/minnes/", "passive entered as such"},
      {"minnes", 2, "minntes/minntes/minntes/minntes/minntes/minntes/", "row 8 and the passive s"},
      {"minnes", 22, "minnes/", "4r restarts from the stem; the last letter becomes es"},
      {"minnes", 20, "minnes/", "infinitive"},
      {"være", 0, "*er/*er/*er/*er/*er/*er/", "own stem change and the empty row 3"},
      {"være", 2, "v*ar/v*ar/v*ar/v*ar/v*ar/v*ar/", "type 3a"},
      {"være", 22, "vær+t/", "type 4a: no default ending"},
      {"være", 10, "har vært/har vært/har vært/har vært/har vært/har vært/", "være itself takes ha"},
      {"ha", 0, "har/har/har/har/har/har/", "row 4"},
      {"ha", 2, "ha+dde/ha+dde/ha+dde/ha+dde/ha+dde/ha+dde/", "row 6"},
      {"ha", 22, "ha+tt/", "4a"},
      {"bli", 10, "er blitt/er blitt/er blitt/er blitt/er blitt/er blitt/", "own E: være"},
      {"bli", 12, "var blitt/var blitt/var blitt/var blitt/var blitt/var blitt/", "past of være"},
      {"bli", 15, "vil være blitt/vil være blitt/vil være blitt/vil være blitt/vil være blitt/vil være blitt/",
       "future perfect with være"},
      {"gå", 10, "har gått/har gått/har gått/har gått/har gått/har gått/", "both auxiliaries: the first is built"},
      {"gå", 2, "g*ikk/g*ikk/g*ikk/g*ikk/g*ikk/g*ikk/", "strong past"},
      {"komme", 8, "/kom+/////", "mm written m+"},
      {"komme", 2, "kom*/kom*/kom*/kom*/kom*/kom*/", "stem change, empty row"},
      {"skrive", 2, "skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/skr*ev/", "3a"},
      {"skrive", 22, "skr*evet/", "4x, then the default ending"},
      {"lese", 2, "leste/leste/leste/leste/leste/leste/", "row 8"},
      {"bo", 2, "bo+dde/bo+dde/bo+dde/bo+dde/bo+dde/bo+dde/", "no 0a: the stem is the infinitive"},
      {"hoppe", 2, "hoppet/hoppet/hoppet/hoppet/hoppet/hoppet/", "guessed type 5"},
      {"xyz", 0, "", "not recognised: no forms"},
  };
  zendal_test_support::ExpectForms(kNorwegian, rows);
}

// A verb whose only vowel is the infinitive's final "e" keeps it in the imperative, as in the
// present; a longer stem still loses it.
TEST_F(NorwegianEngine, ImperativeKeepsAnOnlyVowel) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kle", 6, "", 0), "kler/kler/kler/kler/kler/kler/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kle", 6, "", 8), "/kle/////") << "was kl";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "se", 3, "", 8), "/se/////") << "was s";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "spre", 6, "", 8), "/spre/////") << "was spr";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "lese", 6, "", 8), "/les/////");
}

TEST_F(NorwegianEngine, TensesOutsideTheEngineAreEmpty) {
  for (int tense : {1, 3, 6, 11, 13, 16, 21}) {
    SCOPED_TRACE(tense);
    EXPECT_EQ(kernel::GetForms(kNorwegian, static_cast<std::uint16_t>(tense), "kaste", false), "");
  }
}

TEST_F(NorwegianEngine, ReflexivePronounsComeFromTheSecondRow) {
  const FormRow rows[] = {
      {"kaste seg", 0, "meg/deg/seg/oss/dere/seg/", "reflexive row"},
      {"kaste", 0, "jeg/du/han/vi/dere/de/", "subject row"},
  };
  zendal_test_support::ExpectPronouns(kNorwegian, rows);
}

TEST_F(NorwegianEngine, OwnRuleKeysOfTheVerb) {
  struct Case {
    int type;
    const char* rule;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      {3, "0a{>kasta}", 20, "kasta/", "own 0a replaces the infinitive"},
      {3, "0b{>kasta}", 20, "kaste;kasta/", "own 0b adds an alternative"},
      {3, "0b{>kasta}", 5,
       "vil kaste;vil kasta/vil kaste;vil kasta/vil kaste;vil kasta/vil kaste;vil kasta/vil kaste;vil kasta/"
       "vil kaste;vil kasta/",
       "the future's vil goes before every alternative of the infinitive"},
      {1, "1a{ast>ost}", 0, "kost/kost/kost/kost/kost/kost/", "own 1a wins over the type's; row 3 is empty"},
      {3, "1f{>ar}", 0, "kaster;kastar/kaster;kastar/kaster;kastar/kaster;kastar/kaster;kastar/kaster;kastar/",
       "own 1f: an alternative from the stem"},
      {3, "1q{r>rr}", 0, "kasterr/kasterr/kasterr/kasterr/kasterr/kasterr/", "own 1q on every person last"},
      {3, "3q{>a}", 2, "kasta;kast+te/kasta;kast+te/kasta;kast+te/kasta;kast+te/kasta;kast+te/kasta;kast+te/",
       "own 3q restems every person before the type's 3f"},
      {5, "3f{>a}/3g{>o}", 2, "kastet;kasta;kasto/kastet;kasta;kasto/kastet;kasta;kasto/kastet;kasta;kasto/"
       "kastet;kasta;kasto/kastet;kasta;kasto/", "own 3f then 3g"},
      {3, "4a{>kasta}", 22, "kasta/", "own 4a replaces the participle"},
      {3, "0b{>x4a}", 22, "kast/", "\"4a\" anywhere in the own rule stops the default ending"},
      {3, "4b{>kasta}", 22, "kastet;kasta/", "own 4b adds its to part"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kaste", c.type, c.rule, c.tense), c.want) << c.why;
}

// The passive steps on forms the worked examples do not reach: an own alternative in the present,
// a participle that does not end in "et".
TEST_F(NorwegianEngine, PassiveEndingsOnAlternativesAndOtherParticiples) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kastes", 3, "1f{>ar}", 0),
            "kastes;kastas/kastes;kastas/kastes;kastas/kastes;kastas/kastes;kastas/kastes;kastas/")
      << "the last r of every alternative becomes s";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kastes", 2, "", 22), "kast+tes/")
      << "no final et: the last letter becomes es";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, "kastes", 3, "4a{>kastet}", 22), "kastet/")
      << "own 4a replaces the passive participle too";
}

TEST(NorwegianWithoutDictionary, VerbsAreTypedByTheGuess) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"kaste", 0, "kaster/kaster/kaster/kaster/kaster/kaster/", "guessed type 5"},
      {"kaste", 2, "kastet/kastet/kastet/kastet/kastet/kastet/", "type 5 has no 3f alternative"},
      {"sy", 0, "syr/syr/syr/syr/syr/syr/", "final y: type 4"},
      {"kastes", 0, "kastes/kastes/kastes/kastes/kastes/kastes/", "passive guessed on the shortened verb"},
      {"ha", 0, "", "no guess for ha: not recognised"},
      {"kaste", 10, "", "ha is not recognised: no routine answers for it, so no perfect is composed"},
  };
  zendal_test_support::ExpectForms(kNorwegian, rows);
}

}  // namespace
