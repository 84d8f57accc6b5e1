// Language 91 engine: the seam of JoinRi, and the labelled lists of every tense of a dictionary verb.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_etr.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(Language91Seam, JoinRi) {
  const struct {
    const char* stem;
    const char* want;
    const char* why;
  } cases[] = {
      {"ame", "ameri", "a plain vowel joins directly"},
      {"tur", "tu+ri", "a final r becomes +"},
      {"rar", "ra+ri", "only the last r"},
      {"zich", "zich" "e+ri", "another consonant takes e+"},
      {"thé", "thée+ri", "an accented vowel counts as a consonant"},
      {"thA", "thAe+ri", "so does a capital vowel"},
      {"", "ri", "an empty stem takes the ending as it is"},
  };
  for (const auto& c : cases) EXPECT_EQ(Taiv_etr::JoinRi(c.stem, "ri"), c.want) << c.why;
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {91, "ame", 1, ""},
    {91, "tur", 1, ""},
    {91, "zich", 1, ""},
    {91, "mulu", 1, "0x{u>v}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"etr", kernel::lang::kLanguage91, nullptr};

class Language91 : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Language91, EveryTenseOfADictionaryVerb) {
  const FormRow rows[] = {
      {"ame", 0, "ame;amea/amece/ameune/", "active: present, preterite, future"},
      {"ame", 1, "ameuche/", "passive preterite"},
      {"ame", 2, "amean/ameri/amethas/ameas/ameu/", "participles and verbal noun"},
      {"ame", 3, "amean/ameri/amethas/ameas/ameu/", "the past slot in both moods"},
      {"ame", 8, "ame/ameti;ameth/", "two imperatives"},
      {"ame", 20, "ame/", "the root: the first imperative"},
      {"ame", 10, "ame;amea/amece/ameune/", "10 repeats 0"},
      {"ame", 11, "ameuche/", "11 repeats 1"},
      {"ame", 12, "amean/ameri/amethas/ameas/ameu/", "12 repeats 2"},
      {"tur", 2, "turan/tu+ri/turthas/turas/turu/", "only participle 2 changes the final r"},
      {"zich", 2, "zichan/ziche+ri/zichthas/zichas/zichu/", "a consonant root takes e+ before ri"},
      {"mulu", 0, "mulv;mulva/mulvce/mulvune/", "the own 0x change"},
      {"ame", 4, "", "no other slot"},
      {"ame", 21, "", "no gerund"},
      {"thu", 0, "", "not in the dictionary: no guess"},
  };
  zendal_test_support::ExpectForms(Taiv_etr::kLanguage, rows);
}

}  // namespace
