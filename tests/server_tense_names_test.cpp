// Tense layouts: which numbers have one, the texts that languages share, and the notation
// a client meets when it parses them.
#include <gtest/gtest.h>

#include <set>

#include "server/tense_names.h"

using server::TTenseNames;

namespace {

std::string Layout(int language) { return TTenseNames().GetTenseLayout(static_cast<std::uint16_t>(language)); }

TEST(TenseLayouts, SeventyTwoLanguagesShareSixtyFourTexts) {
  std::set<std::string> texts;
  int with = 0;
  for (int l = 0; l <= 300; ++l) {
    std::string t = Layout(l);
    if (t.empty()) continue;
    ++with;
    texts.insert(t);
    EXPECT_EQ(t.back(), '/') << l;
    EXPECT_LE(l, 120);
  }
  EXPECT_EQ(with, 72);
  EXPECT_EQ(texts.size(), 64u);
  for (int l : {0, 19, 42, 121, 65535}) EXPECT_EQ(Layout(l), "") << l;
  // The layout routine leaves the result alone for a number without layout.
  std::string kept = "kept";
  TTenseNames().LayoutForLanguage(19, kept);
  EXPECT_EQ(kept, "kept");
}

TEST(TenseLayouts, SpanishTextAndSharedTexts) {
  EXPECT_EQ(Layout(1),
            "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Future(5|15)/"
            "-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/Imperative(8)/");
  const std::vector<std::vector<int>> groups = {{3, 7, 8}, {13, 119}, {20, 25, 26}, {21, 22, 28}, {47, 49}};
  for (const auto& g : groups)
    for (int l : g) EXPECT_EQ(Layout(l), Layout(g[0])) << l;
  EXPECT_NE(Layout(3), Layout(4));
}

TEST(TenseLayouts, NotationDetailsClientsMeet) {
  EXPECT_NE(Layout(5).find("Nominal forms(20|30|22||21)/"), std::string::npos);
  EXPECT_NE(Layout(5).find("/Future(5|15|25|26)/"), std::string::npos);
  EXPECT_NE(Layout(9).find("/--Passive/"), std::string::npos);
  EXPECT_NE(Layout(103).find("/-Optative Present (110)/"), std::string::npos);
  // Windows-1252 letters are single bytes.
  EXPECT_NE(Layout(33).find("Future with al\xE9(15)"), std::string::npos);
}

// Tense 22 is the past participle and tense 23 the present participle: the labels say so.
TEST(TenseLayouts, ParticipleLabelsNameWhatTheirTensesGive) {
  EXPECT_NE(Layout(18).find("/Present participle(23)/Past Participle(22)/"), std::string::npos);
  EXPECT_NE(Layout(23).find("/Gerund(21)/Present participle(23)/Past participle(22)/"), std::string::npos);
  EXPECT_NE(Layout(27).find("/Present participle(23)/Past participle(22)/"), std::string::npos);
}

}  // namespace
