// Shared engine helpers: person sets, slot changes and joins, rule pairs kept out of the globals.
#include <gtest/gtest.h>

#include <string>

#include "kernel/engine_kit.h"

using namespace kernel;

namespace {

TEST(EngineKit, ChangesASetOfPersonsWithAMark) {
  PersonSlots slots;
  SetPersons(slots, kSixPersons, "pens");
  ChangePersons(slots, Persons({1, 2, 3, 6}), "e", "ie", "*");
  EXPECT_EQ(JoinPersons(slots), "*piens/*piens/*piens/pens/pens/*piens/");
  ChangePersons(slots, Persons({4}), "", "x", "");
  EXPECT_EQ(slots[4], "pensx");
  EXPECT_EQ(JoinPersons(slots, 2), "*piens/*piens/");
  EXPECT_EQ(JoinPersons(slots, 0), "");
  EXPECT_TRUE(InSet(Persons({8}), 8));
  EXPECT_FALSE(InSet(kSixPersons, 7));
}

TEST(EngineKit, SlotsKeepTheirCapacity) {
  PersonSlots slots;
  SetPersons(slots, Persons({1}), std::string(200, 'a'));
  ChangePersons(slots, Persons({1}), "", "b", "*");
  EXPECT_EQ(slots[1].size(), 115u);
  EXPECT_EQ(slots[1][0], '*');
}

TEST(EngineKit, ReadsRulePairsIntoLocals) {
  RuleFrom = "old";
  RuleTo = "old";
  RulePair p = ReadRulePair("2b", "1e0/2b{est>estuve}");
  EXPECT_TRUE(p.present);
  EXPECT_EQ(p.from, "est");
  EXPECT_EQ(p.to, "estuve");
  RulePair none = ReadRulePair("4a", "1e0/2b{est>estuve}");
  EXPECT_FALSE(none.present);
  EXPECT_TRUE(none.from.empty() && none.to.empty());
  EXPECT_EQ(RuleFrom, "old");
  EXPECT_EQ(RuleTo, "old");
  EXPECT_TRUE(HasRuleKey("3", "1a1/3c0"));
  EXPECT_FALSE(HasRuleKey("3", "1a1/a31"));
}

TEST(EngineKit, TextEdgesStayInsideTheText) {
  EXPECT_EQ(DropLast("habl", 2), "ha");
  EXPECT_EQ(DropLast("r", 2), "");
  EXPECT_EQ(DropLast("", 4), "");
  EXPECT_EQ(CharAt("abc", 1), "a");
  EXPECT_EQ(CharAt("abc", 3), "c");
  EXPECT_EQ(CharAt("abc", 0), "");
  EXPECT_EQ(CharAt("abc", 4), "");
  EXPECT_EQ(CharAt("abc", -2), "");
  auto upper = [](const std::string& v) { return v + "!"; };
  EXPECT_EQ(MapVariants("a;b;;c", upper), "a!;b!;!;c!");
  EXPECT_EQ(MapVariants("", upper), "!");
}

}  // namespace
