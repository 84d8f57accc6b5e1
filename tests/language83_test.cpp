// Language 83 engine: analysis by class, eight-person tenses with the duals, the nominal forms and
// the native-script variant of every tense of its layout, on a fixture dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/germanic_celtic/family_rules.h"
#include "engines/other/taiv_osc.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {83, "nasjan", 1, ""}, {83, "salbôn", 3, ""}, {83, "habân", 4, ""},
    {83, "rîsan", 10, ""}, {83, "wesan", 51, ""}, {83, "neman", 30, "0b{>nimman}"},
    {83, "sôkjan", 2, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"language83", kernel::lang::kLanguage83, "Language 83"};

class Language83Engine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

// The engine joins a slot without "(" as it stands and expands only the others: such a slot,
// alternatives, stray ")" and inner "/" included, is its own expansion in either order.
TEST(Language83Join, ASlotWithoutAnOpeningParenthesisIsItsOwnExpansion) {
  for (const char* text : {"", "a", "nasja;nasj", "a)b", ";", "x/y", "a;;b", "?", "\\\\r+is"}) {
    for (FamilyRules::OptionalOrder order : {FamilyRules::OptionalOrder::LongFirst, FamilyRules::OptionalOrder::ShortFirst})
      EXPECT_EQ(FamilyRules::ExpandOptionalForms(std::string(text) + "/", order), std::string(text) + "/") << text;
  }
}

TEST_F(Language83Engine, AnalysisByClass) {
  struct Case {
    const char* verb;
    int verbClass;
    const char* stem;
  };
  const Case cases[] = {{"nasjan", 1, "nasj"}, {"habân", 4, "hab"}, {"salbôn", 2, "salb"},
                        {"rîsan", 3, "rîs"},   {"xyz", 0, "xyz"}};
  for (const Case& c : cases) {
    TVerbRecord r;
    r.Stem = c.verb;
    r.Language = 83;
    Taiv_Osc::AnalyseVerb(83, c.verb, r);
    EXPECT_EQ(r.VerbClass, c.verbClass) << c.verb;
    EXPECT_EQ(r.Stem.view(), c.stem) << c.verb;
    EXPECT_EQ(r.Reflexive, 0) << c.verb;
  }
}

TEST_F(Language83Engine, FiniteTenses) {
  const FormRow rows[] = {
      {"nasjan", 0, "nasju/nasjiR/nasjið/nasj?/nasj?/nasjum/nasjeð/nasjan;nasja/",
       "set 1: the duals show the list's ?, a(n) expands long first"},
      {"nasjan", 1, "nasjâ/nasjêR/nasjê/nasj?/nasj?/nasjêm/nasjêd/nasjên;nasjê/", "optative set 2"},
      {"salbôn", 0, "salbôn;salbô/salbôR/salbôð/salb?/salb?/salbôm/salbôð/salbôn;salbô/", "class 2 set 8"},
      {"wesan", 0, "*em/*es/*est///*eRum/*eReð/*eRum/", "1s: a person list over eight items"},
      {"nasjan", 2, "nasiðô/nasiðêR/nasiðe/nasi?/nasi?/nasiðum/nasiðuð/nasiðun/", "3c and 3b, weak set 6"},
      {"rîsan", 2, "r*ais/r*aisst;r*aist/r*ais/r+isu/r+is?/r+isum/r+isuð/r+isun;r+isu/",
       "3c on the singular, 3b from the first dual on"},
      {"rîsan", 3, "r+isiâ/r+isîR/r+isi~/r+is?/r+is?/r+isîm/r+isîð/r+isîn;r+isî/", "the subjunctive: 3b everywhere"},
      {"sôkjan", 0, "s+oku/sôkîR/sôkîð/sôk?/sôk?/sôkjum/sôkîð/sôkjan;sôkja/",
       "1b on all eight, then 1c on the first, before set 7"},
      {"sôkjan", 1, "sôkjâ/sôkjêR/sôkjê/sôkj?/sôkj?/sôkjêm/sôkjêd/sôkjên;sôkjê/", "1b and 1c are indicative only"},
      {"nasjan", 8, "nasj/nas+î/nasj/nasj?/nasj?/nasjum/nasjeð/nasj?/", "stem and set 3; 6b on the second singular"},
      {"nasjan", 10,
       "\\\\nasju/\\\\nasjiR/\\\\nasjið/\\\\nasj?/\\\\nasj?/\\\\nasjum/\\\\nasjeð/\\\\nasjan;nasja/",
       "native script: one marker per item, the duals too"},
      {"rîsan", 13,
       "\\\\r+isiâ/\\\\r+isîR/\\\\r+isi~/\\\\r+is?/\\\\r+is?/\\\\r+isîm/\\\\r+isîð/\\\\r+isîn;r+isî/",
       "native past subjunctive"},
      {"wesan", 10, "\\\\*em/\\\\*es/\\\\*est/\\\\/\\\\/\\\\*eRum/\\\\*eReð/\\\\*eRum/", "an empty item keeps its marker"},
      {"nasjan", 18, "\\\\nasj/\\\\nas+î/\\\\nasj/\\\\nasj?/\\\\nasj?/\\\\nasjum/\\\\nasjeð/\\\\nasj?/",
       "tense 18: native imperative"},
      {"nasjan", 19, "\\\\nasj/\\\\nas+î/\\\\nasj/\\\\nasj?/\\\\nasj?/\\\\nasjum/\\\\nasjeð/\\\\nasj?/",
       "tense 19 as well"},
  };
  zendal_test_support::ExpectForms(83, rows);
}

TEST_F(Language83Engine, NominalFormsAndEmptySlots) {
  const FormRow rows[] = {
      {"nasjan", 20, "nasjan/", "class 1 infinitive"},
      {"salbôn", 20, "salbôn/", "class 2"},
      {"habân", 20, "habân/", "class 4 in -ân"},
      {"neman", 20, "neman;nimman/", "the verb's own 0b"},
      {"habân", 30, "\\\\habân/", "native infinitive"},
      {"nasjan", 22, "nas+îðaR/", "4c and 4a"},
      {"rîsan", 22, "r+isinaR/", "no 4a: the class default after the 4c stem"},
      {"salbôn", 32, "\\\\salbôðaR/", "tense 32: native participle"},
      {"habân", 23, "habânða/", "class 4 present participle"},
      {"salbôn", 23, "salbônða/", "class 2"},
      {"nasjan", 33, "\\\\nasjanða/", "tense 33: native present participle"},
      {"nasjan", 5, "", "no future"},
      {"nasjan", 7, "", "no conditional"},
      {"nasjan", 21, "", "no gerund slot"},
      {"nasjan", 34, "", "nothing past 33"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(83, rows);
}

// The expected texts stay outside the assertion macros, which would spell them in 8-bit text.
TEST_F(Language83Engine, ClientTextIsUtf16) {
  const std::u16string breveMacron = u"hab\u0103\u0304ðaR/";
  const std::u16string macron = u"\\\\salbōn/";
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(83, kernel::GetForms(83, 22, "habân", false)), breveMacron);
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(83, kernel::GetForms(83, 30, "salbôn", false)), macron);
}

}  // namespace
