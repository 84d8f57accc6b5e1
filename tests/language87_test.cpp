// Language 87 engine: the seam of stem and ending, the analysis by "0z", six-person tenses, the
// nominal forms and the native-script variant of every tense of its layout, on a fixture dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/other/conj_rsw.h"
#include "engines/other/taiv_rsw.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::FormRow;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {87, "kalla", 1, ""}, {87, "kasta", 5, ""}, {87, "bita", 30, ""}, {87, "bæra", 40, ""}, {87, "wesa", 52, ""},
    {87, "vitu", 80, ""}, {87, "rida", 10, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"language87", kernel::lang::kLanguage87, "Language 87"};

class Language87Engine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST(Language87Seam, ResolvesTheEndingMarkers) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Case cases[] = {
      {"kast", "t", "kas+t"},   {"bit", "t", "bi+st"},    {"biuð", "t", "biu+tt"}, {"kveþ", "t", "kve+t"},
      {"far", "R", "far"},      {"far", "(R)", "far"},    {"kal", "(R)", "kal(R)"}, {"kal", "R", "kalR"},
      {"far", "(r)", "far(r)"}, {"hit", "Ta", "hita"},    {"kalla", "Ta", "kallata"},
      {"kall", "Ti(R)", "kallti(R)"},                     {"kalla", "t", "kallat"},
      {"far", "", "far"},       {"", "t", "t"},           {"", "Ta", "ta"},        {"", "R", "R"},
      {"t", "t", "+st"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Conj_Rsw::JoinStemEnding(c.stem, c.ending), c.want) << c.stem << " + " << c.ending;
}

TEST_F(Language87Engine, AnalysisTakesOffTheZeroZEnding) {
  kernel::TVerbRecord r;
  r.Stem = "kalla";
  r.Language = 87;
  r.VerbClass = 7;
  Taiv_Rsw::AnalyseVerb(87, "kalla", r);
  EXPECT_EQ(r.Stem.view(), "kall");
  EXPECT_EQ(r.VerbType, 1);
  EXPECT_EQ(r.VerbClass, 7);  // read nowhere, so left as it was
  Taiv_Rsw::AnalyseVerb(87, "xyz", r);
  EXPECT_EQ(r.VerbClass, 0);
}

TEST_F(Language87Engine, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"kalla", 20, "kalla/", "0z{a>} put back"},
      {"kalla", 30, "\\\\kalla/", "native infinitive"},
      {"kalla", 0, "kallaR;kalla/kallaR/kallaR/kallum/kallin/kalla/", "set 5, a(R) expands long first"},
      {"bæra", 0, "bær/bær/bær/bærum/bærin/bæra/", "R and (R) fall after an r"},
      {"bita", 0, "bitR;bit/bitR/bitR/bitum/bitin/bita/", "(R) after another letter stays optional"},
      {"wesa", 0, "*æm/*æst/*æs;*æR/*æRum/*æRin/*æRu/", "1s: a person list over six items"},
      {"kalla", 2, "kallaþa/kallaþiR;kallaþi/kallaþi/kallaþum/kallaþin/kallaþu/", "weak past set 6"},
      {"kasta", 2, "kasta/kastiR;kasti/kasti/kastum/kastin/kastu/", "T falls after the stem's t"},
      {"bita", 2, "b*at/b*a+st/b*at/b*utum/b*utin/b*utu/", "3c, 3b and the t of the second singular"},
      {"bæra", 2, "b*ar/b*art/b*ar/b*ärum/b*ärin/b*äru/", "strong past"},
      {"wesa", 2, "w*as/w*ast/w*as/w*äRum/w*äRin/w*äRu/", "3b changes the plural stem"},
      {"bita", 12, "\\\\b*at/\\\\b*a+st/\\\\b*at/\\\\b*utum/\\\\b*utin/\\\\b*utu/", "native past"},
      {"kalla", 10, "\\\\kallaR;kalla/\\\\kallaR/\\\\kallaR/\\\\kallum/\\\\kallin/\\\\kalla/",
       "native present: one marker per item"},
      {"bita", 22, "b*utinn/", "4c and 4a"},
      {"wesa", 32, "\\\\we*Rit/", "tense 32: native participle"},
      {"kalla", 8, "kall/kall/kall/kall/kall/kall/", "no 6p in the table: the bare stem"},
      {"kalla", 18, "\\\\kall/\\\\kall/\\\\kall/\\\\kall/\\\\kall/\\\\kall/", "tense 18: native imperative"},
      {"vitu", 0, "v*æit/v*æi+st/v*æit/vitum/vitin/vitu/", "1c on the singular; the t of the second singular"},
      {"vitu", 2, "vi*ssa/vi*ssiR;vi*ssi/vi*ssi/vi*ssum/vi*ssin/vi*ssu/", "3c and 3b, set 12"},
      {"vitu", 20, "vitu/", "0z{u>} put back"},
      {"rida", 0, "rïdR;rïd/rïdR/rïdR/rïdum/rïdin/rïda/", "0x before 0z in the analysis"},
      {"rida", 2, "r*æid/r*æidt/r*æid/r+idum/r+idin/r+idu/", "a t after d joins unchanged"},
      {"rida", 20, "rïda/", "the infinitive restores 0z only"},
      {"rida", 22, "r+idinn/", "4c then 4a"},
      {"kalla", 23, "", "no present participle"},
      {"kalla", 21, "", "no gerund"},
      {"kalla", 5, "", "no future"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(87, rows);
}

TEST_F(Language87Engine, NativePronounsCarryTheMarker) {
  const FormRow rows[] = {
      {"kalla", 0, "ek/þu/han/viR/iR/þæiR/", "six persons"},
      {"kalla", 18, "\\\\ek/\\\\þu/\\\\han/\\\\viR/\\\\iR/\\\\þæiR/", "the native imperative's pronouns"},
  };
  zendal_test_support::ExpectPronouns(87, rows);
}

// The expected texts stay outside the assertion macros, which would spell them in 8-bit text.
TEST_F(Language87Engine, ClientTextIsUtf16) {
  const std::u16string past = u"b*ar/b*art/b*ar/b*ārum/b*ārin/b*āru/";
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(87, kernel::GetForms(87, 2, "bæra", false)), past);
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(87, kernel::GetForms(87, 32, "wesa", false)), u"\\\\we*Rit/");
}

}  // namespace
