// Rule-text and form-list routines: the documented cases and the edges they must survive.
#include <gtest/gtest.h>

#include <string>

#include "kernel/rules.h"

using namespace kernel;

namespace {

struct TextCase {
  const char* name;
  std::string got;
  std::string want;
};

std::string Pair(std::string_view key, std::string_view text) {
  Slot115 from, to;
  bool found = GetRuleChange(key, text, from, to);
  return std::string(found ? "T:" : "F:") + from.str() + ">" + to.str();
}

TEST(TextRoutines, GiveTheExpectedText) {
  const TextCase cases[] = {
        TextCase{"GetItem 0 is the first", GetItem("a/b/c/", 0), "a"},
        TextCase{"GetItem negative is the first", GetItem("a/b/c/", -5), "a"},
        TextCase{"GetItem 2", GetItem("a/b/c/", 2), "b"},
        TextCase{"GetItem past the end", GetItem("a/b/c/", 4), ""},
        TextCase{"GetItem trailing part without slash", GetItem("a/b/c", 3), ""},
        TextCase{"GetItem huge n", GetItem("a/b/c/", 2147483647), ""},
        TextCase{"GetVariant", GetVariant("x;y", 2), "y"},
        TextCase{"GetVariant slash separates too", GetVariant("x/y;z", 3), "z"},
        TextCase{"GetVariant 0 is the first", GetVariant("x;y", 0), "x"},
        TextCase{"GetVariant the last runs to the end", GetVariant("x;yz", 2), "yz"},
        TextCase{"GetVariant past the end", GetVariant("x;y", 3), ""},
        TextCase{"GetVariant after a closing slash", GetVariant("x;y/", 3), ""},
        TextCase{"GetVariant empty alternative", GetVariant("x;;y", 2), ""},
        TextCase{"GetVariant of the empty form", GetVariant("", 1), ""},
        TextCase{"StripMarkers", StripMarkers("*a+b_c½d"), "abcd"},
        TextCase{"RightStr longer n", RightStr("ab", 5), "ab"},
        TextCase{"RightStr", RightStr("abcd", 2), "cd"},
        TextCase{"GetField middle", GetField(1, "--", "a--b--c"), "b"},
        TextCase{"GetField past the end", GetField(3, "--", "a--b--c"), ""},
        TextCase{"GetField no separator", GetField(0, ",", "abc"), "abc"},
        TextCase{"TwoDigits 7", TwoDigits(7).str(), "07"},
        TextCase{"TwoDigits 23", TwoDigits(23).str(), "23"},
        TextCase{"TwoDigits 150", TwoDigits(150).str(), "150"},
        TextCase{"AccentVowel a", AccentVowel("a").str(), "á"},
        TextCase{"AccentVowel y", AccentVowel("y").str(), "ÿ"},
        TextCase{"AccentVowel accented gives the next", AccentVowel("á").str(), "à"},
        TextCase{"AccentVowel last of the list", AccentVowel("ï").str(), ""},
        TextCase{"AccentVowel absent", AccentVowel("z").str(), "@"},
        TextCase{"AccentVowel empty", AccentVowel("").str(), "@"},
        TextCase{"StripAccent", std::string{StripAccent("à"[0]), StripAccent("ë"[0]), StripAccent("î"[0]),
                                            StripAccent("ö"[0]), StripAccent("ü"[0]), StripAccent("ÿ"[0]),
                                            StripAccent("ý"[0])},
                 "aeiouyy"},
        TextCase{"StripAccent keeps others",
                 std::string{StripAccent("å"[0]), StripAccent("ç"[0]), StripAccent("ñ"[0]), StripAccent("É"[0])},
                 "åçñÉ"},
        TextCase{"GetRuleChange from the item found", Pair("1a", "11a{x>y}/1a{e>ie}"), "T:e>ie"},
        TextCase{"GetRuleChange empty from", Pair("4a", "[4a]/1p2/4a{>iu}"), "T:>iu"},
        TextCase{"GetRuleChange append", Pair("1e", "1e{>s}"), "T:>s"},
        TextCase{"GetRuleChange block without >", Pair("5x", "5x{ie}"), "T:>ie"},
        TextCase{"GetRuleChange > only inside its block", Pair("5x", "5x{ie}/1a{e>ie}"), "T:>ie"},
        TextCase{"GetRuleChange absent key", Pair("3b", "1a{e>ie}"), "F:>"},
        TextCase{"GetRuleChange key that ends the text", Pair("1a", "2b/1a"), "T:>"},
        TextCase{"GetRuleChange long sides are cut", Pair("1a", "1a{" + std::string(200, 'x') + ">y}").substr(0, 118),
                 "T:" + std::string(115, 'x') + ">"},
        TextCase{"ReplaceLast", ReplaceLast("abab", "ab", "X"), "abX"},
        TextCase{"ReplaceFirst", ReplaceFirst("abab", "ab", "X"), "Xab"},
        TextCase{"ReplaceLast empty from appends", ReplaceLast("cant", "", "s"), "cants"},
        TextCase{"ReplaceLast absent", ReplaceLast("cant", "x", "s"), "cant"},
        TextCase{"ReplaceLastInVariants", ReplaceLastInVariants("cante;cant", "nt", "nd"), "cande;cand"},
        TextCase{"ApplyGlobalRules repeats", ApplyGlobalRules("aaaa", "v{aa>A}/"), "AA"},
        TextCase{"ApplyGlobalRules overlapping occurrences from the end", ApplyGlobalRules("aaa", "v{aa>A}/"), "aA"},
        TextCase{"ApplyGlobalRules an occurrence made by a replacement", ApplyGlobalRules("aab", "v{ab>b}/"), "b"},
        TextCase{"ApplyGlobalRules a rule longer than the text", ApplyGlobalRules("a", "v{aaa>b}/"), "a"},
        TextCase{"ApplyGlobalRules in list order", ApplyGlobalRules("abc", "v{a>b}/v{bb>x}/"), "xc"},
        TextCase{"ApplyGlobalRules self-containing rule applies once", ApplyGlobalRules("ab", "v{a>aa}/"), "aab"},
        TextCase{"ApplyGlobalRules ignores other keys", ApplyGlobalRules("ab", "1a{a>b}/"), "ab"},
        TextCase{"ApplyGlobalRules a shortening rule runs to the end of a long text",
                 ApplyGlobalRules(std::string(20004, 'a'), "v{aa>A}/"), std::string(10002, 'A')},
        TextCase{"ApplyGlobalRules a rule that keeps growing the text is stopped",
                 std::to_string(ApplyGlobalRules("aab", "v{ab>bbaa}/").size()), "20003"},
        TextCase{"PrefixVariants", PrefixVariants("a;b", "_"), "_a;_b"},
        TextCase{"PrefixVariants after backslashes", PrefixVariants("\\\\x;y", "_"), "\\\\_x;_y"},
        TextCase{"PrefixVariants empty", PrefixVariants("", "_"), ""},
        TextCase{"DropArchaicParticiples drops", DropArchaicParticiples("½a;b/"), "b/"},
        TextCase{"DropArchaicParticiples all archaic", DropArchaicParticiples("½a;½b/"), "½a;½b/"},
        TextCase{"DropArchaicParticiples single", DropArchaicParticiples("a/"), "a/"},
        TextCase{"DropArchaicParticiples empty", DropArchaicParticiples(""), "/"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(RuleNumbers, FollowTheKeyAsAPrefixOfAnItem) {
  struct {
    const char* key;
    const char* text;
    int want;
  } cases[] = {
      {"1a", "1a7/2b{x>y}", 7},  {"1a", "2b/1a{e>ie}", 0}, {"a1", "x/a14", 4},      {"1a", "11a/2b", -1},
      {"F", "F1090", 1090},      {"y", "y05/z", 5},        {"1a", "1ab{x>y}", 0},    {"1a", "1a-3", -3},
      {"1a", "1a-3x", 3},        {"1a", "1a $1F", 31},     {"1a", "1a0x10/", 16},    {"1a", "1a", 0},
      {"1a", "", -1},            {"1a", "1a+4", 4},        {"c0", "2b/c012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(GetRuleNumber(c.key, c.text), c.want) << c.key << " in " << c.text;
}

// The key's item is found wherever it stands in a text of any length (the search tests many
// positions at a time): the end of the key at the start, else after the first "/" followed by
// the key, as a plain search finds it; near misses ("/" followed by the key's first letter
// only, the key at a text's last byte) are passed over.
TEST(RuleNumbers, TheKeyIsFoundAtEveryPosition) {
  auto plain = [](std::string_view key, std::string_view text) -> std::size_t {
    if (!key.empty() && text.starts_with(key)) return key.size();
    for (std::size_t p = 0; p < text.size(); ++p)
      if (text[p] == '/' && text.substr(p + 1).starts_with(key)) return p + 1 + key.size();
    return std::string_view::npos;
  };
  for (std::size_t size = 0; size <= 40; ++size)
    for (std::size_t at = 0; at <= size; ++at) {
      std::string text(size, 'x');
      for (std::size_t i = 3; i < size; i += 7) text[i] = '/';  // items, some followed by a near miss
      for (std::size_t i = 4; i < size; i += 14) text[i] = '2';
      for (const std::string_view put : {"/2b", "/2", "/", "2b"}) {
        std::string t = text;
        t.replace(at, std::min(put.size(), size - at), put.substr(0, size - at));
        for (const std::string_view key : {"2b", "2", "", "x"})
          EXPECT_EQ(FindKeyEnd(key, t), plain(key, t)) << key << " in " << t;
      }
    }
}

// Item n of a list of any length, wherever its "/"s stand (the search tests many bytes at a
// time), is the one a plain walk from "/" to "/" finds; 0 and below read as 1, past the end
// (or after the last "/") is empty.
TEST(RuleNumbers, ItemsAreFoundAtEveryPosition) {
  auto plain = [](std::string_view list, int n) -> std::string {
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) {
      const std::size_t slash = list.find('/', pos);
      if (slash == std::string_view::npos) return {};
      pos = slash + 1;
    }
    const std::size_t slash = list.find('/', pos);
    return slash == std::string_view::npos ? std::string() : std::string(list.substr(pos, slash - pos));
  };
  for (std::size_t size = 0; size <= 50; ++size)
    for (std::size_t step : {1, 2, 3, 7, 16, 17}) {
      std::string list;
      for (std::size_t i = 0; i < size; ++i) list.push_back(i % step == step - 1 ? '/' : static_cast<char>('a' + i % 26));
      for (int n = -1; n <= 52; ++n) EXPECT_EQ(GetItem(list, n), plain(list, n)) << n << " of " << list;
    }
}

TEST(Counts, OfItemsAlternativesAndPositions) {
  EXPECT_EQ(CountSlashes("a/b/c/"), 3);
  EXPECT_EQ(CountVariants(""), 1);
  EXPECT_EQ(CountVariants("x;y"), 2);
  EXPECT_EQ(CountVariants("x;y/z"), 3);
  EXPECT_EQ(LastPos("ab", "abab"), 3);
  EXPECT_EQ(LastPos("x", "abab"), 0);
  EXPECT_EQ(LastPos("abcde", "ab"), 0);
  EXPECT_TRUE(IsVowel("ÿ"));
  EXPECT_TRUE(IsVowel("@"));
  EXPECT_FALSE(IsVowel(""));
  EXPECT_FALSE(IsVowel("A"));
  EXPECT_FALSE(IsVowel("æ"));
  EXPECT_EQ(ReplaceCharBySlash(';', "a;b;c"), "a/b/c");
}

TEST(LongTexts, AreHandledWhole) {
  // No 255-character limit: a long list still gives its later items.
  std::string list;
  for (int i = 0; i < 400; ++i) {
    list += 'f';
    list += std::to_string(i);
    list += '/';
  }
  EXPECT_EQ(GetItem(list, 300), "f299");
  EXPECT_EQ(CountSlashes(list), 400);
  std::string alternatives(300, 'a');
  for (int i = 0; i < 300; ++i) alternatives += ";b";
  EXPECT_EQ(CountVariants(alternatives), 301);
  EXPECT_EQ(ReplaceLastInVariants(alternatives, "b", "c").substr(300), [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += ";c";
    return s;
  }());
  std::string withMarks = std::string(1000, 'x') + "½";
  EXPECT_EQ(StripMarkers(withMarks), std::string(1000, 'x'));
}

TEST(DropArchaicParticiples, UsesTheJoinBufferAsScratchOnly) {
  ResultBuffer = "left;over;";
  EXPECT_EQ(DropArchaicParticiples("½a;b;c/"), "b;c/");
  ResultBuffer = "stale;";
  EXPECT_EQ(DropArchaicParticiples("½a;½b/"), "½a;½b/");
}

}  // namespace
