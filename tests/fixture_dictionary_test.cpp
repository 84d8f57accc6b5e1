// The fixture dictionary of the test suites: its file lives exactly as long as the object, and it
// closes only a verb database it opened itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kernel/verb_zendal4.h"
#include "support/fixture_dictionary.h"

using namespace zendal_test_support;

namespace {

const std::vector<DbVerb> kVerbs = {{1, "hablar", 5, ""}, {1, "comer", 6, "F7"}};

TEST(FixtureDictionary, OpensAsTheVerbDatabaseAndLeavesNothingBehind) {
  std::string path;
  {
    FixtureDictionary dictionary("fixture", kVerbs, {{1, "Spanish"}, {3, "Français"}});
    path = dictionary.path();
    ASSERT_TRUE(dictionary.written());
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_EQ(dictionary.Open(), 0);
    EXPECT_EQ(Verb_zendal4::DbVerbCount(1), 2);
    EXPECT_EQ(Verb_zendal4::DbLanguageName(3), "Français");
    dictionary.Close();
    EXPECT_EQ(Verb_zendal4::DbVerbCount(1), 0);
    ASSERT_EQ(dictionary.Open(), 0);  // reopened, as suites do before every test
    EXPECT_TRUE(Verb_zendal4::DbHasVerb(1, "comer"));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(Verb_zendal4::DbVerbCount(1), 0);  // destruction closed it
}

TEST(FixtureDictionary, EachFixtureHasItsOwnFileAndClosesOnlyWhatItOpened) {
  FixtureDictionary open("fixture", kVerbs);
  ASSERT_EQ(open.Open(), 0);
  {
    FixtureDictionary idle("fixture", kVerbs);
    EXPECT_NE(idle.path(), open.path());
  }
  EXPECT_EQ(Verb_zendal4::DbVerbCount(1), 2);  // the idle fixture left the open database alone
  {
    // A key width the writer cannot use: nothing is written and nothing can be opened.
    FixtureDictionary failed("fixture", kVerbs, {}, DbWriteOptions{.keyWidth = 200});
    EXPECT_FALSE(failed.written());
    EXPECT_EQ(failed.Open(), -1);
  }
  Verb_zendal4::CloseVerbDatabase();
}

}  // namespace
