// Engine registry: which language numbers have an engine, read against the table of languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "kernel/engine_table.h"

namespace {

// The languages whose engine is built; each engine adds its number here with its registry line.
constexpr int kLanguagesWithEngine[] = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
    31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46, 47, 48, 49, 50, 55, 56, 65, 67, 69, 75, 76,
    77, 83, 86, 87, 91, 96, 97, 99, 103, 108, 110, 120,
};

// Languages that have data and a tense layout but no engine by design.
constexpr int kNoEngineByDesign[] = {13, 14, 70, 71, 72, 73, 74, 119};

bool Listed(int language) {
  return std::find(std::begin(kLanguagesWithEngine), std::end(kLanguagesWithEngine), language) !=
         std::end(kLanguagesWithEngine);
}

TEST(EngineRegistry, EveryBuiltEngineIsRegisteredWithItsAnalysis) {
  for (int language : kLanguagesWithEngine) {
    SCOPED_TRACE(language);
    const kernel::TEngine* e = kernel::RegisteredEngine(language);
    ASSERT_NE(e, nullptr);
    EXPECT_NE(e->AnalyseVerb, nullptr);
    EXPECT_NE(kernel::EngineOf(language).AnalyseVerb, nullptr);
  }
}

TEST(EngineRegistry, NoOtherLanguageHasAnEngine) {
  for (int language : kNoEngineByDesign) EXPECT_FALSE(Listed(language)) << language;
  for (int language = -1; language <= 256; ++language) {
    if (Listed(language)) continue;
    SCOPED_TRACE(language);
    EXPECT_EQ(kernel::RegisteredEngine(language), nullptr);
    EXPECT_EQ(kernel::EngineOf(language).AnalyseVerb, nullptr);
  }
}

}  // namespace
