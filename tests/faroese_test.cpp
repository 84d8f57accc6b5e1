// Faroese engine: the doubled-consonant reduction, the middle voice found through the plain verb,
// and every tense of the layout through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/conj_far.h"
#include "engines/other/taiv_far.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(FaroeseReduceDoubled, ADoubledFinalLetterIsWrittenOnceAndMarked) {
  struct Case {
    const char* form;
    const char* want;
  } cases[] = {
      {"sp*ann", "sp*an+"}, {"fell", "fel+"}, {"hoyr", "hoyr"}, {"aa", "a+"}, {"a", "a"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_far::ReduceDoubled(c.form), c.want) << c.form;
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {75, "spinna", 11, ""},
    {75, "kasta", 140, ""},
    {75, "fella", 100, ""},
    {75, "hoyra", 100, "0b{>hoyrt}"},
    {75, "vera", 82, ""},
    // 3m builds on each person's own past form; 3e works on the result of 3D.
    {75, "flytja", 13, ""},
    {75, "gjalda", 12, ""},
    // A dictionary rule list longer than the six persons.
    {75, "tala", 140, "1m{>/a/b/c/d/e/f/g/h/i/j/k/}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"faroese", kernel::lang::kFaroese, nullptr};

class Faroese : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Faroese, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"spinna", 20, "spinna/", "infinitive"},
      {"spinna", 0, "spinni/spinnur/spinnur/spinna/spinna/spinna/", "present: row 4"},
      {"spinna", 2, "sp*ann/sp*an+st/sp*ann/sp*unnu/sp*unnu/sp*unnu/", "3E reduces person 2 before its ending"},
      {"spinna", 22, "sp*unnin/", "participle"},
      {"spinna", 21, "spinnandi/", "present participle"},
      {"spinna", 8, "/spinn//spinnum/spinnið//", "imperative plurals from the present"},
      {"spinna", 1, "spinn/spinn/spinn/spinn/spinn/spinn/", "Mood 1: the stems without endings"},
      {"spinna", 3, "sp*ann/sp*an+/sp*ann/sp*unn/sp*unn/sp*unn/", "the changed stems without endings"},
      {"spinna", 10, "spinni/spinnur/spinnur/spinna/spinna/spinna/", "10 repeats the present"},
      {"spinna", 12, "sp*ann/sp*an+st/sp*ann/sp*unnu/sp*unnu/sp*unnu/", "12 repeats the past"},
      {"spinna", 11, "spinn/spinn/spinn/spinn/spinn/spinn/", "11 repeats tense 1"},
      {"spinna", 13, "sp*ann/sp*an+/sp*ann/sp*unn/sp*unn/sp*unn/", "13 repeats tense 3"},
      {"spinna", 30, "spinna/", "30 repeats the infinitive"},
      {"spinna", 5, "", "no future"},
      {"spinnast", 20, "spinnast/", "the middle voice found through spinna keeps its st"},
      {"spinnast", 21, "spinna_ndi/", "and has no present participle"},
      {"spinnast", 0, "spinni/spinnur/spinnur/spinna/spinna/spinna/", "its finite forms are the plain verb's"},
      {"spinnast", 30, "spinnast/", "st whatever Compound is"},
      {"kasta", 8, "/kasta//kastum/kastið//", "6a gives person 2 its a; the first plural kastum"},
      {"fella", 2, "fel+di/fel+di/fel+di/fel+du/fel+du/fel+du/", "3a{CC>C} on a doubled final letter"},
      {"fella", 22, "fel+dur/", "4a{CC>C} on the participle"},
      {"hoyra", 2, "hoyrdi/hoyrdi/hoyrdi/hoyrdu/hoyrdu/hoyrdu/", "CC on a form without a doubled letter changes nothing"},
      {"hoyra", 20, "hoyra;hoyrt/", "the own 0b"},
      {"vera", 0, "*eri/*ert/*er/*eru/*eru/*eru/", "1s"},
      {"flytja", 2, "fl*at;fl*eyt/fl*atst;fl*eytst/fl*at;fl*eyt/fl*utu/fl*utu/fl*utu/",
       "type 3m: each singular's own form with its a turned into ey"},
      {"gjalda", 2, "g*al+t/g*alst/g*al+t/g*uldu/g*uldu/g*uldu/", "3d, then 3D, then 3e on person 2"},
      {"gjalda", 0, "gjaldi/g*eldur/g*eldur/gjalda/gjalda/gjalda/", "1d and 1j"},
      {"tala", 0, "tali/talar;a/talar;b/tala;c/tala;d/tala;e/", "an own list of eleven items is read to the sixth person only"},
      {"dansa", 0, "dansi/dansar/dansar/dansa/dansa/dansa/", "not listed: guessed as type 140"},
  };
  zendal_test_support::ExpectForms(Conj_far::kLanguage, rows);
}

}  // namespace
