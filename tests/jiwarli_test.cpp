// Jiwarli engine: the analysis by class suffix, main- and dependent-clause forms by class, the
// Hyphen and Suffix options (directly and through zendal.ini).
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_jiw.h"
#include "kernel/entry.h"
#include "kernel/rules.h"
#include "kernel/kernel_state.h"
#include "server/library_folder.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {46, "yanirni", 1, ""},
    {46, "kanyja", 4, "0x{a>ayi}"},
    {46, "wurnta", 14, ""},      // a descriptive type without "1p"
    {46, "nyina", 1, "0b{>nyinay}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"jiwarli", kernel::lang::kJiwarli, nullptr};

class Jiwarli : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Jiwarli, AnalysesByDictionaryThenClassSuffix) {
  struct Want {
    const char* verb;
    int type, cls;
    const char* stem;
    bool hyphen;
    const char* why;
  };
  const Want cases[] = {
      {"wantharri", 5, 5, "wantharri", false, "-tharri is class 5"},
      {"pilparri", 4, 4, "pilparri", false, "-lparri is class 4"},
      {"kurrarri", 4, 4, "kurrarri", false, "-arri is class 4"},
      {"yanma", 1, 1, "yanma", false, "-ma is class 1"},
      {"yanmi", 1, 1, "yanmi", false, "-mi is class 1"},
      {"yanirni", 1, 1, "yanirni", false, "in the dictionary"},
      {"kanyja", 4, 4, "kanyjayi", false, "the own 0x change"},
      {"wurnta", 14, 255, "wurnta", false, "a type without 1p has no class"},
      {"yanma-", 1, 1, "yanma", false, "a final hyphen is dropped"},
      {"kurlu", 0, 0, "kurlu", false, "no class suffix: not recognised"},
      {"wantharri", 5, 5, "wan-tharri", true, "the longest suffix is marked"},
      {"pilparri", 4, 4, "pi-lparri", true, "-lparri, not -arri"},
      {"kurrarri", 4, 4, "kurr-arri", true, "-arri"},
      {"yanirni", 1, 1, "yani-rni", true, "-rni"},
      {"yanma", 1, 1, "yan-ma", true, "-ma"},
      {"kurlu", 0, 0, "kurlu", true, "nothing to mark"},
  };
  for (const Want& w : cases) {
    SCOPED_TRACE(std::string(w.verb) + ": " + w.why);
    KernelOptions[OptLJiw_hyphen] = w.hyphen ? 1 : 0;
    const TVerbRecord r = Analyse(w.verb);
    EXPECT_EQ(r.VerbType, w.type);
    EXPECT_EQ(r.VerbClass, w.cls);
    EXPECT_EQ(r.Stem, w.stem);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(Jiwarli, FormsByClauseAndClass) {
  const FormRow rows[] = {
      {"yanma", 0, "yanmalaartu/yanmarninyja/yanmanha/yanmalka/yanmanma/yanmanmararni/", "class 1 main clause"},
      {"yanma", 1,
       "yanmarnu/yanmaniya/yanmarninyjalu/yanmarnynjaparnti/yanmaru/yanmalpuka/yanmalkarri(ngu)/yanmalkangu/",
       "class 1 dependent clause: eight items"},
      {"kanyjirri", 0, "kanyjirriartu/kanyjirrinyja/kanyjirrinha/kanyjirrira/kanyjirrima/kanyjirrimararni/",
       "class 4 main clause"},
      {"wantharri", 0, "wantharriartu/wantharrinyja/wantharria/wantharrira/wantharrima/wantharrimararni/",
       "class 5: the verb followed directly by its endings"},
      {"wurnta", 0, "wurnta/wurnta/wurnta/wurnta/wurnta/wurnta/", "no class: empty endings"},
      {"wurnta", 1, "wurnta/wurnta/wurnta/wurnta/wurnta/wurnta/wurnta/wurnta/", "no class, dependent clause"},
      {"yanma", 20, "yanma/", "the infinitive is the root"},
      {"nyina", 20, "nyina;nyinay/", "the own 0b alternative"},
      {"yanma", 10, "", "no compound tenses"},
      {"yanma", 2, "", "no other slot"},
      {"kurlu", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(Taiv_jiw::kLanguage, rows);
}

TEST_F(Jiwarli, HyphenAndClauseSuffixOptions) {
  KernelOptions[OptLJiw_hyphen] = 1;
  const FormRow hyphen[] = {
      {"wantharri", 0,
       "wan-tharri-artu/wan-tharri-nyja/wan-tharri-a/wan-tharri-ra/wan-tharri-ma/wan-tharri-mararni/",
       "root marked, then hyphen before the ending"},
      {"yanma", 20, "yan-ma-/", "the infinitive ends in the hyphen"},
      {"nyina", 20, "nyina;nyinay-/", "an alternative gets the hyphen only at the end"},
  };
  zendal_test_support::ExpectForms(Taiv_jiw::kLanguage, hyphen);
  KernelOptions[OptLJiw_suffix] = 3;
  const FormRow both[] = {
      {"yanma", 0,
       "yan-ma-laartu-manta/yan-ma-rninyja-manta/yan-ma-nha-manta/yan-ma-lka-manta/yan-ma-nma-manta/"
       "yan-ma-nmararni-manta/",
       "the clause suffix behind a hyphen"},
  };
  zendal_test_support::ExpectForms(Taiv_jiw::kLanguage, both);
  KernelOptions[OptLJiw_hyphen] = 0;
  const struct {
    int value;
    const char* want;
  } suffixes[] = {
      {0, "yanmanha"}, {1, "yanmanharni"}, {2, "yanmanharru"}, {3, "yanmanhamanta"},
      {4, "yanmanha"}, {255, "yanmanha"},  // no entry in the table: no suffix
  };
  for (const auto& s : suffixes) {
    KernelOptions[OptLJiw_suffix] = static_cast<std::uint8_t>(s.value);
    EXPECT_EQ(GetItem(GetForms(Taiv_jiw::kLanguage, 0, "yanma", false), 3), s.want) << s.value;
  }
}

TEST_F(Jiwarli, OptionsComeFromTheOptionsFile) {
  const std::string folder = zendal_test_support::MakeTempFolder("jiwarli");
  ASSERT_FALSE(folder.empty());
  server::SetLibraryFolder(folder);
  ASSERT_TRUE(zendal_test_support::WriteIni(folder, "[jiwarli]\nHyphen=1\nSuffix=2\n"));
  zendal_test_support::VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  EXPECT_EQ(verb.InflectionW(u"yanma", 46, 0, 3), u"yan-ma-nha-rru");
  ASSERT_TRUE(zendal_test_support::WriteIni(folder, "[jiwarli]\nHyphen=0\nSuffix=0\n"));
  EXPECT_EQ(verb.InflectionW(u"yanma", 46, 0, 3), u"yanmanha");
  verb.Reset();
  server::SetLibraryFolder("");
}

}  // namespace
