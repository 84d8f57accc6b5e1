// Verb-type rule tables: sizes and empty types of every table, totals across all tables,
// and the rows whose bytes are easy to get wrong (blanks, inner quotes, trailing items).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kernel/rules.h"
#include "typetables/type_rules.h"

namespace {

struct TableFigures {
  int language;
  const char* code;
  int highest;       // highest type N
  int filled;        // types 1..N with a non-empty entry
  const char* empty; // the empty types among 1..N, as ranges "a-b,c"
};

const TableFigures kTables[] = {
    {1, "esp", 106, 100, "5-8,48,103"},
    {2, "por", 105, 71, "1-2,5,7,10,13-14,16,18,21-23,27,30,32,34,40,45,48-49,56-57,75,77,84,91-99"},
    {3, "fra", 126, 109, "3-7,9-10,12,15-17,21,23,26,78,119-120"},
    {4, "ita", 162, 118, "3,8-11,14-19,24,30-59,82,106"},
    {5, "rom", 147, 142, "1,16,22,24,53"},
    {6, "gal", 105, 74, "1-2,5,7,10,13-14,16,18,21-23,27,30,32,34,40,45,48-49,57,73,75,77,84,93-98"},
    {7, "cat", 101, 84, "3,7,13,19,26,30,38,41,44,52,55-56,67,69,85,91-92"},
    {8, "occ", 105, 91, "3,14-15,17-20,24-26,30-31,33,41"},
    {9, "lat", 84, 75, "1-2,4,9-10,27,29,31,50"},
    {10, "suo", 51, 51, ""},
    {11, "set", 49, 44, "43-47"},
    {12, "sar", 11, 3, "2-9"},
    {13, "int", 6, 6, ""},
    {14, "esr", 1, 1, ""},
    {15, "got", 130, 82, "9,18-19,26-29,38-39,44-48,66-69,77-79,84,94,97-99,105-109,111-119,122-129"},
    {16, "ast", 10, 4, "4-9"},
    {17, "ono", 165, 41, "1-9,11-19,23-29,35-39,41-49,51-59,61-69,71-99,102-109,116-119,122-129,135-139,143-149,159,161-165"},
    {18, "osw", 188, 123, "1-9,11-19,23-29,37-39,46-49,73-74,85-99,108-109,122-129,155-159,179"},
    {20, "eng", 122, 118, "103,107,113,119"},
    {21, "sve", 69, 65, "59-60,63,66"},
    {22, "ger", 115, 105, "99-104,111-114"},
    {23, "oen", 104, 104, ""},
    {24, "ned", 129, 112, "90-99,103-109"},
    {25, "nor", 103, 103, ""},
    {26, "dan", 76, 76, ""},
    {27, "mge", 152, 96, "1,14-19,26-29,35-39,44-49,58-59,68-69,76-79,84-89,95-99,105-109,118-119,132-134,138-139,147-149"},
    {28, "ice", 162, 159, "114,131,147"},
    {29, "wel", 76, 49, "15-19,26-29,34-39,49,54-59,65-69"},
    {30, "ire", 42, 20, "7-10,21-29,31-39"},
    {31, "tur", 33, 22, "3-9,14,19,24,29"},
    {32, "cab", 21, 14, "7-9,18-21"},
    {33, "hai", 1, 1, ""},
    {34, "stl", 3, 3, ""},
    {35, "mrt", 3, 2, "1"},
    {36, "pap", 3, 2, "1"},
    {37, "pcb", 3, 2, "1"},
    {38, "pcp", 3, 2, "1"},
    {39, "pcc", 19, 7, "4-9,11,15-19"},
    {40, "fcj", 2, 1, "2"},
    {41, "dcs", 2, 1, "2"},
    {44, "vla", 8, 5, "6-8"},
    {45, "swa", 5, 4, "2"},
    {46, "jiw", 21, 15, "6-10,18"},
    {47, "hin", 14, 6, "2-9"},
    {48, "sho", 2, 0, "1-2"},
    {49, "urd", 14, 6, "2-9"},
    {50, "tam", 71, 17, "1-10,15-20,23-30,33-40,44-50,55-60,62-70"},
    {55, "ooc", 148, 32, "4,6-20,26-27,29-30,32-39,41-42,44-46,48,54,56,58,60-61,67-70,72-74,77-143,145-147"},
    {56, "rha", 61, 56, "6-9,61"},
    {65, "rmy", 3, 3, ""},
    {67, "afr", 16, 9, "3-9"},
    {69, "wol", 4, 1, "1,3-4"},
    {70, "ido", 1, 1, ""},
    {71, "vol", 1, 1, ""},
    {72, "lsf", 1, 1, ""},
    {73, "nvl", 8, 8, ""},
    {74, "mla", 2, 2, ""},
    {75, "far", 154, 90, "1-9,19,39,42-49,56-59,68-79,83-89,98-99,104,109,127-129,132-134,137-139,141-149"},
    {76, "tag", 37, 21, "1-9,11,13,17,19,21,23,25"},
    {77, "nyn", 100, 65, "13-19,23-29,36-39,43-49,59,79,82-84,88-89,97-99"},
    {83, "osc", 60, 11, "5-9,11-19,21-29,31-39,41-49,52-59"},
    {86, "jam", 2, 1, "2"},
    {87, "rsw", 81, 26, "7-9,11-19,22-29,32-39,41-49,53-59,63-69,76-79"},
    {91, "etr", 1, 1, ""},
    {96, "yid", 36, 30, "4-9"},
    {97, "pie", 13, 3, "3-9,11-13"},
    {99, "hau", 71, 34, "1-2,13-19,23-29,35-39,43-49,51-59"},
    {103, "alb", 25, 6, "1-9,12-14,17-19,21-24"},
    {108, "lin", 12, 4, "2-7,11-12"},
    {110, "hit", 1, 1, ""},
    {119, "eur", 3, 3, ""},
    {120, "mon", 2, 2, ""},
};

// Old Swedish and Icelandic hold only the rows that are given; the other filled types of their
// full tables read as empty, so the figures of the full tables count more rows than they hold.
bool Incomplete(int language) { return language == 18 || language == 28; }

std::set<int> ParseRanges(const std::string& text) {
  std::set<int> out;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    auto dash = part.find('-');
    int lo = std::stoi(part.substr(0, dash));
    int hi = dash == std::string::npos ? lo : std::stoi(part.substr(dash + 1));
    for (int t = lo; t <= hi; ++t) out.insert(t);
  }
  return out;
}

