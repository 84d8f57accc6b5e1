// Shared by the fuzz targets: a private folder per process for the files under test, the verb
// object, and small readers of the fuzzer's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/verb_client.h"

namespace zendal_fuzz {

// A folder of this process, made on first use; the library reads its files from it.
const std::string& Folder();
// Writes the bytes as folder + name, replacing the file.
void PutFile(const std::string& name, std::string_view bytes);
// Removes folder + name if it is there.
void RemoveFile(const std::string& name);

// Reads the fuzzer's bytes front to back; past the end every read gives 0 or "".
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // A number in [low, high] from two bytes.
  int Number(int low, int high) {
    const int raw = Byte() << 8 | Byte();
    return low + raw % (high - low + 1);
  }
  // The next n bytes (fewer at the end).
  std::string_view Take(std::size_t n) {
    const std::size_t k = n < size_ - pos_ ? n : size_ - pos_;
    std::string_view r(reinterpret_cast<const char*>(data_ + pos_), k);
    pos_ += k;
    return r;
  }
  std::string_view Rest() { return Take(size_ - pos_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The sample dictionary as a verb.db image (every language's auxiliaries and common verbs).
const std::string& SeedDictionary();

// The bytes as UTF-16, one unit per byte (Windows-1252 text keeps its byte values).
std::u16string Wide(std::string_view bytes);

}  // namespace zendal_fuzz
