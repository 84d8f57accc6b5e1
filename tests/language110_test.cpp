// Language 110 engine: the active and mediopassive rows, imperatives without person 4, the
// nominal forms, the verb's own missing-form marks and the unserved sub-tenses.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/taiv_hit.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

const std::vector<DbVerb> kVerbs = {
    {110, "ed", 1, ""},
    // Third singular present missing; the infinitive in u(ar missing altogether.
    {110, "ep", 1, "z01{>110111}/y07"},
    {110, "da", 1, "0x{da>d}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"lang110", kernel::lang::kLanguage110, "L110"};

class Language110Db : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(Language110Db, EveryTenseByNumber) {
  const FormRow rows[] = {
      {"ed", 100, "ed/", "glossary lookup: the stem"},
      {"ed", 101, "edmi/edSi/edzi/edu(eni/edteni/edanzi/", "active present, row 3"},
      {"ed", 102, "edun/edta/edta/eduen/edten/edir/", "active past, row 4"},
      {"ed", 103, "edallu/ed/eddu//edten/edandu/", "active imperative: person 4 emptied"},
      {"ed", 104, "edh)ah)ari/edta/edtari/edu(aStati/edduma/edantari/", "mediopassive present"},
      {"ed", 105, "edh)ah)ati/edtati/edtati/edu(aStat/eddumat/edantati/", "mediopassive past"},
      {"ed", 106, "edh)ah)aru/edh)uti/edtaru//eddumati/edantaru/", "mediopassive imperative"},
      {"ed", 107, "edu(ar/", "infinitive I"},
      {"ed", 108, "edanna/", "infinitive II"},
      {"ed", 109, "edu(anzi/", "supine I"},
      {"ed", 110, "edu(an/", "supine II"},
      {"ed", 111, "edant-/", "participle"},
      {"da", 101, "dmi/dSi/dzi/du(eni/dteni/danzi/", "own 0x changes the stem"},
      {"ed", 20, "", "no infinitive routine"},
      {"ed", 112, "", "above 11"},
      {"ed", 99, "", "sub-tense -1"},
      {"ed", 33, "", "sub-tense -67"},
      {"ar", 101, "", "not in the dictionary: no guess"},
  };
  zendal_test_support::ExpectForms(Taiv_hit::kLanguage, rows);
}

TEST_F(Language110Db, OwnRulesMarkMissingForms) {
  const FormRow rows[] = {
      {"ep", 101, "epmi/epSi/_epzi/epu(eni/epteni/epanzi/", "z01 masks the third singular"},
      {"ep", 102, "epun/epta/epta/epuen/epten/epir/", "other tenses unchanged"},
      {"ep", 107, "_epu(ar//////", "y07: the one item marked, padded to six"},
  };
  zendal_test_support::ExpectForms(Taiv_hit::kLanguage, rows);
}

}  // namespace
