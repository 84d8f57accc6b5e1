// Tense map: the role or language routine each tense number reaches, with its selectors, the
// tenses assembled from role results, and the options forced for one tense.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine_table.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "support/fake_engine.h"

using namespace kernel;
using testing_support::FakeEngine;

namespace {

class TenseMap : public ::testing::Test {
 protected:
  void SetUp() override { ResetKernelState(); }
  void TearDown() override { ResetKernelState(); }
};

struct MapCase {
  int lang;
  int tense;
  const char* calls;  // the engine calls of GetForms(lang, tense, "v")
};

const MapCase kMap[] = {
    {1, 0, "PresentForms:v m0 c0 s0"},
    {1, 1, "PresentForms:v m1 c0 s0"},
    {1, 2, "ImperfectForms:v m0 c0 s0"},
    {1, 3, "PreteriteForms:v m1 c0 s0"},
    {1, 4, "PreteriteForms:v m0 c0 s0"},
    {1, 5, "FutureForms:v m0 c0 s1"},
    {1, 6, "PreteriteForms:v m1 c0 s1"},
    {1, 7, "FutureForms:v m0 c0 s0"},
    {1, 8, "ImperativeForms:v m0 c0 s0"},
    {1, 9, ""},
    {1, 10, "ParticipleForm:v m0 c1 s0 | PresentForms:haber m0 c1 s0"},
    {1, 11, "ParticipleForm:v m1 c1 s0 | PresentForms:haber m1 c1 s0"},
    {1, 12, "ParticipleForm:v m0 c1 s0 | ImperfectForms:haber m0 c1 s0"},
    {1, 13, "ParticipleForm:v m1 c1 s0 | PreteriteForms:haber m1 c1 s0"},
    {1, 14, "ParticipleForm:v m0 c1 s0 | PreteriteForms:haber m0 c1 s0"},
    {1, 15, "ParticipleForm:v m0 c1 s0 | FutureForms:haber m0 c1 s1"},
    {1, 16, "ParticipleForm:v m1 c1 s0 | PreteriteForms:haber m1 c1 s1"},
    {1, 17, "ParticipleForm:v m0 c1 s0 | FutureForms:haber m0 c1 s0"},
    {1, 18, ""},
    {1, 19, ""},
    {1, 20, "InfinitiveForm:v m0 c0 s0"},
    {1, 21, "GerundForm:v m0 c0 s0"},
    {1, 22, "ParticipleForm:v m0 c0 s0"},
    {1, 23, ""},
    {1, 24, ""},
    {1, 29, ""},
    {1, 30, "ParticipleForm:v m0 c1 s0 | InfinitiveForm:haber m0 c1 s0"},
    {1, 31, "ParticipleForm:v m0 c1 s0 | GerundForm:haber m0 c1 s0"},
    {1, 32, ""},
    {1, 33, ""},
    {1, 245, ""},
    {1, 65535, ""},
    // Portuguese: the compound present through the preterite role, the compound pluperfect
    // and the compound inflected infinitive.
    {2, 10, "ParticipleForm:v m0 c0 s0 | PresentForms:haver m0 c0 s0"},
    {2, 11, "ParticipleForm:v m1 c0 s0 | PresentForms:haver m1 c0 s0"},
    {2, 19, "ParticipleForm:v m0 c1 s0 | PreteriteForms:haver m0 c1 s0"},
    {2, 28, "ParticipleForm:v m0 c1 s0 | PersonalInfinitiveForms:haver m0 c1 s0"},
    {5, 24, ""},
    // Latin
    {9, 19, "PluperfectForms:v m0 c1 s0"},
    {9, 20, "DictionaryForm:v m0 c0 s0"},
    {9, 24, "PreteriteForms:v m1 c0 s0"},
    {9, 25, "PluperfectForms:v m1 c0 s0"},
    {9, 26, "PreteriteForms:v m1 c1 s0"},
    {9, 27, "PluperfectForms:v m1 c1 s0"},
    {9, 28, "ImperativeForms:v m0 c1 s0"},
    {9, 33, "InfinitiveForm:v m0 c0 s0"},
    {9, 244, "InfinitiveForm:v m0 c0 s0"},
    // Finnish
    {10, 4, "ConditionalForms:v m1 c0 s0"},
    {10, 9, "ImperativeForms:v m1 c0 s0"},
    {10, 14, "ParticipleFormN2:v m1 c1 s0 | ConditionalForms:olla m1 c1 s0"},
    {10, 19, "InfinitiveForms:v m1 c0 s0"},
    {10, 22,
     "ParticipleFormN1:v m0 c0 s0 | ParticipleFormN2:v m0 c0 s0 | ParticipleFormN3:v m0 c0 s0 | "
     "ParticipleFormN1:v m1 c0 s0 | ParticipleFormN2:v m1 c0 s0 | ParticipleFormN3:v m1 c0 s0"},
    {10, 24, "ParticipleFormN2:v m0 c1 s0 | ImperativeForms:olla m0 c1 s0"},
    {10, 25, "ParticipleFormN2:v m1 c1 s0 | ImperativeForms:olla m1 c1 s0"},
    {10, 29, "InfinitiveForms:v m0 c0 s0"},
    // Turkish: group and variant of its own numbering
    {31, 20, "InfinitiveForm:v m0 c0 s0"},
    {31, 31, "GroupedTenseForms1.1.31:v m0 c0 s0"},
    {31, 32, "GroupedTenseForms1.2.32:v m0 c0 s0"},
    {31, 35, "GroupedTenseForms2.1.35:v m0 c0 s0"},
    {31, 244, "GroupedTenseForms54.2.244:v m0 c0 s0"},
    // Hindi, Urdu, Tamil: above 100 the compound (native-script) series
    {47, 33, "TenseForms-7:v m0 c0 s0"},
    {47, 41, "TenseForms1:v m0 c0 s0"},
    {47, 101, "TenseForms-39:v m0 c1 s0"},
    {47, 141, "TenseForms1:v m0 c1 s0"},
    {49, 150, "TenseForms10:v m0 c1 s0"},
    {50, 100, "TenseForms60:v m0 c0 s0"},
    {56, 45, "TenseForms5:v m0 c0 s0"},
    {76, 150, "TenseForms50:v m0 c0 s0"},
    {97, 33, "TenseForms-67:v m0 c0 s0"},
    {103, 120, "TenseForms20:v m0 c0 s0"},
    {110, 105, "TenseForms5:v m0 c0 s0"},
    {120, 33, "TenseForms-67:v m0 c0 s0"},
    {47, 245, ""},
    // Language 83 and its neighbours with a participle in tense 32
    {83, 19, "ImperativeForms:v m0 c1 s0"},
    {83, 32, "ParticipleForm:v m0 c1 s0"},
    {83, 33, "GerundForm:v m0 c1 s0"},
    {83, 34, ""},
    {83, 244, ""},
    {83, 18, "ImperativeForms:v m0 c1 s0"},
    {87, 18, "ImperativeForms:v m0 c1 s0"},
    {96, 18, "ImperativeForms:v m0 c1 s0"},
    {22, 18, ""},
    // Sardinian composes its preterite; Gothic 32 is its present participle in its own script.
    {12, 14, "ParticipleForm:v m0 c1 s0 | PreteriteForms:aere m0 c1 s0"},
    {15, 32, "PresentParticipleForm:v m0 c1 s0"},
    {18, 32, ""},
    {87, 32, "ParticipleForm:v m0 c1 s0"},
    {96, 32, "ParticipleForm:v m0 c1 s0"},
    {3, 32, "ParticipleForm:v m0 c1 s0 | PresentParticipleForm:avoir m0 c1 s0"},
    {60, 0, ""},
};

TEST_F(TenseMap, EachTenseReachesItsRoutineWithItsSelectors) {
  for (const MapCase& c : kMap) {
    SCOPED_TRACE("language " + std::to_string(c.lang) + " tense " + std::to_string(c.tense));
    FakeEngine fake(static_cast<std::uint8_t>(c.lang));
    GetForms(static_cast<std::uint8_t>(c.lang), static_cast<std::uint16_t>(c.tense), "v", false);
    EXPECT_EQ(FakeEngine::Calls(), c.calls);
  }
}

TEST_F(TenseMap, TheTensesSelectorsReplaceTheRecordsOwn) {
  // A record handed over with other selectors than the tense's: the routine sees the tense's.
  struct Row {
    std::uint8_t mood, compound;
    std::uint16_t tense;
    const char* calls;
  };
  const Row rows[] = {
      {1, 1, 0, "PresentForms:v m0 c0 s0"},
      {1, 0, 1, "PresentForms:v m1 c0 s0"},  // the record's own selectors are the tense's
      {0, 1, 1, "PresentForms:v m1 c0 s0"},
      {1, 1, 22, "ParticipleForm:v m0 c0 s0"},
      {1, 0, 30, "ParticipleForm:v m0 c1 s0 | InfinitiveForm:haber m0 c1 s0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("tense " + std::to_string(row.tense));
    FakeEngine fake(1);
    TVerbRecord r;
    r.Stem = "v";
    r.Language = 1;
    r.VerbType = 255;
    r.Mood = row.mood;
    r.Compound = row.compound;
    EXPECT_NE(InflectRecord(r, row.tense), "");
    EXPECT_EQ(FakeEngine::Calls(), row.calls);
    EXPECT_EQ(r.Mood, row.mood);
  }
}

TEST_F(TenseMap, OwnTenseRoutinesOf110And120AreMaskedWithTheirSubTense) {
  FakeEngine fake(110);
  FakeEngine::defaults.ruleText = "z05{>101}";
  FakeEngine::outputs["TenseForms5:v"] = "a/b/c/";
  EXPECT_EQ(GetForms(110, 105, "v", false), "a/_b/c////");
  FakeEngine::outputs["TenseForms6:v"] = "a/b/c/";
  EXPECT_EQ(GetForms(110, 106, "v", false), "a/b/c/");
}

// The Spanish past subjunctive with the option of the imperfect series as the engine saw it.
std::string SpanishPreteriteSeeingOption(TVerbRecord r) {
  return "opt" + std::to_string(KernelOptions[optLEsp_imperfect]) + " c" + std::to_string(r.Compound) + "/";
}

TEST_F(TenseMap, SpanishSubjunctiveSeriesForceTheImperfectOptionForOneTense) {
  FakeEngine fake(1);
  TEngine e = FakeEngine::Full();
  e.PreteriteForms = &SpanishPreteriteSeeingOption;
  ScopedEngine scoped(1, e);
  KernelOptions[optLEsp_imperfect] = 1;
  EXPECT_EQ(GetForms(1, 3, "v", false), "opt1 c0/");
  EXPECT_EQ(GetForms(1, 25, "v", false), "opt0 c0/");
  EXPECT_EQ(GetForms(1, 26, "v", false), "opt3 c0/");
  EXPECT_EQ(KernelOptions[optLEsp_imperfect], 1);
  // Tense 26 is tense 3 with the option at 3.
  KernelOptions[optLEsp_imperfect] = 3;
  EXPECT_EQ(GetForms(1, 3, "v", false), "opt3 c0/");
  KernelOptions[optLEsp_imperfect] = 1;
  EXPECT_EQ(GetForms(1, 27, "v", false), "opt0 c1 ParticipleForm:v/");
  EXPECT_EQ(GetForms(1, 28, "v", false), "opt3 c1 ParticipleForm:v/");
  EXPECT_EQ(KernelOptions[optLEsp_imperfect], 1);
}

// The Finnish inflected infinitives, each item naming the options and Mood it was built with.
std::string FinnishInfinitivesSeeingOptions(TVerbRecord r) {
  const std::string m = " m" + std::to_string(r.Mood);
  return "i1/i2:" + std::to_string(KernelOptions[OptLSuo_2inf]) + m + "/i3:" +
         std::to_string(KernelOptions[OptLSuo_3inf]) + m + "/i4:" + std::to_string(KernelOptions[OptLSuo_4inf]) +
         "/i5/";
}

TEST_F(TenseMap, FinnishInfinitiveTensesPickItemsUnderForcedOptions) {
  FakeEngine fake(10);
  TEngine e = FakeEngine::Full();
  e.InfinitiveForms = &FinnishInfinitivesSeeingOptions;
  ScopedEngine scoped(10, e);
  KernelOptions[OptLSuo_2inf] = 9;
  KernelOptions[OptLSuo_3inf] = 9;
  KernelOptions[OptLSuo_4inf] = 9;
  const std::string t26 = GetForms(10, 26, "v", false);
  const std::string t27 = GetForms(10, 27, "v", false);
  const std::string t28 = GetForms(10, 28, "v", false);
  const std::string t29 = GetForms(10, 29, "v", false);
  EXPECT_EQ(t26, "i2:2 m0/i2:7 m0/i2:2 m1/");
  EXPECT_EQ(t27, "i3:2 m0/i3:3 m0/i3:4 m0/i3:5 m0/i3:6 m0/i3:7 m0/i3:7 m1/");
  EXPECT_EQ(t28, "i4:1/i4:8/");
  EXPECT_EQ(t29, "i5/");
  EXPECT_EQ(CountSlashes(t27), 7);
  EXPECT_EQ(KernelOptions[OptLSuo_2inf], 9);
  EXPECT_EQ(KernelOptions[OptLSuo_3inf], 9);
  EXPECT_EQ(KernelOptions[OptLSuo_4inf], 9);
}

TEST_F(TenseMap, RomanianTensesAreAssembledFromTheirRoleResults) {
  FakeEngine fake(5);
  FakeEngine::outputs["PresentForms:v"] = "*cânt/cânTi/+cânte/cântåm/cântaTi/cânte/";
  FakeEngine::outputs["ParticipleForm:v"] = "cântat/";
  FakeEngine::outputs["InfinitiveForm:v"] = "a cânta/";
  EXPECT_EQ(GetForms(5, 25, "v", false),
            "o så cânt/o så cânTi/o så cânte/o så cântåm/o så cântaTi/o så cânte/");
  EXPECT_EQ(GetForms(5, 26, "v", false),
            "am så fi cântat/ai så fi cântat/are så fi cântat/avem så fi cântat/aveTi så fi cântat/au så fi cântat/");
  EXPECT_EQ(GetForms(5, 27, "v", false), "oi cânta/îi cânta/a cânta/om cânta/îTi cânta/or cânta/");

  FakeEngine::defaults.reflexive = 1;
  FakeEngine::outputs["InfinitiveForm:v"] = "a se cânta/";
  EXPECT_EQ(GetItem(GetForms(5, 27, "v", false), 1), "oi cânta");
  // An infinitive shorter than the particle it should lose leaves nothing behind.
  FakeEngine::outputs["InfinitiveForm:v"] = "a/";
  EXPECT_EQ(GetForms(5, 27, "v", false), "oi /îi /a /om /îTi /or /");
}

TEST_F(TenseMap, Language11NominalTensesAreItemsOfItsNominalForms) {
  FakeEngine fake(11);
  FakeEngine::outputs["NominalForms:v"] = "a/b/c/d/";
  EXPECT_EQ(GetForms(11, 27, "v", false), "b/");
  EXPECT_EQ(GetForms(11, 28, "v", false), "c/");
  EXPECT_EQ(GetForms(11, 29, "v", false), "d/");
  EXPECT_EQ(GetForms(11, 22, "v", false), "c/");
}

}  // namespace
