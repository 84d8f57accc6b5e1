// Verb database reader: directory, entries, rule-text chains, searches and damaged files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "kernel/verb_zendal4.h"
#include "support/verb_db_writer.h"

using namespace Verb_zendal4;
using namespace zendal_test_support;

namespace {

class VerbDb : public ::testing::Test {
 protected:
  void TearDown() override {
    CloseVerbDatabase();
    for (const auto& p : paths_) std::filesystem::remove(p);
  }
  // Writes the image to a fresh file and opens it; the result of the open.
  int OpenImage(const std::string& image) {
    std::string path = TempDbPath("verbdb");
    paths_.push_back(path);
    EXPECT_TRUE(WriteBytes(path, image));
    return OpenVerbDatabase(path);
  }
  // Opens a database of the entries (language 1): each is found as itself, and each absent
  // word is not found and has the nearest entry given with it ("" for none).
  void ExpectSearchOrder(std::span<const char* const> entries,
                         std::span<const std::pair<const char*, const char*>> absent) {
    std::vector<DbVerb> verbs;
    for (const char* e : entries) verbs.push_back({1, e, 1, ""});
    ASSERT_EQ(OpenImage(BuildVerbDatabase(verbs)), 0);
    for (const char* e : entries) {
      EXPECT_TRUE(DbHasVerb(1, e)) << e;
      EXPECT_EQ(FindNearestVerb(1, e), e);
    }
    for (const auto& [word, nearest] : absent) {
      EXPECT_FALSE(DbHasVerb(1, word)) << word;
      EXPECT_EQ(FindNearestVerb(1, word), nearest) << word;
    }
  }
  std::vector<std::string> paths_;
};

// Puts a little-endian value of `bytes` bytes at offset `at` of record n.
void Patch(std::string& image, int n, int at, std::uint32_t value, int bytes) {
  std::size_t base = static_cast<std::size_t>(n) * RecordLength(image) + at;
  for (int i = 0; i < bytes; ++i) image[base + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

int KeyWidth(const std::string& image) { return RecordLength(image) - 13; }

const std::vector<DbVerb> kSpanish = {
    {1, "abc", 3, ""},  {1, "Zeta", -5, ""}, {1, "ab", 7, "F7"},
    {1, "ac", 2, "x"},  {1, "ábaco", 9, ""},
};

TEST_F(VerbDb, WithoutFileEveryQueryIsEmpty) {
  EXPECT_EQ(OpenVerbDatabase("/nonexistent/zendal/verb.db"), -1);
  for (int g : {0, 1, 22, 124, 125}) {
    EXPECT_EQ(DbVerbCount(g), 0);
    EXPECT_EQ(DbLanguageName(g), "");
    EXPECT_EQ(DbVerbAt(g, 1), "");
    EXPECT_EQ(DbVerbTypeAt(g, 1), 0);
    EXPECT_FALSE(DbHasVerb(g, "abc"));
    EXPECT_FALSE(DbHasVerb(g, ""));
    EXPECT_EQ(FindNearestVerb(g, "abc"), "");
  }
}

// A well-made file holds at most some five million records (124 full languages and the
// rule-text chains); a longer one is malformed and is not read into memory. At key width 1, a
// file as long as 124 full languages opens, one of a GiB (a hole after the header and the
// directory's closing record) does not.
TEST_F(VerbDb, FileLongerThanAnyWellMadeOneCountsAsMissing) {
  std::string image(28, '\0');  // records of 14 bytes: the header and an empty directory record
  image[6] = 51;
  const std::string path = TempDbPath("verbdb-long");
  paths_.push_back(path);
  ASSERT_TRUE(WriteBytes(path, image));
  ASSERT_EQ(truncate(path.c_str(), off_t{14} * (2 + 124 * 32767)), 0);
  EXPECT_EQ(OpenVerbDatabase(path), 0);
  CloseVerbDatabase();
  ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
  EXPECT_EQ(OpenVerbDatabase(path), -1);
}

TEST_F(VerbDb, DirectoryAndEntriesInByteOrder) {
  ASSERT_EQ(OpenImage(BuildVerbDatabase(kSpanish, {{1, "Español"}, {2, "Português"}})), 0);
  EXPECT_EQ(DbVerbCount(1), 5);
  EXPECT_EQ(DbVerbCount(2), 0);
  EXPECT_EQ(DbLanguageName(1), "Español");
  EXPECT_EQ(DbLanguageName(2), "Português");
  EXPECT_EQ(DbLanguageName(3), "");
  // Upper-case before lower-case, a word before its longer continuations, accents after ASCII.
  const char* order[] = {"Zeta", "ab", "abc", "ac", "ábaco"};
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(DbVerbAt(1, c), order[c - 1]) << c;
  EXPECT_EQ(DbVerbAt(1, 0), "");
  EXPECT_EQ(DbVerbAt(1, 6), "");
  EXPECT_EQ(DbVerbTypeAt(1, 1), -5);  // sign kept
  EXPECT_EQ(DbVerbTypeAt(1, 6), 0);
  EXPECT_EQ(DbVerbAt(125, 1), "");
}

TEST_F(VerbDb, ReadVerbEntryGivesRuleTextsAndLeavesOutputsOnFailure) {
  ASSERT_EQ(OpenImage(BuildVerbDatabase(kSpanish)), 0);
  kernel::RuleText240 rule;
  std::string verb;
  std::int32_t type = 0;
  ReadVerbEntry(1, 2, rule, verb, type);
  EXPECT_EQ(verb, "ab");
  EXPECT_EQ(rule, "F7");  // written as link 1,000,007
  EXPECT_EQ(type, 7);
  ReadVerbEntry(1, 4, rule, verb, type);
  EXPECT_EQ(rule, "x");
  ReadVerbEntry(1, 1, rule, verb, type);
  EXPECT_EQ(rule, "");
  EXPECT_EQ(type, -5);

  rule = "keep";
  type = 42;
  for (int c : {0, 6}) {
    verb = "old";
    ReadVerbEntry(1, c, rule, verb, type);
    EXPECT_EQ(verb, "");
    EXPECT_EQ(rule, "keep");
    EXPECT_EQ(type, 42);
  }
}

TEST_F(VerbDb, RuleTextChainsAreJoinedAndCut) {
  std::string long300(300, 'r');
  long300[239] = 'X';
  DbWriteOptions one;
  one.pieceLength = 1;
  ASSERT_EQ(OpenImage(BuildVerbDatabase(
                {{1, "a", 1, "ABC"}, {1, "b", 1, "DE"}, {1, "c", 1, long300}, {1, "d", 1, "F07"}}, {}, one)),
            0);
  kernel::RuleText240 rule;
  std::string verb;
  std::int32_t type = 0;
  ReadVerbEntry(1, 1, rule, verb, type);
  EXPECT_EQ(rule, "ABC");  // three records, the next chain is not read
  ReadVerbEntry(1, 2, rule, verb, type);
  EXPECT_EQ(rule, "DE");
  ReadVerbEntry(1, 3, rule, verb, type);
  EXPECT_EQ(rule.size(), 240u);
  EXPECT_EQ(rule[239], 'X');
  ReadVerbEntry(1, 4, rule, verb, type);
  EXPECT_EQ(rule, "F07");  // a footnote key with a leading zero is kept as written
}

TEST_F(VerbDb, SearchAndNearest) {
  ASSERT_EQ(OpenImage(BuildVerbDatabase(kSpanish)), 0);
  struct Case {
    const char* word;
    bool has;
    const char* nearest;
  };
  const Case cases[] = {
      {"Zeta", true, "Zeta"},  {"ab", true, "ab"},      {"abc", true, "abc"}, {"ábaco", true, "ábaco"},
      {"A", false, "Zeta"},    {"Zz", false, "ab"},     {"abb", false, "abc"}, {"abcd", false, "ac"},
      {"b", false, "ábaco"},   {"ábacos", false, ""},   {"ÿ", false, ""},     {"", false, ""},
      {"zeta", false, "ábaco"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DbHasVerb(1, c.word), c.has) << c.word;
    EXPECT_EQ(FindNearestVerb(1, c.word), c.nearest) << c.word;
  }
  EXPECT_FALSE(DbHasVerb(2, "abc"));
  EXPECT_FALSE(DbHasVerb(0, "abc"));
}

TEST_F(VerbDb, SearchFindsEveryEntryOfALargerLanguage) {
  auto word = [](int n) { return std::string("v").append(std::to_string(100000 + n)); };  // byte order = numeric order
  std::vector<DbVerb> verbs;
  for (int i = 0; i < 1000; ++i) verbs.push_back({7, word(2 * i + 1), i % 50, ""});
  ASSERT_EQ(OpenImage(BuildVerbDatabase(verbs)), 0);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(DbHasVerb(7, word(2 * i + 1))) << i;
    ASSERT_FALSE(DbHasVerb(7, word(2 * i))) << i;
    ASSERT_EQ(FindNearestVerb(7, word(2 * i)), word(2 * i + 1));
  }
  EXPECT_EQ(FindNearestVerb(7, word(2000)), "");
}

// Entries that share their first eight bytes are told apart by the bytes after them, in
// unsigned order (a high byte sorts last).
TEST_F(VerbDb, SearchPastASharedEightByteHead) {
  const char* entries[] = {"conjugal", "conjugaler", "conjugalez", "conjugalx", "conjugal\xE9", "conjugal\xE9s"};
  const std::pair<const char*, const char*> absent[] = {
      {"conjuga", "conjugal"},       {"conjugale", "conjugaler"},       {"conjugalf", "conjugalx"},
      {"conjugalz", "conjugal\xE9"}, {"conjugal\xE9r", "conjugal\xE9s"}, {"conjugal\xFF", ""},
  };
  ExpectSearchOrder(entries, absent);
}

// Texts of eight bytes or more are ordered by their first eight bytes as the bytes are: the
// first byte counts most, and a high byte (at the first or the eighth place) sorts last.
TEST_F(VerbDb, SearchOrdersLongTextsByTheirFirstEightBytes) {
  const char* entries[] = {"Abcdefgh", "abcdefgAz", "abcdefgh", "abcdefg\xE9", "abcdefh", "b1234567", "\xE1" "bcdefghi"};
  const std::pair<const char*, const char*> absent[] = {
      {"Abcdefgi", "abcdefgAz"}, {"abcdefgB", "abcdefgh"}, {"abcdefgi", "abcdefg\xE9"},
      {"abcdefg\xEA", "abcdefh"}, {"b1234566", "b1234567"}, {"b12345678", "\xE1" "bcdefghi"},
      {"\xE1" "bcdefghj", ""},
  };
  ExpectSearchOrder(entries, absent);
}

TEST_F(VerbDb, NamesAreCutAndTheLaterDuplicateCounts) {
  std::string image = BuildVerbDatabase({{1, "x", 1, ""}, {2, "y", 2, ""}, {2, "z", 2, ""}},
                                        {{1, "Abcdefghijklmnopqrstuvwxy"}, {2, "Second"}});
  Patch(image, 2, 1, 1, 1);  // the second directory record now names language 1
  ASSERT_EQ(OpenImage(image), 0);
  EXPECT_EQ(DbLanguageName(1), "Second");
  EXPECT_EQ(DbVerbCount(1), 2);
  EXPECT_EQ(DbVerbAt(1, 2), "z");
  EXPECT_EQ(DbVerbCount(2), 0);

  ASSERT_EQ(OpenImage(BuildVerbDatabase({{1, "x", 1, ""}}, {{1, "Abcdefghijklmnopqrstuvwxy"}})), 0);
  EXPECT_EQ(DbLanguageName(1), "Abcdefghijklmnopqrst");
}

TEST_F(VerbDb, CloseAndReopen) {
  ASSERT_EQ(OpenImage(BuildVerbDatabase(kSpanish, {{1, "Español"}})), 0);
  CloseVerbDatabase();
  EXPECT_EQ(DbVerbCount(1), 0);
  EXPECT_EQ(DbLanguageName(1), "");
  EXPECT_FALSE(DbHasVerb(1, "abc"));
  ASSERT_EQ(OpenImage(BuildVerbDatabase({{3, "x", 1, ""}})), 0);
  EXPECT_EQ(DbVerbCount(1), 0);  // each open reads the new directory
  EXPECT_EQ(DbVerbCount(3), 1);
}

TEST_F(VerbDb, LongPathIsNotCut) {
  const std::filesystem::path base = TempDbPath("longdir");
  std::filesystem::path dir = base;
  for (int i = 0; i < 3; ++i) dir /= std::string(100, static_cast<char>('a' + i));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "verb.db").string();
  ASSERT_GT(path.size(), 255u);
  ASSERT_TRUE(WriteVerbDatabase(path, kSpanish));
  EXPECT_EQ(OpenVerbDatabase(path), 0);
  EXPECT_EQ(DbVerbCount(1), 5);
  CloseVerbDatabase();
  std::filesystem::remove_all(base);
}

TEST_F(VerbDb, DamagedFilesCountAsMissing) {
  const std::string good = BuildVerbDatabase(kSpanish, {{1, "Español"}});
  const int L = RecordLength(good);
  std::string width0 = good, width189 = good, widthNegative = good;
  width0[6] = static_cast<char>(50);
  width189[6] = static_cast<char>(239);
  widthNegative[6] = static_cast<char>(10);
  struct Case {
    const char* name;
    std::string image;
  };
  const Case cases[] = {
      {"empty", ""},
      {"shorter than offset 6", good.substr(0, 5)},
      {"shorter than one record", good.substr(0, L - 1)},
      {"key width 0", width0},
      {"key width 189", width189},
      {"key width negative", widthNegative},
      {"directory without closing record", good.substr(0, 2 * L)},
      {"directory cut inside a record", good.substr(0, 2 * L + 3)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(OpenImage(good), 0);
    EXPECT_EQ(OpenImage(c.image), -1) << c.name;
    EXPECT_EQ(DbVerbCount(1), 0) << c.name;
    EXPECT_EQ(DbLanguageName(1), "") << c.name;
    EXPECT_FALSE(DbHasVerb(1, "abc")) << c.name;
  }
  ASSERT_EQ(OpenImage(good.substr(0, 3 * L)), 0);  // a directory whose entries are missing
  EXPECT_EQ(DbVerbCount(1), 5);
  EXPECT_EQ(DbVerbAt(1, 1), "");
  EXPECT_FALSE(DbHasVerb(1, "abc"));
  EXPECT_EQ(FindNearestVerb(1, "abc"), "");
}

TEST_F(VerbDb, DirectoryLanguagesOutsideTheRangeAreIgnored) {
  std::string image = BuildVerbDatabase({{0, "n", 1, ""}, {1, "x", 1, ""}, {125, "y", 1, ""}, {200, "z", 1, ""}},
                                        {{0, "Zero"}, {125, "Over"}});
  ASSERT_EQ(OpenImage(image), 0);
  EXPECT_EQ(DbVerbCount(1), 1);
  EXPECT_EQ(DbVerbAt(1, 1), "x");
  EXPECT_EQ(DbVerbCount(125), 0);
  EXPECT_EQ(DbLanguageName(125), "");
  EXPECT_EQ(DbLanguageName(0), "");
}

TEST_F(VerbDb, DamagedRecordsStayInsideTheFile) {
  DbWriteOptions opts;
  opts.keyWidth = 5;
  opts.pieceLength = 2;
  // Records: 0 header, 1 directory, 2 closing, 3..4 entries, 5..6 chain "abcd", 7 chain "xy".
  std::string image = BuildVerbDatabase({{1, "abc", 1, "abcd"}, {1, "b", 2, "xy"}}, {}, opts);
  const int q = KeyWidth(image);
  ASSERT_EQ(q, 5);
  std::string longText = image, openChain = image, negativeLink = image;
  Patch(longText, 3, 0, 250, 1);           // text length above the key width
  Patch(openChain, 7, q + 7, 1, 2);        // the last chain record claims a successor
  Patch(negativeLink, 4, q + 9, static_cast<std::uint32_t>(-5), 4);

  kernel::RuleText240 rule;
  std::string verb;
  std::int32_t type = 0;
  ASSERT_EQ(OpenImage(longText), 0);
  EXPECT_EQ(DbVerbAt(1, 1), std::string("abc\0\0", 5));
  ASSERT_EQ(OpenImage(openChain), 0);
  ReadVerbEntry(1, 2, rule, verb, type);
  EXPECT_EQ(rule, "xy");  // the chain ends with the file
  ASSERT_EQ(OpenImage(negativeLink), 0);
  rule = "old";
  ReadVerbEntry(1, 2, rule, verb, type);
  EXPECT_EQ(verb, "b");
  EXPECT_EQ(rule, "");
}

TEST_F(VerbDb, ExactSearchesFindWhatTheBinarySearchFinds) {
  kernel::RuleText240 rule;
  // The same text in two languages, absent from a third: each language finds only its own.
  ASSERT_EQ(OpenImage(BuildVerbDatabase({{1, "a", 1, ""}, {3, "a", 5, ""}, {3, "b", 6, ""}, {4, "b", 7, ""}})), 0);
  EXPECT_EQ(LookupVerb(1, "a", rule), 1);
  EXPECT_EQ(LookupVerb(3, "a", rule), 5);
  EXPECT_FALSE(DbHasVerb(2, "a"));
  EXPECT_FALSE(DbHasVerb(1, "b"));
  EXPECT_EQ(LookupVerb(4, "b", rule), 7);

  // A text twice: the binary search's first probe (entry 2 of 3) meets the second one.
  ASSERT_EQ(OpenImage(BuildVerbDatabase({{1, "a", 1, ""}, {1, "a", 2, ""}, {1, "b", 3, ""}})), 0);
  EXPECT_EQ(LookupVerb(1, "a", rule), 2);
  EXPECT_EQ(LookupVerb(1, "b", rule), 3);

  // Entries out of order (c, b, a): the searches for "a" and "c" turn the wrong way and miss.
  std::string image = BuildVerbDatabase({{1, "a", 1, ""}, {1, "b", 2, ""}, {1, "c", 3, ""}});
  const std::size_t length = static_cast<std::size_t>(RecordLength(image));
  // Records: 0 header, 1 directory, 2 closing, 3 to 5 the entries.
  std::swap_ranges(image.begin() + 3 * length, image.begin() + 4 * length, image.begin() + 5 * length);
  ASSERT_EQ(OpenImage(image), 0);
  ASSERT_EQ(DbVerbAt(1, 1), "c");
  EXPECT_TRUE(DbHasVerb(1, "b"));
  EXPECT_FALSE(DbHasVerb(1, "a"));
  EXPECT_FALSE(DbHasVerb(1, "c"));
}

TEST_F(VerbDb, ExactSearchesTellApartTextsOfEveryLength) {
  // One to twenty bytes, every text also with its middle byte changed: the short texts are
  // read whole, the longer ones alike in their first and last eight bytes.
  std::vector<std::string> texts, others;
  for (std::size_t n = 1; n <= 20; ++n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('a' + i % 26));
    std::string other = text;
    other[n / 2] = '\xE9';
    texts.push_back(text);
    others.push_back(other);
  }
  std::vector<DbVerb> verbs;
  for (std::size_t i = 0; i < texts.size(); ++i) verbs.push_back({1, texts[i], static_cast<int>(i + 1), ""});
  ASSERT_EQ(OpenImage(BuildVerbDatabase(verbs)), 0);
  kernel::RuleText240 rule;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(LookupVerb(1, texts[i], rule), static_cast<int>(i + 1)) << texts[i];
    EXPECT_FALSE(DbHasVerb(1, others[i])) << others[i];
    EXPECT_FALSE(DbHasVerb(1, texts[i] + "a")) << texts[i];
  }
}

