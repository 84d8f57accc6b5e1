// Language-11 engine: harmony placeholders, position digits, and the forms of every tense built
// from the type's and the verb's own rules, through the dispatcher with and without a verb.db.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/taiv_set.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;
using zendal_test_support::FormsAsType;

namespace {

constexpr std::uint8_t kLanguage = 11;

TEST(Language11Rules, PositionDigitsStandForLettersFromTheEnd) {
  const struct {
    const char* text;
    const char* from;
    const char* to;
    const char* want;
    const char* why;
  } cases[] = {
      {"lugõ", "1", "*i", "lug*i", "1 is the last letter"},
      {"juu", "2u", "+ûû", "j+ûû", "2 is the second-last letter"},
      {"kand", "21", "*31", "ka*ad", "digits on both sides"},
      {"abc", "", "11", "abcc1", "only the first of each digit"},
      {"lugõ", "", "d", "lugõd", "empty from appends"},
      // A digit that points before the start of the text.
      {"ab", "4", "x", "ab", "from side: unchanged"},
      {"ab", "", "4x", "abx", "to side: stands for nothing"},
      {"ab", "b", "3*2", "a*a", "to side: stands for nothing"},
      {"", "1", "x", "", "empty text"},
  };
  for (const auto& c : cases) EXPECT_EQ(Taiv_set::ApplyPositionalRule(c.text, c.from, c.to), c.want) << c.why;
}

TEST(Language11Rules, PlaceholdersResolveAtEveryOccurrence) {
  const auto back = Taiv_set::HarmonicRule("0e", "0d{x>y}/0e{2U>OOnU?*}", 0);
  EXPECT_TRUE(back.present);
  EXPECT_EQ(back.from.str(), "2u");
  EXPECT_EQ(back.to.str(), "oonu?*");
  const auto front = Taiv_set::HarmonicRule("0e", "0e{AA>OOnU?*}", 1);
  EXPECT_EQ(front.from.str(), "ää");
  EXPECT_EQ(front.to.str(), "öönü?*");
  EXPECT_FALSE(Taiv_set::HarmonicRule("1a", "0e{A>B}", 0).present);
}

const std::vector<DbVerb> kVerbs = {
    {11, "juuma", 1, ""},
    {11, "lugõma", 2, ""},
    {11, "olõma", 2, "0a{lõ>le}/0A{ma>mä}/0b{>olla}"},
    {11, "süümä", 1, ""},
    {11, "tiidmä", 2, "0x{iidmä>iidämä}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"language11", kernel::lang::kLanguage11, "Language 11"};

class Language11Db : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(Language11Db, EveryTenseOfTheWorkedExample) {
  const FormRow rows[] = {
      {"lugõma", 20, "lugõma/", "infinitive"},
      {"lugõma", 0, "lugõ/lugõt/lugõ/lugõmi/lugõti/lugõ/", "row 0"},
      {"lugõma", 1, "lugõ/lugõt/lugõ/lugõmi/lugõti/lugõ/", "Mood is not read"},
      {"lugõma", 2, "lug*i/lug*it/lug*i/lug*i/lug*it/lug*i/", "3a: 1 is õ; no 3p: row 3"},
      {"lugõma", 3, "lug*i/lug*it/lug*i/lug*i/lug*it/lug*i/", "Mood is not read"},
      {"lugõma", 18, "lugõma/lug*ia?/lugõnu?/lugõd/", "the four nominal forms"},
      {"lugõma", 22, "lugõnu?/", "item 3"},
      {"lugõma", 27, "lug*ia?/", "item 2"},
      {"lugõma", 28, "lugõnu?/", "item 3"},
      {"lugõma", 29, "lugõd/", "item 4"},
      {"lugõma", 10, "", "nothing composed"},
      {"lugõma", 12, "", "nothing composed"},
      {"lugõma", 5, "", "no future"},
      {"lugõma", 8, "", "no imperative"},
      {"lugõma", 30, "", "no layout offers tense 30"},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
}

TEST_F(Language11Db, TypeOneResolvesEveryPlaceholderAndItsPositionalPresent) {
  const FormRow rows[] = {
      {"juuma", 20, "`juuma/", "0g in front"},
      {"juuma", 0, "j+ûû/j+ûût/j+ûû/j+ûûmi/j+ûûti/j+ûû/", "1a applied positionally"},
      {"juuma", 2, "j*ei/j*eit/j*ei/j*ei/j*eit/j*ei/", ""},
      {"juuma", 18, "`juuma/ju*vva?/joonu?*/jûûd/", "both O resolve"},
      {"süümä", 18, "`süümä/sü*vvä?/söönü?*/sûûd/", "front letters"},
      {"süümä", 0, "s+ûû/s+ûût/s+ûû/s+ûûmi/s+ûûti/s+ûû/", ""},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
}

TEST_F(Language11Db, OwnRulesOfTheVerb) {
  const FormRow rows[] = {
      {"olõma", 20, "olemä;olla/", "own 0a, 0A and 0b"},
      {"olõma", 18, "olemä;olla/ol*ia?/olõnu?/olõd/", "the infinitive with its second form"},
      {"tiidmä", 20, "tiidämä/", "own 0x changes the verb before its ending is cut"},
      {"tiidmä", 0, "tiidä/tiidät/tiidä/tiidämi/tiidäti/tiidä/", ""},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
  const struct {
    int type;
    const char* own;
    int tense;
    const char* want;
    const char* why;
  } cases[] = {
      {10, "", 0, "lugõ*i/lugõ*it/lugõ+´/lugõ*imi/lugõ*iti/lugõ+´/", "type 1b and 1c"},
      {10, "1a{õ>e}", 0, "luge/luget/luge/lugemi/lugeti/luge/", "own 1a: one stem for all"},
      {2, "1h{õ>ese/asa/}", 0, "lugõ/lugõt/lugese/lugõmi/lugõti/lugasa/", "own 1h: persons 3 and 6"},
      {28, "", 0, "lu*uõ/lu*uõt/lu*uõss/lu*uõmi/lu*uõti/lu*uõss/", "type 28's 1a carries digits"},
      {5, "3c{´>´e}", 2, "lug*li/lug*lit/lug*´e/lug*li/lug*lit/lug*´e/", "own 3c after the type's"},
      {5, "3a{õ>i}", 2, "lugi/lugit/lugi/lugi/lugit/lugi/", "own 3a: one stem for all"},
      {24, "", 0, "`lugõ/`lugõt/`lugõ*ss/`lugõmi/`lugõti/`lugõ*ss/", "1i in front of all"},
      {24, "", 2, "`lu*si/`lu*sit/lugõ/`lu*si/`lu*sit/lugõ/", "3i in front of 1, 2, 4, 5"},
      {10, "", 2, "lugõ´*e/lugõ´*et/`lugõ´*e/lugõ´*e/lugõ´*et/`lugõ´*e/", "3h in front of 3 and 6"},
      {8, "0d{õ>a?}/0D{a>ä}/0E{>x}/0F{t>d}", 18, "`lugõma/`lugä?/`lugõnu?x/lugõõd*/",
       "own nominal keys, then the type's prefixes"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormsAsType(kLanguage, "lugõma", c.type, c.own, c.tense), c.want) << c.type << " " << c.why;
  // A front verb: "A" is "ä" on both sides of the type's 0d.
  EXPECT_EQ(FormsAsType(kLanguage, "elämä", 3, "", 27), "el*lä?/");
}

TEST_F(Language11Db, TheInfinitiveIsNotCutToTheStemCapacity) {
  const std::string verb = std::string(28, 'a') + "ma";
  EXPECT_EQ(FormsAsType(kLanguage, verb, 1, "", 20), "`" + verb + "/");
  EXPECT_EQ(FormsAsType(kLanguage, verb, 2, "0b{>" + std::string(20, 'b') + "}", 20),
            verb + ";" + std::string(20, 'b') + "/");
}

TEST(Language11NoDb, TheKernelGuessesTheType) {
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"lugõma", 0, "lugõ*i/lugõ*it/lugõ+´/lugõ*imi/lugõ*iti/lugõ+´/", "guessed type 10"},
      {"lugõma", 20, "`lugõ´ma/", "type 10: 0a and 0g"},
      {"elämä", 18, "`elämä/eläda?/elänü?/elät/", "guessed type 26"},
      {"xyz", 0, "", "no ending the guess knows"},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
  const FormRow pronouns[] = {{"lugõma", 0, "ma/sa/tä/mi/ti/naa?/", "subject pronouns"}};
  zendal_test_support::ExpectPronouns(kLanguage, pronouns);
}

// Every type with every own key on empty, short and 30-letter stems through every tense.
TEST(Language11Sweep, EveryTypeAndTenseOnShortAndLongStems) {
  kernel::ResetKernelState();
  const std::string verbs[] = {"ma", "mä", "ama", "lugõma", std::string(28, 'u') + "ma"};
  const char* owns[] = {"", "0x{a>}/0a{>1234}/0A{>x}/0b{>y}/0d{>z}/0D{z>}/0E{>e}/0F{>f}/1h{>a/}/1a{>4}/3c{>c}/3a{>a}",
                        "1h{x>}/0e{1234>}"};
  for (int type = 0; type <= 51; ++type)
    for (const std::string& verb : verbs)
      for (const char* own : owns)
        for (int tense = 0; tense <= 34; ++tense) {
          const std::string list = FormsAsType(kLanguage, verb, type, own, tense);
          if (!list.empty()) {
          EXPECT_EQ(list.back(), '/') << type << " " << verb << " " << tense;
        }
        }
}

}  // namespace
