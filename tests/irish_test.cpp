// Irish engine: mutation and the broad/slender test, the analysis, whole requests by tense number
// with and without a dictionary (analytic pronouns, mutation, the nominal forms), the verb's own
// rule keys and the seven persons.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engines/germanic_celtic/conj_ire.h"
#include "engines/germanic_celtic/taiv_ire.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kIrish = Conj_ire::kLanguage;

// The finite tenses of the Irish layout: present, imperfect, past, future, conditional, imperative.
constexpr int kFiniteTenses[] = {0, 2, 4, 5, 7, 8};

TEST(IrishMutate, VowelsTakeDApostropheFTakesDfhAndConsonantsAreLenited) {
  struct Case {
    const char* text;
    const char* want;
    const char* why;
  };
  const Case cases[] = {
      {"ól", "d'ól", "long vowel"},
      {"imir", "d'imir", "short vowel"},
      {"fan", "d'fhan", "f"},
      {"bris", "bhris", "b"},
      {"cuir", "chuir", "c"},
      {"dún", "dhún", "d"},
      {"glan", "ghlan", "g"},
      {"mol", "mhol", "m"},
      {"pós", "phós", "p"},
      {"seas", "sheas", "s before a vowel"},
      {"sleamhnaigh", "shleamhnaigh", "s before l"},
      {"s", "sh", "s alone"},
      {"tóg", "thóg", "t"},
      {"stad", "stad", "s before t is not lenited"},
      {"scríobh", "scríobh", "s before c is not lenited"},
      {"sféar", "sféar", "s before f is not lenited"},
      {"smaoinigh", "smaoinigh", "s before m is not lenited"},
      {"spreag", "spreag", "s before p is not lenited"},
      {"léigh", "léigh", "l stays"},
      {"nigh", "nigh", "n stays"},
      {"rith", "rith", "r stays"},
      {"Bris", "Bris", "a capital stays"},
      {"*chonaic", "*chonaic", "a mark first stays"},
      {"", "", "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ire::Mutate(c.text), c.want) << c.why;
}

TEST(IrishSlender, TheLastVowelDecides) {
  struct Case {
    const char* text;
    bool slender;
    const char* why;
  };
  const Case cases[] = {
      {"bris", true, "last vowel i"},
      {"suí", true, "last vowel í"},
      {"caith", true, "i after a"},
      {"mol", false, "no i at all"},
      {"díol", false, "o after í"},
      {"ceannaigh", false, "-aigh counts as broad although it holds i"},
      {"éirigh", true, "-igh after a slender vowel"},
      {"", false, "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ire::IsSlender(c.text), c.slender) << c.why;
}

// The sample dictionary's Irish verbs.
const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {30, "bí", 30, "0x{bí>tá}/7a{>*bheith}"},
    {30, "téigh", 20, "7a{>*dul}"},
    {30, "déan", 13, ""},
    {30, "abair", 14, ""},
    {30, "faigh", 15, ""},
    {30, "feic", 16, ""},
    {30, "beir", 11, ""},
    {30, "mol", 1, ""},
    // Type 2 drops the stem's i in the verbal noun (cuir gives cur); bris has its own.
    {30, "bris", 2, "7a{>briseadh}"},
    {30, "ceannaigh", 4, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"irish", kernel::lang::kIrish, "Irish"};

class IrishEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(IrishEngine, AnalysisHasNoDefaultTypeOfItsOwn) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"mol", 1, "mol", "dictionary entry"},
      {"bí", 30, "tá", "the entry's own 0x gives the stem the rules work on"},
      {"éirigh", 5, "éirigh", "guessed from -igh"},
      {"oscail", 40, "oscail", "guessed from -ail"},
      {"suí", 0, "suí", "a final vowel has no guess, and the engine adds no type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type) << c.verb;
    EXPECT_EQ(r.Stem, c.stem) << c.verb;
    EXPECT_EQ(r.VerbClass, 0) << c.verb;
  }
}

TEST_F(IrishEngine, TensesOfTheDictionaryVerbs) {
  const FormRow rows[] = {
      {"mol", 0, "molaim/molann tú/molann sé/molaimid/molann sibh/molann siad/moltar/",
       "present: pronouns on 2, 3, 5 and 6, never on the autonomous form"},
      {"mol", 4, "mhol+ mé/mhol+ tú/mhol+ sé/mhol+amar/mhol+ sibh/mhol+ siad/moladh/",
       "past: 1 to 6 lenited, the autonomous form not; no pronoun on 4 and 7"},
      {"mol", 2, "mhol+ainn/mhol+tá/mhol+adh sé/mhol+aimis/mhol+adh sibh/mhol+aidís/mhol+taí/",
       "imperfect: all seven lenited, pronouns on 3 and 5 only"},
      {"mol", 5, "molfaidh mé/molfaidh tú/molfaidh sé/molfaimid/molfaidh sibh/molfaidh siad/molfar/", "future"},
      {"mol", 7, "mhol+fainn/mhol+fá/mhol+fadh sé/mhol+faimis/mhol+fadh sibh/mhol+faidís/mhol+faí/",
       "conditional: lenited, pronouns on 3 and 5 only"},
      {"mol", 8, "/mol///molaigí///", "imperative: only the second persons"},
      {"mol", 20, "mol/", "dictionary form: the second singular imperative"},
      {"mol", 21, "moladh/", "verbal noun by the type's 7p"},
      {"mol", 22, "molta/", "verbal adjective of a broad stem in l"},
      {"mol", 6, "", "no second future series"},
      {"mol", 10, "", "no compound tenses"},
      {"bris", 4, "bhris+ mé/bhris+ tú/bhris+ sé/bhris+eamar/bhris+ sibh/bhris+ siad/briseadh/", "slender past"},
      {"bí", 0, "táim/tá tú/tá sé/táimid/tá sibh/tá siad/táthar/", "bí conjugates on the stem tá"},
      {"bí", 4, "bhí*+ mé/bhí*+ tú/bhí*+ sé/bhí*++omar/bhí*+ sibh/bhí*+ siad/*bhíothas/",
       "mutation mark and 2n both mark the first plural (kept); 2o gives the autonomous form"},
      {"bí", 7, "bhe*i++nn/bhe*i+feá/bhe*adh sé/bhe*i++mis/bhe*adh sibh/bhe*i++dís/bhe*i+fí/",
       "conditional: 5c on persons 3 and 5 after the ending set"},
      {"bí", 8, "/bí*///bígí*///", "the type's 6a fills the second persons"},
      {"bí", 20, "bí*/", "dictionary form from the imperative"},
      {"bí", 21, "*bheith/", "the entry's own verbal noun"},
      {"téigh", 21, "*dul/", "the entry's own verbal noun"},
      {"téigh", 4, "chua*igh+ mé/chua*igh+ tú/chua*igh+ sé/chu++amar/chua*igh+ sibh/chua*igh+ siad/*chuathas/",
       "2n matches the stem that 2a writes, marked: chuamar (was chuaighamar)"},
      {"bí", 2, "bh*+ínn/bh*+íteá/bh*+íodh sé/bh*+ímis/bh*+íodh sibh/bh*+ídís/bh*+ítí/",
       "the slender -igh imperfect endings all carry the accent (was bhiteá, bhití)"},
      {"bris", 21, "briseadh/", "the entry's own verbal noun (type 2 alone gave br+s)"},
      {"téigh", 0, "téim/té+ann tú/té+ann sé/téimid/té+ann sibh/té+ann siad/téitear/", "1n after the ending set"},
      {"abair", 0,
       "abairim;deirim/abair;deir tú/abair;deir sé/abairimid;deirimid/abair;deir sibh/abair;deir siad/"
       "abairthar;deirtear/",
       "the pronoun follows the last alternative"},
      {"abair", 22, "*ráite/", "a type with its own 8p takes no default ending"},
      {"faigh", 4, "fuair* mé/fuair* tú/fuair* sé/fuair*eamar/fuair* sibh/fuair* siad/f*uarthas/",
       "a type without 2l is not mutated"},
      {"feic", 4, "*chonaic mé/*chonaic tú/*chonaic sé/*chonaiceamar/*chonaic sibh/*chonaic siad/*chonacthas/",
       "an irregular past stem"},
      {"ceannaigh", 22, "ceannaithe/", "-igh: its gh becomes the"},
      {"suí", 0, "", "not recognised: empty"},
  };
  zendal_test_support::ExpectForms(kIrish, rows);
}

TEST(IrishWithoutDictionary, GuessedVerbs) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"stad", 4, "stad+ mé/stad+ tú/stad+ sé/stad+amar/stad+ sibh/stad+ siad/stadadh/", "st is not lenited"},
      {"scríobh", 4, "scríobh+ mé/scríobh+ tú/scríobh+ sé/scríobh+amar/scríobh+ sibh/scríobh+ siad/scríobhadh/",
       "sc is not lenited"},
      {"fan", 4, "d'fhan+ mé/d'fhan+ tú/d'fhan+ sé/d'fhan+amar/d'fhan+ sibh/d'fhan+ siad/fanadh/", "f gives d'fh"},
      {"ól", 7, "d'ól+fainn/d'ól+fá/d'ól+fadh sé/d'ól+faimis/d'ól+fadh sibh/d'ól+faidís/d'ól+faí/", "a vowel gives d'"},
      {"bí", 0, "", "without its entry bí ends in a vowel and is not recognised"},
      {"éirigh", 22, "éirithe/", "-igh"},
      {"caith", 22, "caite/", "slender stem in th: th becomes te"},
      {"bris", 22, "briste/", "slender stem in s"},
      {"bain", 22, "bainte/", "slender stem in n"},
      {"cuir", 22, "cuirthe/", "slender stem in another letter"},
      {"stad", 22, "stadta/", "broad stem in d"},
      {"scríobh", 22, "scríobhtha/", "broad stem in another letter"},
  };
  zendal_test_support::ExpectForms(kIrish, rows);
}

