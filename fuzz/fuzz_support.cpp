// Shared by the fuzz targets.
#include "fuzz_support.h"
#include "scratch_folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "server/library_folder.h"
#include "support/sample_table.h"
#include "support/verb_db_writer.h"

namespace zendal_fuzz {

const std::string& Folder() {
  static const std::string folder = [] {
    // Memory-backed where the machine has it: every input writes a file, and a busy disk must
    // not make an input look slow. The folder is removed when the target ends.
    std::string f = MakeScratchFolder(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    if (f.empty()) f = "/tmp/";
    server::SetLibraryFolder(f);
    return f;
  }();
  return folder;
}

void PutFile(const std::string& name, std::string_view bytes) {
  const std::string path = Folder() + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& SeedDictionary() {
  static const std::string image = [] {
    std::vector<zendal_test_support::DbVerb> verbs;
    std::map<int, std::string> names;
    int badLine = 0;
    zendal_test_support::ReadSampleTable(ZENDAL_SAMPLE_TABLE, verbs, names, badLine);
    return zendal_test_support::BuildVerbDatabase(verbs, names);
  }();
  return image;
}

void RemoveFile(const std::string& name) { std::remove((Folder() + name).c_str()); }

std::u16string Wide(std::string_view bytes) {
  std::u16string r;
  for (char c : bytes) r.push_back(static_cast<unsigned char>(c));
  return r;
}

}  // namespace zendal_fuzz
