// Conjugation entry: analysis through the language's engine, the footnote, and the empty results
// of verbs and languages that are not recognised.
#include <gtest/gtest.h>

#include <string>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/fake_engine.h"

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

}  // namespace
