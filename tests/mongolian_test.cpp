// Mongolian engine: analysis and type guess, the front flag and its placeholders, every tense of
// the layout by number, and the list lengths of the nominal tenses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/taiv_mon.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

const std::vector<DbVerb> kVerbs = {
    {120, "yavah'u", 1, ""},
    {120, "üzëhü", 2, ""},
    // Typed 2 by the dictionary: the front ending "hü" is not there to take off.
    {120, "suuh'u", 2, ""},
    // A type without a rule string: no "0s", so front, and no "0a", so the ending stays.
    {120, "garah'u", 3, ""},
    // Every tense missing but the present.
    {120, "bolh'u", 1, "Y/Y01"},
    // Own stem change before the ending comes off.
    {120, "ögöh'u", 1, "0x{ö>ë}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"mongolian", kernel::lang::kMongolian, "Mongol"};

class MongolianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(MongolianDb, AnalysisTypeStemAndFrontFlag) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    int front;
    const char* why;
  };
  const Case cases[] = {
      {"yavah'u", 1, "yava", 0, "back type from the dictionary"},
      {"üzëhü", 2, "üzë", 1, "front type from the dictionary"},
      {"barih'u", 1, "bari", 0, "unknown verb in h'u is guessed back"},
      {"sonsohü", 2, "sonso", 1, "unknown verb in hü is guessed front"},
      {"suuh'u", 2, "suuh'u", 1, "the type's ending is not the verb's: nothing comes off"},
      {"garah'u", 3, "garah'u", 1, "a type without 0s is front"},
      {"ögöh'u", 1, "ögë", 0, "own 0x before the ending is taken off"},
      {"yavax", 0, "", 0, "neither ending: not recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    kernel::TVerbRecord r;
    r.Language = Taiv_mon::kLanguage;
    Taiv_mon::AnalyseVerb(Taiv_mon::kLanguage, c.verb, r);
    EXPECT_EQ(r.VerbType, c.type);
    if (c.type == 0) continue;
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbFlag, c.front);
  }
}

TEST_F(MongolianDb, EveryTenseByNumber) {
  const FormRow rows[] = {
      {"yavah'u", 20, "yavah'u/", "infinitive: the dictionary form"},
      {"yavah'u", 100, "yavah'u/", "dictionary lookup: one item"},
      {"yavah'u", 101, "yavana/yavana/yavana/yavana/yavana/yavana/", "present, <a> back"},
      {"yavah'u", 102, "yavass baina/yavass baina/yavass baina/yavass baina/yavass baina/yavass baina/",
       "present continuous"},
      {"yavah'u", 103, "yavass baila/yavass baila/yavass baila/yavass baila/yavass baila/yavass baila/",
       "imperfect"},
      {"yavah'u", 104, "yavaba/yavaba/yavaba/yavaba/yavaba/yavaba/", "perfect in b<a>"},
      {"yavah'u", 105, "yavala/yavala/yavala/yavala/yavala/yavala/", "perfect in l<a>"},
      {"yavah'u", 106, "yavaga/yavaga/yavaga/yavaga/yavaga/yavaga/", "perfect in <g><A>, back"},
      {"yavah'u", 107, "yavasen/yavasen/yavasen/yavasen/yavasen/yavasen/", "perfect in sen"},
      {"yavah'u", 108, "yavaass/yavasen/yavatak/", "three participles"},
      {"yavah'u", 109, "yava/yava/yava/yava/yava/yava/", "imperative: the bare stem"},
      {"yavah'u", 110, "yava|at/yavass/yavatal/yavaha/yavabass/yavalar/yavasar/yavamar/", "eight gerunds"},
      {"üzëhü", 20, "üzëhü/", "front infinitive"},
      {"üzëhü", 101, "üzënë/üzënë/üzënë/üzënë/üzënë/üzënë/", "present, <a> front"},
      {"üzëhü", 106, "üzëche/üzëche/üzëche/üzëche/üzëche/üzëche/", "<g><A> front"},
      {"üzëhü", 108, "üzëëss/üzësen/üzëtek/", "front participles"},
      {"üzëhü", 110, "üzë|et/üzëss/üzëtel/üzëhe/üzëbess/üzëler/üzëser/üzëmer/", "front gerunds"},
      {"garah'u", 101, "garah'unë/garah'unë/garah'unë/garah'unë/garah'unë/garah'unë/",
       "a type without 0s or 0a"},
      {"garah'u", 100, "garah'u/", "no group key: the stem as it is"},
      {"barih'u", 105, "barila/barila/barila/barila/barila/barila/", "guessed type"},
      {"yavax", 101, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(Taiv_mon::kLanguage, rows);
}

// Sub-tenses outside 0 to 10 build nothing, whatever the kernel's scratch held.
TEST_F(MongolianDb, UnservedTensesAreEmpty) {
  const FormRow rows[] = {
      {"yavah'u", 111, "", "above the layout"},
      {"yavah'u", 99, "", "sub-tense -1"},
      {"yavah'u", 33, "", "negative sub-tense of a low own tense"},
      {"yavah'u", 244, "", "last tense number"},
      {"yavah'u", 0, "", "no present slot"},
  };
  zendal_test_support::ExpectForms(Taiv_mon::kLanguage, rows);
}

// The verb's own rules mark whole tenses missing; a short list is padded to six items.
TEST_F(MongolianDb, DefectiveTensesPadToSixPersons) {
  const FormRow rows[] = {
      {"bolh'u", 101, "bolna/bolna/bolna/bolna/bolna/bolna/", "Y01 keeps the present"},
      {"bolh'u", 100, "_bolh'u//////", "one item marked, padded with empty items"},
      {"bolh'u", 108, "_bolass/_bolsen/_boltak////", "three participles marked and padded"},
  };
  zendal_test_support::ExpectForms(Taiv_mon::kLanguage, rows);
}

TEST(Mongolian, LongStemIsCutAtThirtyBeforeTheSuffix) {
  kernel::TVerbRecord r;
  r.Language = Taiv_mon::kLanguage;
  r.VerbType = 1;
  r.Stem = std::string(29, 'a');
  // The present suffix "n<a>" is cut to "n" at the stem's capacity.
  EXPECT_EQ(kernel::GetItem(Taiv_mon::TenseForms(r, 1), 1), std::string(29, 'a') + "n");
  // Participles live in the wider slots.
  EXPECT_EQ(kernel::GetItem(Taiv_mon::TenseForms(r, 8), 3), std::string(29, 'a') + "tak");
}

}  // namespace
