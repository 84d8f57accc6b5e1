// Engine registry: which language numbers have an engine, read against the table of languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "kernel/engine_table.h"
#include "kernel/languages.h"

namespace {

using namespace kernel::lang;

// The languages whose engine is built; each engine adds its name here with its registry line.
constexpr int kLanguagesWithEngine[] = {
    kSpanish, kPortuguese, kFrench, kItalian, kRomanian, kGalician, kCatalan, kOccitan, kLatin, kFinnish,
    kLanguage11, kSardinian, kGothic, kAsturian, kOldNorse, kOldSwedish, kEnglish, kSwedish, kGerman,
    kOldEnglish, kDutch, kNorwegian, kDanish, kMiddleHighGerman, kIcelandic, kWelsh, kIrish, kTurkish,
    kLanguage32, kLanguage33, kLanguage34, kLanguage35, kLanguage36, kLanguage37, kLanguage38, kLanguage39,
    kLanguage40, kLanguage41, kLanguage44, kSwahili, kJiwarli, kHindi, kLanguage48, kUrdu, kTamil,
    kOldOccitan, kRomansh, kLanguage65, kAfrikaans, kWolof, kFaroese, kTagalog, kNynorsk, kLanguage83,
    kLanguage86, kLanguage87, kLanguage91, kYiddish, kLanguage97, kHausa, kAlbanian, kLingala, kLanguage110,
    kMongolian,
};

// Languages that have data and a tense layout but no engine by design.
constexpr int kNoEngineByDesign[] = {
    kLanguage13, kLanguage14, kLanguage70, kLanguage71, kLanguage72, kLanguage73, kLanguage74, kLanguage119,
};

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
