// Writer of verb.db files for tests: builds a fixture database from a small list of verbs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zendal_test_support {

// One verb of the fixture: language number, verb text, type (written as signed 16-bit N1), own rule text.
struct DbVerb {
  int language = 0;
  std::string verb;
  int type = 0;
  std::string ruleText;
};

// Layout choices of the writer; the defaults give the most compact valid file.
struct DbWriteOptions {
  int keyWidth = 0;            // key width q; 0 = the smallest that fits every verb and directory text
  int pieceLength = 0;         // characters per rule-text chain record; 0 = the key width
  bool footnoteLinks = true;   // a rule text that is only "F" + digits is written as link 1,000,000 + number
};

// The file image: header, directory (languages in ascending order), verb blocks in byte order, chains.
// Languages named in `names` get a directory record even without verbs. Empty on failure
// (a text that does not fit, a key width outside 1..188, more than 32,767 verbs in a language).
std::string BuildVerbDatabase(const std::vector<DbVerb>& verbs, const std::map<int, std::string>& names = {},
                              const DbWriteOptions& options = {});
// Writes BuildVerbDatabase's image to path; true on success.
bool WriteVerbDatabase(const std::string& path, const std::vector<DbVerb>& verbs,
                       const std::map<int, std::string>& names = {}, const DbWriteOptions& options = {});
// Writes raw bytes to path (for damaged files); true on success.
bool WriteBytes(const std::string& path, const std::string& bytes);
// A fresh path in the temporary folder whose name contains tag; the file itself is not created.
std::string TempDbPath(const std::string& tag);
// Record length of an image written by BuildVerbDatabase (key width + 13); 0 for a too short image.
int RecordLength(const std::string& image);

}  // namespace zendal_test_support
