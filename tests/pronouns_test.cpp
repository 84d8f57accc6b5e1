// Pronoun lists: one item per form, the per-language rules, labels and native-script pronouns.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/pronouns.h"
#include "kernel/rules.h"
#include "kernel/suf.h"
#include "support/fake_engine.h"

using namespace kernel;
using testing_support::FakeEngine;

namespace {

class Pronouns : public ::testing::Test {
 protected:
  void SetUp() override { ResetKernelState(); }
  void TearDown() override { ResetKernelState(); }
};

TVerbRecord Verb(int lang, int reflexive = 0) {
  TVerbRecord r;
  r.Stem = "v";
  r.Language = static_cast<std::uint8_t>(lang);
  r.VerbType = 255;
  r.Reflexive = static_cast<std::uint8_t>(reflexive);
  return r;
}

const std::string kSix = "a/b/c/d/e/f/";

// Rules that replace the pronouns by texts of their own, whatever the pronoun rows hold.
TEST_F(Pronouns, LabelsAndFixedItemsDoNotDependOnThePronounRows) {
  struct Case {
    const char* name;
    std::string got;
    const char* want;
  };
  TVerbRecord dutchImpersonal = Verb(24);
  dutchImpersonal.RuleText = "1a/I";
  KernelOptions[OptLSve_archaism] = 2;
  const Case cases[] = {
      {"no form, no pronoun", MakePronouns(Verb(1), 0, "abc"), ""},
      {"Jiwarli tense 0", MakePronouns(Verb(46), 0, kSix), "Usitative/Past/Present/Future/Imperative/Irrealis/"},
      {"Jiwarli tense 1", MakePronouns(Verb(46), 1, "1/2/3/4/5/6/7/8/"),
       "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might/"},
      {"items past the eighth are empty", MakePronouns(Verb(46), 1, "1/2/3/4/5/6/7/8/9/10/"),
       "ImperfSS/ImperfDS/PerfSS/PerfDS/PurpSS/PurpDS/Intentive/Might///"},
      {"Mongolian tense 108", MakePronouns(Verb(120), 108, "a/b/c/"), "1./2./3./"},
      {"Mongolian tense 110", MakePronouns(Verb(120), 110, "1/2/3/4/5/6/7/8/"), "1./2./3./4./5./6./7./8./"},
      {"language 11 tense 28", MakePronouns(Verb(11), 28, "x/"), "nud-part./"},
      {"language 11 tense 29", MakePronouns(Verb(11), 29, "x/"), "tud-part./"},
      {"language 91 tense 1", MakePronouns(Verb(91), 1, "x/"), "Preterite/"},
      {"language 91 tense 8", MakePronouns(Verb(91), 8, "x/y/"), "Imperative I/Imperative II/"},
      {"Dutch impersonal verb", MakePronouns(dutchImpersonal, 0, kSix), "//het////"},
      {"language 34 imperative", MakePronouns(Verb(34), 8, kSix), "////ou//"},
      {"language 33 conditional", MakePronouns(Verb(33), 7, "x/"), "mwen/"},
      {"Swedish archaic second plural", GetItem(MakePronouns(Verb(21), 0, kSix), 5), "I"},
      {"Welsh nominal forms", MakePronouns(Verb(29), 20, "a/b/c/d/e/f/g/"), "///////"},
      {"Wolof", MakePronouns(Verb(69), 0, kSix), "//////"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(Pronouns, SpanishPronounOptionsAndNominalForms) {
  KernelOptions[optLEsp_pronoun] = 0;
  KernelOptions[optLEsp_voseo] = 1;
  EXPECT_EQ(MakePronouns(Verb(1), 0, kSix), "//////");
  KernelOptions[optLEsp_pronoun] = 1;
  EXPECT_EQ(GetItem(MakePronouns(Verb(1), 0, kSix), 2), "vos");
  EXPECT_EQ(GetItem(MakePronouns(Verb(1), 26, kSix), 2), "vos");
  EXPECT_NE(GetItem(MakePronouns(Verb(1, 1), 0, kSix), 2), "vos");
  // Nominal forms: one empty item.
  for (std::uint16_t tense : {20, 21, 22, 23}) EXPECT_EQ(MakePronouns(Verb(1), tense, "hablar/"), "/");
}

// Native-script pronouns through the engine's converter, only where the form exists.
TEST_F(Pronouns, NativeScriptTensesUseTheEnginesConverter) {
  for (int lang : {47, 49, 50}) {
    SCOPED_TRACE(lang);
    FakeEngine fake(static_cast<std::uint8_t>(lang));
    const std::string native = MakePronouns(Verb(lang), 141, "\\\\a/\\\\/\\\\c/\\\\d/\\\\e/\\\\f/");
    const std::string mark = lang == 49 ? "\\\\urdu:" : "\\\\";
    EXPECT_EQ(GetItem(native, 1), mark + Suf::GetPronounItem(static_cast<std::uint8_t>(lang), 0, 1));
    EXPECT_EQ(GetItem(native, 2), "");
    EXPECT_EQ(CountSlashes(native), 6);
    EXPECT_EQ(MakePronouns(Verb(lang), 40, kSix), "//////");
  }
}

class PronounRows : public Pronouns {
 protected:
  void SetUp() override {
    Pronouns::SetUp();
    if (Suf::GetSuffix(1, 1).empty()) GTEST_SKIP() << "the ending lists are not in this build yet";
  }
};

TEST_F(PronounRows, RowsFollowTheReflexiveFlagAndTheLanguageRules) {
  KernelOptions[optLEsp_pronoun] = 1;
  EXPECT_EQ(MakePronouns(Verb(1), 0, kSix), "yo/tú/él/nosotros/vosotros/ellos/");
  EXPECT_EQ(MakePronouns(Verb(1, 1), 0, kSix), "me/te/se/nos/os/se/");
  KernelOptions[optLEsp_voseo] = 1;
  EXPECT_EQ(MakePronouns(Verb(1, 1), 0, kSix), "me/te/se/nos/os/se/");
  // German reflexive verbs take the subject pronouns.
  EXPECT_EQ(MakePronouns(Verb(22, 1), 0, kSix), "ich/du/er/wir/ihr/sie;Sie/");
  // A seventh form in a six-person language gets an empty item.
  EXPECT_EQ(MakePronouns(Verb(22), 0, "a/b/c/d/e/f/g/"), "ich/du/er/wir/ihr/sie;Sie//");
  // Finnish imperative: no first person, the others in parentheses, whatever the option says.
  EXPECT_EQ(MakePronouns(Verb(10), 8, kSix), "/(sinä)/(hän)/(me)/(te)/(he)/");
  EXPECT_EQ(MakePronouns(Verb(10), 0, kSix), "//////");
  KernelOptions[OptLSuo_pronoun] = 1;
  EXPECT_EQ(MakePronouns(Verb(10), 0, kSix), "minä/sinä/hän/me/te/he/");
  EXPECT_EQ(MakePronouns(Verb(10), 24, kSix), "//(hän)///(he)/");
}

TEST_F(PronounRows, FrenchElision) {
  TVerbRecord aimer = Verb(3);
  EXPECT_EQ(GetItem(MakePronouns(aimer, 0, "*aime/aimes/"), 1), "j'");
  EXPECT_EQ(GetItem(MakePronouns(aimer, 0, "parle/parles/"), 1), "je");
  EXPECT_EQ(GetItem(MakePronouns(aimer, 0, "habite/"), 1), "j'");
  aimer.VerbType = 33;  // an aspirated "h"
  EXPECT_EQ(GetItem(MakePronouns(aimer, 0, "hais/"), 1), "je");
  // Compound tenses with the first auxiliary elide before "ai".
  EXPECT_EQ(GetItem(MakePronouns(Verb(3), 10, "ai parlé/"), 1), "j'");
  TVerbRecord aller = Verb(3);
  aller.AuxChoice = 2;
  EXPECT_EQ(GetItem(MakePronouns(aller, 10, "suis allé/"), 1), "je");
}

}  // namespace
