// Language 65 engine: the analysis by the kernel's guess, the present, past and participle on the
// participle stem, written-out person lists, and the dictionary form.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_rmy.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kRomani = 65;

TEST(Language65, VerbsOutsideTheDictionaryTypedByTheirEnding) {
  ResetKernelState();
  const FormRow rows[] = {
      {"dikhel", 0, "dikhav/dikhes/dikhel/dikhas/dikhen/dikhen/", "-el: type 2, stem less -el, set 2"},
      {"dikhel", 2, "dikhdo~m/dikhda~n/dikhda~s(s)/dikhda~s/dikhde~n/dikhde~/", "past: stem + d + set 3"},
      {"dikhel", 22, "dikhdo/", "participle: stem + d + o"},
      {"dikhel", 20, "dikhel/", "the dictionary form is the third singular"},
      {"dikhel", 1, "dikhdo~vav/dikhdo~(ve)s/dikhdo~(ve)l/dikhdo~vas/dikhdo~(ve)n/dikhdo~(ve)n/",
       "passive present: participle stem + set 7"},
      {"dikhel", 3, "dikhdilo~m/dikhdila~n/dikhdilo/dikhdila~m/dikhdile~n/dikhdile/", "passive past: set 8"},
      {"kamal", 0, "kamav/kamas/kamal/kamas/kaman/kaman/", "-al: type 1, set 6 gives the verb again"},
      {"kamal", 20, "kamal/", "dictionary form of type 1"},
      {"kamal", 2, "kamao~m/kamaa~n/kamao/kamaa~s/kamae~n/kamae/", "no participle change: stem + set 4"},
      {"dikhel", 10, "dikhav/dikhes/dikhel/dikhas/dikhen/dikhen/", "10 repeats 0"},
      {"dikhel", 13, "dikhdilo~m/dikhdila~n/dikhdilo/dikhdila~m/dikhdile~n/dikhdile/", "13 repeats 3"},
      {"dikhel", 8, "", "no imperative"},
      {"dikhav", 0, "", "neither -al nor -el: not recognised"},
  };
  zendal_test_support::ExpectForms(kRomani, rows);
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {65, "merel", 3, ""},
    {65, "kerel", 2, "4a{>*r}/4b{>kerdino}"},
    {65, "avel", 2, "0x{v>}"},
};

TEST(Language65, DictionaryEntriesAndOwnRules) {
  ResetKernelState();
  zendal_test_support::FixtureDictionary dictionary("rmy", kFixtureVerbs);
  ASSERT_TRUE(dictionary.written());
  ASSERT_EQ(dictionary.Open(), 0);
  const FormRow rows[] = {
      {"merel", 22, "merlo/", "type 3: the participle stem adds l"},
      {"kerel", 22, "ker*ro;kerdino/", "the own 4a wins over the type's, marks kept; the own 4b alternative"},
      {"kerel", 2, "kerro~m/kerra~n/kerra~s(s)/kerra~s/kerre~n/kerre~/", "the past strips the marks"},
      {"kerel", 1, "kerro~vav/kerro~(ve)s/kerro~(ve)l/kerro~vas/kerro~(ve)n/kerro~(ve)n/",
       "so does the passive present"},
      {"avel", 0, "aav/aes/ael/aas/aen/aen/", "the own 0x change before the type's 0a"},
  };
  zendal_test_support::ExpectForms(kRomani, rows);
}

TEST(Language65, WrittenOutPersons) {
  // No type of the table writes its persons out; the routine the present and past use for it.
  const char* list = "ava;avá/es//as/";
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("dikhel", "el", list, 1), "dikhava;dikhavá");
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("dikhel", "el", list, 2), "dikhes");
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("dikhel", "el", list, 3), "dikh") << "an empty item removes the from part";
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("dikhel", "el", list, 5), "dikh") << "a missing item: one empty alternative";
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("kam", "el", list, 4), "kam") << "from absent: the stem unchanged";
  EXPECT_EQ(Taiv_rmy::WrittenOutPerson("kam", "", list, 4), "kamas") << "empty from appends";
}

}  // namespace
