// Options file: the INI reader's number rules, names without regard to case, defaults, and
// the reload that keeps up with changes to the file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <thread>

#include "kernel/kernel_state.h"
#include "server/library_folder.h"
#include "server/options.h"
#include "support/server_fixtures.h"

using namespace server;
using kernel::KernelOptions;

namespace {

TEST(IniNumbers, FollowTheReadersRules) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> want;
  } cases[] = {
      {"0x2", 2},   {"0X1f", 31}, {"$10", 16},   {"-$10", -16}, {"300", 300},      {"-1", -1},
      {"+7", 7},    {"abc", {}},  {"", {}},      {"0x", {}},    {"12a", {}},       {"0xG", {}},
      {"$", {}},    {"5 ", {}},   {"2147483647", 2147483647},   {"2147483648", {}}, {"-2147483648", INT32_MIN},
      {"0xFFFFFFFF", -1},         {"0x100000000", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIniInteger(c.text), c.want) << c.text;
}

TEST(IniFile, NamesMatchWithoutRegardToCaseAndFirstOneCounts) {
  IniFile ini(
      "; comment\r\n[SPANISH]\r\n  VOSEO = 3 \r\nvoseo=4\r\n[other]\r\nvoseo=9\r\n[spanish]\r\nsubj.futuro=0\r\n"
      "[swedish]\nGamla former=2\n");
  EXPECT_EQ(ini.ReadInteger("spanish", "voseo", 0), 3);
  EXPECT_EQ(ini.ReadInteger("spanish", "subj.futuro", 1), 1);  // only the first [spanish] is read
  EXPECT_EQ(ini.ReadInteger("Swedish", "gamla FORMER", 1), 2);
  EXPECT_EQ(ini.ReadInteger("english", "Norm", 7), 7);
  EXPECT_FALSE(IniFile("").ReadString("spanish", "voseo").has_value());
  // A value is read up to 2,047 characters.
  IniFile long_value("[a]\nk=" + std::string(3000, '1') + "\n");
  EXPECT_EQ(long_value.ReadString("a", "k")->size(), 2047u);
}

// Each case runs twice: with loads that learn of changes from the ring's shared memory, and
// with loads that ask the notification queue with a system call.
class Options : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    UseOptionsBellForTests(GetParam());
    kernel::ResetKernelState();
    folder_ = zendal_test_support::MakeTempFolder("options");
    ASSERT_FALSE(folder_.empty());
    path_ = folder_ + "zendal.ini";
  }
  void TearDown() override { UseOptionsBellForTests(true); }
  void Load() { TOptions().LoadOptions(path_); }
  std::string folder_, path_;
};
INSTANTIATE_TEST_SUITE_P(Watch, Options, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Bell" : "Queue"; });

TEST_P(Options, MissingFileGivesEveryDefaultAndKeepsTheUnkeyedOptions) {
  KernelOptions.fill(77);
  Load();
  const std::pair<int, int> defaults[] = {
      {kernel::optLEsp_imperfect, 1}, {kernel::optLEsp_voseo, 0},   {kernel::optLEsp_archaic, 1},
      {kernel::optLEsp_pronoun, 1},   {kernel::optLPor_brazil, 1},  {kernel::optLPor_archaic, 1},
      {kernel::optLPor_ter, 1},       {kernel::optLPor_pronoun, 1}, {kernel::OptLLat_pronoun, 0},
      {kernel::OptLSuo_2inf, 2},      {kernel::OptLSuo_3inf, 2},    {kernel::OptLSuo_4inf, 1},
      {kernel::OptLSuo_imperative, 2}, {kernel::OptLSuo_optative, 0}, {kernel::OptLSuo_pronoun, 1},
      {kernel::OptLEng_norm, 1},      {kernel::OptLSve_archaism, 1}, {kernel::OptLSve_conjunctive, 1},
      {kernel::OptLOcc_dialects, 0},  {kernel::OptLGal_2sg1, 0},    {kernel::OptLGal_2sg2, 0},
      {kernel::OptLGal_2sg3, 0},      {kernel::OptLGal_2sg4, 0},    {kernel::OptLGal_3sg1, 0},
      {kernel::OptLGal_2pl1, 0},      {kernel::OptLGal_2pl2, 0},    {kernel::OptLJiw_suffix, 0},
      {kernel::OptLJiw_hyphen, 0},
  };
  EXPECT_EQ(std::size(defaults), 28u);
  for (auto [field, want] : defaults) EXPECT_EQ(KernelOptions[field], want) << "field " << field;
  EXPECT_EQ(KernelOptions[kernel::OptLAll_archaism], 77);
  EXPECT_EQ(KernelOptions[kernel::OptLAll_ArchaicParticiples], 77);
}

TEST_P(Options, IntegerKeysStoreTheLowByteAndBooleansOneOrZero) {
  struct Case {
    const char* voseo;
    int wantVoseo;
    const char* futuro;
    int wantFuturo;
  } cases[] = {{"0x2", 2, "0", 0}, {"$10", 16, "5", 1}, {"300", 44, "yes", 1}, {"-1", 255, "-3", 1}, {"abc", 0, "0x0", 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(zendal_test_support::WriteIni(
        folder_, std::string("[spanish]\nvoseo=") + c.voseo + "\nsubj.futuro=" + c.futuro + "\n"));
    Load();
    EXPECT_EQ(KernelOptions[kernel::optLEsp_voseo], c.wantVoseo) << c.voseo;
    EXPECT_EQ(KernelOptions[kernel::optLEsp_archaic], c.wantFuturo) << c.futuro;
  }
}

TEST_P(Options, EveryReloadSeesTheFileAsItIsNow) {
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=5\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 5);
  // A property put between two loads is overwritten by the next load.
  KernelOptions[kernel::OptLSuo_3inf] = 9;
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 5);
  // The same size written again at once is still seen.
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=6\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 6);

  // An old file replaced by another one of the same size and time is read again.
  timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path_.c_str(), old, 0), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 6);
  const std::string other = folder_ + "other.ini";
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(other, "[finnish]\nInfinitiv.III=7\n"));
  ASSERT_EQ(utimensat(AT_FDCWD, other.c_str(), old, 0), 0);
  ASSERT_EQ(std::rename(other.c_str(), path_.c_str()), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 7);

  // Removing the file brings back the defaults.
  ASSERT_EQ(std::remove(path_.c_str()), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 2);
}

