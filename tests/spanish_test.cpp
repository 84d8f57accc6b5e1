// Spanish engine: seam rules, vos forms, the tense routines on filled records, and options.
#include <gtest/gtest.h>

#include <string>

#include "engines/romance/conj_esp.h"
#include "engines/romance/taiv_esp.h"
#include "kernel/kernel_state.h"

using namespace kernel;

namespace {

// ----- companion routines -----

TEST(SpanishSeam, JoinsStemAndEndingWithSpellingChanges) {
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Case cases[] = {
      {"busc", "e", 1, "+busque"},        {"pag", "é", 1, "+pagué"},
      {"cruz", "e", 1, "+cruce"},         {"averigu", "e", 1, "+averigüe"},
      {"habl", "o", 1, "hablo"},          {"busc", "a", 1, "busca"},
      {"venc", "o", 2, "+venzo"},         {"dirig", "o", 3, "+dirijo"},
      {"distingu", "a", 3, "+distinga"},  {"delinqu", "o", 3, "+delinco"},
      {"venc", "e", 2, "vence"},          {"le", "ieron", 2, "+leyeron"},
      {"le", "ió", 2, "+leyó"},           {"ca", "íeron", 2, "+cayeron"},
      {"argü", "ió", 3, "+arguyó"},       {"tañ", "ió", 2, "+tañó"},
      {"bull", "ió", 3, "+bulló"},        {"*ri", "ió", 3, "+*rió"},
      {"", "iendo", 3, "+yendo"},         {"delinqu", "iendo", 3, "delinquiendo"},
      {"com", "iendo", 2, "comiendo"},    {"coc#", "o", 2, "coc#o"},
      {"busc", "e", 0, "busce"},          {"x", "", 2, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stem) + "+" + c.ending);
    EXPECT_EQ(Conj_Esp::JoinStemEnding(c.stem, c.ending, static_cast<std::uint8_t>(c.cls)), c.want);
  }
}

TEST(SpanishCompanion, VosFormsPerAlternative) {
  EXPECT_EQ(Conj_Esp::VoseoForm("habláis;hablás", 1), "hablás;hablás");
  EXPECT_EQ(Conj_Esp::VoseoForm("coméis", 2), "comés");
  EXPECT_EQ(Conj_Esp::VoseoForm("hablasteis", 1), "hablastes");
  EXPECT_EQ(Conj_Esp::VoseoForm("vivís", 3), "vivís");
  EXPECT_EQ(Conj_Esp::VoseoForm("", 1), "");
  EXPECT_EQ(Conj_Esp::VosImperative("hablad", 1), "hablá");
  EXPECT_EQ(Conj_Esp::VosImperative("comed;x", 2), "comé;x");
  EXPECT_EQ(Conj_Esp::VosImperative("vivid", 3), "viví");
  EXPECT_EQ(Conj_Esp::VosImperative("vivid", 0), "vivid");
}

TEST(SpanishCompanion, InfinitiveClassAndAccent) {
  struct Case {
    const char* verb;
    int cls, accent;
  };
  const Case cases[] = {{"hablar", 1, 0}, {"comer", 2, 0}, {"vivir", 3, 0}, {"reír", 3, 1},
                        {"ir", 3, 0},     {"r", 0, 0},     {"", 0, 0},      {"amé", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    EXPECT_EQ(Conj_Esp::InfinitiveClass(c.verb), c.cls);
    EXPECT_EQ(Conj_Esp::InfinitiveAccent(c.verb), c.accent);
  }
  EXPECT_EQ(Conj_Esp::StripAccents("àáâãäåèéêëìíîïòóôõöùúûüýÿñÁ"), "aaaaaåeeeeiiiiooooouuuuyyñÁ");
  EXPECT_EQ(Conj_Esp::StripAccents(std::string(70, '\xE9')), std::string(60, 'e'));
}

}  // namespace
