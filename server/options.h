// Options file zendal.ini: a small INI reader and the loader of the 28 keyed option bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// An INI text: sections in brackets, key=value lines; names match without regard to case.
class IniFile {
 public:
  explicit IniFile(std::string text) : text_(std::move(text)) {}
  // Reads the file; a missing or unreadable file, one that is not a regular file, and one
  // larger than 1 MiB give an empty INI.
  static IniFile Load(const std::string& path);
  // The value of the first matching key of the first matching section (at most 2,047
  // characters, blanks around it removed); nullopt when absent.
  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  // The value as a number: "0x"/"0X" or "$" hexadecimal, else signed decimal; text that is
  // not a number in full, or a missing key, gives def.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
  // ReadInteger with default 1 or 0; any value but 0 is true.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

 private:
  std::string text_;
};

// The number an INI value stands for, as the integer reader reads it; nullopt when not a number.
std::optional<std::int32_t> ParseIniInteger(std::string_view text);

class TOptions {
 public:
  // Reads the 28 keys of the file into KernelOptions (defaults where the file or a key is
  // missing); OptLAll_archaism and OptLAll_ArchaicParticiples are left as they are. The
  // parse is reused while a change notification on the file and its folder reports nothing;
  // where no such watch can be kept (a symbolic link, a network file system, no notification
  // available) it is reused while the file's identity, size and modification time are
  // unchanged and it is old enough that a change in the same clock tick cannot go unseen.
  void LoadOptions(const std::string& path);
  // LoadOptions of zendal.ini in the library folder; the file is told by the folder's
  // generation, so that the usual load compares no paths.
  void LoadLibraryOptions();
};

// Tests only: whether option loads may learn of changes without a system call (see
// server/change_bell.h); when not, each load asks the notification queue with one ioctl.
void UseOptionsBellForTests(bool use);

}  // namespace server
