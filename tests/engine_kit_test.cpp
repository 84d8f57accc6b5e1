// Shared engine helpers: person sets, slot changes and joins, rule pairs kept out of the globals.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/language_accessors.h"
#include "kernel/suf.h"
#include "typetables/type_rules.h"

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

// An item of the joined persons read in place is the item GetItem reads from the joined list,
// also where a slot holds a "/" (it ends an item) or is empty.
TEST(EngineKit, JoinedItemReadsTheJoinedList) {
  PersonSlots slots;
  slots[1] = "a";
  slots[2] = "b/c";
  slots[3] = "";
  slots[4] = "/d/";
  slots[5] = "e;f";
  slots[6] = "g";
  slots[7] = "h";
  for (int count : {0, 1, 2, 6, 8})
    for (int n = -1; n <= 12; ++n)
      EXPECT_EQ(JoinedItem(slots, n, count), GetItem(JoinPersons(slots, count), n)) << count << "/" << n;
  EXPECT_EQ(JoinedItem(slots, 3), "c");
}

// Slots are copied and joined in whole blocks: at every length up to the capacity (across the
// block edges), a copy, a set of persons (also from a text in one of the slots) and the joined
// list hold exactly the characters, never a byte left over from before.
TEST(EngineKit, SlotsCopyAndJoinAtEveryLength) {
  std::string letters;
  for (std::size_t i = 0; i < Slot115::kCapacity; ++i) letters.push_back(static_cast<char>('a' + i % 26));
  for (std::size_t size = 0; size <= Slot115::kCapacity; ++size) {
    const std::string text = letters.substr(0, size);
    PersonSlots slots;
    SetPersons(slots, Persons({1, 2, 3, 4, 5, 6, 7, 8}), std::string(Slot115::kCapacity, 'Z'));
    SetPersons(slots, Persons({2, 4, 5}), text);
    slots[3] = slots[2];
    const Slot115 copied(slots[4]);
    EXPECT_EQ(copied.view(), text) << size;
    EXPECT_EQ(std::string(copied.c_str()), text) << size;
    SetPersons(slots, Persons({1, 6, 7}), slots[5].view().substr(size / 2));
    const std::string half = text.substr(size / 2);
    std::string expected;
    for (const std::string& s : {half, text, text, text, text, half}) expected += s + "/";
    EXPECT_EQ(JoinPersons(slots), expected) << size;
    EXPECT_EQ(JoinPersons(slots, 8), expected + half + "/" + std::string(Slot115::kCapacity, 'Z') + "/") << size;
  }
}

// The one-pass join of stems and endings gives what slots set to the stems, given the endings and
// joined give: at every stem length across the block edges and up to past the capacity, where
// each form is cut to the slot's 115 characters, with empty stems and endings among them.
TEST(EngineKit, StemsAndEndingsJoinAsSlotsDo) {
  std::string letters;
  for (std::size_t i = 0; i < 130; ++i) letters.push_back(static_cast<char>('a' + i % 26));
  const SixTexts endings = {"e", "", "ons", "ABCDEFGHIJKLMNOPQ", "ez", "ent"};
  for (std::size_t size = 0; size <= letters.size(); ++size) {
    const std::string stem = letters.substr(0, size);
    const std::string other = letters.substr(0, size / 3);
    const SixTexts stems = {stem, other, "", stem, other, stem};
    PersonSlots slots;
    for (int p = 1; p <= 6; ++p) {
      SetPersons(slots, Persons({p}), stems[p - 1]);
      slots[p] += endings[p - 1];
    }
    EXPECT_EQ(JoinStemsAndEndings(stems, endings), JoinPersons(slots)) << size;
    SetPersons(slots, kSixPersons, stem);
    for (int p = 1; p <= 6; ++p) slots[p] += endings[p - 1];
    EXPECT_EQ(JoinStemAndEndings(stem, endings), JoinPersons(slots)) << size;
  }
  EXPECT_EQ(JoinStemAndEndings("", SixTexts{}), "//////");
}