std::string Rule(int language, int type) {
  std::string rule;
  typetables::GetTypeRules(language, static_cast<std::uint16_t>(type), rule);
  return rule;
}

std::vector<std::string> Table(const TableFigures& t) {
  std::vector<std::string> rows;
  for (int type = 1; type <= t.highest; ++type) rows.push_back(Rule(t.language, type));
  return rows;
}

TEST(TypeTables, EveryTableHasItsSizeAndEmptyTypes) {
  for (const auto& t : kTables) {
    SCOPED_TRACE(std::string("language ") + std::to_string(t.language) + " " + t.code);
    const std::set<int> empty = ParseRanges(t.empty);
    int filled = 0;
    for (int type = 1; type <= t.highest; ++type) {
      const bool has = !Rule(t.language, type).empty();
      filled += has;
      if (empty.count(type)) {
        EXPECT_FALSE(has) << "type " << type << " should be empty";
      } else if (!Incomplete(t.language)) {
        EXPECT_TRUE(has) << "type " << type << " should be filled";
      }
    }
    if (!Incomplete(t.language)) {
      EXPECT_EQ(filled, t.filled);
    }
    EXPECT_EQ(t.highest - static_cast<int>(empty.size()), t.filled) << "figures disagree";
    for (int type : {0, t.highest + 1, t.highest + 2, 65535}) {
      EXPECT_EQ(Rule(t.language, type), "") << "type " << type;
    }
  }
}