TEST_F(IrishEngine, OwnRuleKeysOfTheVerb) {
  struct Case {
    int tense;
    const char* ruleText;
    const char* want;
    const char* why;
  };
  // Each rule text is given to mol, type 1, as a dictionary entry would give it.
  const Case cases[] = {
      {0, "1m{>//molas/}", "molaim/molann tú/molann;molas sé/molaimid/molann sibh/molann siad/moltar/",
       "own 1m before the pronouns"},
      {0, "1q{>/molair/}", "molaim/molann tú;molair/molann sé/molaimid/molann sibh/molann siad/moltar/",
       "own 1q after the pronouns"},
      {4, "2m{>///mholamar/}", "mhol+ mé/mhol+ tú/mhol+ sé/mhol+amar;mholamar/mhol+ sibh/mhol+ siad/moladh/",
       "own past alternative"},
      {20, "0a{>*mol}/0b{>molaim}", "*mol;molaim/", "own dictionary form and its alternative"},
      {21, "7b{>molachán}", "moladh;molachán/", "own verbal noun alternative"},
      {22, "8a{>molta*}/8b{>moltha}", "molta*;moltha/", "own verbal adjective and its alternative"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kIrish, "mol", 1, c.ruleText, c.tense), c.want) << c.why;
  // Type 2's verbal noun drops the stem's i, for cuir.
  EXPECT_EQ(zendal_test_support::FormsAsType(kIrish, "cuir", 2, "", 21), "cu+r/");
  // Type 20's rule ends in an unfinished 7p item, so without an own 7a its verbal noun is the stem.
  EXPECT_EQ(zendal_test_support::FormsAsType(kIrish, "téigh", 20, "", 21), "téigh/");
}

