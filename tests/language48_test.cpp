// Language 48 engine: the two prefix rows and the tense markers, by tense number through the
// dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_sho.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {48, "enda", 2, "0a{ku>kw}/0b{>kuenda}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"sho", kernel::lang::kLanguage48, nullptr};

class Language48 : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Language48, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"taura", 0, "Ndinotaura/unotaura/anotaura/Tinotaura/munotaura/vanotaura/", "present: row 0 + no"},
      {"taura", 1, "Ndiri kutaura/uri kutaura/ari kutaura/Tiri kutaura/muri kutaura/vari kutaura/", "continuous"},
      {"taura", 2, "Ndakataura/akataura/akataura/Takataura/makataura/vakataura/", "past: row 1 + ka"},
      {"taura", 3, "Ndataura/ataura/ataura/Tataura/mataura/vataura/", "past of today: row 1 + stem"},
      {"taura", 5, "Ndichataura/uchataura/achataura/Tichataura/muchataura/vachataura/", "future: row 0 + cha"},
      {"taura", 8, "/taura!/////", "imperative: item 2 only"},
      {"taura", 20, "kutaura/", "infinitive"},
      {"enda", 20, "kwenda;kuenda/", "own 0a on the ku form, then 0b"},
      {"tauri", 0, "", "a missing verb not in a is unrecognised"},
  };
  zendal_test_support::ExpectForms(Taiv_sho::kLanguage, rows);
}

}  // namespace
