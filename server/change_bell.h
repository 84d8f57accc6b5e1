// A readiness bell on one file descriptor that is read without a system call (io_uring poll).
#pragma once

#include <linux/io_uring.h>

#include <cstddef>
#include <cstdint>

namespace server {

// Keeps one poll for readability of a descriptor pending in a small io_uring. When the
// descriptor becomes readable, the kernel sets a flag in the ring's shared memory from within
// the system call that made it readable (IORING_SETUP_TASKRUN_FLAG), so the thread that armed
// the bell learns of it with two memory loads. Where the ring cannot be had (an old kernel,
// io_uring switched off, a seccomp filter that might end the process on an unknown call) Open
// fails and the caller asks the descriptor itself.
class ChangeBell {
 public:
  ChangeBell() = default;
  ChangeBell(const ChangeBell&) = delete;
  ChangeBell& operator=(const ChangeBell&) = delete;
  ~ChangeBell() { Close(); }

  // Sets up the ring; false (and not asked again) where it is unavailable.
  bool Open();
  bool IsOpen() const { return ringFd_ >= 0; }

  // True when the calling thread may trust Rang: a poll is pending and this thread armed it
  // (the kernel finishes a poll's work only in the thread that armed it). One compare: the
  // owner is null while no poll is pending, and no thread's id is null.
  bool Usable() const { return owner_ == ThisThread(); }

  // True once the descriptor may have become readable since Arm (or the poll ended otherwise).
  // The flags word is set by the system call that queued the poll's work; the completion
  // appears once this thread has run that work on its way back from any system call.
  bool Rang() const {
    if (__atomic_load_n(sqFlags_, __ATOMIC_ACQUIRE) & (IORING_SQ_TASKRUN | IORING_SQ_CQ_OVERFLOW)) return true;
    return __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE) != *cqHead_;
  }

  // Finishes the ring's pending work and takes its completions; call before reading the
  // descriptor, so that a poll sees the readiness that reading would take away.
  void Settle();

  // Leaves a poll for readability of fd pending, armed by the calling thread, unless one is
  // pending already; false when the ring refused it.
  bool Arm(int fd);

  // Releases the ring; a child of fork closes its copy of the parent's (the pending poll and
  // its completion stay the parent's) and may open one of its own.
  void Close();
  // Close, and let Open try again (a child of fork opens a ring of its own).
  void Reset();

 private:
  // No poll is pending any more.
  void Disarmed() {
    armed_ = false;
    owner_ = nullptr;
  }

  int ringFd_ = -1;
  bool unavailable_ = false;
  bool armed_ = false;
  // An id of the calling thread, distinct from every other live thread's: the address of its
  // thread control block, read from the thread register without a call (asked on every load).
  static const void* ThisThread() { return __builtin_thread_pointer(); }

  const void* owner_ = nullptr;  // the thread that armed the pending poll; null while none is
  void* ring_ = nullptr;
  std::size_t ringSize_ = 0;
  void* sqes_ = nullptr;
  std::size_t sqesSize_ = 0;
  // Places in the shared ring memory.
  std::uint32_t* sqFlags_ = nullptr;
  std::uint32_t* sqTail_ = nullptr;
  std::uint32_t* sqMask_ = nullptr;
  std::uint32_t* sqArray_ = nullptr;
  std::uint32_t* cqHead_ = nullptr;
  std::uint32_t* cqTail_ = nullptr;
  std::uint32_t* cqMask_ = nullptr;
  void* cqes_ = nullptr;
};

}  // namespace server