TEST_F(VerbDb, EntriesOutsideTheFileCountAsEmptyInSearches) {
  // Records: 0 header, 1 directory, 2 closing, 3..7 the entries "a" to "e".
  const std::string image = BuildVerbDatabase({{1, "a", 1, ""}, {1, "b", 1, ""}, {1, "c", 1, ""},
                                               {1, "d", 1, ""}, {1, "e", 1, ""}});
  const int q = KeyWidth(image);
  std::string tooMany = image, early = image;
  Patch(tooMany, 1, q + 7, 1000, 2);  // the directory claims 1,000 entries: 995 lie past the end
  Patch(early, 1, q + 7, 8, 2);
  Patch(early, 1, q + 9, static_cast<std::uint32_t>(-2), 4);  // entry c is record c - 3

  ASSERT_EQ(OpenImage(tooMany), 0);
  EXPECT_EQ(DbVerbCount(1), 1000);
  EXPECT_EQ(DbVerbAt(1, 1), "a");
  // Every probe past the file reads as the empty text, so each search runs to the end.
  for (const char* word : {"a", "c", "e", "zz"}) {
    EXPECT_FALSE(DbHasVerb(1, word)) << word;
    EXPECT_EQ(FindNearestVerb(1, word), "") << word;
  }

  ASSERT_EQ(OpenImage(early), 0);
  // Entries 1 and 2 lie before the file, 3 to 5 are the header, directory and closing records,
  // 6 to 8 are "a" to "c".
  EXPECT_EQ(DbVerbAt(1, 1), "");
  EXPECT_EQ(DbVerbAt(1, 6), "a");
  for (const char* word : {"a", "b", "c"}) {
    EXPECT_TRUE(DbHasVerb(1, word)) << word;
    EXPECT_EQ(FindNearestVerb(1, word), word);
  }
  EXPECT_FALSE(DbHasVerb(1, "d"));
  EXPECT_EQ(FindNearestVerb(1, "d"), "");
}

}  // namespace
