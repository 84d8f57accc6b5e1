// Translation lookup: binary search of the index, runs of one verb, cutting after the last
// "/", and damaged files that must give the empty translation.
#include <gtest/gtest.h>

#include "server/translation_reader.h"
#include "support/server_fixtures.h"

using namespace zendal_test_support;
using server::TTranslationReader;

namespace {

class Translations : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("trans");
    ASSERT_FALSE(folder_.empty());
  }
  void Write(const std::vector<Translation>& t, int width = 0) {
    images_ = BuildTranslationFiles(t, width);
    ASSERT_TRUE(WriteTranslationFiles(folder_, images_));
  }
  std::string Lookup(int from, int to, const std::string& verb) {
    TTranslationReader reader(folder_);
    EXPECT_TRUE(reader.FilesExist());
    std::string r = "stale";
    reader.Lookup(from, to, verb, r);
    return r;
  }
  std::string folder_;
  TranslationImages images_;
};

// Enough verbs that the search takes several steps; every record is found.
TEST_F(Translations, EveryRecordIsFoundAndRunsAreScannedForTheTarget) {
  std::vector<Translation> t;
  const char* verbs[] = {"abrir", "amar", "beber", "caber", "dar", "decir", "estar", "hablar", "ir", "ser", "tener", "vivir"};
  for (const char* v : verbs) {
    t.push_back({1, v, 20, std::string("en:") + v + "/"});
    t.push_back({1, v, 22, std::string("de:") + v + "/"});
  }
  t.push_back({2, "falar", 1, "hablar/"});
  Write(t);
  for (const char* v : verbs) {
    EXPECT_EQ(Lookup(1, 20, v), std::string("en:") + v + "/") << v;
    EXPECT_EQ(Lookup(1, 22, v), std::string("de:") + v + "/") << v;
    EXPECT_EQ(Lookup(1, 21, v), "") << v;  // run without the target, next verb's record has no say
  }
  EXPECT_EQ(Lookup(1, 20, "zzz"), "");
  EXPECT_EQ(Lookup(1, 20, "a"), "");  // before the first record
  EXPECT_EQ(Lookup(2, 1, "falar"), "hablar/");  // the last run
  EXPECT_EQ(Lookup(2, 2, "falar"), "");          // the last run has no record for 2: the scan ends at the end
  EXPECT_EQ(Lookup(3, 1, "falar"), "");          // another source language is another key
  EXPECT_EQ(Lookup(1, 20, "hablarx"), "");       // a longer key is a different key
}

TEST_F(Translations, FirstRecordAndSingleRecordFiles) {
  Write({{1, "amar", 20, "to love/"}, {1, "beber", 20, "to drink/"}, {1, "comer", 20, "to eat/"}});
  EXPECT_EQ(Lookup(1, 20, "amar"), "to love/");
  EXPECT_EQ(Lookup(1, 20, "comer"), "to eat/");
  Write({{1, "amar", 20, "to love/"}});
  EXPECT_EQ(Lookup(1, 20, "amar"), "to love/");
  EXPECT_EQ(Lookup(1, 20, "beber"), "");
  EXPECT_EQ(Lookup(1, 20, "aaa"), "");
}

TEST_F(Translations, TextIsCutAfterItsLastSlash) {
  std::string full(254, 'a');
  full += "/";  // 255 characters: the last one is the "/"
  Write({{1, "amar", 20, "to love/to like/ (rare)"}, {1, "beber", 20, "no slash"}, {1, "comer", 20, full}});
  EXPECT_EQ(Lookup(1, 20, "amar"), "to love/to like/");
  EXPECT_EQ(Lookup(1, 20, "beber"), "");
  EXPECT_EQ(Lookup(1, 20, "comer"), full);
}

TEST_F(Translations, DamagedFilesGiveTheEmptyTranslation) {
  Write({{1, "amar", 20, "to love/"}, {1, "beber", 20, "to drink/"}});
  const std::string key = images_.key, txt = images_.txt;
  auto withKey = [&](const std::string& k) {
    ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", k));
    EXPECT_EQ(Lookup(1, 20, "amar"), "");
    EXPECT_EQ(Lookup(1, 20, "beber"), "");
  };
  std::string zeroWidth = key;
  zeroWidth[0] = 0;
  withKey(zeroWidth);
  std::string negativeWidth = key;
  negativeWidth[0] = '\xFF';
  negativeWidth[1] = '\xFF';
  withKey(negativeWidth);
  withKey(key.substr(0, static_cast<std::size_t>(images_.recordLength)));  // header only
  withKey(key.substr(0, 1));
  withKey("");

  // An offset outside trans.txt, or a negative one.
  std::string badOffset = key;
  const std::size_t offsetAt = static_cast<std::size_t>(images_.recordLength) + images_.width + 4;
  badOffset[offsetAt] = '\x00';
  badOffset[offsetAt + 1] = '\x10';
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", badOffset));
  EXPECT_EQ(Lookup(1, 20, "amar"), "");
  badOffset[offsetAt + 3] = '\x80';
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", badOffset));
  EXPECT_EQ(Lookup(1, 20, "amar"), "");

  // A length byte beyond the key field is held to the field; a short text file reads what is there.
  std::string longLength = key;
  longLength[static_cast<std::size_t>(images_.recordLength)] = '\xFF';
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", longLength));
  EXPECT_EQ(Lookup(1, 20, "beber"), "to drink/");
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", key));
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.txt", txt.substr(0, txt.size() - 3)));
  EXPECT_EQ(Lookup(1, 20, "beber"), "");
  EXPECT_EQ(Lookup(1, 20, "amar"), "to love/");
}

TEST_F(Translations, MissingFileIsNoted) {
  ASSERT_TRUE(WriteFileBytes(folder_ + "trans.key", ""));
  EXPECT_FALSE(TTranslationReader(folder_).FilesExist());
}

}  // namespace
