// Wolof engine: markers as separate words, the past perfect's following marker, and the imperative's
// endings by the stem's last letters, through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_wol.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {69, "lekk", 1, ""},
    {69, "dem", 2, ""},  // 5b{>*}
    {69, "jàng", 1, "0b{>jang}"},
    {69, "too", 1, ""},
    {69, "bege", 1, ""},
    {69, "ni", 1, ""},
    {69, "xulu", 1, ""},
    {69, "jàngé", 1, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"wol", kernel::lang::kWolof, nullptr};

class Wolof : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Wolof, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"lekk", 0, "damay lekk/dangay lekk/dafay lekk/dañuy lekk/dangeen lekk/deñuy lekk/",
       "present: y after the marker, a blank in person 5"},
      {"lekk", 2, "dama doon lekk/danga doon lekk/dafa doon lekk/dañu doon lekk/dangeen doon lekk/deñu doon lekk/",
       "past"},
      {"lekk", 12, "lekkoon naa/lekkoon nga/lekkoon na/lekkoon nañu/lekkoon ngeen/lekkoon nañu/",
       "past perfect: the row-1 marker follows"},
      {"lekk", 3, "lekk/lekk/lekk/lekk/lekk/lekk/", "Mood 1 of the past: the bare verb"},
      {"lekk", 5, "dinaa lekk/dinga lekk/dina lekk/dinañu lekk/dingeen lekk/dinañu lekk/", "future"},
      {"lekk", 6, "lekk/lekk/lekk/lekk/lekk/lekk/", "Mood 1 of the future: the bare verb"},
      {"lekk", 8, "/lekkal///lekkleen//", "a consonant: al"},
      {"dem", 8, "/dem*///demleen//", "5b{>*} only marks the singular"},
      {"lekk", 20, "lekk/", "the dictionary form"},
      {"jàng", 20, "jàng;jang/", "own 0b"},
      {"xool", 0, "", "no default type: a missing verb is unknown"},
  };
  zendal_test_support::ExpectForms(Taiv_wol::kLanguage, rows);
}

TEST_F(Wolof, SingularImperativeByTheStemsEnd) {
  const FormRow rows[] = {
      {"too", 8, "/tool///tooleen//", "double vowel: l"},
      {"bege", 8, "/begeel///begeleen//", "single e: doubled before l"},
      {"ni", 8, "/nil///nileen//", "i: l"},
      {"xulu", 8, "/xulul///xululeen//", "u: l"},
      {"jàngé", 8, "/jàngéal///jàngéleen//", "an accented vowel counts as a consonant"},
  };
  zendal_test_support::ExpectForms(Taiv_wol::kLanguage, rows);
}

}  // namespace
