// Eight threads, each with its own verb objects, call the members many times at once; every
// answer must equal what the same call gives on one thread (run under ThreadSanitizer in CI).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kernel/kernel_state.h"
#include "server/library_folder.h"
#include "server/tverb.h"
#include "support/sample_table.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"

using namespace zendal_test_support;

namespace {

constexpr int kThreads = 8;
constexpr int kCallsPerThread = 2000;

// One call of a member on an object, answering a text that the comparison can check.
using Call = std::function<std::u16string(const VerbObject&)>;

std::vector<Call> Calls() {
  auto inflection = [](const char16_t* verb, int lang, int tense) {
    return Call([=](const VerbObject& v) { return v.InflectionW(verb, lang, tense, 0); });
  };
  return {
      inflection(u"hablar", 1, 10),
      inflection(u"parler", 3, 2),
      inflection(u"haben", 22, 15),
      inflection(u"puhua", 10, 26),
      inflection(u"karnaa", 49, 142),
      inflection(u"amo", 9, 0),
      [](const VerbObject& v) {
        // Write-only properties: the next inflection request reloads the options file anyway.
        v->put_optLEsp_voseo(1);
        v->put_OptLSve_archaism(2);
        return std::u16string();
      },
      [](const VerbObject& v) {
        com::BSTR out = nullptr;
        v->get_GetVerb(1, 2, &out);
        return Take(out);
      },
      [](const VerbObject& v) { return v.Translation(1, 3, u"hablar"); },
      [](const VerbObject& v) { return v.TenseNames(22); },
      [](const VerbObject& v) {
        std::int32_t n = 0;
        v->get_GetVerbCount(3, &n);
        return std::u16string(1, static_cast<char16_t>(n));
      },
  };
}

class Threads : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    folder_ = MakeTempFolder("threads");
    ASSERT_FALSE(folder_.empty());
    std::vector<DbVerb> verbs;
    std::map<int, std::string> names;
    int badLine = 0;
    ASSERT_TRUE(ReadSampleTable(ZENDAL_SAMPLE_TABLE, verbs, names, badLine));
    ASSERT_TRUE(WriteVerbDatabase(folder_ + "verb.db", verbs, names));
    ASSERT_TRUE(WriteTranslationFiles(folder_, BuildTranslationFiles({{1, "hablar", 3, "parler"}})));
    server::SetLibraryFolder(folder_);
  }
  void TearDown() override { server::SetLibraryFolder(""); }
  std::string folder_;
};

TEST_F(Threads, EveryAnswerEqualsTheOneThreadAnswer) {
  const std::vector<Call> calls = Calls();
  std::vector<std::u16string> want;
  {
    VerbObject verb;
    ASSERT_EQ(verb.hr(), com::S_OK);
    for (const Call& c : calls) want.push_back(c(verb));
  }
  ASSERT_EQ(want[0].empty(), false);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      std::unique_ptr<VerbObject> verb;
      for (int i = 0; i < kCallsPerThread; ++i) {
        // A fresh object now and then, as clients create and drop them.
        if (i % 250 == 0) verb = std::make_unique<VerbObject>();
        const std::size_t k = static_cast<std::size_t>(t + i) % calls.size();
        if (calls[k](*verb) != want[k]) ++wrong;
      }
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(server::LiveObjectCount(), 0);
}

// The request lock: held again by its owner (nested holds release only with the last), and
// waited for by the others, so that a plain counter that every thread bumps under nested
// holds loses nothing (ThreadSanitizer sees any bump made outside the lock).
TEST(RequestLock, NestedHoldsAndWaitingThreadsKeepOneHolderAtATime) {
  server::RequestLock lock;
  long counter = 0;
  int insideNow = 0, mostInside = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kCallsPerThread; ++i) {
        std::lock_guard<server::RequestLock> outer(lock);
        mostInside = std::max(mostInside, ++insideNow);
        {
          std::lock_guard<server::RequestLock> inner(lock);  // a callback on the same thread
          ++counter;
        }
        ++counter;  // still held after the inner release
        --insideNow;
      }
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(counter, 2L * kThreads * kCallsPerThread);
  EXPECT_EQ(mostInside, 1);
  // Free again: this thread takes it at once.
  std::lock_guard<server::RequestLock> again(lock);
}

}  // namespace
