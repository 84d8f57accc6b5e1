// Translation lookup: binary search of the sorted index trans.key, texts from trans.txt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/fixed_string.h"

namespace server {

class TTranslationReader {
 public:
  // folder ends with "/"; notes whether both files exist there.
  explicit TTranslationReader(std::string folder);
  bool FilesExist() const { return FFilesExist; }
  // The translation of verb from language langid into LangId2, or empty; result is set either way.
  void Lookup(std::int32_t langid, std::int32_t LangId2, std::string_view verb, std::string& result);
  // The text at offset in trans.txt cut after its last "/"; empty when the offset is outside
  // the file or the text holds no "/".
  void ReadText(std::int32_t offset, std::string& result);

 private:
  kernel::FixedString<255> FReadBuffer;
  std::string FFolder;
  bool FFilesExist;
};

}  // namespace server
