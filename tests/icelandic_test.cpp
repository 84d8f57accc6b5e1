// Icelandic engine: the middle-voice join, the analysis, and every tense of the layout through
// the dispatcher, the perfect tenses composed with hafa and the future with mun/mundi included.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/germanic_celtic/conj_ice.h"
#include "engines/germanic_celtic/taiv_ice.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(IcelandicMiddleVoice, AssimilatingFinalsGiveWayToPlus) {
  struct Case {
    const char* form;
    const char* suffix;
    const char* want;
    const char* why;
  } cases[] = {
      {"kallar", "st", "kalla+st", "a final r"},
      {"kallaður", "st", "kallað+st", "ur goes as a pair"},
      {"kallast", "st", "kalla+st", "st is never doubled"},
      {"bitt", "st", "bi+st", "tt"},
      {"harð", "st", "ha+st", "rð"},
      {"kallað", "st", "kalla+st", "ð"},
      {"les", "st", "le+st", "s"},
      {"beit", "st", "bei+st", "t"},
      {"bind", "st", "bin+st", "d"},
      {"kalla", "st", "kallast", "a vowel takes the suffix"},
      {"k+öllum", "st", "k+öllumst", "m does not assimilate"},
      {"beit", "", "bei+", "an empty ending still drops the letter"},
      {"r", "st", "+st", "one letter"},
      {"", "st", "st", "empty form"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ice::MiddleVoice(c.form, c.suffix), c.want) << c.why;
}

TEST(IcelandicMiddleVoice, ListKeepsWholeSlotsWithTheirAlternatives) {
  EXPECT_EQ(Taiv_ice::MiddleVoiceList("kallar;kallaði"), "kalla+st;kallaðist");
  // A slot with alternatives is longer than 30 characters: it is converted whole.
  const std::string slot = "k+öllumst;k+öllum;kallaðir;kallaður";
  ASSERT_GT(slot.size(), 30u);
  EXPECT_EQ(Taiv_ice::MiddleVoiceList(slot), "k+öllum+st;k+öllumst;kallaði+st;kallað+st");
  const std::string longForm(120, 'a');
  EXPECT_EQ(Taiv_ice::MiddleVoiceList(longForm).size(), 115u) << "cut at the slot's capacity";
  EXPECT_EQ(Taiv_ice::MiddleVoiceList(""), "st");
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {28, "kalla", 65, ""},
    {28, "hafa", 159, "1m{he>/fir/fir////}"},
    {28, "bíta", 70, ""},
    {28, "vera", 158, ""},
    {28, "gjalda", 88, ""},
    {28, "bjarga", 88, ""},
    {28, "segja", 5, "0b{>segjan}"},
    // The type's own alternatives: 1m and 3m change the stem, not the person's form.
    {28, "skína", 73, ""},
    // A dictionary rule list longer than the six persons.
    {28, "telja", 1, "1m{>/a/b/c/d/e/f/g/h/i/j/k/}"},
    // Own alternatives that make person 2 longer than 30 characters.
    {28, "mala", 65, "1m{>/ar;malar;malar;malar;malar/////}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"icelandic", kernel::lang::kIcelandic, nullptr};

class Icelandic : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Icelandic, AnalysisAppliesTheTypeThenTheOwnStemKey) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int reflexive;
    const char* why;
  } cases[] = {
      {"kalla", "kall", 65, 0, "the type's 0x removes the ending"},
      {"kallast", "kall", 65, 1, "the middle voice found through kalla"},
      {"segja", "seg", 5, 0, "0x{ja>}"},
  };
  for (const Case& c : cases) {
    TVerbRecord r;
    r.Stem = "junk";
    Taiv_ice::AnalyseVerb(Conj_ice::kLanguage, c.verb, r);
    EXPECT_EQ(r.Stem, c.stem) << c.why;
    EXPECT_EQ(r.VerbType, c.type) << c.why;
    EXPECT_EQ(r.Reflexive, c.reflexive) << c.why;
  }
}

