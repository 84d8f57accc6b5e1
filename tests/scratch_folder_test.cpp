// The fuzz targets' scratch folder: removed with its files when its process ends, however it ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "fuzz/scratch_folder.h"
#include "support/server_fixtures.h"

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// True once the path is gone, waiting up to ten seconds for the helper to remove it.
bool GoneSoon(const std::string& path) {
  for (int i = 0; i < 1000; ++i) {
    if (!Exists(path)) return true;
    usleep(10000);
  }
  return false;
}

// A process makes the folder, puts a file and a folder in it, and ends: normally, by a signal
// it does not handle (as a crash does), or killed outright.
TEST(ScratchFolder, IsRemovedWhenItsProcessEndsInAnyWay) {
  const std::string parent = zendal_test_support::MakeTempFolder("scratch");
  ASSERT_FALSE(parent.empty());
  for (int way : {0, SIGABRT, SIGKILL}) {
    SCOPED_TRACE(way);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      const std::string folder = zendal_fuzz::MakeScratchFolder(parent);
      const bool made = !folder.empty() && zendal_test_support::WriteFileBytes(folder + "verb.db", "x") &&
                        mkdir((folder + "sub").c_str(), 0700) == 0;
      if (!made || write(ends[1], folder.data(), folder.size()) != static_cast<ssize_t>(folder.size())) _exit(1);
      close(ends[1]);
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (way != 0) kill(getpid(), way);
      _exit(0);
    }
    close(ends[1]);
    std::string folder;
    char buffer[256];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) folder.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), way);
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(GoneSoon(folder)) << folder;
  }
  // While its process lives, the folder stays.
  const std::string mine = zendal_fuzz::MakeScratchFolder(parent);
  ASSERT_FALSE(mine.empty());
  usleep(100000);
  EXPECT_TRUE(Exists(mine));
}

}  // namespace
