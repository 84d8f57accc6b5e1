// Albanian engine: type by ending, the per sub-tense keys by tense number, the active and
// mediopassive pair of the glossary lookup, and the unserved sub-tenses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/taiv_alb.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

// Types 10 and 15 come from the dictionary; every other verb is typed by its ending.
const std::vector<DbVerb> kVerbs = {
    {103, "punoj", 10, ""},
    {103, "punohem", 15, ""},
    {103, "kam", 20, "0x{kam>k}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"albanian", kernel::lang::kAlbanian, "Shqip"};

class AlbanianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(AlbanianDb, TypeAndStemOfTheAnalysis) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"punoj", 10, "pun", "dictionary; 0a takes off oj"},
      {"kërkohem", 15, "kërk", "ohem"},
      {"lahem", 16, "la", "hem but not ohem"},
      {"nisem", 25, "nis", "em"},
      {"lexoj", 10, "lex", "oj"},
      {"luaj", 11, "lua", "j after a vowel other than o"},
      {"hap", 20, "hap", "a consonant other than j"},
      {"kam", 20, "k", "own 0x before the type's 0a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    kernel::TVerbRecord r;
    r.Language = Taiv_alb::kLanguage;
    Taiv_alb::AnalyseVerb(Taiv_alb::kLanguage, c.verb, r);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.Stem.str(), c.stem);
  }
}

TEST_F(AlbanianDb, EveryTenseOfTypeTen) {
  const FormRow rows[] = {
      {"punoj", 20, "punoj/", "citation form: first singular present"},
      {"punoj", 100, "punoj/_punohem/", "active first, the mediopassive marked"},
      {"punoj", 101, "punoj/punon/punon/punojmë/punoni/punojnë/", "present from row 3"},
      {"punoj", 102, "punoja/punoje/punonte/punonim/punonit/punonin/", "imperfect, row 4"},
      {"punoj", 103, "punova/punove/punoi/pun+uam/pun+uat/pun+uan/", "past, row 5, with its seam marks"},
      {"punoj", 104, "do të punoj/do të punosh/do të punojë/do të punojmë/do të punoni/do të punojnë/",
       "future behind do të"},
      {"punoj", 105, "të punoj/të punosh/të punojë/të punojmë/të punoni/të punojnë/", "conjunctive present"},
      {"punoj", 106, "të punoja/të punoje/të punonte/të punonim/të punonit/të punonin/", "conjunctive imperfect"},
      {"punoj", 107, "do të punoja/do të punoje/do të punonte/do të punonim/do të punonit/do të punonin/",
       "conditional"},
      {"punoj", 108, "pun+uakam/pun+uake/pun+uaka/pun+uakemi/pun+uakeni/pun+uakan/", "admirative present"},
      {"punoj", 109, "pun+uakësha/pun+uakëshe/pun+uakësh/pun+uakëshim/pun+uakëshit/pun+uakëshin/",
       "admirative imperfect"},
      {"punoj", 110, "punofsha/punofsh/punoftë/punofshim/punofshi/punofshin/", "optative (was punoshin)"},
      {"punoj", 111, "/puno///punoni//", "imperative: persons 2 and 5 only"},
      {"punoj", 112, "punuar/", "participle: the third-person slot after 12j"},
  };
  zendal_test_support::ExpectForms(Taiv_alb::kLanguage, rows);
}

TEST_F(AlbanianDb, OtherTypesByTenseNumber) {
  const FormRow rows[] = {
      {"punohem", 100, "_punoj/punohem/", "mediopassive entered: the active is marked"},
      {"punohem", 20, "punohem/", "citation form of the mediopassive"},
      {"punohem", 101, "punohem/punohesh/punohet/punohemi/punoheni/punohen/", "row 12"},
      {"punohem", 103, "u punova/u punove/u punoi/u pun+uam/u pun+uat/u pun+uan/", "3h puts u before"},
      {"luaj", 100, "luaj/_luahem/", "type 11 guessed"},
      {"lahem", 100, "_laj/lahem/", "type 16 guessed"},
      {"nisem", 100, "_nis/nisem/", "type 25: 0r with an empty to part"},
      {"nisem", 101, "nisem/nisesh/niset/nisemi/niseni/nisen/", "row 35"},
      // An empty from part appends: the pair is built on the citation form without its "/".
      {"hap", 100, "hap/_hapem/", "type 20: 0R{>em}"},
      {"hap", 101, "hap/hap/hap/hapim/hapni/hapin/", "empty endings of row 29"},
      {"mat", 102, "matja/matje/ma+ste/matnim/matnit/matnin/", "2j changes the third person: tt gives +st"},
      {"hap", 112, "hapur/", "participle in ur"},
      {"hap", 110, "hapsha/hapsh/haptë/hapshim/hapshi/hapshin/", "optative third plural in -shin (was haphin)"},
      {"laj", 110, "lafsha/lafsh/laftë/lafshim/lafshi/lafshin/", "type 11: -fshin (was lashin)"},
      {"laj", 103, "lava/lave/lau/lamë/latë/lanë/", "type 11 conjugates laj (luaj is no type-11 verb)"},
  };
  zendal_test_support::ExpectForms(Taiv_alb::kLanguage, rows);
}

TEST_F(AlbanianDb, UnservedSubTensesAreEmpty) {
  const FormRow rows[] = {
      {"punoj", 113, "", "above 12"}, {"punoj", 99, "", "sub-tense -1"}, {"punoj", 33, "", "sub-tense -67"},
      {"punoj", 0, "", "no present slot"},
  };
  zendal_test_support::ExpectForms(Taiv_alb::kLanguage, rows);
  // A type without a string has neither 0R nor 0r: no glossary pair.
  EXPECT_EQ(zendal_test_support::FormsAsType(Taiv_alb::kLanguage, "punoj", 12, "", 100), "");
  // It still conjugates: the bare stem in every person.
  EXPECT_EQ(zendal_test_support::FormsAsType(Taiv_alb::kLanguage, "punoj", 12, "", 101), "pun/pun/pun/pun/pun/pun/");
}

}  // namespace