TEST_F(IrishEngine, EveryFiniteTenseAndItsPronounsHaveSevenItems) {
  for (const char* verb : {"bí", "mol", "bris", "téigh", "ceannaigh"})
    for (int tense : kFiniteTenses) {
      SCOPED_TRACE(std::string(verb) + " tense " + std::to_string(tense));
      zendal_test_support::FillScratchWithJunk();
      EXPECT_EQ(kernel::CountSlashes(kernel::GetForms(kIrish, static_cast<std::uint16_t>(tense), verb, false)), 7);
    }
  FormRow rows[std::size(kFiniteTenses) + 3];
  std::size_t n = 0;
  for (int tense : kFiniteTenses) rows[n++] = {"mol", tense, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Pass./", "finite"};
  for (int tense : {20, 21, 22}) rows[n++] = {"mol", tense, "/", "nominal form: one empty label"};
  zendal_test_support::ExpectPronouns(kIrish, rows);
}

// Every type of the table (and the two numbers past it), with an empty, a one-letter, a short
// and a 30-letter stem, bare and with every own key the engine reads given items long enough to
// overflow a slot: each tense's list is well formed, finite ones have seven items, and no
// rubbish in the scratch variables reaches a result.
TEST_F(IrishEngine, EveryTypeAndStemThroughEveryTense) {
  const std::string item(40, 'x');
  std::string items;
  for (int p = 1; p <= 7; ++p) items += item + ";" + item + "/";
  std::string own = "0x{a>" + item + "}/0a{>" + item + "}/0b{>" + item + "}";
  for (const char* key : {"1m", "1n", "1q", "2m", "2n", "3m", "3n", "4m", "4n", "5m", "5n", "6b", "7a", "7b",
                          "8a", "8b"})
    own += std::string("/") + key + "{x>" + items + "}";
  const std::string longStem = "sainmhíniúcháintrasnaíochtaí";
  for (int type = 0; type <= 44; ++type)
    for (const std::string& verb : {std::string(), std::string("a"), std::string("mol"), longStem + "gh"})
      for (const std::string& rules : {std::string(), own}) {
        const TVerbRecord record = zendal_test_support::RecordAsType(kIrish, verb, type, rules);
        for (int tense = 0; tense <= 244; ++tense) {
          SCOPED_TRACE("type " + std::to_string(type) + " verb '" + verb + "' tense " + std::to_string(tense) +
                       (rules.empty() ? "" : " with own keys"));
          kernel::ResetKernelState();
          const std::string clean = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
          zendal_test_support::FillScratchWithJunk();
          ASSERT_EQ(kernel::InflectRecord(record, static_cast<std::uint16_t>(tense)), clean);
          ASSERT_TRUE(clean.empty() || clean.back() == '/');
          const bool finite =
              std::find(std::begin(kFiniteTenses), std::end(kFiniteTenses), tense) != std::end(kFiniteTenses);
          if (type != 0 && finite) {
            ASSERT_EQ(kernel::CountSlashes(clean), 7);
          }
        }
      }
}

}  // namespace
