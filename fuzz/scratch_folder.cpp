// Scratch folder with a helper process that removes it once its maker has ended.
#include "scratch_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zendal_fuzz {

namespace {

// Removes the entries of the folder (files, and empty folders), then the folder itself. Only
// system calls: it runs in the child of a fork of a process that may have other threads.
void RemoveFolder(const char* folder) {
  const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (dir < 0) return;
  // Passes over the folder until one removes nothing (entries may be skipped while the folder
  // changes under the reading).
  for (bool removed = true; removed;) {
    removed = false;
    lseek(dir, 0, SEEK_SET);
    alignas(8) char buffer[4096];
    long n;
    while ((n = syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0) {
      for (long at = 0; at < n;) {
        // struct linux_dirent64: inode (8), offset (8), record length (2), type (1), name.
        unsigned short length;
        std::memcpy(&length, buffer + at + 16, sizeof length);
        const char* name = buffer + at + 19;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0)
          removed = unlinkat(dir, name, 0) == 0 || unlinkat(dir, name, AT_REMOVEDIR) == 0 || removed;
        at += length;
      }
    }
  }
  close(dir);
  rmdir(folder);
}

}  // namespace

std::string MakeScratchFolder(const std::string& parent) {
  std::string path = parent + "/zendal-fuzz-XXXXXX";
  if (mkdtemp(path.data()) == nullptr) return {};
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return path + "/";  // the folder stays behind
  const pid_t helper = fork();
  if (helper == 0) {
    // The helper holds no other file of its maker (so that a reader of its maker's output sees
    // the end at once), ignores the signals a terminal or a batch sends the whole group, and
    // waits until the pipe's write end, held by its maker alone, is closed by its end.
    const int wait = ends[0];
    close(ends[1]);
    if (wait > 0) syscall(SYS_close_range, 0u, static_cast<unsigned>(wait - 1), 0u);
    syscall(SYS_close_range, static_cast<unsigned>(wait + 1), ~0u, 0u);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(s, SIG_IGN);
    char byte;
    ssize_t n;
    do n = read(wait, &byte, 1);
    while (n < 0 && errno == EINTR);
    if (n == 0) RemoveFolder(path.c_str());
    _exit(0);
  }
  close(ends[0]);  // the write end stays open, unseen, until this process ends
  return path + "/";
}

}  // namespace zendal_fuzz
