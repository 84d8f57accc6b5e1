// Shared western Romance helpers: accents, seam steps, person lists and the nominal rule blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/western/romance_kit.h"

namespace {

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

std::string Front(std::string stem) {
  RomanceKit::KeepSoundBeforeFrontVowel(stem);
  return stem;
}

std::string Back(std::string stem, bool softC) {
  RomanceKit::KeepSoundBeforeBackVowel(stem, softC);
  return stem;
}

TEST(RomanceKit, AccentsAndSeamSteps) {
  using namespace RomanceKit;
  ExpectTexts({
      {LastAccentedVowel("pèrdú"), "ú", "scanned from the end"},
      {LastAccentedVowel("âê"), "", "circumflexes are no stem accent"},
      {UnaccentVowel("pèrdè", "è"), "pèrde", "the last occurrence only"},
      {PlainStem("tém", "0p"), "tem", "under 0p"},
      {PlainStem("tém", "1a{e>i}"), "tém", "without 0p"},
      {Front("toc"), "toqu+", "c"}, {Front("pag"), "pag+u", "g"}, {Front("menj"), "meng+", "j"},
      {Front("començ"), "comenc+", "ç"}, {Front("tom"), "tom", "other letters"}, {Front(""), "", "empty"},
      {Back("fug", false), "+fuj", "g"}, {Back("conec", false), "conec", "c kept without soft c"},
      {Back("conec", true), "+coneç", "c with soft c"}, {Back("", true), "", "empty"},
  });
}

TEST(RomanceKit, PersonListsAndNominalBlocks) {
  using namespace RomanceKit;
  const kernel::RulePair list = kernel::ReadRulePair("1s", "1s{ab>*é;½*abo/+aps//}");
  ExpectTexts({
      {PersonListForm("sab", list, 1), "s*é;s½*abo", "one form per alternative"},
      {PersonListForm("sab", list, 2), "s+aps", "one alternative"},
      {PersonListForm("sab", list, 3), "s", "empty item: from removed"},
      {PersonListForm("sab", list, 6), "s", "missing item: from removed"},
      {OwnInfinitiveRules("cantar", "0a{ar>ér}/0b{>chantar}"), "cantér;chantar", "own 0a, then 0b"},
      {OwnInfinitiveRules("cantar", ""), "cantar", "no own rules"},
      {AddParticipleAlternatives("temut", "tém", "4b{m>*ès}", ""), "temut;té*ès",
       "the type's 4b on the stem it is given (accent kept)"},
      {AddParticipleAlternatives("fet", "f", "", "4b{>fait}"), "fet;fait", "the verb's own 4b adds its to part"},
  });
  std::string text = "x";
  EXPECT_FALSE(ParticipleByRule("cant", "1a{a>e}", "", text));
  EXPECT_EQ(text, "x");
  EXPECT_TRUE(ParticipleByRule("cant", "4a{t>*s}", "4a{nt>*t}", text));
  EXPECT_EQ(text, "ca*t") << "the verb's own 4a wins";
}

}  // namespace
