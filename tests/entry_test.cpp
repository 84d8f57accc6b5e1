// Conjugation entry: analysis through the language's engine, the footnote, and the empty results
// of verbs and languages that are not recognised.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "kernel/engine_table.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/fake_engine.h"
#include "support/verb_db_writer.h"

using namespace kernel;
using testing_support::FakeEngine;

namespace {

class Entry : public ::testing::Test {
 protected:
  void SetUp() override { ResetKernelState(); }
  void TearDown() override { ResetKernelState(); }
};

TEST_F(Entry, UnrecognisedVerbsAndLanguagesWithoutEngineGiveEmptyResults) {
  FakeEngine fake(1);
  for (bool pronouns : {false, true}) {
    EXPECT_EQ(GetForms(1, 0, "", pronouns), "");
    EXPECT_EQ(GetForms(1, 0, "unknown", pronouns), "");
  }
  EXPECT_EQ(FakeEngine::Calls(), "");
  for (std::uint8_t lang : {13, 119, 0, 121, 255}) {
    for (std::uint16_t tense : {0, 10, 20, 100}) EXPECT_EQ(GetForms(lang, tense, "haber", false), "");
    EXPECT_EQ(VerbTypeOf(lang, "haber"), 0);
    EXPECT_EQ(FootnoteOf(lang, "haber"), 0);
    EXPECT_EQ(CurrentLanguage, lang);
  }
  EXPECT_EQ(VerbTypeOf(1, "unknown"), 0);
  EXPECT_EQ(FootnoteOf(1, "unknown"), 0);
  EXPECT_EQ(FootnoteOf(1, ""), 0);
}

TEST_F(Entry, AnalysisFillsTheRecordAndTheFootnoteComesFromTheVerbsOwnRules) {
  FakeEngine fake(7);
  FakeEngine::analyses["a"].verbType = 106;
  FakeEngine::analyses["a"].ruleText = "1a{o>ue}";
  FakeEngine::analyses["b"].ruleText = "1a/F1090";
  FakeEngine::analyses["c"].ruleText = "F/2b";
  EXPECT_EQ(VerbTypeOf(7, "a"), 106);
  EXPECT_EQ(CurrentLanguage, 7);
  EXPECT_EQ(FootnoteOf(7, "a"), -1);
  EXPECT_EQ(FootnoteOf(7, "b"), 1090);
  EXPECT_EQ(FootnoteOf(7, "c"), 0);

  TVerbRecord r;
  r.Language = 7;
  EXPECT_EQ(AnalyseVerbRecord("b", r), 1090);
  EXPECT_EQ(r.Stem, "b");
  EXPECT_EQ(r.VerbType, 255);

  // Spanish type 106 has an "F" item in its type rule; only the verb's own rules count.
  FakeEngine spanish(1);
  FakeEngine::analyses["a"].verbType = 106;
  FakeEngine::analyses["a"].ruleText = "1a{o>ue}";
  EXPECT_EQ(FootnoteOf(1, "a"), -1);
}

TEST_F(Entry, TheVerbIsCutToThirtyCharactersAndFormsOrPronounsAreReturned) {
  FakeEngine fake(1);
  const std::string longVerb = "abcdefghijklmnopqrstuvwxyzABCDEFGH";
  EXPECT_EQ(GetForms(1, 0, longVerb, false), "PresentForms:" + longVerb.substr(0, 30) + "/");
  FakeEngine::outputs["PresentForms:v"] = "a/b/c/d/e/f/";
  EXPECT_EQ(GetForms(1, 0, "v", false), "a/b/c/d/e/f/");
  // Spanish without subject pronouns: one empty item per form.
  EXPECT_EQ(GetForms(1, 0, "v", true), "//////");
}

// An engine whose analysis reads the verb database and an option byte, and counts its runs.
int gAnalyses = 0;
void CountingAnalyse(std::uint8_t language, std::string_view verb, TVerbRecord& r) {
  ++gAnalyses;
  RuleText240 rule;
  const int type = Verb_zendal4::LookupVerb(language, verb, "", rule);
  r.VerbType = static_cast<std::uint8_t>(type > 0 ? type : 1);
  r.RuleText = rule.str() + (KernelOptions[OptLAll_archaism] != 0 ? "+" : "");
}
std::string RuleTextForms(TVerbRecord r) { return r.RuleText.str() + "/"; }

TEST_F(Entry, TheLastAnalysisIsReusedOnlyForTheSameVerbOptionsDatabaseAndEngine) {
  TEngine counting{};
  counting.AnalyseVerb = CountingAnalyse;
  counting.PresentForms = RuleTextForms;
  ScopedEngine spanish(1, counting), portuguese(2, counting);
  const std::string a = zendal_test_support::TempDbPath("analysis-a");
  const std::string b = zendal_test_support::TempDbPath("analysis-b");
  ASSERT_TRUE(zendal_test_support::WriteVerbDatabase(a, {{1, "v", 3, "a1"}, {2, "v", 3, "p1"}}));
  ASSERT_TRUE(zendal_test_support::WriteVerbDatabase(b, {{1, "v", 4, "b2"}}));
  ASSERT_EQ(Verb_zendal4::OpenVerbDatabase(a), 0);
  gAnalyses = 0;

  struct Step {
    const char* what;
    std::function<void()> before;
    std::uint8_t language;
    std::string verb;
    std::string forms;
    int analyses;  // counted since the test began
  };
  const std::string verb31 = "abcdefghijklmnopqrstuvwxyzABCD" + std::string("E");
  const Step steps[] = {
      {"first request", [] {}, 1, "v", "a1/", 1},
      {"same request again", [] {}, 1, "v", "a1/", 1},
      {"another language", [] {}, 2, "v", "p1/", 2},
      {"back to the first", [] {}, 1, "v", "a1/", 3},
      {"an option byte changed", [] { KernelOptions[OptLAll_archaism] = 1; }, 1, "v", "a1+/", 4},
      {"the option back", [] { KernelOptions[OptLAll_archaism] = 0; }, 1, "v", "a1/", 5},
      {"another database opened", [&] { ASSERT_EQ(Verb_zendal4::OpenVerbDatabase(b), 0); }, 1, "v", "b2/", 6},
      {"the same file opened again", [&] { ASSERT_EQ(Verb_zendal4::OpenVerbDatabase(b), 0); }, 1, "v", "b2/", 7},
      {"the database closed", [] { Verb_zendal4::CloseVerbDatabase(); }, 1, "v", "/", 8},
      {"a verb of 31 letters", [] {}, 1, verb31, "/", 9},
      {"the same first 30 letters", [] {}, 1, verb31.substr(0, 30), "/", 9},
      {"forgotten", [] { ForgetLastAnalysis(); }, 1, verb31.substr(0, 30), "/", 10},
  };
  for (const Step& step : steps) {
    step.before();
    EXPECT_EQ(GetForms(step.language, 0, step.verb, false), step.forms) << step.what;
    EXPECT_EQ(gAnalyses, step.analyses) << step.what;
  }
  // Type and footnote queries share the kept analysis.
  EXPECT_EQ(VerbTypeOf(1, verb31), 1);
  EXPECT_EQ(FootnoteOf(1, verb31), -1);
  EXPECT_EQ(gAnalyses, 10);
  std::remove(a.c_str());
  std::remove(b.c_str());
}

// An analysis that reads a field of the record it is handed, and counts its runs.
void MoodReadingAnalyse(std::uint8_t, std::string_view verb, TVerbRecord& r) {
  ++gAnalyses;
  r.Stem = verb;
  r.VerbType = static_cast<std::uint8_t>(10 + r.Mood + (KernelOptions[OptLAll_archaism] != 0 ? 5 : 0));
}

// The analysis of a whole record handed over (the auxiliary of a compound tense) is kept for
// the same record, verb, option bytes, database and engine, and made again when any differs.
// The last two are kept (a verb's compound tenses take its two moods in turn); a third evicts
// the older.
TEST_F(Entry, AKeptRecordAnalysisIsReusedOnlyForTheSameRecordVerbOptionsDatabaseAndEngine) {
  TEngine reading{};
  reading.AnalyseVerb = MoodReadingAnalyse;
  TEngine counting{};
  counting.AnalyseVerb = CountingAnalyse;
  ScopedEngine spanish(1, reading);
  gAnalyses = 0;
  TVerbRecord main;
  main.Language = 1;
  main.Stem = "v";
  main.Compound = 1;

  struct Step {
    const char* what;
    std::function<void()> before;
    std::string verb;
    int verbType;
    int analyses;  // counted since the test began
  };
  std::unique_ptr<ScopedEngine> other;
  const Step steps[] = {
      {"first switch", [] {}, "haber", 10, 1},
      {"same again", [] {}, "haber", 10, 1},
      {"a field of the record changed", [&] { main.Mood = 1; }, "haber", 11, 2},
      {"the field back: both kept", [&] { main.Mood = 0; }, "haber", 10, 2},
      {"another verb", [] {}, "ser", 10, 3},
      {"the first record again, after two others", [] {}, "haber", 10, 4},
      {"an option byte changed", [] { KernelOptions[OptLAll_archaism] = 1; }, "ser", 15, 5},
      {"the database closed", [] { Verb_zendal4::CloseVerbDatabase(); }, "ser", 15, 6},
      {"forgotten", [] { ForgetLastAnalysis(); }, "ser", 15, 7},
      {"another engine", [&] { other = std::make_unique<ScopedEngine>(1, counting); }, "ser", 1, 8},
  };
  for (const Step& step : steps) {
    step.before();
    TVerbRecord r = main;
    const std::int32_t footnote = AnalyseVerbRecordKept(step.verb, r);
    TVerbRecord fresh = main;
    const int analysesBefore = gAnalyses;
    EXPECT_EQ(footnote, AnalyseVerbRecord(step.verb, fresh)) << step.what;
    gAnalyses = analysesBefore;
    EXPECT_EQ(r.VerbType, step.verbType) << step.what;
    EXPECT_EQ(r.VerbType, fresh.VerbType) << step.what;
    EXPECT_EQ(r.Stem, fresh.Stem) << step.what;
    EXPECT_EQ(r.Compound, 1) << step.what;
    EXPECT_EQ(gAnalyses, step.analyses) << step.what;
  }
}

}  // namespace
