// Nynorsk engine: the analysis with its default types and the st-passive, and whole requests by
// tense number with and without a dictionary: regular and strong verbs, the perfect, pluperfect
// and future perfect the engine composes itself, and the verb's own rule keys.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/other/taiv_nyn.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kNynorsk = Taiv_nyn::kLanguage;

const std::vector<zendal_test_support::DbVerb> kFixtureVerbs = {
    {77, "ha", 87, ""},     {77, "vere", 30, "1a{ver>*er}/3a{ver>*var}"},
    {77, "kaste", 1, ""},   {77, "kasta", 2, ""},
    {77, "koma", 41, ""},   {77, "skrive", 10, ""},
    {77, "kjøpe", 3, ""},   {77, "tru", 85, ""},
    {77, "bli", 87, "E"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"nynorsk", kernel::lang::kNynorsk, "Nynorsk"};

class NynorskEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kNynorsk;
    r.Stem = "junk";
    r.VerbFlag = r.Reflexive = r.AuxChoice = 9;
    Taiv_nyn::AnalyseVerb(kNynorsk, verb, r);
    return r;
  }
};

TEST_F(NynorskEngine, AnalysisTypesUnknownVerbsAndCutsTheStPassive) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int flag;
    int reflexive;
    const char* why;
  } cases[] = {
      {"kaste", "kast", 1, 0, 0, "dictionary"},
      {"kaste seg", "kast", 1, 0, 1, "reflexive"},
      {"kastast", "kast", 2, 1, 0, "st-passive: looked up again as kasta"},
      {"hoppe", "hopp", 1, 0, 0, "unknown, final e: type 1"},
      {"hoppa", "hopp", 2, 0, 0, "unknown, final a: type 2"},
      {"hoppast", "hoppa", 0, 1, 0, "unknown st-passive: no default for the shortened stem"},
      {"hopp", "hopp", 0, 0, 0, "unknown, another final letter"},
      {"kastes", "kastes", 0, 0, 0, "an s is no Nynorsk passive"},
      {"bli", "bli", 87, 0, 0, "own E is read but not used"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.type != 0 ? 1 : 0);
    EXPECT_EQ(r.VerbFlag, c.flag);
    EXPECT_EQ(r.Reflexive, c.reflexive);
  }
  EXPECT_EQ(Analyse("bli").AuxChoice, 2);
}

