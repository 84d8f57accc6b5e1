// Lingala engine: the stripped ending put back, the prefix row, the near and remote past, and the
// present with Mood 1 (which the layout does not offer), by tense number through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_lin.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {108, "kEnda", 10, ""},   // 0a{Enda>}/1a{>*Enda}/3a{>*e}/5a{>*Enda}
    {108, "sala", 2, "0b{>kosálá}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"lin", kernel::lang::kLingala, nullptr};

class Lingala : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Lingala, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"linga", 0, "natolinga/otolinga/atolinga/totolinga/botolinga/batolinga/",
       "type 1 strips the a; the present puts it back after to"},
      {"linga", 2, "nalingí/olingí/alingí/tolingí/bolingí/balingí/", "near past: í after the stem"},
      {"linga", 12, "nalingákí/olingákí/alingákí/tolingákí/bolingákí/balingákí/", "remote past"},
      {"linga", 5, "nakolinga/okolinga/akolinga/tokolinga/bokolinga/bakolinga/", "future"},
      {"linga", 20, "kolinga/", "infinitive: ko + the verb"},
      {"linga", 8, "", "no imperative routine: tense 8 stays empty"},
      {"linga", 1, "", "Mood 1 builds nothing: empty, not what an earlier request left in the slots"},
      {"kendâ", 0, "natokendâ/otokendâ/atokendâ/totokendâ/botokendâ/batokendâ/", "â: type 9, 1a{>â}"},
      {"kendâ", 20, "kokendâ/", "type 9's 0a{â>} put back"},
      {"kendâ", 2, "nakendí/okendí/akendí/tokendí/bokendí/bakendí/", "type 9 past"},
      {"kEnda", 0, "natok*Enda/otok*Enda/atok*Enda/totok*Enda/botok*Enda/batok*Enda/",
       "type 10 strips Enda; its 1a puts an irregular form back"},
      {"kEnda", 20, "kokEnda/", "the stripped Enda put back in the infinitive"},
      {"kEnda", 12, "nak*eákí/ok*eákí/ak*eákí/tok*eákí/bok*eákí/bak*eákí/", "3a form, then the remote past's ákí"},
      {"kEnda", 5, "nakok*Enda/okok*Enda/akok*Enda/tokok*Enda/bokok*Enda/bakok*Enda/", "5a replaces stem + a after ko"},
      {"sala", 20, "kosala;kosálá/", "no type 0a: own 0b as a second alternative"},
      {"sala", 0, "natosalaa/otosalaa/atosalaa/totosalaa/botosalaa/batosalaa/", "type 2 strips nothing"},
      {"salé", 0, "", "a missing verb not in a or â is unrecognised"},
  };
  zendal_test_support::ExpectForms(Taiv_lin::kLanguage, rows);
}

}  // namespace
