// The readiness bell: rung by a write made in another thread or process, quiet again once the
// descriptor has been read and the bell armed anew; only the arming thread may trust it.
#include "server/change_bell.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace {

class ChangeBellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_), 0);
    if (!bell_.Open()) GTEST_SKIP() << "no io_uring with the task-run flag here: loads ask the queue instead";
  }
  void TearDown() override {
    close(fds_[0]);
    close(fds_[1]);
  }
  // Reads out the pipe the way a watcher does: settle first, then read, then arm again.
  void Drain() {
    bell_.Settle();
    char c;
    ASSERT_EQ(read(fds_[0], &c, 1), 1);
    ASSERT_TRUE(bell_.Arm(fds_[0]));
  }
  int fds_[2] = {-1, -1};
  server::ChangeBell bell_;
};

TEST_F(ChangeBellTest, RingsForWritesFromAnotherThreadOrProcess) {
  ASSERT_TRUE(bell_.Arm(fds_[0]));
  EXPECT_TRUE(bell_.Usable());
  EXPECT_FALSE(bell_.Rang());

  std::thread([this] { ASSERT_EQ(write(fds_[1], "a", 1), 1); }).join();
  EXPECT_TRUE(bell_.Rang());
  Drain();
  EXPECT_FALSE(bell_.Rang());

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(write(fds_[1], "b", 1) == 1 ? 0 : 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(bell_.Rang());
  Drain();
  EXPECT_FALSE(bell_.Rang());

  // A descriptor that is readable already rings the bell as it is armed.
  bell_.Close();
  ASSERT_EQ(write(fds_[1], "c", 1), 1);
  ASSERT_TRUE(bell_.Open());
  ASSERT_TRUE(bell_.Arm(fds_[0]));
  EXPECT_TRUE(bell_.Rang());
}

TEST_F(ChangeBellTest, OnlyTheArmingThreadMayTrustIt) {
  ASSERT_TRUE(bell_.Arm(fds_[0]));
  bool usableElsewhere = true;
  std::thread([&] { usableElsewhere = bell_.Usable(); }).join();
  EXPECT_FALSE(usableElsewhere);
  EXPECT_TRUE(bell_.Usable());
  bell_.Close();
  EXPECT_FALSE(bell_.Usable());
}

}  // namespace