TEST_F(NynorskEngine, TensesOfTheDictionaryVerbs) {
  const FormRow rows[] = {
      {"kaste", 20, "kaste/", "type 0a undone"},
      {"kaste", 0, "kastar/kastar/kastar/kastar/kastar/kastar/", "row 1"},
      {"kaste", 1, "kastar/kastar/kastar/kastar/kastar/kastar/", "Mood is not read"},
      {"kaste", 2, "kasta/kasta/kasta/kasta/kasta/kasta/", "row 2"},
      {"kaste", 3, "kasta/kasta/kasta/kasta/kasta/kasta/", "Mood is not read"},
      {"kaste", 22, "kasta/", "type 4a, no default ending"},
      {"kaste", 8, "/kast/////", "imperative: the stem"},
      {"kaste", 10, "har kasta/har kasta/har kasta/har kasta/har kasta/har kasta/", "har + participle"},
      {"kaste", 12, "hadde kasta/hadde kasta/hadde kasta/hadde kasta/hadde kasta/hadde kasta/",
       "hadde + participle"},
      {"kaste", 5, "vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/vil kaste/", "future"},
      {"kaste", 7, "ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/ville kaste/", "conditional"},
      {"kaste", 15, "vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/vil ha kasta/",
       "future perfect"},
      {"kaste", 17,
       "ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/ville ha kasta/",
       "conditional perfect"},
      {"kaste", 21, "", "no routine for tense 21"},
      {"kaste seg", 0, "kastar/kastar/kastar/kastar/kastar/kastar/", "reflexive: the forms of kaste"},
      {"kastast", 20, "kastast/", "the passive infinitive gives the verb back"},
      {"kastast", 30, "kasta/", "the compound infinitive has no passive ending"},
      {"kastast", 0, "kastas/kastas/kastas/kastas/kastas/kastas/", "finite passive in s"},
      {"kastast", 2, "kastas/kastas/kastas/kastas/kastas/kastas/", "past passive: s added"},
      {"kastast", 5, "vil kastast/vil kastast/vil kastast/vil kastast/vil kastast/vil kastast/", "future"},
      {"koma", 0, "k*jem/k*jem/k*jem/k*jem/k*jem/k*jem/", "type 1a"},
      {"koma", 22, "kome*/", "type 4c"},
      {"koma", 10, "har kome/har kome/har kome/har kome/har kome/har kome/", "the participle loses its marks"},
      {"vere", 0, "*er/*er/*er/*er/*er/*er/", "own 1a wins"},
      {"vere", 2, "*var/*var/*var/*var/*var/*var/", "own 3a wins"},
      {"vere", 22, "v*ore/", "type 4a then 4c"},
      {"ha", 0, "har/har/har/har/har/har/", "row 6"},
      {"ha", 2, "hadde/hadde/hadde/hadde/hadde/hadde/", "row 8"},
      {"ha", 22, "hatt/", "4a"},
      {"skrive", 2, "skr*eiv/skr*eiv/skr*eiv/skr*eiv/skr*eiv/skr*eiv/", "type 3a, empty row 3"},
      {"kjøpe", 2, "kjøpde;kjøpte/kjøpde;kjøpte/kjøpde;kjøpte/kjøpde;kjøpte/kjøpde;kjøpte/kjøpde;kjøpte/",
       "row 11, then the type's 3f list"},
      {"tru", 22, "trudd;trutt/", "type 4b alternative"},
      {"tru", 12,
       "hadde trudd;hadde trutt/hadde trudd;hadde trutt/hadde trudd;hadde trutt/hadde trudd;hadde trutt/"
       "hadde trudd;hadde trutt/hadde trudd;hadde trutt/",
       "every alternative of the participle gets the auxiliary"},
      {"hoppe", 0, "hoppar/hoppar/hoppar/hoppar/hoppar/hoppar/", "default type 1"},
      {"hoppast", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kNynorsk, rows);
}

// A verb whose only vowel is the infinitive's final "e" keeps it in the imperative, as in the
// present; a longer stem still loses it.
TEST_F(NynorskEngine, ImperativeKeepsAnOnlyVowel) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, "kle", 6, "", 0), "kler/kler/kler/kler/kler/kler/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, "kle", 6, "", 8), "/kle/////") << "was kl";
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, "lese", 6, "", 8), "/les/////");
}

TEST_F(NynorskEngine, OwnRuleKeysOfTheVerb) {
  struct Case {
    int type;
    const char* rule;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      {1, "0a{>kasta}", 20, "kasta/", "own 0a replaces the infinitive"},
      {1, "1f{t>s//x/x/x/x/}", 0, "kastar;kass/kastar;kas/kastar;kasx/kastar;kasx/kastar;kasx/kastar;kasx/",
       "own 1f list: an empty item still adds the stem less from"},
      {1, "3f{>e/e/e/e/e/e/}/3g{>o/o/o/o/o/o/}", 2,
       "kasta;kaste;kasto/kasta;kaste;kasto/kasta;kaste;kasto/kasta;kaste;kasto/kasta;kaste;kasto/"
       "kasta;kaste;kasto/",
       "own 3f then 3g lists"},
      {1, "3q{>i}", 2, "kasti/kasti/kasti/kasti/kasti/kasti/", "own 3q restems"},
      {1, "4a{>kastat}", 22, "kastat/", "own 4a replaces the participle"},
      {1, "4a{>kastat}", 10, "har kastat/har kastat/har kastat/har kastat/har kastat/har kastat/",
       "and the composed tenses use it"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, "kaste", c.type, c.rule, c.tense), c.want) << c.why;
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, "bide", 12, "", 0), "bid;bir/bid;bir/bid;bir/bid;bir/bid;bir/bid;bir/")
      << "type 1f: an alternative from the stem";
}

TEST(NynorskWithoutDictionary, DefaultTypesAndOwnCompounds) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"kaste", 0, "kastar/kastar/kastar/kastar/kastar/kastar/", "final e: type 1"},
      {"kasta", 2, "kasta/kasta/kasta/kasta/kasta/kasta/", "final a: type 2"},
      {"kaste", 10, "har kasta/har kasta/har kasta/har kasta/har kasta/har kasta/",
       "the perfect needs no dictionary"},
      {"kastast", 0, "", "the shortened stem is not in a dictionary"},
  };
  zendal_test_support::ExpectForms(kNynorsk, rows);
}

}  // namespace
