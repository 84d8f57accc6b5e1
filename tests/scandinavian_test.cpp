// The analysis and rule steps shared by the Norwegian, Danish and Nynorsk engines: the auxiliary
// keys, the ending rows, the list keys, alternatives built from the whole stem, and a sweep of
// every type of the three tables through every tense.
#include <gtest/gtest.h>

#include <string>

#include "engines/germanic_celtic/scandinavian.h"
#include "engines/germanic_celtic/taiv_dan.h"
#include "engines/germanic_celtic/taiv_nor.h"
#include "engines/other/taiv_nyn.h"
#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"

namespace {

constexpr std::uint8_t kNorwegian = Taiv_nor::kLanguage;
constexpr std::uint8_t kDanish = Taiv_dan::kLanguage;
constexpr std::uint8_t kNynorsk = Taiv_nyn::kLanguage;

TEST(ScandinavianAnalysis, AuxiliaryChoiceReadsTheTypeBeforeTheVerb) {
  struct Case {
    const char* type;
    const char* own;
    int aux;
    const char* why;
  } cases[] = {
      {"", "", 1, "ha by default"},
      {"0a{e>}/E", "A", 2, "type E first"},
      {"A/1p1", "E", 1, "type A before own E"},
      {"1p1", "E", 2, "own E"},
      {"1p1", "A/2", 1, "own A before own 2"},
      {"1p1", "2", 3, "own 2: both"},
      {"1p1", "0b{>E}", 1, "E inside a brace block is no key"},
  };
  for (const Case& c : cases) EXPECT_EQ(Scandinavian::AuxChoiceOf(c.type, c.own), c.aux) << c.why;
}

TEST(ScandinavianRows, EachRowRepeatsOneEndingForTheSixPersons) {
  struct Case {
    std::uint8_t language;
    int row;
    const char* ending;
  } cases[] = {
      {kNorwegian, 1, "er"}, {kNorwegian, 2, "e"},     {kNorwegian, 3, ""},    {kNorwegian, 4, "r"},
      {kNorwegian, 5, "et"}, {kNorwegian, 6, "+dde"},  {kNorwegian, 7, "de"},  {kNorwegian, 8, "te"},
      {kDanish, 1, "er"},    {kDanish, 5, "ede"},      {kDanish, 6, "+dde"},   {kDanish, 8, "te"},
      {kNynorsk, 1, "ar"},   {kNynorsk, 2, "a"},       {kNynorsk, 4, "e"},     {kNynorsk, 5, "er"},
      {kNynorsk, 6, "r"},    {kNynorsk, 7, "t"},       {kNynorsk, 8, "dde"},   {kNynorsk, 11, "de"},
      {kNynorsk, 12, "te"},
  };
  for (const Case& c : cases) {
    const kernel::LanguageAccess lang{c.language};
    for (int p = 1; p <= 6; ++p)
      EXPECT_EQ(Scandinavian::RowEnding(lang, c.row, p), c.ending) << int(c.language) << " row " << c.row << " person " << p;
  }
  const kernel::LanguageAccess norwegian{kNorwegian};
  for (int row : {-7, 0, 1}) EXPECT_EQ(Scandinavian::RowEnding(norwegian, row, 3), "er") << "row " << row << " is row 1";
  EXPECT_EQ(Scandinavian::RowEnding(norwegian, 2147483647, 6), "") << "a row far past the list";
  EXPECT_EQ(Scandinavian::RowEnding(norwegian, 9, 1), "jeg") << "row 9 is the pronoun row";
}

TEST(ScandinavianPersons, AListKeyReplacesPerPersonAndAddsNoEnding) {
  const kernel::LanguageAccess norwegian{kNorwegian};
  kernel::PersonSlots slots;
  Scandinavian::FillPersons(slots, "gjør", "1s{ør>ør/ør/ør/jør/jør/}/1p4", "1s", "1p", norwegian);
  EXPECT_EQ(kernel::JoinPersons(slots), "gjør/gjør/gjør/gjjør/gjjør/gj/") << "a missing item reads as empty";
  Scandinavian::FillPersons(slots, "kast", "1p5", "1s", "1p", norwegian);
  EXPECT_EQ(kernel::JoinPersons(slots), "kastet/kastet/kastet/kastet/kastet/kastet/");
  Scandinavian::FillPersons(slots, "kast", "0a{e>}", "3s", "3p", norwegian);
  EXPECT_EQ(kernel::JoinPersons(slots), "kaster/kaster/kaster/kaster/kaster/kaster/") << "no row key: row 1";
}

// Alternatives take the whole analysed stem of up to 30 characters, not a copy of its first 20.
TEST(ScandinavianAlternatives, AreBuiltFromTheWholeStem) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const std::string stem = "abcdefghijklmnopqrstuvwxy";  // 25 letters; the verb adds "e"
  const std::string verb = stem + "e";
  auto six = [](const std::string& form) {
    std::string r;
    for (int p = 1; p <= 6; ++p) r += form + "/";
    return r;
  };
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, verb, 5, "1f{>ar}", 0), six(stem + "er;" + stem + "ar"));
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, verb, 3, "", 2), six(stem + "et;" + stem + "+te"));
  EXPECT_EQ(zendal_test_support::FormsAsType(kNorwegian, verb, 5, "3g{>a}", 2), six(stem + "et;" + stem + "a"));
  EXPECT_EQ(zendal_test_support::FormsAsType(kDanish, verb, 3, "3f{>a}", 2), six(stem + "ede;" + stem + "a"));
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, verb, 1, "1f{>a/a/a/a/a/a/}", 0),
            six(stem + "ar;" + stem + "a"));
  EXPECT_EQ(zendal_test_support::FormsAsType(kNynorsk, verb, 3, "", 2), six(stem + "de;" + stem + "te"));
}