// The load of the library folder's file follows the folder: a folder set anew is read at once,
// and a load of another path in between does not stand in for the folder's file.
TEST_P(Options, TheLibraryFolderLoadFollowsTheFolder) {
  const std::string second = zendal_test_support::MakeTempFolder("options");
  ASSERT_FALSE(second.empty());
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=5\n"));
  ASSERT_TRUE(zendal_test_support::WriteIni(second, "[finnish]\nInfinitiv.III=6\n"));
  SetLibraryFolder(folder_);
  const int want[] = {5, 6, 5, 6};
  for (int step = 0; step < 4; ++step) {
    if (step == 1) TOptions().LoadOptions(second + "zendal.ini");
    if (step == 3) SetLibraryFolder(second);
    if (step != 1) TOptions().LoadLibraryOptions();
    EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], want[step]) << step;
  }
  SetLibraryFolder("");
}

// The usual load of the library folder's file reuses its parse while nothing changed: the
// values put between two loads are replaced, and a change to the file, a load by another
// thread and a folder moved away and made anew under its name are each seen by the next load.
TEST_P(Options, TheLibraryFolderLoadReusesItsParseOnlyWhileNothingChanged) {
  auto write = [this](int value) {
    return zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=" + std::to_string(value) + "\n");
  };
  auto load = [] {
    TOptions().LoadLibraryOptions();
    return KernelOptions[kernel::OptLSuo_3inf];
  };
  ASSERT_TRUE(write(5));
  SetLibraryFolder(folder_);
  EXPECT_EQ(load(), 5);
  KernelOptions[kernel::OptLSuo_3inf] = 9;
  EXPECT_EQ(load(), 5);
  EXPECT_EQ(load(), 5);
  ASSERT_TRUE(write(6));
  EXPECT_EQ(load(), 6);
  ASSERT_TRUE(write(7));
  int seen = 0;
  std::thread([&] { seen = load(); }).join();
  EXPECT_EQ(seen, 7);
  KernelOptions[kernel::OptLSuo_3inf] = 9;
  EXPECT_EQ(load(), 7);
  const std::string away = folder_.substr(0, folder_.size() - 1) + ".away";
  ASSERT_EQ(std::rename(folder_.c_str(), away.c_str()), 0);
  ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
  ASSERT_TRUE(write(8));
  EXPECT_EQ(load(), 8);
  ASSERT_TRUE(write(4));
  EXPECT_EQ(load(), 4);
  SetLibraryFolder("");
  std::remove((away + "/zendal.ini").c_str());
  rmdir(away.c_str());
}

