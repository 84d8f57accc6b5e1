// Writer of verb.db fixture files.
#include "support/verb_db_writer.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zendal_test_support {

namespace {

constexpr int kMaxKeyWidth = 188;
constexpr int kMaxCount = 32767;
constexpr std::int32_t kFootnoteBase = 1000000;

struct Record {
  std::string text;
  std::int16_t n1 = 0;
  std::int16_t n4 = 0;
  std::int32_t link = 0;
};

bool ByteLess(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  return c != 0 ? c < 0 : a.size() < b.size();
}

// "F" followed by one or more digits without leading zero, and the number they give (when it
// fits a link). A leading zero would not survive the link, which the reader turns back into decimal.
bool IsFootnoteOnly(const std::string& rule, std::int32_t& number) {
  if (rule.size() < 2 || rule.size() > 7 || rule[0] != 'F') return false;
  if (rule[1] == '0' && rule.size() > 2) return false;
  number = 0;
  for (std::size_t i = 1; i < rule.size(); ++i) {
    if (rule[i] < '0' || rule[i] > '9') return false;
    number = number * 10 + (rule[i] - '0');
  }
  return true;
}

void PutLittle(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void Emit(std::string& out, int q, const Record& r) {
  std::size_t at = out.size();
  out.append(static_cast<std::size_t>(q) + 13, '\0');
  out[at] = static_cast<char>(r.text.size());
  std::memcpy(&out[at + 1], r.text.data(), r.text.size());
  PutLittle(out, at + q + 1, static_cast<std::uint16_t>(r.n1), 2);
  PutLittle(out, at + q + 7, static_cast<std::uint16_t>(r.n4), 2);
  PutLittle(out, at + q + 9, static_cast<std::uint32_t>(r.link), 4);
}

}  // namespace

std::string BuildVerbDatabase(const std::vector<DbVerb>& verbs, const std::map<int, std::string>& names,
                              const DbWriteOptions& options) {
  // Verbs per language, each block in ascending byte order.
  std::map<int, std::vector<const DbVerb*>> blocks;
  for (const auto& [language, name] : names) blocks[language];
  for (const DbVerb& v : verbs) blocks[v.language].push_back(&v);
  for (auto& [language, block] : blocks) {
    if (language < 0 || language > 255 || block.size() > static_cast<std::size_t>(kMaxCount)) return {};
    std::stable_sort(block.begin(), block.end(),
                     [](const DbVerb* a, const DbVerb* b) { return ByteLess(a->verb, b->verb); });
  }

  std::size_t need = 1;
  for (const auto& [language, block] : blocks) {
    auto it = names.find(language);
    need = std::max(need, 1 + (it == names.end() ? 0 : it->second.size()));
    for (const DbVerb* v : block) need = std::max(need, v->verb.size());
  }
  int q = options.keyWidth > 0 ? options.keyWidth : static_cast<int>(need);
  if (q < 1 || q > kMaxKeyWidth || need > static_cast<std::size_t>(q)) return {};
  int piece = options.pieceLength > 0 ? std::min(options.pieceLength, q) : q;

  // Record numbers: header 0, directory 1..D, terminator D+1, then the verb blocks, then the chains.
  std::int32_t next = static_cast<std::int32_t>(blocks.size()) + 2;
  std::vector<Record> directory;
  std::vector<Record> entries;
  for (const auto& [language, block] : blocks) {
    Record d;
    d.text.push_back(static_cast<char>(language));
    if (auto it = names.find(language); it != names.end()) d.text += it->second;
    d.n4 = static_cast<std::int16_t>(block.size());
    d.link = next;
    next += static_cast<std::int32_t>(block.size());
    directory.push_back(d);
  }
  std::vector<Record> chains;
  for (const auto& [language, block] : blocks) {
    for (const DbVerb* v : block) {
      Record e;
      e.text = v->verb;
      e.n1 = static_cast<std::int16_t>(v->type);
      std::int32_t footnote = 0;
      if (v->ruleText.empty()) {
        e.link = 0;
      } else if (options.footnoteLinks && IsFootnoteOnly(v->ruleText, footnote)) {
        e.link = kFootnoteBase + footnote;
      } else {
        e.link = next + 1;  // 1-based record number of the chain's first record
        for (std::size_t at = 0; at < v->ruleText.size(); at += static_cast<std::size_t>(piece)) {
          Record c;
          c.text = v->ruleText.substr(at, static_cast<std::size_t>(piece));
          c.n4 = at + piece < v->ruleText.size() ? 1 : 0;
          chains.push_back(c);
          ++next;
        }
      }
      entries.push_back(e);
    }
  }

  std::string out;
  Record header;
  Emit(out, q, header);
  out[6] = static_cast<char>(q + 50);
  for (const Record& r : directory) Emit(out, q, r);
  Emit(out, q, Record{});
  for (const Record& r : entries) Emit(out, q, r);
  for (const Record& r : chains) Emit(out, q, r);
  return out;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

bool WriteVerbDatabase(const std::string& path, const std::vector<DbVerb>& verbs,
                       const std::map<int, std::string>& names, const DbWriteOptions& options) {
  std::string image = BuildVerbDatabase(verbs, names, options);
  return !image.empty() && WriteBytes(path, image);
}

std::string TempDbPath(const std::string& tag) {
  static std::atomic<int> counter{0};
  std::string name = "zendal_" + tag + "_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".db";
  return (std::filesystem::temp_directory_path() / name).string();
}

int RecordLength(const std::string& image) {
  if (image.size() < 7) return 0;
  return static_cast<unsigned char>(image[6]) - 50 + 13;
}

}  // namespace zendal_test_support
