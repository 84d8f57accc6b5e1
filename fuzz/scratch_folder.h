// A scratch folder of the process's own, removed when the process ends, however it ends.
#pragma once

#include <string>

namespace zendal_fuzz {

// Makes a new folder under parent (which exists) and a helper process that waits for this
// process to end (normally, by _exit, a crash or a signal) and then removes the folder with the
// files in it. The path ends with "/"; empty when the folder cannot be made. A fuzz target ends
// through paths that run no exit handlers (a sanitizer report, a timeout), hence the helper.
std::string MakeScratchFolder(const std::string& parent);

}  // namespace zendal_fuzz