// The six endings after a block are the items EndingView reads, also where the block runs past
// either end of the list, and for a language without a list.
TEST(EngineKit, EndingsAfterABlockAreTheListItems) {
  for (const LanguageAccess language : {LanguageAccess{3}, LanguageAccess{119}, LanguageAccess{0}}) {
    const int items = static_cast<int>(Suf::SuffixItems(language.language).size());
    for (int block = -8; block <= items + 2; ++block) {
      const SixTexts six = language.EndingsAfter(block);
      for (int p = 1; p <= 6; ++p)
        EXPECT_EQ(six[p - 1], language.EndingView(block + p)) << int{language.language} << " " << block << " " << p;
    }
  }
}

// The join of a stem and a block of a language's endings, which copies each ending as a cell of
// the list, gives the join of the stem and the block's six endings: for every language and block
// (past both ends of the list, and over the Turkish items too long for a cell), with stems up to
// and past the longest that takes every ending whole.
TEST(EngineKit, StemAndEndingsOfABlockJoinAsTheEndingsDo) {
  for (int number = 0; number <= Suf::kLastLanguage; ++number) {
    const LanguageAccess language{static_cast<std::uint8_t>(number)};
    const int items = static_cast<int>(Suf::SuffixItems(number).size());
    for (std::size_t size : {0, 1, 7, 15, 16, 17, 31, 99, 100, 101, 115, 120}) {
      const std::string stem(size, 's');
      for (int block = -2; block <= items + 1; ++block)
        ASSERT_EQ(language.JoinStemAndEndings(stem, block), JoinStemAndEndings(stem, language.EndingsAfter(block)))
            << number << " " << size << " " << block;
    }
  }
}

// The join of a stem and items of a language's list by number gives the join of the stem and
// those items' texts, with an empty person for item 0: for every language, items at both ends of
// the list and past them (an empty ending), over items too long for a cell, and stems across the
// one-block edge.
TEST(EngineKit, StemAndItemsJoinAsTheirTextsDo) {
  for (int number = 0; number <= Suf::kLastLanguage; ++number) {
    const LanguageAccess language{static_cast<std::uint8_t>(number)};
    const int items = static_cast<int>(Suf::SuffixItems(number).size());
    for (std::size_t size : {0, 1, 7, 15, 16, 17, 30, 120}) {
      const std::string stem(size, 's');
      for (int first = -1; first <= items + 1; ++first) {
        const std::array<int, 6> numbers = {0, first, 0, first + 3, first + 4, 0};
        const std::array<int, 6> full = {first, first + 1, first + 2, items, -1, items + 1};
        for (const std::array<int, 6>& chosen : {numbers, full}) {
          SixTexts stems{};
          SixTexts endings{};
          for (std::size_t p = 0; p < chosen.size(); ++p)
            if (chosen[p] != 0) {
              stems[p] = stem;
              endings[p] = language.EndingView(chosen[p]);
            }
          ASSERT_EQ(language.JoinStemAndItems(stem, chosen), JoinStemsAndEndings(stems, endings))
              << number << " " << size << " " << first;
        }
      }
    }
  }
}

// The test for a pair without reading it holds where ReadRulePair finds one: at the start of the
// text or after a "/", not inside another key, in every French type rule and a few texts.
TEST(EngineKit, HoldsRulePairWhereReadRulePairFindsOne) {
  for (const std::string_view text : {"", "3a", "3a{x>y}", "13a{x>y}", "x/3a", "3ab/4a{>u}", "/3a", "4a/3", "3a-1"})
    for (const std::string_view key : {"3a", "4a", "3"})
      EXPECT_EQ(HoldsRulePair(key, text), ReadRulePair(key, text).present) << text << " " << key;
  const LanguageAccess french{3};
  for (int type = 0; type <= 255; ++type)
    for (const std::string_view key : {"3a", "4a", "5a", "5x", "6a"})
      EXPECT_EQ(HoldsRulePair(key, french.TypeRuleView(type)), ReadRulePair(key, french.TypeRuleView(type)).present)
          << type << " " << key;
}