// Old Swedish and Icelandic hold only the rows that are given: 29 of the 123 filled types of the
// one, 29 of the 159 of the other. Those rows are there, every other type reads as empty, and the
// absent rows are 94 and 130, as the totals below count them.
TEST(TypeTables, IncompleteTablesHoldTheirGivenRowsAndNothingElse) {
  struct Given {
    int language;
    const char* types;  // the filled types, as ranges "a-b,c"
    int absent;         // filled types of the full table whose rows are not given
  };
  const Given given[] = {
      {18, "10,20,30,36,40,42,51,53,56-57,59,64-65,72,75,80,100,102-104,110,116,164,168,172,174-175,186,188", 94},
      {28, "1,5,14,17,19,22,24,36,41,43,46-47,53,61,64-65,70,73,75,81,88,125,146,148,150,154,156,158-159", 130},
  };
  for (const Given& g : given) {
    SCOPED_TRACE("language " + std::to_string(g.language));
    ASSERT_TRUE(Incomplete(g.language));
    const TableFigures* t = nullptr;
    for (const auto& x : kTables) if (x.language == g.language) t = &x;
    ASSERT_NE(t, nullptr);
    const std::set<int> filled = ParseRanges(g.types);
    const std::set<int> empty = ParseRanges(t->empty);
    std::set<std::string> distinct;
    for (int type = 0; type <= t->highest + 2; ++type) {
      const std::string rule = Rule(g.language, type);
      EXPECT_EQ(!rule.empty(), filled.count(type) == 1) << "type " << type;
      if (!rule.empty()) distinct.insert(rule);
    }
    for (int type : filled) EXPECT_EQ(empty.count(type), 0u) << "type " << type << " is empty in the full table";
    EXPECT_EQ(static_cast<int>(filled.size()), 29);
    EXPECT_EQ(static_cast<int>(filled.size()) + g.absent, t->filled);
    EXPECT_EQ(distinct.size(), filled.size()) << "every given row is its own string";
  }
}

TEST(TypeTables, TableLookupWritesAndOtherLanguagesLeaveTheVariable) {
  std::set<int> with_table;
  for (const auto& t : kTables) with_table.insert(t.language);
  EXPECT_EQ(with_table.size(), 72u);
  for (int language = -2; language <= 300; ++language) {
    std::string rule = "kept";
    typetables::GetTypeRules(language, 1, rule);
    if (with_table.count(language)) {
      EXPECT_NE(rule, "kept") << "language " << language;
    } else {
      EXPECT_EQ(rule, "kept") << "language " << language;
    }
  }
  // A table lookup overwrites the caller's text even where the entry is empty.
  std::string rule = "kept";
  typetables::GetTypeRules(1, 5, rule);
  EXPECT_EQ(rule, "");
  rule = "kept";
  typetables::GetTypeRules(9, 0, rule);
  EXPECT_EQ(rule, "");
}

// The view reader gives what the string reader writes, for every type of every language; a
// language without a table gives "".
TEST(TypeTables, ViewReaderAgreesWithTheStringReader) {
  for (int language = -2; language <= 300; ++language) {
    for (int type = 0; type <= 300; ++type) {
      std::string rule;
      typetables::GetTypeRules(language, static_cast<std::uint16_t>(type), rule);
      ASSERT_EQ(typetables::TypeRule(language, static_cast<std::uint16_t>(type)), rule)
          << "language " << language << " type " << type;
    }
  }
}

TEST(TypeTables, TotalsAcrossAllTables) {
  int entries = 0, filled = 0;
  std::set<std::string> distinct;
  struct Row { std::size_t length; int language; int type; };
  std::vector<Row> rows;
  std::set<std::pair<int, int>> ending_with_slash;
  for (const auto& t : kTables) {
    entries += t.highest;
    for (int type = 1; type <= t.highest; ++type) {
      const std::string r = Rule(t.language, type);
      if (r.empty()) continue;
      ++filled;
      distinct.insert(r);
      rows.push_back({r.size(), t.language, type});
      if (r.back() == '/') ending_with_slash.insert({t.language, type});
      EXPECT_LE(r.size(), 255u);
    }
  }
  EXPECT_EQ(entries, 3873);

  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.length > b.length; });
  ASSERT_GE(rows.size(), 4u);
  const std::vector<std::size_t> lengths = {rows[0].length, rows[1].length, rows[2].length, rows[3].length};
  EXPECT_EQ(lengths, (std::vector<std::size_t>{255, 250, 247, 247}));
  EXPECT_EQ(Rule(30, 20).size(), 255u);
  EXPECT_EQ(Rule(7, 43).size(), 250u);
  EXPECT_EQ(Rule(29, 76).size(), 247u);
  EXPECT_EQ(Rule(29, 73).size(), 247u);

  const std::set<std::pair<int, int>> want_slash = {
      {14, 1}, {70, 1}, {71, 1}, {72, 1}, {91, 1}, {110, 1},
      {74, 1}, {74, 2}, {13, 1}, {13, 2}, {13, 3}, {7, 45}};
  EXPECT_EQ(ending_with_slash, want_slash);

  // 1,125 of the 3,873 entries are empty and 2,748 filled with 2,513 different strings;
  // 224 of those filled rows (94 Old Swedish, 130 Icelandic) are not given yet.
  EXPECT_EQ(filled, 2748 - 94 - 130);
  EXPECT_EQ(distinct.size(), 2513u - 90 - 125);
}

