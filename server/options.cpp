// Options loader: the 28 keys of zendal.ini, read by a small INI reader of our own.
#include "server/options.h"

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "kernel/kernel_state.h"
#include "server/com/runtime.h"

namespace server {

namespace {

constexpr std::size_t kMaxValueLength = 2047;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hexadecimal digits (at least one) up to 32 bits, taken as a signed 32-bit pattern.
std::optional<std::int32_t> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : digits) {
    int d = HexDigit(c);
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint64_t>(d);
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

enum class Kind { Integer, Boolean };

struct OptionKey {
  const char* section;
  const char* key;
  Kind kind;
  std::int32_t def;
  int field;
};

// The keys in the order in which they are read.
constexpr std::array<OptionKey, 28> kOptionKeys = {{
    {"spanish", "subj.imperfecto", Kind::Integer, 1, kernel::optLEsp_imperfect},
    {"spanish", "voseo", Kind::Integer, 0, kernel::optLEsp_voseo},
    {"spanish", "subj.futuro", Kind::Boolean, 1, kernel::optLEsp_archaic},
    {"spanish", "show_pronoun", Kind::Boolean, 1, kernel::optLEsp_pronoun},
    {"portugues", "brazil", Kind::Integer, 1, kernel::optLPor_brazil},
    {"portugues", "arcaico", Kind::Boolean, 1, kernel::optLPor_archaic},
    {"portugues", "auxiliar.ter", Kind::Boolean, 1, kernel::optLPor_ter},
    {"portugues", "show_pronoun", Kind::Boolean, 1, kernel::optLPor_pronoun},
    {"latin", "show_pronoun", Kind::Boolean, 0, kernel::OptLLat_pronoun},
    {"finnish", "Infinitiv.II", Kind::Integer, 2, kernel::OptLSuo_2inf},
    {"finnish", "Infinitiv.III", Kind::Integer, 2, kernel::OptLSuo_3inf},
    {"finnish", "Infinitiv.IV", Kind::Integer, 1, kernel::OptLSuo_4inf},
    {"finnish", "Imperativ.4", Kind::Integer, 2, kernel::OptLSuo_imperative},
    {"finnish", "Imperativ.5", Kind::Boolean, 0, kernel::OptLSuo_optative},
    {"finnish", "show_pronoun", Kind::Boolean, 1, kernel::OptLSuo_pronoun},
    {"english", "Norm", Kind::Integer, 1, kernel::OptLEng_norm},
    {"swedish", "Gamla former", Kind::Integer, 1, kernel::OptLSve_archaism},
    {"swedish", "Konjunktiv", Kind::Boolean, 1, kernel::OptLSve_conjunctive},
    {"occitan", "Dialects", Kind::Boolean, 0, kernel::OptLOcc_dialects},
    {"Galego", "2.Sg1", Kind::Boolean, 0, kernel::OptLGal_2sg1},
    {"Galego", "2.Sg2", Kind::Boolean, 0, kernel::OptLGal_2sg2},
    {"Galego", "2.Sg3", Kind::Boolean, 0, kernel::OptLGal_2sg3},
    {"Galego", "2.Sg4", Kind::Boolean, 0, kernel::OptLGal_2sg4},
    {"Galego", "3.Sg1", Kind::Boolean, 0, kernel::OptLGal_3sg1},
    {"Galego", "2.Pl1", Kind::Boolean, 0, kernel::OptLGal_2pl1},
    {"Galego", "2.Pl2", Kind::Boolean, 0, kernel::OptLGal_2pl2},
    {"jiwarli", "Suffix", Kind::Integer, 0, kernel::OptLJiw_suffix},
    {"jiwarli", "Hyphen", Kind::Boolean, 0, kernel::OptLJiw_hyphen},
}};

using OptionValues = std::array<std::uint8_t, kOptionKeys.size()>;

OptionValues ReadValues(const IniFile& ini) {
  OptionValues values{};
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
    const OptionKey& k = kOptionKeys[i];
    values[i] = k.kind == Kind::Integer ? static_cast<std::uint8_t>(ini.ReadInteger(k.section, k.key, k.def) & 0xFF)
                                        : static_cast<std::uint8_t>(ini.ReadBool(k.section, k.key, k.def != 0));
  }
  return values;
}

void Apply(const OptionValues& values) {
  for (std::size_t i = 0; i < kOptionKeys.size(); ++i) kernel::KernelOptions[kOptionKeys[i].field] = values[i];
}

// What the last parse read, and the identity of the file it read.
struct ParsedFile {
  bool valid = false;
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  OptionValues values{};
};

ParsedFile& LastParse() {
  static ParsedFile parsed;
  return parsed;
}

// A file changed within this many seconds of its parse may change again unseen within one
// tick of the file system's clock, so its parse is not reused.
constexpr time_t kSettleSeconds = 2;

}  // namespace

std::optional<std::int32_t> ParseIniInteger(std::string_view t) {
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return ParseHex(t.substr(2));
  bool negative = false;
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  std::int64_t v;
  if (!t.empty() && t[0] == '$') {
    auto hex = ParseHex(t.substr(1));
    if (!hex) return std::nullopt;
    v = static_cast<std::uint32_t>(*hex);
    if (negative) v = -v;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v & 0xFFFFFFFF));
  }
  if (t.empty()) return std::nullopt;
  v = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

IniFile IniFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return IniFile(std::string());
  return IniFile(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const {
  std::string_view text = text_;
  bool inSection = false, sectionSeen = false;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      std::size_t close = line.find(']');
      std::string_view name = Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
      if (inSection) return std::nullopt;  // only the first section of the name counts
      inSection = !sectionSeen && com::EqualsNoCase(name, section);
      sectionSeen = sectionSeen || inSection;
      continue;
    }
    if (!inSection) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (!com::EqualsNoCase(Trim(line.substr(0, eq)), key)) continue;
    std::string_view value = Trim(line.substr(eq + 1));
    return std::string(value.substr(0, kMaxValueLength));
  }
  return std::nullopt;
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
  std::optional<std::string> text = ReadString(section, key);
  if (!text) return def;
  return ParseIniInteger(*text).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TOptions::LoadOptions(const std::string& path) {
  ParsedFile& last = LastParse();
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    last.valid = false;
    Apply(ReadValues(IniFile(std::string())));
    return;
  }
  if (last.valid && last.path == path && last.dev == st.st_dev && last.ino == st.st_ino && last.size == st.st_size &&
      last.mtime.tv_sec == st.st_mtim.tv_sec && last.mtime.tv_nsec == st.st_mtim.tv_nsec) {
    Apply(last.values);
    return;
  }
  OptionValues values = ReadValues(IniFile::Load(path));
  Apply(values);
  last.valid = std::time(nullptr) - st.st_mtim.tv_sec > kSettleSeconds;
  last.path = path;
  last.dev = st.st_dev;
  last.ino = st.st_ino;
  last.size = st.st_size;
  last.mtime = st.st_mtim;
  last.values = values;
}

}  // namespace server
