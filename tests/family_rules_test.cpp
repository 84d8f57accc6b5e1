// Rule operations and optional-letter expansion of the Gothic family, and a sweep of every type
// of each member's table (Gothic, Old Swedish, Old English, Middle High German, languages 83 and
// 87) with awkward stems and long own rule lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "typetables/type_rules.h"

namespace {

using FamilyRules::OptionalOrder;
using kernel::PersonSlots;
using kernel::RulePair;

RulePair Pair(std::string_view from, std::string_view to) {
  RulePair p;
  p.present = true;
  p.from = from;
  p.to = to;
  return p;
}

PersonSlots Slots(const std::vector<std::string>& texts) {
  PersonSlots s;
  for (std::size_t i = 0; i < texts.size() && i + 1 < s.size(); ++i) s[i + 1] = texts[i];
  return s;
}

TEST(FamilyExpansion, FirstOptionalGroupOnlyInEitherOrder) {
  struct Case {
    const char* text;
    const char* longFirst;
    const char* shortFirst;
  };
  const Case cases[] = {
      {"ab(c)d", "abcd;abd", "abd;abcd"},
      {"a(b)c(d)", "abc(d);ac(d)", "ac(d);abc(d)"},
      {"abc", "abc", "abc"},
      {"", "", ""},
      {"ab(c", "ab(c", "ab(c"},                  // no ")" : unchanged
      {"a)b(c", "abc;a)b(c", "a)b(c;abc"},       // ")" before "(": the short form keeps everything
      {"s(t)", "st;s", "s;st"},
      {"()", ";", ";"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FamilyRules::ExpandOptional(c.text, OptionalOrder::LongFirst), c.longFirst) << c.text;
    EXPECT_EQ(FamilyRules::ExpandOptional(c.text, OptionalOrder::ShortFirst), c.shortFirst) << c.text;
  }
  // The first ")" of what remains, even before the "(".
  EXPECT_EQ(FamilyRules::StripParentheses("a)b(c)d"), "abc)d");
}

TEST(FamilyExpansion, ListsExpandEachAlternativeAndKeepEmptyItems) {
  EXPECT_EQ(FamilyRules::ExpandOptionalForms("x(y)/z;w(v)/", OptionalOrder::LongFirst), "xy;x/z;wv;w/");
  EXPECT_EQ(FamilyRules::ExpandOptionalForms("/a(n)//", OptionalOrder::LongFirst), "/an;a//");
  EXPECT_EQ(FamilyRules::ExpandOptionalForms("x(y)/", OptionalOrder::ShortFirst), "x;xy/");
  EXPECT_EQ(FamilyRules::ExpandOptionalForms("", OptionalOrder::LongFirst), "");
  // Text after the last "/" is no item.
  EXPECT_EQ(FamilyRules::ExpandOptionalForms("a/b(c)", OptionalOrder::LongFirst), "a/");
}

TEST(FamilyOperations, SlotOperations) {
  PersonSlots s = Slots({"ab", "ab", "ab"});
  FamilyRules::Change(s, kernel::Persons({1}), Pair("b", "c"));
  FamilyRules::AddAlternative(s, kernel::Persons({2}), Pair("b", "d"));
  FamilyRules::Restem(s, kernel::Persons({3}), "xb", Pair("", "y"));
  EXPECT_EQ(kernel::JoinPersons(s, 3), "ac/ab;ad/xby/");
}

TEST(FamilyOperations, ListOperations) {
  struct Case {
    const char* name;
    PersonSlots (*run)();
    const char* want;
  };
  const Case cases[] = {
      {"pairs over the items of from; an empty from appends", [] {
         PersonSlots s = Slots({"at", "att", "at", "at"});
         FamilyRules::Pairs(s, 8, Pair("/tt/t/", "x/+st/y/"));
         return s;
       }, "atx/a+st/ay/at/"},
      {"pairs with a fixed count read no further", [] {
         PersonSlots s = Slots({"a", "a", "a", "a"});
         FamilyRules::Pairs(s, 8, Pair("a/a/a/a/", "b/b/b/b/"), 3);
         return s;
       }, "b/b/b/a/"},
      {"person list rebuilds every person from the stem; a missing item removes from", [] {
         PersonSlots s = Slots({"q", "q", "q", "q"});
         FamilyRules::PersonList(s, 4, "wis", Pair("wis", "*im/*is/"));
         return s;
       }, "*im/*is///"},
      {"person alternatives from a base", [] {
         PersonSlots s = Slots({"a", "b", "c"});
         FamilyRules::PersonAlternatives(s, 8, "gagg", Pair("gagg", "*x/*y/"));
         return s;
       }, "a;*x/b;*y/c/"},
      {"person alternatives with a fixed count read missing items as empty", [] {
         PersonSlots s = Slots({"a", "b", "c"});
         FamilyRules::PersonAlternatives(s, 8, "base", Pair("se", "x/"), 3);
         return s;
       }, "a;bax/b;ba/c;ba/"},
      {"person changes skip an item equal to from", [] {
         PersonSlots s = Slots({"ab", "ab", "ab"});
         FamilyRules::PersonChanges(s, 6, Pair("b", "c/b/d/"));
         return s;
       }, "ac/ab/ad/"},
      {"slot alternatives skip an item equal to from", [] {
         PersonSlots s = Slots({"ab", "ab", "ab"});
         FamilyRules::SlotAlternatives(s, 6, Pair("b", "c/b//"));
         return s;
       }, "ab;ac/ab/ab;a/"},
      {"person endings append each item", [] {
         PersonSlots s = Slots({"a", "a", "a"});
         FamilyRules::PersonEndings(s, 6, "x//y/");
         return s;
       }, "ax/a/ay/"},
  };
  for (const Case& c : cases) {
    const PersonSlots s = c.run();
    const int count = kernel::CountSlashes(c.want);
    EXPECT_EQ(kernel::JoinPersons(s, count), c.want) << c.name;
  }
}

// A list longer than the persons of the language is read up to its last person only: nothing is
// written past the eighth (or sixth) slot.
TEST(FamilyOperations, ListsStopAtTheLastPerson) {
  const RulePair ten = Pair("a", "1/2/3/4/5/6/7/8/9/10/");
  for (int persons : {6, 8}) {
    SCOPED_TRACE(persons);
    PersonSlots s;
    kernel::SetPersons(s, kernel::Persons({1, 2, 3, 4, 5, 6, 7, 8}), "a");
    FamilyRules::PersonAlternatives(s, persons, "a", ten);
    FamilyRules::PersonChanges(s, persons, ten);
    FamilyRules::SlotAlternatives(s, persons, ten);
    FamilyRules::PersonEndings(s, persons, ten.to);
    FamilyRules::Pairs(s, persons, Pair("a/a/a/a/a/a/a/a/a/a/", ten.to));
    for (int p = 1; p <= 8; ++p)
      EXPECT_EQ(s[p].view() == "a", p > persons) << "person " << p << ": " << s[p].view();
    EXPECT_EQ(s[0].view(), "");
  }
}

TEST(FamilyOperations, NativeJoinPutsOneMarkerPerItem) {
  const PersonSlots s = Slots({"a(b)", "", "c;d"});
  EXPECT_EQ(FamilyRules::JoinExpanded(s, 3, true, OptionalOrder::LongFirst), "\\\\ab;a/\\\\/\\\\c;d/");
  EXPECT_EQ(FamilyRules::JoinExpanded(s, 3, false, OptionalOrder::LongFirst), "ab;a//c;d/");
}

// Every type of each family member's table, two past its last, with empty, short, "hv" and
// 30-letter stems and own rule texts whose lists run past the last person, through every tense:
// each answer a well-formed list that does not depend on what the scratch held.
class FamilySweep : public ::testing::TestWithParam<int> {};

TEST_P(FamilySweep, EveryTypeOfTheTableStaysInsideItsTexts) {
  const std::string longLists =
      "0d{>gagagagagagagagagagagagagagagagagagagaga}/0c{>x}/3f{a>1/2/3/4/5/6/7/8/9/10/11/}/"
      "3g{a>1/2/3/4/5/6/7/8/9/10/}/3i{a>1/2/3/4/5/6/7/8/9/}/0b{>b}/4a{>c}/4b{>d}/5g{>e}/0x{a>(b)}";
  // The keys the six-person members read from a verb's own rules beyond those above.
  const std::string sixPersonLists =
      "1f{a>1/2/3/4/5/6/7/8/9/}/1g{a>1/2/3/4/5/6/7/8/}/2f{a>(x)}/2g{a>y}/2v{a>}/0a{>z}/5a{>w}/"
      "2i{a/a/a/a/a/a/a/a/a/>1/2/3/4/5/6/7/8/9/}/0d{>}/3f{>}/3g{a>/}/3i{>}";
  const std::string verbs[] = {"", "a", "hv", "h", "ôn", "aaaaaaaaaaaaaaaaaaaaaaaaaahvan", "(((((((((())))))))))(((((())))"};
  const int language = GetParam();
  int last = 0;
  for (int type = 1; type <= 255; ++type) {
    std::string rule;
    typetables::GetTypeRules(static_cast<std::uint8_t>(language), static_cast<std::uint16_t>(type), rule);
    if (!rule.empty()) last = type;
  }
  ASSERT_GT(last, 0) << language;
  int findings = 0;
  for (const std::string& verb : verbs)
    for (const std::string& own : {std::string(), longLists, sixPersonLists})
      for (int type = 1; type <= last + 2 && findings < 10; ++type) {
        const kernel::TVerbRecord record =
            zendal_test_support::RecordAsType(static_cast<std::uint8_t>(language), verb, type, own);
        for (int tense = 0; tense <= 244; ++tense) {
          kernel::ResetKernelState();
          const std::string list = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
          zendal_test_support::FillScratchWithJunk();
          const std::string withJunk = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
          if ((!list.empty() && list.back() != '/') || list != withJunk) {
            ADD_FAILURE() << language << " '" << verb << "' type " << type << " tense " << tense << ": " << list
                          << " / with junk in the scratch: " << withJunk;
            ++findings;
          }
        }
      }
}

INSTANTIATE_TEST_SUITE_P(Members, FamilySweep, ::testing::Values(15, 18, 23, 27, 83, 87));

}  // namespace