TEST(TypeTables, IdenticalTablesAreExactlyTheFourGroups) {
  std::map<std::vector<std::string>, std::vector<int>> groups;
  for (const auto& t : kTables) groups[Table(t)].push_back(t.language);
  std::set<std::vector<int>> identical;
  for (const auto& [rows, languages] : groups) {
    if (languages.size() > 1) identical.insert(languages);
  }
  const std::set<std::vector<int>> want = {{35, 36, 37, 38}, {40, 41, 86}, {47, 49}, {70, 71, 72}};
  EXPECT_EQ(identical, want);
  // Language 33 holds the one filled row of languages 40, 41 and 86.
  EXPECT_EQ(Rule(33, 1), "0c1");
  EXPECT_EQ(Rule(40, 1), "0c1");
  EXPECT_EQ(Rule(86, 2), "");
  EXPECT_EQ(Rule(35, 1), "");
  EXPECT_EQ(Rule(38, 3), "1a{>*}");
  EXPECT_EQ(Rule(70, 1), "1p4/3p5/4p6/5p7/6p8/7p9/7q10/");
}

TEST(TypeTables, PerTableFigures) {
  struct Figures {
    int language;
    int distinct;  // different non-empty strings; 0: not checkable yet
    int longest;
    int longest_type;
    int distinct_bytes;  // bytes of the different strings; 0: not stated
  };
  const Figures figures[] = {
      {9, 71, 146, 15, 1745}, {10, 51, 88, 26, 0}, {11, 44, 96, 10, 0},
      {15, 82, 214, 75, 0},   {17, 41, 129, 160, 0}, {18, 0, 184, 57, 0},
      {23, 103, 144, 78, 0},  {27, 95, 232, 91, 0},  {28, 0, 164, 148, 0},
      {75, 90, 90, 92, 0},    {83, 11, 83, 51, 0},   {87, 26, 90, 52, 0},
  };
  for (const auto& f : figures) {
    SCOPED_TRACE("language " + std::to_string(f.language));
    const TableFigures* t = nullptr;
    for (const auto& x : kTables) if (x.language == f.language) t = &x;
    ASSERT_NE(t, nullptr);
    std::set<std::string> distinct;
    std::size_t longest = 0;
    for (const auto& r : Table(*t)) {
      if (r.empty()) continue;
      distinct.insert(r);
      longest = std::max(longest, r.size());
    }
    if (f.distinct) {
      EXPECT_EQ(static_cast<int>(distinct.size()), f.distinct);
    }
    EXPECT_EQ(static_cast<int>(longest), f.longest);
    EXPECT_EQ(static_cast<int>(Rule(f.language, f.longest_type).size()), f.longest);
    if (f.distinct_bytes) {
      std::size_t bytes = 0;
      for (const auto& r : distinct) bytes += r.size();
      EXPECT_EQ(static_cast<int>(bytes), f.distinct_bytes);
    }
  }
  EXPECT_EQ(Rule(23, 1), Rule(23, 2));
  EXPECT_EQ(Rule(30, 41), Rule(30, 42));
}

