// Writers of zendal.ini and of the translation files for tests.
#include "support/server_fixtures.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace zendal_test_support {

namespace {

std::string KeyOf(const Translation& t) {
  std::string k;
  k.push_back(static_cast<char>((t.source >> 8) & 0xFF));
  k.push_back(static_cast<char>(t.source & 0xFF));
  return k + t.verb;
}

bool ByteLess(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

void PutLe(std::string& s, std::size_t at, unsigned value, int bytes) {
  for (int i = 0; i < bytes; ++i) s[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

namespace {

// The folders this process made; removed with everything in them when the process ends, so
// that test runs leave no copies of the library and data files behind.
struct MadeFolders {
  std::vector<std::string> paths;
  ~MadeFolders() {
    for (const std::string& path : paths) {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  }
};

MadeFolders& Made() {
  static MadeFolders made;
  return made;
}

}  // namespace

std::string MakeTempFolder(const std::string& tag) {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp ? tmp : "/tmp") + "/zendal-" + tag + "-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data()) == nullptr) return {};
  Made().paths.emplace_back(buf.data());
  return std::string(buf.data()) + "/";
}

bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool WriteIni(const std::string& folder, const std::string& text) { return WriteFileBytes(folder + "zendal.ini", text); }

TranslationImages BuildTranslationFiles(std::vector<Translation> translations, int keyWidth) {
  std::stable_sort(translations.begin(), translations.end(),
                   [](const Translation& a, const Translation& b) { return ByteLess(KeyOf(a), KeyOf(b)); });
  TranslationImages img;
  int width = keyWidth;
  if (width == 0)
    for (const Translation& t : translations) width = std::max(width, static_cast<int>(KeyOf(t).size()) - 1);
  if (width < 1) width = 1;
  img.width = width;
  img.recordLength = width + 8;
  img.key.assign(static_cast<std::size_t>(img.recordLength), '\0');
  PutLe(img.key, 0, static_cast<unsigned>(width), 2);
  for (const Translation& t : translations) {
    std::string record(static_cast<std::size_t>(img.recordLength), '\0');
    std::string key = KeyOf(t).substr(0, static_cast<std::size_t>(width) + 1);
    record[0] = static_cast<char>(key.size());
    record.replace(1, key.size(), key);
    PutLe(record, static_cast<std::size_t>(width) + 2, static_cast<unsigned>(t.target), 2);
    PutLe(record, static_cast<std::size_t>(width) + 4, static_cast<unsigned>(img.txt.size()), 4);
    img.key += record;
    std::string text = t.text.substr(0, 255);
    img.txt.push_back(static_cast<char>(text.size()));
    img.txt += text;
  }
  return img;
}

bool WriteTranslationFiles(const std::string& folder, const TranslationImages& images) {
  return WriteFileBytes(folder + "trans.key", images.key) && WriteFileBytes(folder + "trans.txt", images.txt);
}

}  // namespace zendal_test_support
