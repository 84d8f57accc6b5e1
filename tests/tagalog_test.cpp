// Tagalog engine: accents, reduplication, and the affix template by tense number, with the
// linker, the infix place and the vowel test that leaves "y" a consonant.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/taiv_tag.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

const std::vector<DbVerb> kVerbs = {
    {76, "kumain", 10, ""},   {76, "umalis", 10, ""},  {76, "yumakap", 10, ""},  {76, "umíyak", 10, ""},
    {76, "maglinis", 12, ""}, {76, "mag-aral", 12, ""}, {76, "magtrabaho", 12, ""}, {76, "kainín", 30, ""},
    {76, "pakainín", 26, ""},
    // Own rule: the entered "bumása" is conjugated as "bumasa".
    {76, "bumása", 10, "0x{á>a}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"tagalog", kernel::lang::kTagalog, "Tagalog"};

class TagalogDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST(Tagalog, AccentsAndReduplication) {
  struct Case {
    std::string got;
    const char* want;
    const char* why;
  };
  const Case cases[] = {
      {Taiv_tag::StripAccents("àáâèéêìíîòóôùúûñy"), "aaaeeeiiiooouuuñy", "every accented vowel made plain"},
      {Taiv_tag::AddAcute("kaeiouy"), "káéíóúy", "plain vowels get the acute"},
      {Taiv_tag::Reduplicate("kain"), "kákain", "consonant and vowel repeated"},
      {Taiv_tag::Reduplicate("alis"), "áalis", "a vowel alone"},
      {Taiv_tag::Reduplicate("íyak"), "ííyak", "an accented vowel is a vowel"},
      {Taiv_tag::Reduplicate("yakap"), "yáyakap", "y counts as a consonant"},
      {Taiv_tag::Reduplicate("kákain"), "kákakain", "the copy in place loses its acute"},
      {Taiv_tag::Reduplicate("trabaho"), "trtrabaho", "a cluster repeats its two letters"},
      {Taiv_tag::Reduplicate("k"), "kk", "one consonant"},
      {Taiv_tag::Reduplicate(""), "", "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

// The table of worked examples, row by row, through every tense of the layout.
TEST_F(TagalogDb, EveryTenseByNumber) {
  auto six = [](const char* form) {
    std::string r;
    for (int i = 0; i < 6; ++i) r += std::string(form) + "/";
    return r;
  };
  struct Row {
    const char* verb;
    const char* infinitive;
    const char* present;
    const char* past;
    const char* future;
    const char* imperative;
    const char* noun;
  };
  const Row table[] = {
      {"kumain", "kumain", "kumákain", "kumain", "kákain", "kumain", "pagkain"},
      {"umalis", "umalis", "umáalis", "umalis", "áalis", "umalis", "pag-alis"},
      {"maglinis", "maglinis", "naglílinis", "naglinis", "maglílinis", "maglinis", "paglinis"},
      {"mag-aral", "mag-aral", "nag-áaral", "nag-aral", "mag-áaral", "mag-aral", "pag-aral"},
      {"kainín", "kainín", "kinákain", "kinain", "kákainín", "kainín", "pagkákain"},
      // A root in y- takes the infix after the y and no linker hyphen.
      {"yumakap", "yumakap", "yumáyakap", "yumakap", "yáyakap", "yumakap", "pagyakap"},
      // A root in an accented vowel is vowel-initial: the infix goes before it.
      {"umíyak", "umíyak", "umííyak", "umíyak", "ííyak", "umíyak", "pag-íyak"},
      // Reduplication of the cluster stays as it is.
      {"magtrabaho", "magtrabaho", "nagtrtrabaho", "nagtrabaho", "magtrtrabaho", "magtrabaho", "pagtrabaho"},
      // Prefix and suffix: pa- and -ín.
      {"pakainín", "pakainín", "pinakákain", "pinakain", "pakákainín", "pakainín", "pagpápakain"},
      // The own 0x changes the stem, the infinitive's included.
      {"bumása", "bumasa", "bumábasa", "bumasa", "bábasa", "bumasa", "pagbasa"},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.verb);
    const std::string infinitive = std::string(r.infinitive) + "/";
    const std::string present = six(r.present), past = six(r.past), future = six(r.future),
                      imperative = six(r.imperative), noun = std::string(r.noun) + "/";
    const FormRow rows[] = {
        {r.verb, 20, infinitive.c_str(), "infinitive"}, {r.verb, 100, present.c_str(), "present"},
        {r.verb, 102, past.c_str(), "past"},            {r.verb, 105, future.c_str(), "future"},
        {r.verb, 108, imperative.c_str(), "imperative"}, {r.verb, 121, noun.c_str(), "verbal noun: one item"},
    };
    zendal_test_support::ExpectForms(Taiv_tag::kLanguage, rows);
  }
}

// Only 100, 102, 105, 108 and 121 build forms; everything else is empty whatever scratch held.
TEST_F(TagalogDb, UnservedTensesAreEmpty) {
  const FormRow rows[] = {
      {"kumain", 101, "", "sub-tense 1"},   {"kumain", 110, "", "sub-tense 10"},
      {"kumain", 120, "", "sub-tense 20"},  {"kumain", 122, "", "sub-tense 22"},
      {"kumain", 99, "", "sub-tense -1"},   {"kumain", 33, "", "sub-tense -67"},
      {"kumain", 0, "", "no present slot"}, {"lakad", 100, "", "not in the dictionary: no guess"},
  };
  zendal_test_support::ExpectForms(Taiv_tag::kLanguage, rows);
}

TEST_F(TagalogDb, AffixTypeWithoutItsAffixInTheVerb) {
  // Type 12 on a verb without "mag": nothing comes off, the template still puts the prefix on.
  EXPECT_EQ(zendal_test_support::FormsAsType(Taiv_tag::kLanguage, "kumain", 12, "", 102),
            "nagkumain/nagkumain/nagkumain/nagkumain/nagkumain/nagkumain/");
}

}  // namespace
