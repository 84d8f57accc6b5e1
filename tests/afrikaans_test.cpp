// Afrikaans engine: analysis and the forms of every tense of the layout through the dispatcher,
// the future and conditional perfect built by the engine, with a fixture dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/other/taiv_afr.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::ExpectForms;
using zendal_test_support::FormRow;
using zendal_test_support::FormsAsType;

constexpr std::uint8_t kAfrikaans = Taiv_afr::kLanguage;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {67, "hê", 10, ""},
    {67, "wees", 11, ""},
    {67, "werk", 1, ""},
    {67, "aankom", 1, "E"},
    {67, "probeer", 2, ""},
    {67, "kan", 12, ""},
    {67, "moet", 14, ""},
    {67, "wil", 16, ""},
    {67, "omwerk", 1, "0e{>om}"},
    {67, "xwerk", 1, "0x{x>}/0a{>x}"},
    {67, "hardloop", 1, "2"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"afrikaans", kernel::lang::kAfrikaans, "Afrikaans"};

class AfrikaansDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kAfrikaans;
    Taiv_afr::AnalyseVerb(kAfrikaans, verb, r);
    return r;
  }
};

TEST_F(AfrikaansDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int aux;
    const char* why;
  };
  const Case cases[] = {
      {"werk", "werk", 1, 1, "the verb as entered; hê"},
      {"wees", "wees", 11, 2, "the type's E gives wees"},
      {"aankom", "aankom", 1, 2, "own E; the prefix stays on the stem"},
      {"hardloop", "hardloop", 1, 3, "own 2: both"},
      {"xwerk", "werk", 1, 1, "own 0x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + ": " + c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, 1);
    EXPECT_EQ(r.Reflexive, 0);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
  EXPECT_EQ(Analyse("aankom").RuleText.str(), "E/0c{>aan}");
  EXPECT_EQ(Analyse("xyz").VerbType, 0);
  EXPECT_EQ(Analyse("xyz").VerbClass, 0);
}

TEST_F(AfrikaansDb, SimpleTenses) {
  const FormRow rows[] = {
      {"werk", 0, "werk/werk/werk/werk/werk/werk/", "no person endings"},
      {"werk", 1, "werk/werk/werk/werk/werk/werk/", "second series without 1b"},
      {"werk", 2, "werk/werk/werk/werk/werk/werk/", "past"},
      {"werk", 5, "sal werk/sal werk/sal werk/sal werk/sal werk/sal werk/", "future"},
      {"werk", 7, "sou werk/sou werk/sou werk/sou werk/sou werk/sou werk/", "conditional"},
      {"werk", 8, "/werk/////", "imperative"},
      {"werk", 20, "werk/", "infinitive"},
      {"werk", 22, "gewerk/", "ge participle"},
      {"werk", 23, "werkend/", "the type's 5a ending"},
      {"hê", 0, "h*et/h*et/h*et/h*et/h*et/h*et/", "1a"},
      {"hê", 2, "h*ad/h*ad/h*ad/h*ad/h*ad/h*ad/", "3a"},
      {"hê", 22, "geh*ad/", "4a"},
      {"hê", 23, "h*ebbend(e)/", "5a"},
      {"wees", 0, "*is/*is/*is/*is/*is/*is/", "the first of the two 1a items"},
      {"wees", 2, "w*as/w*as/w*as/w*as/w*as/w*as/", "3a"},
      {"wees", 3, "w*are/w*are/w*are/w*are/w*are/w*are/", "3b for the second series"},
      {"wees", 22, "gewees/", "4a does not fit"},
      {"wees", 23, "*synde/", "5a"},
      {"kan", 2, "k*on/k*on/k*on/k*on/k*on/k*on/", "3a"},
      {"kan", 22, "_kan/", "4f{>_}: a form that does not exist"},
      {"moet", 2, "moe*s/moe*s/moe*s/moe*s/moe*s/moe*s/", "3a"},
      {"wil", 2, "w*ou/w*ou/w*ou/w*ou/w*ou/w*ou/", "3a"},
      {"probeer", 22, "(ge)probeer/", "4f{>(ge)}"},
      {"xwerk", 20, "werkx/", "own 0a in the infinitive"},
      {"xyz", 0, "", "not recognised"},
  };
  ExpectForms(kAfrikaans, rows);
}

TEST_F(AfrikaansDb, Prefixes) {
  const FormRow rows[] = {
      {"aankom", 0, "kom aan/kom aan/kom aan/kom aan/kom aan/kom aan/", "0c behind every form"},
      {"aankom", 2, "kom aan/kom aan/kom aan/kom aan/kom aan/kom aan/", "and in the past"},
      {"aankom", 8, "/kom aan/////", "imperative moves it"},
      {"aankom", 20, "aankom/", "infinitive attached"},
      {"aankom", 22, "aangekom/", "ge after the particle"},
      {"omwerk", 0, "omwerk;werk om/omwerk;werk om/omwerk;werk om/omwerk;werk om/omwerk;werk om/omwerk;werk om/",
       "0e: both readings"},
      {"omwerk", 22, "omwerk;omgewerk/", "0e: the reading with ge second"},
  };
  ExpectForms(kAfrikaans, rows);
  EXPECT_EQ(FormsAsType(kAfrikaans, "omprobeer", 2, "0e{>om}", 22), "omprobeer;om(ge)probeer/");
  EXPECT_EQ(FormsAsType(kAfrikaans, "verleer", 1, "0d{>ver}", 22), "verleer/");
}

TEST_F(AfrikaansDb, CompoundTenses) {
  const FormRow rows[] = {
      {"werk", 10, "het gewerk/het gewerk/het gewerk/het gewerk/het gewerk/het gewerk/", "hê, marks stripped"},
      {"werk", 12, "had gewerk/had gewerk/had gewerk/had gewerk/had gewerk/had gewerk/", "past of hê"},
      {"werk", 15,
       "sal gewerk het/sal gewerk het/sal gewerk het/sal gewerk het/sal gewerk het/sal gewerk het/",
       "future perfect built by the engine"},
      {"werk", 17,
       "sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk het/sou gewerk het/",
       "conditional perfect"},
      {"kan", 15, "sal kan het/sal kan het/sal kan het/sal kan het/sal kan het/sal kan het/",
       "the participle's marks are removed"},
      {"omwerk", 15,
       "sal omwerk het;sal omgewerk het/sal omwerk het;sal omgewerk het/sal omwerk het;sal omgewerk het/"
       "sal omwerk het;sal omgewerk het/sal omwerk het;sal omgewerk het/sal omwerk het;sal omgewerk het/",
       "each participle reading gets the whole frame"},
      {"hê", 15, "sal gehad het/sal gehad het/sal gehad het/sal gehad het/sal gehad het/sal gehad het/",
       "irregular participle unmarked"},
      {"aankom", 10, "is aangekom/is aangekom/is aangekom/is aangekom/is aangekom/is aangekom/", "wees"},
      {"hardloop", 10,
       "het gehardloop/het gehardloop/het gehardloop/het gehardloop/het gehardloop/het gehardloop/",
       "both auxiliaries: built with hê"},
  };
  ExpectForms(kAfrikaans, rows);
}

// Without "5a" in either source the present participle is the bare stem; the own "5a" comes first.
TEST_F(AfrikaansDb, PresentParticiple) {
  EXPECT_EQ(FormsAsType(kAfrikaans, "kan", 12, "", 23), "kan/");
  EXPECT_EQ(FormsAsType(kAfrikaans, "werk", 1, "5a{>x}", 23), "werkxend/");
}

// The second reading of a two-way prefix is not cut below the slot.
TEST_F(AfrikaansDb, LongStemsAreNotCut) {
  const std::string y = std::string(25, 'y') + "eer";
  EXPECT_EQ(FormsAsType(kAfrikaans, "om" + y, 1, "0e{>om}", 22), "om" + y + ";omge" + y + "/");
}

// Every type of the table with empty, short and 30-letter stems, prefixed or not, through every
// tense of the layout: a well-formed list of the right length whatever the scratch held.
TEST_F(AfrikaansDb, SweepOfEveryType) {
  const int kTenses[] = {20, 23, 22, 0, 10, 2, 12, 5, 15, 1, 11, 3, 13, 7, 17, 8};
  const std::string stems[] = {"", "a", "ab", std::string(30, 'a')};
  const char* ownRules[] = {"", "0c{>ab}", "0d{>ver}", "0e{>om}", "E/4b{>q}/4a{>x}/0a{a>}/0x{a>bb}/5a{>x}"};
  int findings = 0;
  for (int type = 0; type <= 16 && findings < 5; ++type)
    for (const std::string& stem : stems)
      for (const char* own : ownRules)
        for (int tense : kTenses) {
          TVerbRecord r;
          r.Stem = stem;
          r.Language = kAfrikaans;
          r.VerbType = static_cast<std::uint8_t>(type);
          r.VerbClass = 1;
          r.AuxChoice = 1;
          r.RuleText = own;
          const auto [clean, junk] = zendal_test_support::RunCleanThenJunk(
              [&] { return kernel::InflectRecord(r, static_cast<std::uint16_t>(tense)); });
          const int items = tense >= 20 ? 1 : 6;
          if (clean != junk || kernel::CountSlashes(clean) != items || clean.back() != '/') {
            ADD_FAILURE() << "type " << type << " stem '" << stem << "' own '" << own << "' tense " << tense
                          << ": '" << clean << "' / '" << junk << "'";
            ++findings;
          }
        }
}

}  // namespace
