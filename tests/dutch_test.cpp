// Dutch engine: vowel doubling and the t rule, analysis, and the forms of every tense of the
// layout through the dispatcher, compound tenses included, with a fixture dictionary.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/germanic_celtic/taiv_ned.h"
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

constexpr std::uint8_t kDutch = Taiv_ned::kLanguage;

TEST(DutchSpelling, DoubleLastVowel) {
  struct Case {
    const char* in;
    const char* want;
  };
  const Case cases[] = {
      {"mak", "m+aak"}, {"gev", "g+eev"}, {"ge+f", "g+ee+f"}, {"a", "+aa"},
      // Only the last vowel, and nothing changes without one.
      {"kwaak", "kwa+aak"}, {"str", "str"}, {"", ""}, {"+", "+"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ned::DoubleLastVowel(c.in), c.want) << c.in;
}

TEST(DutchSpelling, AddEndingWritesNoDoubleT) {
  struct Case {
    const char* stem;
    const char* ending;
    const char* want;
  };
  const Case cases[] = {
      {"zet", "t", "zet+"}, {"zet", "en", "zeten"}, {"werk", "t", "werkt"},
      {"zet", "te", "zette"}, {"", "t", "t"}, {"t", "", "t"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_ned::AddEnding(c.stem, c.ending), c.want) << c.stem << "+" << c.ending;
  // The joined form is cut at the slot's capacity.
  EXPECT_EQ(Taiv_ned::AddEnding(std::string(114, 'a'), "en").size(), 115u);
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {24, "hebben", 101, ""},
    {24, "zijn", 100, ""},
    {24, "werken", 110, ""},
    {24, "maken", 121, ""},
    // The prefix table would read ge- as a prefix: the entry says it is none.
    {24, "geven", 12, "N"},
    {24, "komen", 70, "E"},
    {24, "aankomen", 70, "E"},
    {24, "beginnen", 6, "E"},
    {24, "opstaan", 48, "E"},
    {24, "praten", 122, ""},
    {24, "vragen", 36, ""},
    {24, "durven", 27, ""},
    {24, "omschrijven", 1, "0e{>om}"},
    {24, "xaken", 121, "N/0x{x>m}/0a{m>x}"},
    {24, "leggen", 59, "2"},
    // Shorter than the default ending it loses.
    {24, "t", 110, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"dutch", kernel::lang::kDutch, "Dutch"};

class DutchDb : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  static TVerbRecord Analyse(std::string_view verb) {
    TVerbRecord r;
    r.Language = kDutch;
    Taiv_ned::AnalyseVerb(kDutch, verb, r);
    return r;
  }
};

TEST_F(DutchDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int aux;
    const char* why;
  };
  const Case cases[] = {
      {"zijn", "zi", 100, 2, "the type's 0d cuts jn; its E gives zijn"},
      {"hebben", "hebb", 101, 1, "default ending en; hebben"},
      {"komen", "kom", 70, 2, "own E"},
      {"leggen", "legg", 59, 3, "own 2: both"},
      {"aankomen", "aankom", 70, 2, "the prefix stays on the stem"},
      {"xaken", "mak", 121, 1, "own 0x"},
      {"t", "", 110, 1, "a verb shorter than the cut: nothing is read before it"},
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
  EXPECT_EQ(Analyse("aankomen").RuleText.str(), "E/0c{>aan}");
  // The verb is looked up as entered: a trailing blank or a capital letter is not normalised.
  EXPECT_EQ(Analyse("zijn ").VerbType, 0);
  EXPECT_EQ(Analyse("Hebben").Stem.str(), "Hebb");
  EXPECT_EQ(Analyse("Hebben").VerbType, 120);
}

TEST_F(DutchDb, Auxiliaries) {
  const FormRow rows[] = {
      {"hebben", 0, "he+b/he+bt/he*eft/hebben/hebben/hebben/", "1b, 1c, row 1"},
      {"hebben", 2, "h*ad/h*ad/h*ad/h*adden/h*adden/h*adden/", "3a, 3c on the plural, row 5"},
      {"hebben", 22, "geh*ad/", "4a"},
      {"hebben", 8, "/he+b/////", "first person present"},
      {"hebben", 20, "hebben/", "infinitive"},
      {"hebben", 23, "hebbend/", "infinitive + d"},
      {"zijn", 0, "*ben/*bent/*is/zijn/zijn/zijn/", "1s list"},
      {"zijn", 2, "*was/*was/*was/*waren/*waren/*waren/", "row 6"},
      {"zijn", 22, "geweest*/", "4a"},
      {"zijn", 8, "/*wees/////", "5b"},
      {"zijn", 20, "zijn/", "the 0d ending put back"},
      {"zijn", 5, "zal zijn/zult zijn/zal zijn/zullen zijn/zullen zijn/zullen zijn/", "future"},
      {"zijn", 7, "zou zijn/zou zijn/zou zijn/zouden zijn/zouden zijn/zouden zijn/", "conditional"},
      {"zijn", 1, "", "no second series"},
      {"zijn", 3, "", "no second series"},
  };
  ExpectForms(kDutch, rows);
}

TEST_F(DutchDb, SimpleTenses) {
  const FormRow rows[] = {
      {"geven", 0, "g+ee+f/g+ee+ft/g+ee+ft/geven/geven/geven/", "1b, 1c, then 1u2 doubles the vowel"},
      {"geven", 2, "g*af/g*af/g*af/g*aven/g*aven/g*aven/", "3a, 3b, row 5"},
      {"geven", 22, "gegeven/", "N: ge is no prefix"},
      {"geven", 8, "/g+ee+f/////", "imperative"},
      {"werken", 0, "werk/werkt/werkt/werken/werken/werken/", "row 1"},
      {"werken", 2, "werkte/werkte/werkte/werkten/werkten/werkten/", "row 3"},
      {"werken", 22, "gewerkt/", "4a t"},
      {"maken", 0, "m+aak/m+aakt/m+aakt/maken/maken/maken/", "1u2"},
      {"maken", 2, "m+aakte/m+aakte/m+aakte/m+aakten/m+aakten/m+aakten/", "3u4: all six doubled"},
      {"maken", 22, "gem+aakt/", "4u2"},
      {"praten", 22, "gepr+aat+/", "4u2, then 4a +"},
      {"beginnen", 0, "begin+/begin+t/begin+t/beginnen/beginnen/beginnen/", "1u1: last letter to +"},
      {"beginnen", 2, "beg*on+/beg*on+/beg*on+/beg*onnen/beg*onnen/beg*onnen/", "3u1 on persons 1 to 3"},
      {"beginnen", 22, "bego*nnen/", "the inseparable prefix in place of ge"},
      {"durven", 2,
       "d*orst;dur+fde/d*orst;dur+fde/d*orst;dur+fde/d*orsten;dur+fden/d*orsten;dur+fden/d*orsten;dur+fden/",
       "type 3f on the kept stem"},
      {"durven", 0, "dur+f/dur+ft/dur+ft/durven/durven/durven/", "1b, 1c"},
      {"durven", 22, "gedur+fd/", "4c, 4a"},
      {"xaken", 0, "m+aak/m+aakt/m+aakt/maken/maken/maken/", "forms on the changed stem"},
      {"xaken", 20, "xaken/", "own 0a in the infinitive"},
      {"xaken", 23, "xakend/", "and in the present participle"},
      {"Hebben", 0, "Heb+/Heb+t/Heb+t/Hebben/Hebben/Hebben/", "not normalised: the guess conjugates it"},
      {"zijn ", 0, "", "not recognised"},
      {"t", 0, "/t/t/en/en/en/", "an empty stem"},
      {"t", 22, "get/", "an empty stem"},
  };
  ExpectForms(kDutch, rows);
}

TEST_F(DutchDb, Prefixes) {
  const FormRow rows[] = {
      {"aankomen", 0, "kom aan/komt aan/komt aan/komen aan/komen aan/komen aan/", "0c behind every form"},
      {"aankomen", 2, "k*wam aan/k*wam aan/k*wam aan/k*wamen aan/k*wamen aan/k*wamen aan/", "and in the past"},
      {"aankomen", 8, "/kom aan/////", "imperative moves it"},
      {"aankomen", 20, "aankomen/", "infinitive attached"},
      {"aankomen", 23, "aankomend/", "present participle attached"},
      {"aankomen", 22, "aangekom*en/", "prefix, ge, stem"},
      {"opstaan", 0, "sta+ op/staat op/staat op/staan op/staan op/staan op/", "1s list, then moved"},
      {"opstaan", 22, "opgesta*an/", "0d{an>} cut, ge after the prefix"},
      {"opstaan", 8, "/sta+ op/////", "imperative"},
      {"omschrijven", 0,
       "omschrij+f;schrij+f om/omschrij+ft;schrij+ft om/omschrij+ft;schrij+ft om/omschrijven;schrijven om/"
       "omschrijven;schrijven om/omschrijven;schrijven om/",
       "0e: both readings"},
      {"omschrijven", 2,
       "omschr*eef;schr*eef om/omschr*eef;schr*eef om/omschr*eef;schr*eef om/omschr*even;schr*even om/"
       "omschr*even;schr*even om/omschr*even;schr*even om/",
       "0e in the past"},
      {"omschrijven", 22, "omschre*ven;omgeschre*ven/", "0e: the reading with ge second"},
  };
  ExpectForms(kDutch, rows);
}

// The own "3X" mask keeps the alternatives whose position holds "1"; a short mask drops the rest.
TEST_F(DutchDb, PastMask) {
  struct Case {
    const char* mask;
    const char* first;
    const char* fourth;
  };
  const Case cases[] = {
      {"3X{>01}", "dur+fde", "dur+fden"},
      {"3X{>10}", "d*orst", "d*orsten"},
      {"3X{>1}", "d*orst", "d*orsten"},
      {"3X{>11}", "d*orst;dur+fde", "d*orsten;dur+fden"},
      {"3X{>0}", "", ""},
      {"3X{>}", "", ""},
  };
  for (const Case& c : cases) {
    const std::string past = FormsAsType(kDutch, "durven", 27, c.mask, 2);
    EXPECT_EQ(kernel::GetItem(past, 1), c.first) << c.mask;
    EXPECT_EQ(kernel::GetItem(past, 4), c.fourth) << c.mask;
    EXPECT_EQ(kernel::CountSlashes(past), 6) << c.mask;
  }
}

TEST_F(DutchDb, CompoundTenses) {
  const FormRow rows[] = {
      {"werken", 10, "heb gewerkt/hebt gewerkt/heeft gewerkt/hebben gewerkt/hebben gewerkt/hebben gewerkt/",
       "hebben, marks stripped"},
      {"werken", 12, "had gewerkt/had gewerkt/had gewerkt/hadden gewerkt/hadden gewerkt/hadden gewerkt/",
       "past of hebben"},
      {"werken", 15,
       "zal gewerkt hebben/zult gewerkt hebben/zal gewerkt hebben/zullen gewerkt hebben/zullen gewerkt hebben/"
       "zullen gewerkt hebben/",
       "future perfect"},
      {"werken", 17,
       "zou gewerkt hebben/zou gewerkt hebben/zou gewerkt hebben/zouden gewerkt hebben/zouden gewerkt hebben/"
       "zouden gewerkt hebben/",
       "conditional perfect"},
      {"werken", 30, "gewerkt hebben/", "perfect infinitive"},
      {"komen", 10, "ben gekomen/bent gekomen/is gekomen/zijn gekomen/zijn gekomen/zijn gekomen/", "zijn"},
      {"aankomen", 15,
       "zal aangekomen zijn/zult aangekomen zijn/zal aangekomen zijn/zullen aangekomen zijn/"
       "zullen aangekomen zijn/zullen aangekomen zijn/",
       "separable verb with zijn"},
      {"zijn", 10, "ben geweest/bent geweest/is geweest/zijn geweest/zijn geweest/zijn geweest/", "zijn with zijn"},
      {"leggen", 10, "heb gelegd/hebt gelegd/heeft gelegd/hebben gelegd/hebben gelegd/hebben gelegd/",
       "both auxiliaries: built with hebben"},
      {"werken", 11, "", "no second series"},
      {"werken", 13, "", "no second series"},
  };
  ExpectForms(kDutch, rows);
}

// Type rules read as the Part's figures say: the t rule of 4a, a "u" value outside those listed.
TEST_F(DutchDb, TypeRuleDetails) {
  EXPECT_EQ(FormsAsType(kDutch, "zetten", 110, "", 0), "zett/zett+/zett+/zetten/zetten/zetten/");
  EXPECT_EQ(FormsAsType(kDutch, "zetten", 110, "", 22), "gezett+/");
  // 4u3 is no value of 4u: the participle is left as 4c and 4a make it.
  EXPECT_EQ(FormsAsType(kDutch, "creëren", 129, "", 22), "gecreë+erd/");
  // The own 1h adds an alternative to the first person.
  EXPECT_EQ(kernel::GetItem(FormsAsType(kDutch, "werken", 110, "1h{k>q}", 0), 1), "werk;werq");
}

// Type rows no fixture verb reaches: "1u" 1 before the t rule, "3u" 3 on all six persons and
// "4u" 1 (liggen); the "1g" alternatives, "3u" 4 and a type "3f" with an empty from (spelen).
TEST(DutchTypes, KeysOfUnlistedTypes) {
  kernel::ResetKernelState();
  struct Case {
    const char* verb;
    int type;
    int tense;
    const char* want;
  };
  const Case cases[] = {
      {"liggen", 15, 0, "lig+/lig+t/lig+t/liggen/liggen/liggen/"},
      {"liggen", 15, 2, "l*ag+/l*ag+/l*ag+/l*ag+en/l*ag+en/l*ag+en/"},
      {"liggen", 15, 22, "gel*eg+en/"},
      {"spelen", 89, 0, "sp+eel;spel/sp+eelt;spelt/sp+eelt;spelt/spelen/spelen/spelen/"},
      {"spelen", 89, 2,
       "sp+eelde;spelde/sp+eelde;spelde/sp+eelde;spelde/sp+eelden;spelden/sp+eelden;spelden/sp+eelden;spelden/"},
      {"spelen", 89, 22, "gesp+eeld/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormsAsType(kDutch, c.verb, c.type, "", c.tense), c.want) << c.verb << " tense " << c.tense;
}

// The second reading of a two-way prefix and the kept past stem are not cut below the slot.
TEST_F(DutchDb, LongStemsAreNotCut) {
  const std::string y(26, 'y');
  EXPECT_EQ(FormsAsType(kDutch, "om" + y + "en", 110, "0e{>om}", 22), "om" + y + "t;omge" + y + "t/");
  const std::string x(24, 'x');
  EXPECT_EQ(kernel::GetItem(FormsAsType(kDutch, x + "durven", 27, "", 2), 1),
            x + "d*orst;" + x + "dur+fde");
}

TEST_F(DutchDb, Pronouns) {
  const FormRow rows[] = {{"werken", 0, "ik/jij/hij/wij/jullie/zij/", "subject pronouns"}};
  zendal_test_support::ExpectPronouns(kDutch, rows);
}

// Every type of the table with empty, short and 30-letter stems, prefixed or not, through every
// tense of the layout: a well-formed list of the right length whatever the scratch held.
TEST_F(DutchDb, SweepOfEveryType) {
  const int kTenses[] = {20, 30, 23, 22, 0, 10, 2, 12, 5, 15, 7, 17, 8};
  const std::string stems[] = {"", "a", "t", "ab", std::string(30, 'a')};
  const char* ownRules[] = {"", "0c{>ab}", "0d{>ver}", "0e{>om}",
                            "N/E/3f{>a/b/c/d/e/f/g/h/}/1h{a>b}/4b{>q}/4a{>x}/0a{a>}/0x{a>bb}/3X{>0101}"};
  int findings = 0;
  for (int type = 0; type <= 129 && findings < 5; ++type)
    for (const std::string& stem : stems)
      for (const char* own : ownRules)
        for (int tense : kTenses) {
          TVerbRecord r;
          r.Stem = stem;
          r.Language = kDutch;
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
