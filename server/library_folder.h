// Where the library lives (its data files sit beside it) and the lock that serialises requests.
#pragma once

#include <atomic>
#include <string>

namespace server {

// Full path of the file that holds this code (the shared object, or the program that links it).
std::string LibraryPath();
// Folder of the library file with its trailing "/"; see SetLibraryFolder.
std::string LibraryFolder();
// Makes LibraryFolder answer folder (with a trailing "/" added when missing); an empty
// folder goes back to the folder of the library file. For programs that link the server code.
void SetLibraryFolder(const std::string& folder);

namespace library_folder_detail {
// Grown under ServerLock; read without it, since a request that holds the lock asks for it
// on every call.
extern std::atomic<unsigned> FolderGeneration;
}  // namespace library_folder_detail

// Grows by one at each SetLibraryFolder, so that a path built from LibraryFolder can be kept
// until the folder is set again.
inline unsigned LibraryFolderGeneration() {
  return library_folder_detail::FolderGeneration.load(std::memory_order_acquire);
}

// A recursive lock whose uncontended acquire and release are one atomic operation each (the
// usual case: requests come one at a time). A thread that finds the lock held by another
// sleeps on a futex until it is released. Used through std::lock_guard.
class RequestLock {
 public:
  constexpr RequestLock() = default;
  RequestLock(const RequestLock&) = delete;
  RequestLock& operator=(const RequestLock&) = delete;

  // Takes the lock, or counts one more hold when the calling thread has it already.
  void lock() {
    const void* self = ThisThread();
    int expected = kFree;
    if (!state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire, std::memory_order_relaxed)) {
      // Held: by this thread (only this thread ever stores its own id here, so reading it back
      // proves it holds the lock), or by another, whose release is waited for.
      if (owner_.load(std::memory_order_relaxed) == self) {
        ++extraHolds_;
        return;
      }
      WaitFor(expected);
    }
    owner_.store(self, std::memory_order_relaxed);
  }
  // Gives back one hold; the last one releases the lock and wakes one waiting thread.
  void unlock() {
    if (extraHolds_ > 0) {
      --extraHolds_;
      return;
    }
    owner_.store(nullptr, std::memory_order_relaxed);
    if (state_.exchange(kFree, std::memory_order_release) == kHeldWithWaiters) WakeOne();
  }

 private:
  static constexpr int kFree = 0, kHeld = 1, kHeldWithWaiters = 2;
  // An id of the calling thread, distinct from every other live thread's and never null: the
  // address of its thread control block, read from the thread register without a call.
  static const void* ThisThread() { return __builtin_thread_pointer(); }
  // Sleeps until the lock is taken by this thread; seen is the state the first attempt found.
  void WaitFor(int seen);
  void WakeOne();

  std::atomic<int> state_{kFree};
  std::atomic<const void*> owner_{nullptr};  // the holding thread, null when free
  // Holds of the owner beyond its first, 0 whenever the lock is free (the last release leaves
  // it so), so that the first hold need not write it; read and written by the owner alone.
  unsigned extraHolds_ = 0;
};

namespace library_folder_detail {
// Constant-initialised, so it is usable before any constructor runs and never destroyed.
extern constinit RequestLock gServerLock;
}  // namespace library_folder_detail

// The one process-wide lock around every request that reaches shared state; recursive, so
// a callback on the same thread (a morphology server calling back, a request member asking
// for the library folder) does not deadlock. Inline: every request takes it.
inline RequestLock& ServerLock() { return library_folder_detail::gServerLock; }

}  // namespace server
