// Library path from the dynamic loader, and the process-wide request lock.
#include "server/library_folder.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <atomic>

namespace server {

namespace {

// Grown under ServerLock; read without it, since a request that holds the lock asks for it
// on every call.
std::atomic<unsigned> gFolderGeneration{0};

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
  std::lock_guard<std::recursive_mutex> guard(ServerLock());
  if (!FolderOverride().empty()) return FolderOverride();
  return FolderOfLibraryFile();
}

void SetLibraryFolder(const std::string& folder) {
  std::lock_guard<std::recursive_mutex> guard(ServerLock());
  FolderOverride() = folder;
  ++gFolderGeneration;
  if (!folder.empty() && folder.back() != '/') FolderOverride().push_back('/');
}

unsigned LibraryFolderGeneration() { return gFolderGeneration.load(std::memory_order_acquire); }

std::recursive_mutex& ServerLock() {
  static std::recursive_mutex* lock = new std::recursive_mutex;
  return *lock;
}

}  // namespace server
