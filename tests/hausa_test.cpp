// Hausa engine: the tone rules, the analysis and every tense of its layout through the dispatcher,
// seven persons in each finite tense.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_hau.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(HausaTone, LowToneExceptLastAndDropLastLowTone) {
  const struct {
    const char* text;
    const char* lowExceptLast;
    const char* dropLast;
    const char* why;
  } cases[] = {
      {"kAmA", "kÀmA", "kAmA", "capital vowels take the grave too; the last returns to high"},
      {"karanta", "kàrànta", "karanta", "every vowel but the last low"},
      {"ci", "ci", "ci", "one vowel: no grave is left"},
      {"tàfi", "tàfi", "tafi", "an accented vowel stays; the new low is the one dropped"},
      {"bâ", "bâ", "bâ", "no plain vowel: unchanged"},
      {"kàrà", "kàrà", "kàra", "no plain vowel changed: no drop; DropLastLowTone takes only the rightmost"},
      {"", "", "", "empty text"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Taiv_hau::LowToneExceptLast(c.text), c.lowExceptLast) << c.why;
    EXPECT_EQ(Taiv_hau::DropLastLowTone(c.text), c.dropLast) << c.why;
  }
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {99, "kaamaa", 60, ""},       // 1b{A>+E}/1c{L>}/5b{A>+i}
    {99, "ràbaa", 34, ""},        // 1c{L>}/1b{A>uwA}: the last low tone dropped
    {99, "karàntaa", 3, "0b{>karantar}"},  // 1b{>waa}
    {99, "sàkaa", 11, "0x{k>kk}"},  // 1b{à>àà}
    {99, "gyààraa", 50, ""},        // 1b{A>àà}
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"hau", kernel::lang::kHausa, nullptr};

class Hausa : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Hausa, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"kaamaa", 0, "naa kAmA/kaa;kin kAmA/yaa;taa kAmA/mun kAmA/kun kAmA/sun kAmA/an kAmA/",
       "completive; doubled vowels stored as capitals; two pronouns before one verb in 2 and 3 Sg."},
      {"kaamaa", 1, "... na kAmA/... ka;kika kAmA/... ya;ta kAmA/... mukà kAmA/... kukà kAmA/... sukà kAmA/... akà kAmA/",
       "relative completive"},
      {"kaamaa", 10,
       "bàn kAmA ba/bà kà;bà kì kAmA ba/bài;bà tà kAmA ba/bà mù kAmA ba/bà kù kAmA ba/bà sù kAmA ba/bà à kAmA ba/",
       "negative completive closes with ba"},
      {"kaamaa", 11, "///////", "no relative negative: seven empty items"},
      {"kaamaa", 2,
       "inàà kAm+E/kanàà;kinàà kAm+E/yanàà;tanàà kAm+E/munàà kAm+E/kunàà kAm+E/sunàà kAm+E/anàà kAm+E/",
       "continuative on the verbal noun"},
      {"kaamaa", 3,
       "... nakèè kAmA/... kakèè;kikèè kAmA/... yakèè;takèè kAmA/... mukèè kAmA/... kukèè kAmA/... sukèè kAmA/... akèè kAmA/",
       "relative continuative on the verb"},
      {"kaamaa", 12,
       "baa nàà kAm+E/baa kàà;baa kyàà kAm+E/baa yàà;baa tàà kAm+E/baa màà kAm+E/baa kwàà kAm+E/baa sàà kAm+E/baa àà kAm+E/",
       "negative continuative: verbal noun, no ba"},
      {"kaamaa", 13, "///////", "no relative negative continuative either"},
      {"kaamaa", 4, "nakàn kAmA/kakàn;kikàn kAmA/yakàn;takàn kAmA/mukàn kAmA/kukàn kAmA/sukàn kAmA/akàn kAmA/",
       "habitual"},
      {"kaamaa", 5, "zân kAmA/zaa kà;zaa kì kAmA/zâi;zaa tà kAmA/zaa mù kAmA/zaa kù kAmA/zaa sù kAmA/zaa à kAmA/",
       "future"},
      {"kaamaa", 6, "nâ kAmA/kâ;kyâ kAmA/yâ;tâ kAmA/mâ kAmA/kwâ kAmA/sâ kAmA/â kAmA/", "indefinite future"},
      {"kaamaa", 15, "///////", "no negative future"},
      {"kaamaa", 7, "ìn kAmA/kà;kì kAmA/yà;tà kAmA/mù kAmA/kù kAmA/sù kAmA/à kAmA/", "subjunctive"},
      {"kaamaa", 17, "ìn kAmA/kà;kì kAmA/yà;tà kAmA/mù kAmA/kù kAmA/sù kAmA/à kAmA/",
       "the subjunctive ignores Compound"},
      {"kaamaa", 8, "/kÀm+i///ku kÀm+i//", "imperative: second persons only, low tone but the last, then 5b"},
      {"kaamaa", 20, "kAmA/", "root"},
      {"kaamaa", 22, "kAm+E/", "verbal noun: 1b, then 1c L on a text without low tone"},
      {"ràbaa", 22, "rabuwA/", "1c L drops the last low tone after 1b"},
      {"karàntaa", 22, "karàntAwaa/", "1b appends"},
      {"karàntaa", 20, "karàntA;karantar/", "the own 0b alternative, its to part whole"},
      {"sàkaa", 22, "sààkkA/", "own 0x after the long vowels, then the 1b pair"},
      {"gyààraa", 20, "gyÀrA/", "a low long vowel becomes a capital with grave"},
      {"gyààraa", 22, "gyÀràà/", "the verbal noun's pair may write a doubled vowel again"},
      {"sayaa", 0, "", "no default type: a verb missing from the verb database is unknown"},
  };
  zendal_test_support::ExpectForms(Taiv_hau::kLanguage, rows);
}

TEST_F(Hausa, SevenItemsInEveryFiniteTenseSixInTheImperative) {
  for (int tense : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 15, 16, 17}) {
    const std::string forms = GetForms(Taiv_hau::kLanguage, static_cast<std::uint16_t>(tense), "kaamaa", false);
    EXPECT_EQ(CountSlashes(forms), 7) << "tense " << tense << ": " << forms;
    EXPECT_EQ(CountSlashes(GetForms(Taiv_hau::kLanguage, static_cast<std::uint16_t>(tense), "kaamaa", true)), 7)
        << "pronouns of tense " << tense;
  }
  EXPECT_EQ(CountSlashes(GetForms(Taiv_hau::kLanguage, 8, "kaamaa", false)), 6);
}

}  // namespace
