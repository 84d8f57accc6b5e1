// Tamil engine: the analysis, tense stems with and without a marked change, the personal endings,
// the nominal forms and the native-script variants.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_tam.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "server/library_folder.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(TamilSeam, JoinDropU) {
  EXPECT_EQ(Taiv_tam::JoinDropU("paarkiRu", "een2"), "paarkiReen2");
  EXPECT_EQ(Taiv_tam::JoinDropU("ceyyuu", "aay"), "ceyyaay") << "every final u goes";
  EXPECT_EQ(Taiv_tam::JoinDropU("u", "aan2"), "aan2");
  EXPECT_EQ(Taiv_tam::JoinDropU("", ""), "");
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {50, "paar", 11, ""},
    {50, "kaaL", 12, ""},
    {50, "ceyyu", 21, ""},
    {50, "kaa9", 12, ""},  // looked up as written, then read with L
    {50, "vaa", 11, "0x{aa>a}/0b{>vara}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"tamil", kernel::lang::kTamil, nullptr};

class Tamil : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Tamil, TensesNominalFormsAndNativeScript) {
  const FormRow rows[] = {
      {"paar", 41, "paarkiReen2/paarkiRaay/paarkiRaan2/paarkiRoom/paarkiRiir/paarkiRaar/",
       "present: the suffix loses its u before the ending"},
      {"paar", 42, "paarteen2/paartaay/paartaan2/paartoom/paartiir/paartaar/", "a plain suffix is not marked"},
      {"paar", 43, "paarveen2/paarvaay/paarvaan2/paarvoom/paarviir/paarvaar/", "future"},
      {"paar", 44, "paareen2/paaraay/paaraan2/paaroom/paariir/paaraar/", "no 4a: root + ending"},
      {"kaaL", 42, "+kaa2deen2/+kaa2daay/+kaa2daan2/+kaa2doom/+kaa2diir/+kaa2daar/", "a stem change is marked"},
      {"kaa9", 42, "+kaa2deen2/+kaa2daay/+kaa2daan2/+kaa2doom/+kaa2diir/+kaa2daar/", "9 is read as L"},
      {"ceyyu", 44, "ceyyeen2/ceyyaay/ceyyaan2/ceyyoom/ceyyiir/ceyyaar/", "a root in u loses it"},
      {"ceyyu", 35, "ceyyeen2/ceyyaay/ceyyaan2/ceyyoom/ceyyiir/ceyyaar/", "a negative sub-tense has no key"},
      {"paar", 20, "paarya/", "the infinitive by 0a"},
      {"vaa", 20, "vaya;vara/", "the own 0x, the type's 0a, then the own 0b alternative"},
      {"paar", 21, "paar/", "the nominal form is the root"},
      {"paar", 31, "\\\\paar/", "the root behind the marker"},
      {"paar", 141,
       "\\\\paarkiReen2/\\\\paarkiRaay/\\\\paarkiRaan2/\\\\paarkiRoom/\\\\paarkiRiir/\\\\paarkiRaar/",
       "native script: every item behind the marker"},
      {"paar", 8, "", "no other slot"},
      {"illai", 41, "", "not in the dictionary: no guess"},
  };
  zendal_test_support::ExpectForms(Taiv_tam::kLanguage, rows);
  EXPECT_EQ(GetForms(Taiv_tam::kLanguage, 41, "6aa9", false), "") << "not in the dictionary";
}

// A native-script item reaches the client behind its marker, with the romanisation of the
// transliteration applied.
TEST(TamilClient, NativeScriptThroughGetInflectionW) {
  ResetKernelState();
  const std::string folder = zendal_test_support::MakeTempFolder("tamil");
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(zendal_test_support::WriteVerbDatabase(folder + "verb.db", {{50, "paar", 11, ""}}, {{50, "Tamil"}}));
  server::SetLibraryFolder(folder);
  zendal_test_support::VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  EXPECT_EQ(verb.InflectionW(u"paar", 50, 141, 1), u"\\\\p\u0101rkiR\u0113N");
  EXPECT_EQ(verb.InflectionW(u"paar", 50, 41, 1), u"p\u0101rkiR\u0113N");
  verb.Reset();
  server::SetLibraryFolder("");
}

}  // namespace