// The reader holds at most 1 MiB: a larger file cannot be read and gives the defaults.
TEST_P(Options, FileLargerThanOneMebibyteGivesTheDefaults) {
  const std::string key = "[spanish]\nvoseo=2\n";
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, key + std::string((1 << 20) - key.size(), '\n')));
  Load();
  EXPECT_EQ(KernelOptions[kernel::optLEsp_voseo], 2);
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, key + std::string((1 << 20) - key.size() + 1, '\n')));
  Load();
  EXPECT_EQ(KernelOptions[kernel::optLEsp_voseo], 0);
}

// A write through a shared mapping raises no change notification while the mapping is open;
// it is seen once the writer has let go of the file (mapping removed, descriptor closed).
TEST_P(Options, WritesThroughAMappingAreSeenOnceTheWriterLetsGoOfTheFile) {
  const std::string text = "[finnish]\nInfinitiv.III=3\n";
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, text));
  Load();
  ASSERT_EQ(KernelOptions[kernel::OptLSuo_3inf], 3);
  const int fd = open(path_.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  void* map = mmap(nullptr, text.size(), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ASSERT_NE(map, MAP_FAILED);
  close(fd);
  static_cast<char*>(map)[text.find('3')] = '4';
  Load();  // may still give 3
  ASSERT_EQ(munmap(map, text.size()), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 4);
}

// Changes that reach the file other than through its own name in its folder.
TEST_P(Options, ChangesThroughOtherNamesAreSeenByTheNextLoad) {
  const std::string elsewhere = zendal_test_support::MakeTempFolder("options-target");
  ASSERT_FALSE(elsewhere.empty());
  // A file created after a load that found none.
  Load();
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=3\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 3);

  // Written in place through a second hard link in another folder.
  const std::string hardLink = elsewhere + "linked.ini";
  ASSERT_EQ(link(path_.c_str(), hardLink.c_str()), 0);
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(hardLink, "[finnish]\nInfinitiv.III=4\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 4);

  // zendal.ini as a symbolic link: its target rewritten in place, then the link pointed elsewhere.
  const std::string target = elsewhere + "target.ini", second = elsewhere + "second.ini";
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(target, "[finnish]\nInfinitiv.III=5\n"));
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(second, "[finnish]\nInfinitiv.III=7\n"));
  ASSERT_EQ(std::remove(path_.c_str()), 0);
  ASSERT_EQ(symlink(target.c_str(), path_.c_str()), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 5);
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(target, "[finnish]\nInfinitiv.III=6\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 6);
  const std::string tmpLink = folder_ + "next.ini";
  ASSERT_EQ(symlink(second.c_str(), tmpLink.c_str()), 0);
  ASSERT_EQ(std::rename(tmpLink.c_str(), path_.c_str()), 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 7);

  // The folder replaced by another one under the same name.
  ASSERT_EQ(std::remove(path_.c_str()), 0);
  const std::string folder = folder_.substr(0, folder_.size() - 1);
  ASSERT_EQ(std::rename(folder.c_str(), (folder + ".old").c_str()), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=8\n"));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 8);
}

// Rewrites made by another thread or another process, seen by the next load of this thread;
// and loads in the child of a fork, which keeps a watch of its own.
TEST_P(Options, ChangesMadeElsewhereAreSeenByTheNextLoad) {
  auto write = [this](int value) {
    return zendal_test_support::WriteIni(folder_, "[finnish]\nInfinitiv.III=" + std::to_string(value) + "\n");
  };
  ASSERT_TRUE(write(3));
  Load();
  ASSERT_EQ(KernelOptions[kernel::OptLSuo_3inf], 3);

  bool written = false;
  std::thread([&] { written = write(4); }).join();
  ASSERT_TRUE(written);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 4);

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(write(5) ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 5);

  // The watch was armed by a thread that has ended; this thread loads after the next change.
  std::thread([this] { Load(); }).join();
  ASSERT_TRUE(write(6));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 6);
  // Armed here, the next change is loaded by another thread.
  ASSERT_TRUE(write(7));
  int seen = 0;
  std::thread([&] {
    Load();
    seen = KernelOptions[kernel::OptLSuo_3inf];
  }).join();
  EXPECT_EQ(seen, 7);
  ASSERT_TRUE(write(8));
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 8);

  // The child of a fork sees its own change and its parent's; the parent sees the child's.
  child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Load();
    bool ok = KernelOptions[kernel::OptLSuo_3inf] == 8 && write(9);
    Load();
    ok = ok && KernelOptions[kernel::OptLSuo_3inf] == 9;
    _exit(ok ? 0 : 1);
  }
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  Load();
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_3inf], 9);
}

}  // namespace
