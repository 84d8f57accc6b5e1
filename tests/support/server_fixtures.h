// Small writers of the server's data files for tests: zendal.ini, trans.key and trans.txt.
#pragma once

#include <string>
#include <vector>

namespace zendal_test_support {

// A new empty folder under the temporary folder; the path ends with "/".
std::string MakeTempFolder(const std::string& tag);
// Writes bytes to path (replacing the file); true on success.
bool WriteFileBytes(const std::string& path, const std::string& bytes);
// Writes folder + "zendal.ini".
bool WriteIni(const std::string& folder, const std::string& text);

// One translation: the verb of language source has text in language target.
struct Translation {
  int source = 0;
  std::string verb;
  int target = 0;
  std::string text;
};

// The two files' images: trans.key (key width, then the records sorted by key, byte-wise)
// and trans.txt (each text as a length byte and its characters). keyWidth 0 takes the
// smallest width that holds every key.
struct TranslationImages {
  std::string key;
  std::string txt;
  int width = 0;
  int recordLength = 0;
};
TranslationImages BuildTranslationFiles(std::vector<Translation> translations, int keyWidth = 0);
// Writes the images as folder + "trans.key" and folder + "trans.txt".
bool WriteTranslationFiles(const std::string& folder, const TranslationImages& images);

}  // namespace zendal_test_support
