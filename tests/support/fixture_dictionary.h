// A fixture verb.db in a fresh temporary file that the tests can open as the process's verb database.
#pragma once

#include <map>
#include <span>
#include <string>

#include "support/verb_db_writer.h"

namespace zendal_test_support {

// Owns one temporary verb.db for as long as it lives; at most one is open at a time, as the
// verb database is one per process.
class FixtureDictionary {
 public:
  // Writes the verbs (and a directory record for each language in names) to a fresh temporary path
  // whose name contains tag; written() tells whether that succeeded.
  FixtureDictionary(const std::string& tag, std::span<const DbVerb> verbs,
                    const std::map<int, std::string>& names = {}, const DbWriteOptions& options = {});
  // Closes the verb database if this fixture still holds it open, then removes the file.
  ~FixtureDictionary();
  FixtureDictionary(const FixtureDictionary&) = delete;
  FixtureDictionary& operator=(const FixtureDictionary&) = delete;

  bool written() const { return written_; }
  const std::string& path() const { return path_; }
  // Opens the file as the process's verb database (closing any other first): 0 opened, -1 failed.
  int Open();
  // Closes the process's verb database.
  void Close();

 private:
  std::string path_;
  bool written_ = false;
  bool open_ = false;
};

}  // namespace zendal_test_support
