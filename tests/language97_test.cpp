// Language 97 engine: long vowels of the analysis, the root form, every tense by number with its
// full-grade persons, and ":" for every morpheme boundary.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/taiv_pie.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

const std::vector<DbVerb> kVerbs = {
    {97, "bher", 10, ""},
    {97, "bhuH", 1, ""},
    {97, "bhaag", 3, ""},
    {97, "gwem", 10, "0a{>-ye}/0b{>gwm-ye}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"lang97", kernel::lang::kLanguage97, "L97"};

class Language97Db : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(Language97Db, EveryTenseByNumber) {
  const FormRow rows[] = {
      {"bher", 20, "bher/", "root"},
      {"bher", 101, "bhér:mi/bhér:si/bhér:ti/bher:més/bher:th1é/bher:énti/", "full grade in the singular"},
      {"bher", 102, "bhér:m/bhér:s/bhér:t/bher:mé/bher:té/bher:(e)nt/", "row 5"},
      {"bher", 103, "bher:mh2/bher:sth2ó/bher:tó/bher:me(s)Dh2/bher:(t)Due/bher:ntro/", "no full grade"},
      {"bher", 104, "bher:iéh1:m/bher:iéh1:s/bher:iéh1:t/bher:ih1:mé/bher:ih1:té/bhér:ih1:nt/",
       "full grade in person 6; the ending's own - shows as :"},
      {"bher", 111, "bhér:oH/bhér:eh1i/bhér:e/bhér:omom/bhér:eth1e/bhér:o/", "thematic: all six"},
      {"bher", 112, "bhér:om/bhér:es/bhér:et/bhér:omo/bhér:ete/bhér:ont/", "row 9"},
      {"bher", 113, "bhér:omh2/bhér:esth2o/bhér:eto/bhér:ome(s)Dh2/bhér:etDue/bhér:ontro/", "row 10"},
      {"bher", 114, "bhér:oih1:m/bhér:oih1:s/bhér:oih1:t/bhér:oih1:me/bhér:oih1:te/bhér:oih1:ent/", "row 11"},
      {"bher", 121, "bher:h2/bher:th2ó/bher:ó/bher:mé(s)Dh2/bher:Dué/bher:ró/", "stative middle"},
      {"bher", 122, "bhér:h2e/bhér:th2e/bhér:e/bher:mé/bher:(h1)é/bher:(E)r/", "perfect"},
      {"bhuH", 101, "bh+éuH:mi/bh+éuH:si/bh+éuH:ti/bhuH:més/bhuH:th1é/bhuH:énti/", "type 1 full grade"},
      {"bhaag", 20, "bhAg/", "a doubled vowel is the long vowel"},
      {"bhaag", 101, "bhAg:mi/bhAg:si/bhAg:ti/bhAg:més/bhAg:th1é/bhAg:énti/", "a type without 1a"},
      {"gwem", 20, "gwem:ye;gwm:ye/", "own 0a, own 0b as second alternative, - as :"},
  };
  zendal_test_support::ExpectForms(Taiv_pie::kLanguage, rows);
}

// Sub-tenses without an ending row build nothing and never reach the ending list.
TEST_F(Language97Db, UnservedSubTensesAreEmpty) {
  const FormRow rows[] = {
      {"bher", 100, "", "sub-tense 0"},   {"bher", 105, "", "5"},   {"bher", 110, "", "10"},
      {"bher", 115, "", "15"},            {"bher", 120, "", "20"},  {"bher", 123, "", "23"},
      {"bher", 99, "", "sub-tense -1"},   {"bher", 33, "", "-67"},  {"bher", 0, "", "no present slot"},
      {"dheH", 101, "", "not in the dictionary: no guess"},
  };
  zendal_test_support::ExpectForms(Taiv_pie::kLanguage, rows);
}

TEST(Language97, AnalysisOfAnUnknownVerbKeepsItsDoubledVowels) {
  kernel::ResetKernelState();
  kernel::TVerbRecord r;
  r.Language = Taiv_pie::kLanguage;
  r.Reflexive = 1;
  Taiv_pie::AnalyseVerb(Taiv_pie::kLanguage, "bhaag", r);
  EXPECT_EQ(r.VerbType, 0);
  EXPECT_EQ(r.Stem.str(), "bhaag");
  EXPECT_EQ(r.Reflexive, 0);
}

}  // namespace