// A person's form holds 115 characters, also where a periphrasis goes in front of a long form.
TEST(ScandinavianPersons, APeriphrasisIsCutWithThePersonsForm) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const std::string longForm(115, 'x');
  auto six = [](const std::string& form) {
    std::string r;
    for (int p = 1; p <= 6; ++p) r += form + "/";
    return r;
  };
  struct Case {
    std::uint8_t language;
    int type;
    const char* key;
    int tense;
    const char* prefix;
  } cases[] = {
      {kNorwegian, 3, "0a", 5, "vil "},       {kNorwegian, 3, "0a", 7, "ville "},
      {kDanish, 3, "0b", 5, "vil "},          {kNynorsk, 1, "0a", 5, "vil "},
      {kNynorsk, 1, "4a", 10, "har "},        {kNynorsk, 1, "4a", 12, "hadde "},
      {kNynorsk, 1, "4a", 17, "ville ha "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.language) + " tense " + std::to_string(c.tense));
    const std::string rule = std::string(c.key) + "{>" + longForm + "}";
    const std::string want = std::string(c.prefix) + longForm;
    std::string got = zendal_test_support::FormsAsType(c.language, "kaste", c.type, rule, c.tense);
    if (std::string(c.key) == "0b") {
      // The alternative stands after "kaste;" and is cut with it.
      EXPECT_EQ(got, six(("vil kaste;vil " + longForm).substr(0, 115)));
    } else {
      EXPECT_EQ(got, six(want.substr(0, 115)));
    }
  }
}

// Every type of the three tables (and two past each), with an empty, a one-letter, a short and a
// 30-letter verb, plain, passive and reflexive, bare and with every own key given parts long
// enough to overflow a form: each list is well formed, finite lists have six items, and no
// rubbish in the scratch variables reaches a result. Tenses above 32 never reach these engines
// (the dispatcher answers them empty); the registry-wide sweep runs those.
TEST(ScandinavianSweep, EveryTypeStemAndTenseGivesAWellFormedList) {
  Verb_zendal4::CloseVerbDatabase();
  const std::string part(60, 'x');
  const std::string list = part + "/" + part + "/" + part + "/" + part + "/" + part + "/" + part + "/";
  std::string own = "0x{a>" + part + "}/0a{>" + part + "}/0b{>" + part + "}/4a{>" + part + "}/4b{>" + part + "}";
  for (const char* key : {"1a", "1f", "1q", "3a", "3q", "3f", "3g"}) own += std::string("/") + key + "{a>" + list + "}";
  struct Language {
    std::uint8_t number;
    int lastType;
    const char* passive;
    const char* particle;
  } languages[] = {{kNorwegian, 103, "s", " seg"}, {kDanish, 76, "s", " sig"}, {kNynorsk, 100, "st", " seg"}};
  const std::string longVerb = "abcdefghijklmnopqrstuvwxyzabce";
  constexpr int kFinite[] = {0, 2, 5, 7, 8, 10, 12, 15, 17};
  for (const Language& l : languages)
    for (int type = 1; type <= l.lastType + 2; ++type)
      for (std::string verb : {std::string(), std::string("a"), std::string("kaste"), longVerb})
        for (int shape = 0; shape < 3; ++shape) {
          if (shape == 1) verb += l.passive;
          if (shape == 2) verb += l.particle;
          for (const std::string& rules : {std::string(), own}) {
            const kernel::TVerbRecord record = zendal_test_support::RecordAsType(l.number, verb, type, rules);
            for (int tense = 0; tense <= 32; ++tense) {
              SCOPED_TRACE("language " + std::to_string(l.number) + " type " + std::to_string(type) + " verb '" +
                           verb + "' tense " + std::to_string(tense) + (rules.empty() ? "" : " with own keys"));
              kernel::ResetKernelState();
              const std::string clean = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
              zendal_test_support::FillScratchWithJunk();
              ASSERT_EQ(kernel::InflectRecord(record, static_cast<std::uint16_t>(tense)), clean);
              ASSERT_TRUE(clean.empty() || clean.back() == '/');
              if (std::find(std::begin(kFinite), std::end(kFinite), tense) != std::end(kFinite) &&
                  !(l.number != kNynorsk && tense >= 10 && clean.empty())) {
                ASSERT_EQ(kernel::CountSlashes(clean), 6);
              }
            }
          }
        }
}

}  // namespace
