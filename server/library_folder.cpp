// Library path from the dynamic loader, and the process-wide request lock.
#include "server/library_folder.h"

#include <dlfcn.h>
#include <limits.h>
#include <linux/futex.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace server {

namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

// Where the loader put this code; fixed for the life of the process, so found once.
std::string FindLibraryPath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FindLibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved) == nullptr) return info.dli_fname;
  return resolved;
}

const std::string& FolderOfLibraryFile() {
  static const std::string folder = [] {
    std::string path = LibraryPath();
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  }();
  return folder;
}

}  // namespace

std::string LibraryPath() {
  static const std::string path = FindLibraryPath();
  return path;
}

std::string LibraryFolder() {
  std::lock_guard<RequestLock> guard(ServerLock());
  if (!FolderOverride().empty()) return FolderOverride();
  return FolderOfLibraryFile();
}

void SetLibraryFolder(const std::string& folder) {
  std::lock_guard<RequestLock> guard(ServerLock());
  FolderOverride() = folder;
  ++library_folder_detail::FolderGeneration;
  if (!folder.empty() && folder.back() != '/') FolderOverride().push_back('/');
}

namespace library_folder_detail {
std::atomic<unsigned> FolderGeneration{0};
}  // namespace library_folder_detail

namespace library_folder_detail {
constinit RequestLock gServerLock;
}  // namespace library_folder_detail

namespace {

// The futex word of an atomic int (std::atomic<int> has the size and alignment of int).
int* FutexWord(std::atomic<int>& state) {
  static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);
  return reinterpret_cast<int*>(&state);
}

}  // namespace

void RequestLock::WaitFor(int seen) {
  // The state says kHeldWithWaiters while anyone may sleep, so that the release wakes one;
  // a thread that takes the lock here leaves it so (at worst one wake too many).
  int c = seen == kHeldWithWaiters ? seen : state_.exchange(kHeldWithWaiters, std::memory_order_acquire);
  while (c != kFree) {
    // Returns at once when the state is no longer kHeldWithWaiters (or on a signal).
    syscall(SYS_futex, FutexWord(state_), FUTEX_WAIT_PRIVATE, kHeldWithWaiters, nullptr, nullptr, 0);
    c = state_.exchange(kHeldWithWaiters, std::memory_order_acquire);
  }
}

void RequestLock::WakeOne() { syscall(SYS_futex, FutexWord(state_), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0); }

}  // namespace server
