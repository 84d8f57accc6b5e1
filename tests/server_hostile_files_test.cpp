// The verb object against hostile files and input: data files that are FIFOs, files too large
// for memory, and verbs that hold the separators of a form list.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "kernel/kernel_state.h"
#include "server/library_folder.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"

using namespace zendal_test_support;

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;  // the sanitizers reserve far more address space than any limit
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The size of this process's address space in bytes.
std::size_t AddressSpace() {
  unsigned long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Runs check in a child process and answers how the child ended: the check's result (0 when
// it passed), 98 for an exception that left it, or 1000 + the signal that ended it. A child still running after `seconds` is
// ended by SIGALRM. With room > 0 the child's address space may grow by room bytes only, as
// under `ulimit -v`.
int InChild(const std::function<int()>& check, unsigned seconds, std::size_t room = 0) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    alarm(seconds);
    if (room > 0) {
      const rlimit limit{AddressSpace() + room, AddressSpace() + room};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(99);
    }
    try {
      _exit(check());
    } catch (...) {  // an exception that leaves the object ends a client's process
      _exit(98);
    }
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

constexpr int kEndedByAlarm = 1000 + SIGALRM;
constexpr std::size_t kRoom = 256u << 20;                   // what the child may still take
constexpr off_t kOneGiB = off_t{1} << 30;                   // larger than that room
const char16_t kHablo[] = u"hablo/hablas/habla/hablamos/habl\u00E1is/hablan/";  // the default options

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    folder_ = MakeTempFolder("hostile");
    ASSERT_FALSE(folder_.empty());
    server::SetLibraryFolder(folder_);
  }
  void TearDown() override { server::SetLibraryFolder(""); }
  // Writes the bytes as the folder's file and extends it with a hole to size bytes (no disk used).
  void PutSparse(const std::string& name, const std::string& bytes, off_t size) {
    ASSERT_TRUE(WriteFileBytes(folder_ + name, bytes));
    ASSERT_EQ(truncate((folder_ + name).c_str(), size), 0);
  }
  std::string folder_;
};

// A verb object made in the child, asked whether its database is open and for the Spanish
// present of hablar: 0 when the object answers as without the database and with the default
// options, else the number of the first check that failed.
int AnswersAsWithoutDatabase() {
  VerbObject verb;
  if (verb.hr() != com::S_OK) return 1;
  com::VARIANT_BOOL open = -1;
  if (verb->get_DataBaseisopen(&open) != com::S_OK || open != 0) return 2;
  std::int32_t count = -1;
  if (verb->get_GetVerbCount(1, &count) != com::S_OK || count != 0) return 3;
  verb->put_optLEsp_voseo(1);  // replaced by the file's value or the default at the reload
  com::BSTR forms = nullptr;
  if (verb->get_GetInflectionW(Bstr(u"hablar"), 1, 0, 0, &forms) != com::S_OK) return 4;
  if (Take(forms) != kHablo) return 5;
  return 0;
}

// Each of the four files as a FIFO that no one writes: opening one for reading would wait for
// ever. Each counts as missing, and nothing waits.
TEST_F(HostileFiles, FifosCountAsMissingFilesWithoutWaiting) {
  const TranslationImages translations = BuildTranslationFiles({{1, "hablar", 20, "to speak/"}});
  for (const char* fifo : {"verb.db", "zendal.ini", "trans.key", "trans.txt"}) {
    SCOPED_TRACE(fifo);
    ASSERT_TRUE(WriteTranslationFiles(folder_, translations));
    const std::string path = folder_ + fifo;
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(InChild(
                  [&] {
                    if (int failed = AnswersAsWithoutDatabase()) return failed;
                    VerbObject verb;
                    const bool translated = !std::string_view(fifo).starts_with("trans");
                    return verb.Translation(1, 20, u"hablar") == (translated ? u"to speak/" : u"") ? 0 : 6;
                  },
                  20),
              0);
    std::remove(path.c_str());
  }
}

// verb.db with a good header, directory and closing record, and then a hole up to one GiB: far
// more than the address space may grow by, and (at key width 20) more than any well-made file.
// The open fails as for a file that cannot be read; the client's process lives on.
TEST_F(HostileFiles, DatabaseTooLargeForMemoryCountsAsUnreadable) {
  if (kSanitized) GTEST_SKIP() << "address space limits do not apply under the sanitizers";
  PutSparse("verb.db", BuildVerbDatabase({{1, "hablar", 5, ""}}, {}, {.keyWidth = 20}), kOneGiB);
  EXPECT_EQ(InChild(AnswersAsWithoutDatabase, 60, kRoom), 0);
  // Key width 188: a file of 900 MB is within the format's bounds, but memory cannot hold it.
  PutSparse("verb.db", BuildVerbDatabase({{1, "hablar", 5, ""}}, {}, {.keyWidth = 188}), 900'000'000);
  EXPECT_EQ(InChild(AnswersAsWithoutDatabase, 60, kRoom), 0);
}

// A one-GiB zendal.ini (its first line a key, the rest a hole): the options are the defaults,
// with the address space limited or not, and the request neither fails nor reads the file.
TEST_F(HostileFiles, OptionsFileTooLargeGivesTheDefaults) {
  PutSparse("zendal.ini", "[spanish]\nvoseo=2\n", kOneGiB);  // voseo 2 would give "hablás"
  if (!kSanitized) {
    EXPECT_EQ(InChild(AnswersAsWithoutDatabase, 60, kRoom), 0);
  }
  EXPECT_EQ(InChild(AnswersAsWithoutDatabase, 60), 0);
}

// A verb holding "/" or ";" would be conjugated and its forms split at the separator; it gets
// the empty answer, as an unknown verb does, from the three inflection queries.
TEST_F(HostileFiles, VerbsHoldingListSeparatorsGetTheEmptyAnswer) {
  VerbObject verb;
  using Query = com::HRESULT (server::Iverb::*)(com::BSTR, std::int32_t, std::int32_t, std::int32_t, com::BSTR*);
  const Query queries[] = {&server::Iverb::get_GetInflection, &server::Iverb::get_GetInflectionW,
                           &server::Iverb::get_GetPronoun};
  auto ask = [&](Query q, std::u16string_view v, int person) {
    com::BSTR out = nullptr;
    EXPECT_EQ((verb.get()->*q)(Bstr(v), 3, 1, person, &out), com::S_OK);
    return Take(out);
  };
  for (Query q : queries) {
    ASSERT_NE(ask(q, u"parler", 0), u"");  // the verb itself conjugates
    for (const char16_t* v : {u"par/ler", u"par;ler", u"parler/", u";parler", u"/", u";"})
      for (int person : {0, 1, 3}) EXPECT_EQ(ask(q, v, person), u"") << std::u16string_view(v).size() << " " << person;
  }
}

}  // namespace