TEST(EngineKit, SlotsKeepTheirCapacity) {
  PersonSlots slots;
  SetPersons(slots, Persons({1}), std::string(200, 'a'));
  ChangePersons(slots, Persons({1}), "", "b", "*");
  EXPECT_EQ(slots[1].size(), 115u);
  EXPECT_EQ(slots[1][0], '*');
  // A change near the front of a full slot pushes its end out: the first 115 characters stay.
  SetPersons(slots, Persons({2}), "x" + std::string(113, 'a') + "y");
  ChangePersons(slots, Persons({2}), "x", "bb", "*");
  EXPECT_EQ(slots[2], "*bb" + std::string(112, 'a'));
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

// A key standing without its block is present with an empty pair, not the next item's block.
TEST(EngineKit, BlockPairOfAKeyWithoutBlockIsEmpty) {
  const RulePair bare = ReadBlockPair("4b", "4b/3e{d>t}");
  EXPECT_TRUE(bare.present);
  EXPECT_TRUE(bare.from.empty() && bare.to.empty());
  const RulePair later = ReadBlockPair("3e", "4b/3e{d>t}");
  EXPECT_TRUE(later.present);
  EXPECT_EQ(later.from, "d");
  EXPECT_EQ(later.to, "t");
  EXPECT_FALSE(ReadBlockPair("2f", "3f/2e{>ed}").present);
  EXPECT_TRUE(ReadBlockPair("2f", "2f").present);
}

// Every engine's TypeRule comes through this one check: a type outside 1 to 65535 reads no row (a
// number past 65535 once wrapped round to a small type and read its rule).
TEST(EngineKit, TypeRuleOutsideTheTypesIsEmpty) {
  constexpr LanguageAccess kSpanish{1};
  ASSERT_FALSE(kSpanish.TypeRule(1).empty());
  EXPECT_EQ(kSpanish.TypeRule(1), typetables::TypeRule(1, 1));
  for (int type : {-1, 0, 65536, 65536 + 1}) {
    EXPECT_EQ(kSpanish.TypeRule(type), "") << type;
    EXPECT_EQ(kSpanish.TypeRuleView(type), "") << type;
  }
  EXPECT_EQ(LanguageAccessors<1>::TypeRule(65536 + 1), "");
  EXPECT_EQ(LanguageAccessors<1>::TypeRule(1), kSpanish.TypeRule(1));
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

TEST(EngineKit, ChangesPersonsByFunctionAndByList) {
  PersonSlots slots;
  SetPersons(slots, kSixPersons, "dic");
  EachPerson(slots, Persons({2, 5}), [](const std::string& s, int p) { return s + std::to_string(p); });
  EXPECT_EQ(JoinPersons(slots), "dic/dic2/dic/dic/dic5/dic/");
  // Field p of the list for person p; a list shorter than the set leaves those persons with an
  // empty field, and the mark goes in front every time.
  ChangePersonsByList(slots, Persons({1, 3, 6}), "c", "ssi,-,ss,", "*");
  EXPECT_EQ(JoinPersons(slots), "*dissi/dic2/*diss/dic/dic5/*di/");
  ChangePersonsByList(slots, Persons({4}), "", "a,b,c,d,", "");
  EXPECT_EQ(slots[4], "dicd");
}

TEST(EngineKit, TextHelpers) {
  struct Case {
    std::string got;
    std::string_view want;
  };
  const RulePair pair = ReadRulePair("4b", "4b{o>ue}");
  const RulePair append = ReadRulePair("0b", "0b{>s}");
  const Case cases[] = {
      {Alt("a", "b"), "a;b"},
      {Alt("", ""), ";"},
      {Concat({"*", "dorm", "", "ir"}), "*dormir"},
      {Concat({}), ""},
      {ApplyPair("volvo", pair), "volvue"},
      {ApplyPair("cant", pair), "cant"},
      {ApplyPair("cant", append), "cants"},
      {WithAlternative("volvo", pair), "volvo;volvue"},
      {WithAlternative("cant", pair), "cant;cant"},
      {RemoveLast("finississ", "iss"), "finiss"},
      {RemoveLast("fin", "x"), "fin"},
      {RemoveLast("fin", ""), "fin"},
      {PersonField("fui,fuiste,fue,", 1), "fui"},
      {PersonField("fui,fuiste,fue,", 3), "fue"},
      {PersonField("fui,fuiste,fue,", 4), ""},
      {PersonField("fui,fuiste,fue,", 9), ""},
      {MarkIrregular("abbi"), "*abbi"},
      {MarkIrregular("*abbi"), "*abbi"},
      {MarkIrregular(""), "*"},
      {PrefixEach("am ", "cântat;cântate"), "am cântat;am cântate"},
      {PrefixEach("\\am ", "x"), "\\am x"},
      {PrefixEach("a fi ", ""), "a fi "},
      {SuffixEach("lavati;;lava", "-te"), "lavati-te;;lava-te"},
      {SuffixEach("", "-te"), ""},
      {DropFirst("a cânta", 2), "cânta"},
      {DropFirst("a", 2), ""},
      {DropFirst("", 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(EngineKit, TypeListsAndFrontVowels) {
  EXPECT_TRUE(IsOneOf(22, {22, 99, 139}));
  EXPECT_TRUE(IsOneOf(139, {22, 99, 139}));
  EXPECT_FALSE(IsOneOf(0, {22, 99, 139}));
  EXPECT_FALSE(IsOneOf(1, {}));
  for (char c : std::string("eéèêëiíìîï")) EXPECT_TRUE(IsFrontVowel(c)) << static_cast<int>(static_cast<unsigned char>(c));
  for (char c : std::string("aouyüE\0", 7)) EXPECT_FALSE(IsFrontVowel(c)) << static_cast<int>(static_cast<unsigned char>(c));
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(IsFrontVowel(static_cast<char>(byte)), kFrontVowels.find(static_cast<char>(byte)) != std::string_view::npos) << byte;
  EXPECT_TRUE(StartsWithFrontVowel("ïs"));
  EXPECT_FALSE(StartsWithFrontVowel("as"));
  EXPECT_FALSE(StartsWithFrontVowel(""));
}

TEST(EngineKit, ClassOfTheLastEndingThatFits) {
  struct Row {
    std::string_view ending;
    std::uint8_t verbClass;
  };
  static constexpr Row kTable[] = {{"a", 1}, {"ea", 2}, {"e", 3}, {"i", 4}};
  EXPECT_EQ(LastEndingRow("crea", kTable), 1);
  EXPECT_EQ(ClassByEnding("crea", kTable), 2);
  EXPECT_EQ(ClassByEnding("cânta", kTable), 1);
  EXPECT_EQ(ClassByEnding("fi", kTable), 4);
  EXPECT_EQ(LastEndingRow("cobor", kTable), -1);
  EXPECT_EQ(ClassByEnding("cobor", kTable), 0);
  EXPECT_EQ(ClassByEnding("", kTable), 0);
}

}  // namespace

TEST(EngineKit, LowerCasesWindows1252Letters) {
  EXPECT_EQ(LowerCase1252("ÄRGERN Über ÉTÉ"), "ärgern über été");
  EXPECT_EQ(LowerCase1252("ŠŒŽŸ"), "šœžÿ");
  // ß and ÿ have no capital here; × is no letter; digits and marks stay.
  EXPECT_EQ(LowerCase1252("ß×ÿ1*+_½/"), "ß×ÿ1*+_½/");
  EXPECT_EQ(LowerCase1252("ÀÞ"), "àþ");
  EXPECT_EQ(LowerCase1252(""), "");
}
