// Ending and pronoun lists: sizes of every list, the lookups' edges, pronoun rows and the
// Windows-1252 bytes of items with non-ASCII letters and double quotes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kernel/suf.h"

namespace {

struct ListSize {
  int language;
  int groups;
  int items;
};

// Groups and items of every list.
constexpr ListSize kSizes[] = {
    {1, 26, 102},   {2, 38, 150},   {3, 22, 84},    {4, 35, 138},   {5, 26, 102},  {6, 40, 156},
    {7, 31, 120},   {8, 31, 120},   {9, 65, 258},   {10, 10, 36},   {11, 7, 24},   {12, 25, 96},
    {13, 23, 90},   {14, 13, 48},   {15, 45, 176},  {16, 28, 108},  {17, 29, 114}, {18, 61, 240},
    {20, 5, 18},    {21, 5, 18},    {22, 32, 126},  {23, 29, 114},  {24, 16, 60},  {25, 20, 78},
    {26, 17, 66},   {27, 34, 132},  {28, 37, 144},  {29, 65, 259},  {30, 50, 196}, {31, 220, 876},
    {32, 8, 30},    {33, 8, 30},    {34, 8, 30},    {35, 8, 30},    {36, 8, 30},   {37, 8, 30},
    {38, 8, 30},    {39, 8, 30},    {40, 8, 30},    {41, 8, 30},    {44, 49, 192}, {45, 7, 24},
    {46, 23, 90},   {47, 5, 18},    {48, 5, 18},    {49, 5, 18},    {50, 7, 24},   {55, 28, 108},
    {56, 29, 114},  {65, 25, 96},   {67, 16, 60},   {69, 7, 24},    {70, 16, 60},  {71, 5, 18},
    {72, 5, 18},    {73, 8, 30},    {74, 8, 30},    {75, 23, 90},   {76, 4, 12},   {77, 20, 78},
    {83, 45, 176},  {86, 8, 30},    {87, 19, 72},   {91, 20, 78},   {96, 10, 36},  {97, 20, 78},
    {99, 8, 28},    {103, 58, 228}, {108, 5, 18},   {110, 13, 48},  {119, 5, 18},  {120, 13, 48},
};

int CountCommas(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == ',';
  return n;
}

std::string Bytes(std::initializer_list<unsigned char> bytes) {
  std::string s;
  for (unsigned char b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

TEST(SuffixLists, EveryListHasItsGroupsAndItems) {
  int lists = 0, groups = 0, items = 0;
  bool has_list[256] = {};
  for (const ListSize& size : kSizes) {
    SCOPED_TRACE(size.language);
    has_list[size.language] = true;
    ASSERT_EQ(Suf::SuffixGroupCount(size.language), size.groups);
    int counted = 0;
    for (int g = 0; g < size.groups; ++g) {
      const int in_group = CountCommas(Suf::SuffixGroup(size.language, g));
      // Every group but the last holds four items; the last holds what is left.
      EXPECT_EQ(in_group, g + 1 < size.groups ? 4 : size.items % 4) << "group " << g;
      counted += in_group;
    }
    EXPECT_EQ(counted, size.items);
    EXPECT_EQ(Suf::SuffixGroup(size.language, size.groups), "");
    EXPECT_EQ(Suf::SuffixGroup(size.language, -1), "");
    // The item just past the list (and far beyond) is empty.
    EXPECT_EQ(Suf::GetSuffix(size.language, size.items + 1), "");
    EXPECT_EQ(Suf::GetSuffix(size.language, size.items + 400), "");
    ++lists;
    groups += size.groups;
    items += counted;
  }
  EXPECT_EQ(lists, 72);
  EXPECT_EQ(groups, 1684);
  EXPECT_EQ(items, 6529);
  // No other number has a list, including ones outside the byte range.
  for (int language = -3; language < 256; ++language) {
    if (language >= 0 && has_list[language]) continue;
    SCOPED_TRACE(language);
    EXPECT_EQ(Suf::SuffixGroupCount(language), 0);
    EXPECT_EQ(Suf::GetSuffix(language, 1), "");
    if (language >= 0) {
      EXPECT_EQ(Suf::GetPronounItem(static_cast<std::uint8_t>(language), 0, 1), "");
      EXPECT_EQ(Suf::GetPronounItem(static_cast<std::uint8_t>(language), 1, 1), "");
    }
  }
  EXPECT_EQ(Suf::SuffixGroupCount(1000), 0);
}

TEST(SuffixLists, ItemsByNumber) {
  struct Case {
    int language;
    int k;
    const char* want;
  };
  const Case cases[] = {
      {1, 1, "o"},
      {1, 4, "amos"},
      {1, 5, "áis"},            // first item of the second group
      {1, 102, "se"},           // last item of a short last group
      {1, 61, ""},              // an empty item inside a group
      {1, 62, "iste"},          // the item after it
      {1, 103, ""},             // beyond the list
      {1, 0, ""},
      {1, -1, ""},
      {1, INT_MIN, ""},
      {1, INT_MAX, ""},
      {19, 1, ""},              // numbers without a list
      {200, 1, ""},
      {-1, 1, ""},
      {2, 133, ""},
      {2, 150, "-se"},
      {3, 63, "t"},
      {3, 84, "se"},            // last item before the empty last group
      {3, 85, ""},
      {4, 110, ""},
      {4, 138, "si"},
      {5, 3, "å"},
      {5, 18, ""},
      {9, 241, "ego"},
      {10, 19, "1. infinitiivi"},  // blanks inside an item
      {7, 118, "ens en"},
      {20, 1, ""},
      {20, 3, "s"},
      {29, 259, "er"},          // last item of a three-item last group
      {30, 196, "tí"},
      {31, 19, "%rIm"},
      {31, 54, "ecekler"},
      {31, 181, "{v-}2r3m"},
      {31, 204, "m1zl1r m{i}?"},
      {31, 205, "{v-}3yorum"},
      {31, 876, "m1y1ym{i}Sl1r m{i}?"},  // last item of the last ending row
      {83, 4, "?"},
      {99, 28, ""},             // Hausa's last item is empty
      {99, 27, "m"},
      {120, 48, "antaru"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Suf::GetSuffix(c.language, c.k), c.want) << c.language << "/" << c.k;
  }
}

// The views agree with the string readers over every item of every list and just beyond.
TEST(SuffixLists, ViewsAgreeWithTheStringReaders) {
  for (int language = -1; language <= 121; ++language) {
    const int last = 4 * Suf::SuffixGroupCount(language) + 2;
    const std::span<const std::string_view> items = Suf::SuffixItems(language);
    for (int k = -1; k <= last; ++k) {
      ASSERT_EQ(Suf::SuffixView(language, k), Suf::GetSuffix(language, k)) << language << "/" << k;
      const bool listed = k >= 1 && static_cast<std::size_t>(k) <= items.size();
      ASSERT_EQ(listed ? items[static_cast<std::size_t>(k - 1)] : std::string_view(), Suf::SuffixView(language, k))
          << language << "/" << k;
    }
    if (language < 0) continue;
    const auto l = static_cast<std::uint8_t>(language);
    for (std::uint8_t flag : {0, 1})
      for (std::uint8_t person = 0; person <= 9; ++person)
        ASSERT_EQ(Suf::PronounView(l, flag, person), Suf::GetPronounItem(l, flag, person)) << language;
  }
}

// Each cell holds its item and the "/" after it, size 0 only for an item too long for a cell; a
// language is marked as holding every item in a cell exactly where none is too long (Turkish's
// list has such items, French's none).
TEST(SuffixLists, CellsHoldTheItemsThatFit) {
  for (int language = -1; language <= 121; ++language) {
    const std::span<const std::string_view> items = Suf::SuffixItems(language);
    const std::span<const Suf::EndingCell> cells = Suf::SuffixCells(language);
    ASSERT_EQ(cells.size(), items.size()) << language;
    bool everyItem = true;
    for (std::size_t k = 0; k < items.size(); ++k) {
      const bool fits = items[k].size() < Suf::kEndingCellBytes;
      everyItem = everyItem && fits;
      ASSERT_EQ(cells[k].size, fits ? items[k].size() + 1 : 0) << language << "/" << k;
      if (fits) {
        ASSERT_EQ(std::string_view(cells[k].bytes.data(), cells[k].size), std::string(items[k]) + "/");
      }
    }
    EXPECT_EQ(Suf::EveryItemInACell(language), everyItem && language >= 0 && language <= Suf::kLastLanguage) << language;
  }
  EXPECT_TRUE(Suf::EveryItemInACell(3));
  EXPECT_FALSE(Suf::EveryItemInACell(31));
}

TEST(SuffixLists, PronounRows) {
  struct Case {
    int language;
    int flag;
    int person;
    const char* want;
  };
  const Case cases[] = {
      {1, 0, 1, "yo"},        {1, 1, 5, "os"},          {2, 1, 1, "-me"},
      {3, 0, 4, "ns"},        {3, 1, 4, "ns"},          {4, 0, 3, "lui"},
      {5, 0, 6, "ei"},        {5, 1, 1, "må"},          {9, 0, 1, "ego"},
      {9, 1, 6, "iï"},        {10, 0, 1, "minä"},       {13, 0, 3, "ille"},
      {15, 0, 4, "wit"},      {15, 0, 6, "weis"},       {15, 0, 8, "eis"},
      {15, 1, 4, "wit"},      {22, 0, 6, "sie;Sie"},    {24, 1, 1, "mich"},
      {29, 0, 7, "Impers."},  {30, 0, 7, "Pass."},      {30, 1, 1, "mé"},
      {29, 1, 7, "-"},        {31, 0, 6, "onlar"},      {31, 1, 6, "onlar"},
      {45, 0, 1, "(mimi)"},   {45, 1, 1, "ni"},         {47, 0, 3, "vah;yah"},
      {76, 0, 6, "silá"},     {76, 1, 1, ""},           {83, 0, 4, "1 du."},
      {83, 1, 8, "eis"},      {96, 0, 1, "ich"},        {96, 0, 4, "mir"},
      {96, 1, 4, "sich"},     {99, 0, 2, "2.Sg.m;2.Sg.f"}, {99, 1, 7, "an"},
      {7, 0, 1, "jo"},        {7, 1, 6, "se'n"},        {19, 0, 1, ""},
      {1, 0, 0, "án"},        // person 0 reads the item before the row
      {1, 1, 255, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Suf::GetPronounItem(static_cast<std::uint8_t>(c.language), static_cast<std::uint8_t>(c.flag),
                                  static_cast<std::uint8_t>(c.person)),
              c.want)
        << c.language << "/" << c.flag << "/" << c.person;
  }
  // Any non-zero flag selects the second row.
  EXPECT_EQ(Suf::GetPronounItem(1, 7, 1), "me");
}

TEST(SuffixLists, ItemsAreWindows1252Bytes) {
  // Latin items carry the double quote as a letter of the item.
  EXPECT_EQ(Suf::GetSuffix(9, 4), Bytes({0x22, 0xE4, 'm', 'u', 's'}));
  EXPECT_EQ(Suf::GetSuffix(9, 16), Bytes({0xE4, 'b', 0x22, 0xE4, 'm', 'u', 's'}));
  EXPECT_EQ(Suf::SuffixGroup(9, 0), Bytes({0xF6, ',', 0xE4, 's', ',', 'a', 't', ',', 0x22, 0xE4, 'm', 'u', 's', ','}));
  EXPECT_EQ(Suf::GetSuffix(2, 132), Bytes({0xE3, 'o'}));         // "ão"
  EXPECT_EQ(Suf::GetSuffix(15, 19), Bytes({0xF4, 0xFE}));        // "ôþ"
  EXPECT_EQ(Suf::GetSuffix(28, 29), Bytes({'i', 0xF0}));         // "ið"
  EXPECT_EQ(Suf::GetPronounItem(108, 0, 2), Bytes({0xD6}));      // "Ö"
  EXPECT_EQ(Suf::GetSuffix(7, 37), Bytes({0xEF}));               // "ï"
  EXPECT_EQ(Suf::GetPronounItem(69, 0, 4), Bytes({'d', 'a', 0xF1, 'u'}));  // "dañu"
  EXPECT_EQ(Suf::GetSuffix(11, 12), "naa?");
}

}  // namespace