TEST_F(Icelandic, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"kalla", 20, "kalla/", "infinitive"},
      {"kalla", 0, "kalla/kallar/kallar/k+öllum/kallið/kalla/", "present: 1b on person 4, row 9"},
      {"kalla", 1, "kalli/kallir/kalli/k+öllum/kallið/kalli/", "present subjunctive: row 10"},
      {"kalla", 2, "kallaði/kallaðir/kallaði/k+ölluðum/k+ölluðuð/k+ölluðu/", "past: 3k, 3l, 3c, row 11"},
      {"kalla", 3, "kallaði/kallaðir/kallaði/k+ölluðum/k+ölluðuð/k+ölluðu/", "past subjunctive: 3g, row 11"},
      {"kalla", 21, "kallandi/", "present participle"},
      {"kalla", 22, "kallað/", "participle"},
      {"kalla", 8, "/kalla//k+öllum/kallið//", "imperative: 6a gives person 2 its a"},
      {"kalla", 5, "mun kalla/munt kalla/mun kalla/munum kalla/munuð kalla/munu kalla/", "future"},
      {"kalla", 7, "mundi kalla/mundir kalla/mundi kalla/mundum kalla/munduð kalla/mundu kalla/", "conditional"},
      {"kalla", 10, "hef kallað/hefur kallað/hefur kallað/höfum kallað/hafið kallað/hafa kallað/", "perfect: hafa, one form per person, and the participle"},
      {"kalla", 12, "hafði kallað/hafðir kallað/hafði kallað/höfðum kallað/höfðuð kallað/höfðu kallað/", "pluperfect"},
      {"kalla", 15, "mun hafa kallað/munt hafa kallað/mun hafa kallað/munum hafa kallað/munuð hafa kallað/munu hafa kallað/", "future perfect"},
      {"kalla", 30, "hafa kallað/", "perfect infinitive"},
      {"kalla", 6, "", "no future subjunctive"},
      {"kalla", 16, "", "no future subjunctive"},
      {"kallast", 20, "kallast/", "middle-voice infinitive"},
      {"kallast", 0, "kallast/kalla+st/kalla+st/k+öllumst/kalli+st/kallast/", "the middle voice joined"},
      {"kallast", 2, "kallaðist/kallaði+st/kallaðist/k+ölluðumst/k+ölluðu+st/k+ölluðust/", "past"},
      {"kallast", 22, "kalla+st/", "participle"},
      {"kallast", 21, "kalla_ndi/", "no present participle"},
      {"kallast", 5, "mun kallast/munt kallast/mun kallast/munum kallast/munuð kallast/munu kallast/",
       "the future takes the middle-voice infinitive"},
      {"kallast", 8, "/kalla//k+öllumst/kalli+st//", "person 2 from the stem by 6a, without the middle voice"},
      {"kallast", 10, "hef kallast/hefur kallast/hefur kallast/höfum kallast/hafið kallast/hafa kallast/",
       "the auxiliary without st, the participle (unmarked in a compound) with it"},
      {"kallast", 30, "hafa kallast/", "the auxiliary's infinitive without st"},
      {"hafa", 0, "h*ef/h*efur;hefir/h*efur;hefir/h+öfum/hafið/hafa/", "hafa on its own keeps its alternatives"},
      {"bíta", 2, "b*eit/b*ei+st/b*eit/b*itum/b*ituð/b*itu/", "3j: person 2's ending joined, the others appended"},
      {"bítast", 2, "b*ei+st/b*ei++st/b*ei+st/b*itumst/b*itu+st/b*itust/", "the middle voice of a 3j form marks twice"},
      {"gjalda", 2, "g*alt/g*al+st/g*alt/g*uldum/g*ulduð/g*uldu/", "3i: person 1 ends with d"},
      {"bjarga", 2, "b*arg/b*argst/b*arg/b*urgum/b*urguð/b*urgu/", "3i changes nothing when person 1 does not end with d"},
      {"skína", 0, "skín/skín;skín+ir/skín/skínum/skínuð/skínu/", "type 1m: the alternative is the stem with the item"},
      {"skína", 2, "sk*ein/sk*einst;skein*dist/sk*ein/sk*inum/sk*inuð/sk*inu/",
       "type 3m: built on the stem, after the endings"},
      {"skínast", 2, "sk*einst/sk*ein+st;skein*di+st/sk*einst/sk*inumst/sk*inu+st/sk*inust/",
       "the middle voice joined to each alternative"},
      {"vera", 0, "er*/er*t/er*/er*um/er*uð/er*u/", "1s"},
      {"vera", 1, "sé*/sé*rt/sé*/sé*um/sé*uð/sé*u/", "1t"},
      {"vera", 8, "/ver//verum/verið//", "6a with the plural items"},
      {"segja", 20, "segja;segjan/", "the own 0b"},
      {"segja", 5, "mun segja;mun segjan/munt segja;munt segjan/mun segja;mun segjan/munum segja;munum segjan/munuð segja;munuð segjan/munu segja;munu segjan/",
       "each infinitive alternative takes the auxiliary"},
      {"hafa", 10, "hef haft/hefur haft/hefur haft/höfum haft/hafið haft/hafa haft/", "hafa's own perfect"},
      {"tala", 0, "tala/talar/talar/t+ölum/talið/tala/", "not listed: guessed as type 65, whose row is built"},
      {"senda", 0, "senda/senda/senda/senda/senda/senda/", "guessed as type 34, whose row is missing"},
      {"senda", 20, "senda/", "a missing row has no 0x to undo"},
      {"malast", 0, "malast/mala+st;a+st;mala+st;mala+st;mala+st;mala+st/mala+st/m+ölumst/mali+st/malast/",
       "a slot longer than 30 characters takes the middle voice whole"},
      {"telja", 0, "tel/telur;a/telur;b/teljum;c/teljið;d/telja;e/", "an own list of eleven items is read to the sixth person only"},
  };
  zendal_test_support::ExpectForms(Conj_ice::kLanguage, rows);
}

}  // namespace