// Rows whose bytes a careless copy would change.
TEST(TypeTables, RowsKeepTheirExactBytes) {
  struct Case { int language; int type; std::string want; };
  const Case cases[] = {
      {1, 106, "F1090"},
      {1, 41, "1c6/2c1/b20/1c8"},
      {2, 87, "ei k\xE4yt\xF6ss\xE4"},
      {3, 117, "1a{l>ll*}/5a{ele>elle+}/5x{ell>\xE8l+}/F3002"},
      {4, 142, "2t{>etti,,ette,,,ettero,}/3a/3b{>*a}/7c{t>ta'*}"},
      {5, 25, "1s{f>sunt;*s\xEEnt,eSti,este;*e,suntem,sunteTi,sunt;*s\xEEnt,}/1t{f>fiu,fii,fie,fim,fiTi,fie,}"
              "/3d{fe>*er}/4a{>*ost}/2c{ost>*us}/2h{se>*}/5a{>*i}"},
      {9, 15, "0x{sum>es}/1q{es\xF6/is/i/\"esi/it/e/>*sum/*/*/*su/*t/*/}/1t{es>*sim/*s\xEFs/*sit/*s\xEFmus/"
              "*s\xEFtis/*sint/}/2c{s\"\xEB" "b/s\xEB" "b/>*r}/2b{er>*s}/3a{es>*fu}/5a{s\"\xEB" "b>*r}"},
      {9, 74, "free"},
      {10, 15, "da-verbit          II konjugaatio"},
      {10, 50, "lohkoa/1c{h>hk}"},
      {20, 92, "2g{e>ed(U)/*(E)/}/3g{e>ed(U)/*(E)/*den(E)/  }"},
      {20, 104, "1k koko muoto"},
      {21, 67, "supiini"},
      {31, 10, "\"a\"/0v{>aaI}"},
      {31, 32, "\"amak,u\"/0v{>aau}"},
      {31, 1, "0a{v:t>*d}/0v{>eei}"},
      {46, 19, "-rni...hence"},
      {56, 20, "[1]/1d{a>*o}/1b{a>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}"},
      {56, 24, "[3]/1e{uo>*ur}/1f{uo>*ur}/1p3/1q6/3p7/3q14/6p10/6q12/7a{>end}/4a{or>*rriu}"},
      {96, 35, "0a{n>}/1s{sei>*bin/*bist/*is/*\xB4\xB4" "enen/*\xB4\xB4" "ent/*\xB4\xB4" "enen/}/4c{sei>we*}/4a{>n}"},
      {29, 25, "1p4/1c{a>+}/1d{y>*y^}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Rule(c.language, c.type), c.want) << "language " << c.language << " type " << c.type;
  }
  // Irish type 20 keeps its unfinished last item, which brings it to 255 bytes.
  const std::string irish = Rule(30, 20);
  ASSERT_GE(irish.size(), 7u);
  EXPECT_EQ(irish.substr(irish.size() - 7), "/7p{t\xE9i");
  EXPECT_EQ(irish.substr(0, 24), "1a{igh>}/1b{>i}/1n{e>/+/");
}

// The kernel's readers find keys only at item starts, so prose, labels and person lists of
// the rows never answer a lookup.
TEST(TypeTables, KernelReadersFindTheKeysOfTheRows) {
  struct Case { int language; int type; const char* key; int number; };
  const Case numbers[] = {
      {1, 41, "1c", 6},  {1, 41, "1c8", 0}, {1, 13, "1a", 7}, {1, 13, "3", -1},
      {1, 3, "3", 0},    {2, 87, "1", -1},  {10, 15, "2", -1}, {21, 67, "1", -1},
      {28, 159, "3q", 11}, {15, 95, "1p", 5}, {18, 57, "1p", -1}, {30, 20, "7p", 0},
  };
  for (const auto& c : numbers) {
    EXPECT_EQ(kernel::GetRuleNumber(c.key, Rule(c.language, c.type)), c.number)
        << "language " << c.language << " type " << c.type << " key " << c.key;
  }
  struct Pair { int language; int type; const char* key; const char* from; const char* to; };
  const Pair pairs[] = {
      {10, 50, "1c", "h", "hk"},
      {31, 10, "0v", "", "aaI"},
      {56, 4, "4a", "", "iu"},
      {8, 47, "1h", "i", "g*"},
      {23, 23, "4c", "\xFC", "+u"},
  };
  for (const auto& c : pairs) {
    kernel::Slot115 from, to;
    EXPECT_TRUE(kernel::GetRuleChange(c.key, Rule(c.language, c.type), from, to))
        << "language " << c.language << " type " << c.type;
    EXPECT_EQ(from.str(), c.from);
    EXPECT_EQ(to.str(), c.to);
  }
}

}  // namespace
