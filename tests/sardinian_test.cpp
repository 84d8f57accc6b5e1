// Sardinian engine: classes, analysis from the dictionary only with the auxiliary choice, every
// tense slot through the dispatcher, the future and conditional it composes itself, the compound
// tenses on aere and essere (the preterite, 14, among them), and a sweep over every type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/conj_sar.h"
#include "engines/western/taiv_sar.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kSardinian = 12;

TEST(SardinianClasses, ByTheLastThreeLetters) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantare", 1}, {"timere", 2}, {"dormire", 3}, {"aere", 2}, {"xyzzo", 0}, {"re", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_sar::InfinitiveClass(c.verb), c.cls) << c.verb;
}

TEST(SardinianNoDb, EveryVerbMustBeInTheDictionary) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"cantare", 0, "", "no ending guess: unknown verbs give nothing"},
      {"aere", 20, "", "not even the auxiliary"},
  };
  zendal_test_support::ExpectForms(kSardinian, rows);
}

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {12, "aere", 10, ""},      {12, "essere", 11, ""}, {12, "cantare", 1, ""}, {12, "timere", 2, ""},
    {12, "dormire", 3, ""},    {12, "andare", 2, "E"}, {12, "currere", 2, "A"}, {12, "proere", 2, "I"},
    {12, "xyzzo", 2, ""},      {12, "fachere", 2, "0b{>faere}/4a{ch>ttu}/4b{>fatu}/2a{ch>gh}"},
    {12, "naschere", 2, "0x{sch>sc}/0a{ere>ire}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"sardinian", kernel::lang::kSardinian, "Sardinian"};

class SardinianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(SardinianDb, AnalysisChoosesTheAuxiliary) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, aux;
    const char* why;
  };
  const Case cases[] = {
      {"aere", "a", 10, 2, 1, "stem a"},
      {"essere", "ess", 11, 2, 1, "essere itself is built with aere"},
      {"cantare", "cant", 1, 1, 1, "no key: aere"},
      {"andare", "and", 2, 1, 2, "own E: essere"},
      {"currere", "curr", 2, 2, 1, "own A"},
      {"proere", "pro", 2, 2, 3, "own I: both, built with aere"},
      {"naschere", "nasc", 2, 2, 1, "own 0x before the ending is cut"},
      {"xyzzo", "xy", 2, 0, 1, "class 0 still loses three letters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TVerbRecord r;
    r.Language = kSardinian;
    r.Stem = c.verb;
    kernel::AnalyseVerbRecord(c.verb, r);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.AuxChoice, c.aux);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(SardinianDb, SimpleTenses) {
  const FormRow rows[] = {
      {"cantare", 0, "canto/cantas/cantat/cantamus/cantades/cantant/", "present, row 1"},
      {"cantare", 1, "cante/cantes/cantet/cantemus/cantedes/cantent/", "subjunctive, row 4 as the data has it"},
      {"cantare", 2, "cantaia/cantaias/cantaiat/cantaiamus/cantaiades/cantaiant/", "imperfect, row 7"},
      {"cantare", 3, "cantere/canteres/canteret/canteremus/canterezes/canterent/", "imperfect subjunctive, row 9"},
      {"cantare", 4, "cantesi/cantesti/cantesit/cantemus/cantezis/canteint/", "preterite, row 10"},
      {"cantare", 8, "/canta/cantet/cantamus/cantade/cantent/", "imperative drops the s of cantas, cantades"},
      {"cantare", 20, "cantare/", "infinitive"},
      {"cantare", 21, "cantande;cantende/", "type 1: the 6m alternative"},
      {"cantare", 22, "cantadu/", "participle"},
      {"timere", 2, "timia/timias/timiat/timiamus/timiazis/timiant/", "imperfect, row 8"},
      {"timere", 21, "timende/", "gerund in -ende"},
      {"dormire", 0, "dormo/dormis/dormit/dormimus/dormides/dormint/", "class 3 present"},
      {"dormire", 22, "dormidu/", "participle in -idu"},
      {"xyzzo", 21, "xy/", "class 0: the bare stem as gerund"},
      {"xyzzo", 22, "xy/", "and as participle"},
      {"xyzzo", 4, "xy/xy/xy/xy/xy/xy/", "class 0: no endings"},
      {"cantare", 9, "", "no pluperfect"},
      {"cantare", 18, "", "no inflected infinitive"},
  };
  zendal_test_support::ExpectForms(kSardinian, rows);
}

TEST_F(SardinianDb, TheAuxiliaries) {
  const FormRow rows[] = {
      {"aere", 0, "a*ppo/a*s/a*t/a*mus/a*zis/a*nt/", "the 1s list on the stem a"},
      {"aere", 1, "a*ppe/a*ppes/a*ppet/a*ppemus/a*ppezis/a*ppent/", "1t"},
      {"aere", 2, "aia;aio/aias/aiat/aiamus;a*imus/aiazis;a*izis/aiant/",
       "type 10: aio beside aia (last letter made o), *i for ia in 4 and 5"},
      {"aere", 3,
       "a+ére;a*ppére/a+éres;a*ppéres/a+éret;a*ppéret/a+erèmus;a*pperémus/a+erèzis;a*pperézis/a+erent;a*ppèrent/",
       "type 10: both imperfect-subjunctive series"},
      {"aere", 4, "a*ppesi/a*ppesti/a*ppesit/a*ppemus/a*ppezis/a*ppeint/", "2a"},
      {"aere", 21, "aende;*appende/", "6m"},
      {"aere", 22, "a*ppidu/", "4a"},
      {"essere", 0, "*so/*ses/*est/*semus/*sezis/*sunt/", "1s with a from part"},
      {"essere", 1, "*sia/*sias/*siat/*siamus/*siades/*siant/", "1t"},
  };
  zendal_test_support::ExpectForms(kSardinian, rows);
}

TEST_F(SardinianDb, ComposedTenses) {
  const FormRow rows[] = {
      {"cantare", 5, "appo a cantare/as a cantare/at a cantare/amus a cantare/azis a cantare/ant a cantare/",
       "future: appo ... a and the infinitive"},
      {"cantare", 7, "dio cantare/dias cantare/diat cantare/diamus cantare/diazis cantare/diant cantare/",
       "conditional"},
      {"cantare", 15,
       "app'aer cantadu/as aer cantadu/at aer cantadu/amus aer cantadu/azis aer cantadu/ant aer cantadu/",
       "future perfect with app'aer"},
      {"cantare", 17,
       "dio aer cantadu/dias aer cantadu/diat aer cantadu/diamus aer cantadu/diazis aer cantadu/diant aer cantadu/",
       "conditional perfect: aer between dio and the participle"},
      {"cantare", 10, "appo cantadu/as cantadu/at cantadu/amus cantadu/azis cantadu/ant cantadu/",
       "compound present on aere, marks stripped"},
      {"cantare", 12, "aia cantadu/aias cantadu/aiat cantadu/aiamus cantadu/aiazis cantadu/aiant cantadu/",
       "the auxiliary's imperfect without its own alternatives"},
      {"cantare", 14, "appesi cantadu/appesti cantadu/appesit cantadu/appemus cantadu/appezis cantadu/appeint cantadu/",
       "composed preterite"},
      {"andare", 10, "so andadu/ses andadu/est andadu/semus andadu/sezis andadu/sunt andadu/", "own E: essere"},
      {"andare", 14, "essesi andadu/essesti andadu/essesit andadu/essemus andadu/essezis andadu/esseint andadu/",
       "composed preterite on essere"},
      {"proere", 10, "_appo proidu/_as proidu/at proidu/_amus proidu/_azis proidu/_ant proidu/",
       "own I: built with aere; the kernel marks all but the third singular"},
  };
  zendal_test_support::ExpectForms(kSardinian, rows);
}

TEST_F(SardinianDb, OwnRules) {
  const FormRow rows[] = {
      {"fachere", 20, "fachere;faere/", "own 0b"},
      {"fachere", 22, "fattu;fatu/", "own 4a and 4b"},
      {"fachere", 4, "faghesi/faghesti/faghesit/faghemus/faghezis/fagheint/", "own 2a"},
      {"fachere", 5,
       "appo a fachere;appo a faere/as a fachere;as a faere/at a fachere;at a faere/amus a fachere;amus a faere/"
       "azis a fachere;azis a faere/ant a fachere;ant a faere/",
       "every alternative infinitive gets the auxiliary"},
      {"fachere", 15,
       "app'aer fattu;app'aer fatu/as aer fattu;as aer fatu/at aer fattu;at aer fatu/amus aer fattu;amus aer fatu/"
       "azis aer fattu;azis aer fatu/ant aer fattu;ant aer fatu/",
       "every alternative participle too"},
      {"naschere", 20, "nascire/", "own 0a after the own 0x"},
  };
  zendal_test_support::ExpectForms(kSardinian, rows);
}

TEST(SardinianRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_sar::PresentForms, Taiv_sar::ImperfectForms, Taiv_sar::PreteriteForms,
                       Taiv_sar::FutureForms, Taiv_sar::ImperativeForms};
  const Fn nominal[] = {Taiv_sar::InfinitiveForm, Taiv_sar::GerundForm, Taiv_sar::ParticipleForm};
  const std::string stems[] = {"", "a", std::string(30, "é"[0])};
  for (int type = 0; type <= 13; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 4; ++cls) {
        TVerbRecord r;
        r.Language = kSardinian;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbClass = static_cast<std::uint8_t>(cls);
        r.Stem = stem;
        r.RuleText = "0a{>x}/0b{>y}/2a{>z}/4a{>v}/4b{>u}";
        for (int sel = 0; sel < 8; ++sel) {
          r.Mood = static_cast<std::uint8_t>(sel & 1);
          r.SubTense = static_cast<std::uint8_t>((sel >> 1) & 1);
          r.Compound = static_cast<std::uint8_t>((sel >> 2) & 1);
          for (Fn f : finite) ASSERT_EQ(kernel::CountSlashes(f(r)), 6) << type << " " << stem << " " << cls;
          for (Fn f : nominal) ASSERT_EQ(kernel::CountSlashes(f(r)), 1) << type << " " << stem << " " << cls;
        }
      }
    }
  }
}

}  // namespace
