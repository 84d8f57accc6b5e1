// Verb lookup: alternative keys with particles, the guess fallback and the detected prefix items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kernel/prefix.h"
#include "kernel/verb_zendal4.h"
#include "support/fixture_dictionary.h"

using namespace Verb_zendal4;
using namespace zendal_test_support;

namespace {

class Lookup : public ::testing::Test {
 protected:
  // Writes the verbs and opens them as the verb database; the file goes with the test.
  void Open(const std::vector<DbVerb>& verbs) {
    dictionary_ = std::make_unique<FixtureDictionary>("lookup", verbs);
    ASSERT_TRUE(dictionary_->written());
    ASSERT_EQ(dictionary_->Open(), 0);
  }
  // "type:rule text" of the lookup.
  static std::string Look(int language, std::string_view verb, std::string_view particle) {
    kernel::RuleText240 rule = "stale";
    int type = LookupVerb(static_cast<std::uint8_t>(language), verb, particle, rule);
    return std::to_string(type) + ":" + rule.str();
  }
  std::unique_ptr<FixtureDictionary> dictionary_;
};

TEST_F(Lookup, AlternativeKeysAreFoundWhereverTheSearchProbes) {
  Open({
      // Spanish: "lavara" lies between the verb and its reflexive key.
      {1, "lavara", 5, ""},
      {1, "lavarse", 7, "R"},
      {1, "hablar", 2, ""},
      {1, "hablarse", 9, ""},
      {1, "a", 1, ""}, {1, "b", 1, ""}, {1, "c", 1, ""}, {1, "zz", 1, ""},
      // French, Italian, Romanian, Occitan and Old Occitan keys.
      {3, "se laver", 11, "fr"},
      {3, "a", 1, ""}, {3, "zz", 1, ""},
      {4, "lavarsi", 12, "it"},
      {5, "se spåla", 13, "ro"},
      {8, "s'amusar", 14, "oc"},
      {55, "se amusar", 15, ""},
      {55, "s'amusar", 16, ""},
      // A language whose first key is the verb with "###".
      {10, "kävellä###", 17, ""},
      // "###" itself never matches.
      {7, "###", 18, ""},
  });
  struct Case {
    int language;
    const char* verb;
    const char* particle;
    const char* want;
  };
  const Case cases[] = {
      {1, "lavar", "se", "7:R"},
      {1, "hablar", "se", "2:"},        // the verb itself comes before its alternative key
      {1, "lavar", "", "0:"},           // without particle the key is the verb: not found, no guess
      {3, "laver", "se ", "11:fr"},
      {4, "lavare", "si", "12:it"},     // the verb without its last letter, then the particle
      {5, "spåla", "se", "13:ro"},
      {8, "amusar", "se ", "14:oc"},    // second key "s'" + verb
      {55, "amusar", "se ", "15:"},     // first key before the second
      {10, "kävellä", "", "17:"},
      {7, "xyz", "", "0:"},
      {7, "###", "", "0:"},
  };
  for (const Case& c : cases) EXPECT_EQ(Look(c.language, c.verb, c.particle), c.want) << c.language << " " << c.verb;
}

TEST_F(Lookup, TypeRuleTextAndGuessFallback) {
  std::string long30(30, 'x');
  Open({
      {1, "parecer", 0, "own"},      // found with type 0: keeps its rule text, gets the guess
      {1, "poner", -49, "F3"},       // the absolute value of the type
      {1, long30, 3, "long"},
      {22, "verfahren", 0, "x0dy"},  // own "0d" inside the text: no prefix item
      {22, "aufbauen", 104, "ab"},
      {22, "abziehen", 111, "N"},
  });
  struct Case {
    int language;
    std::string verb;
    const char* want;
  };
  const Case cases[] = {
      {1, "parecer", "43:own"},
      {1, "poner", "49:F3"},
      {1, "seguir", "82:"},                 // not found: empty rule text, guessed type
      {1, "hablar", "0:"},                  // no test fits
      {1, long30 + "yyyyy", "3:long"},      // looked up cut to 30
      {22, "verfahren", "4:x0dy"},
      {22, "aufbauen", "104:ab/0c{>auf}"},  // found entries get prefix items too
      {22, "abziehen", "111:N"},
      {22, "zurückbehalten", "105:/0c{>zurück}/0d{>be}"},
      {24, "overeenbekomen", "111:/0c{>overeen}"},
      {27, "vergezzen", "140:/0d{>ver}"},
      {67, "aanbeveel", "0:/0c{>aan}/0d{>be}"},
      {96, "aroisgeyn", "0:/0c{>arois}/0d{>ge}"},
      {20, "overcome", "1:"},               // no prefix rules outside the five languages
      {2, "", "0:"},
  };
  for (const Case& c : cases) EXPECT_EQ(Look(c.language, c.verb, "se"), c.want) << c.language << " " << c.verb;
}

TEST_F(Lookup, WithoutDatabaseTheGuessAndPrefixStillApply) {
  CloseVerbDatabase();
  EXPECT_EQ(Look(1, "seguir", "se"), "82:");
  EXPECT_EQ(Look(22, "verstehen", ""), "4:/0d{>ver}");
  EXPECT_EQ(Look(121, "x", ""), "0:");
  kernel::RuleText240 rule;
  LookupVerb(30, "bris", "s", rule);
  EXPECT_EQ(kernel::CurrentLanguage, 30);
}

TEST_F(Lookup, RuleTextWithPrefixItemIsCutTo240) {
  std::string rule(238, 'r');
  Open({{22, "aufgeben", 4, rule}});
  kernel::RuleText240 got;
  EXPECT_EQ(LookupVerb(22, "aufgeben", "", got), 4);
  EXPECT_EQ(got.str(), rule + "/0");
}

TEST(PrefixRules, TwoPassesAndTableOrder) {
  struct Case {
    std::string got;
    const char* want;
  };
  const Case cases[] = {
      {Prefix::PrefixRule_ger(0, "zurückbekommen"), "/0c{>zurück}/0d{>be}"},
      {Prefix::PrefixRule_ger(1, "zurückbekommen"), "/0c{>zurück}"},
      {Prefix::PrefixRule_ger(0, "verbauen"), "/0d{>ver}"},          // inseparable: no second pass
      {Prefix::PrefixRule_ger(0, "aufmachen"), "/0c{>auf}"},
      {Prefix::PrefixRule_ger(0, "aufeinanderfolgen"), "/0c{>aufeinander}"},  // longer prefix listed first
      {Prefix::PrefixRule_ger(0, "auf"), "/0c{>auf}"},               // the verb may equal the prefix
      {Prefix::PrefixRule_ger(0, "herausbekommen"), "/0c{>heraus}/0d{>be}"},
      {Prefix::PrefixRule_ger(0, "übereinanderlegen"), "/0c{>übereinander}"},
      {Prefix::PrefixRule_ger(0, "missachten"), ""},                 // "miß" only
      {Prefix::PrefixRule_ger(0, "mißachten"), "/0d{>miß}"},
      {Prefix::PrefixRule_ger(0, "Aufbauen"), ""},                   // case-sensitive
      {Prefix::PrefixRule_ger(0, "kaufen"), ""},
      {Prefix::PrefixRule_ger(0, ""), ""},
      {Prefix::PrefixRule_ned("overeenkomen"), "/0c{>overeen}"},
      {Prefix::PrefixRule_ned("onderhouden"), "/0d{>onder}"},
      {Prefix::PrefixRule_ned("opbellen"), "/0c{>op}"},
      {Prefix::PrefixRule_afr(0, "aanbeveel"), "/0c{>aan}/0d{>be}"},
      {Prefix::PrefixRule_afr(0, "teëwerk"), "/0c{>teë}"},
      {Prefix::PrefixRule_afr(0, "veroordeel"), "/0d{>veroor}"},
      {Prefix::PrefixRule_mge("empfâhen"), "/0d{>emp}"},
      {Prefix::PrefixRule_mge("abe"), ""},
      {Prefix::PrefixRule_yid(0, "antkegnkumen"), "/0c{>antkegn}"},
      {Prefix::PrefixRule_yid(0, "antloifn"), "/0d{>ant}"},
      {Prefix::PrefixRule_yid(0, "zunoifgeyn"), "/0c{>zunoif}/0d{>ge}"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
