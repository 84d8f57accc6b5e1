// A fixture verb.db in a fresh temporary file that the tests can open as the process's verb database.
#include "support/fixture_dictionary.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "kernel/verb_zendal4.h"

namespace zendal_test_support {

FixtureDictionary::FixtureDictionary(const std::string& tag, std::span<const DbVerb> verbs,
                                     const std::map<int, std::string>& names, const DbWriteOptions& options)
    : path_(TempDbPath(tag)),
      written_(WriteVerbDatabase(path_, std::vector<DbVerb>(verbs.begin(), verbs.end()), names, options)) {}

FixtureDictionary::~FixtureDictionary() {
  if (open_) Close();
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

int FixtureDictionary::Open() {
  const int result = Verb_zendal4::OpenVerbDatabase(path_);
  open_ = result == 0;
  return result;
}

void FixtureDictionary::Close() {
  Verb_zendal4::CloseVerbDatabase();
  open_ = false;
}

}  // namespace zendal_test_support
