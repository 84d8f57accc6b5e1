// A readiness bell on one file descriptor that is read without a system call (io_uring poll).
#include "server/change_bell.h"

#include <linux/io_uring.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace server {

namespace {

constexpr std::uint64_t kPollTag = 1;

// True when no seccomp filter is in place: a filter may end the process on a system call it
// does not know, so the ring is not tried under one.
bool NoSystemCallFilter() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("Seccomp:", 0) != 0) continue;
    std::size_t value = line.find_first_not_of(" \t", 8);
    return value != std::string::npos && line[value] == '0';
  }
  return false;  // not told: as if filtered
}

int Enter(int ringFd, unsigned toSubmit, unsigned flags) {
  for (;;) {
    long r = syscall(__NR_io_uring_enter, ringFd, toSubmit, 0u, flags, nullptr, 0ul);
    if (r >= 0 || errno != EINTR) return static_cast<int>(r);
  }
}

std::uint32_t* At(void* base, std::uint32_t offset) {
  return reinterpret_cast<std::uint32_t*>(static_cast<char*>(base) + offset);
}

}  // namespace

bool ChangeBell::Open() {
  if (ringFd_ >= 0) return true;
  if (unavailable_) return false;
  unavailable_ = true;  // until the ring is set up in full
  if (!NoSystemCallFilter()) return false;
  io_uring_params params;
  std::memset(&params, 0, sizeof params);
  params.flags = IORING_SETUP_COOP_TASKRUN | IORING_SETUP_TASKRUN_FLAG;
  long fd = syscall(__NR_io_uring_setup, 2u, &params);
  if (fd < 0) return false;  // no io_uring, or a kernel without the task-run flag (before 5.19)
  ringFd_ = static_cast<int>(fd);
  if (!(params.features & IORING_FEAT_SINGLE_MMAP)) {
    Close();
    return false;
  }
  std::size_t sqSize = params.sq_off.array + params.sq_entries * sizeof(std::uint32_t);
  std::size_t cqSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
  ringSize_ = sqSize > cqSize ? sqSize : cqSize;
  ring_ = mmap(nullptr, ringSize_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ringFd_, IORING_OFF_SQ_RING);
  sqesSize_ = params.sq_entries * sizeof(io_uring_sqe);
  sqes_ = mmap(nullptr, sqesSize_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ringFd_, IORING_OFF_SQES);
  if (ring_ == MAP_FAILED || sqes_ == MAP_FAILED) {
    Close();
    return false;
  }
  sqFlags_ = At(ring_, params.sq_off.flags);
  sqTail_ = At(ring_, params.sq_off.tail);
  sqMask_ = At(ring_, params.sq_off.ring_mask);
  sqArray_ = At(ring_, params.sq_off.array);
  cqHead_ = At(ring_, params.cq_off.head);
  cqTail_ = At(ring_, params.cq_off.tail);
  cqMask_ = At(ring_, params.cq_off.ring_mask);
  cqes_ = static_cast<char*>(ring_) + params.cq_off.cqes;
  unavailable_ = false;
  return true;
}

void ChangeBell::Settle() {
  if (ringFd_ < 0) return;
  if (Enter(ringFd_, 0, IORING_ENTER_GETEVENTS) < 0) {
    Close();
    unavailable_ = true;
    return;
  }
  std::uint32_t head = *cqHead_;
  const std::uint32_t tail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
  for (; head != tail; ++head) {
    const auto* cqe = static_cast<const io_uring_cqe*>(cqes_) + (head & *cqMask_);
    if (cqe->user_data == kPollTag) Disarmed();  // the poll has ended, whatever its result
  }
  __atomic_store_n(cqHead_, head, __ATOMIC_RELEASE);
}

bool ChangeBell::Arm(int fd) {
  if (ringFd_ < 0) return false;
  if (armed_) return true;
  const std::uint32_t tail = *sqTail_;
  const std::uint32_t index = tail & *sqMask_;
  auto* sqe = static_cast<io_uring_sqe*>(sqes_) + index;
  std::memset(sqe, 0, sizeof *sqe);
  sqe->opcode = IORING_OP_POLL_ADD;
  sqe->fd = fd;
  sqe->poll32_events = POLLIN;
  sqe->user_data = kPollTag;
  sqArray_[index] = index;
  __atomic_store_n(sqTail_, tail + 1, __ATOMIC_RELEASE);
  if (Enter(ringFd_, 1, 0) != 1) {
    Close();
    unavailable_ = true;
    return false;
  }
  armed_ = true;
  owner_ = ThisThread();
  return true;
}

void ChangeBell::Reset() {
  Close();
  unavailable_ = false;
}

void ChangeBell::Close() {
  if (sqes_ != nullptr && sqes_ != MAP_FAILED) munmap(sqes_, sqesSize_);
  if (ring_ != nullptr && ring_ != MAP_FAILED) munmap(ring_, ringSize_);
  if (ringFd_ >= 0) close(ringFd_);
  ringFd_ = -1;
  ring_ = sqes_ = nullptr;
  Disarmed();
}

}  // namespace server
