// Translation lookup over trans.key (width, then sorted fixed-length key records) and trans.txt.
#include "server/translation_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file opened for reading; none when it is no longer a regular file (a FIFO or a device
// put under the name is not waited for: it is opened without blocking, and counts as missing).
File OpenReadOnly(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) throw std::runtime_error("cannot open " + path);
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  File f(fdopen(fd, "rb"));
  if (!f) {
    close(fd);
    throw std::runtime_error("cannot open " + path);
  }
  return f;
}

long FileSize(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  return std::ftell(f);
}

// Byte-wise comparison as unsigned values; a prefix sorts first.
int CompareKeys(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The index file: key width W, records of W + 8 bytes, record 0 the header.
class KeyFile {
 public:
  KeyFile(File f, int width, long count) : f_(std::move(f)), width_(width), count_(count), record_(width + 8) {}
  long count() const { return count_; }

  // Reads record r (1 to count - 1); false when it cannot be read whole.
  bool Read(long r) {
    if (r < 1 || r >= count_) return false;
    if (std::fseek(f_.get(), r * (width_ + 8L), SEEK_SET) != 0) return false;
    return std::fread(record_.data(), 1, record_.size(), f_.get()) == record_.size();
  }
  // Key of the record last read; a length byte beyond the key field is cut to the field.
  std::string_view Key() const {
    std::size_t length = record_[0];
    if (length > static_cast<std::size_t>(width_) + 1) length = static_cast<std::size_t>(width_) + 1;
    return std::string_view(reinterpret_cast<const char*>(record_.data()) + 1, length);
  }
  std::int16_t Target() const {
    return static_cast<std::int16_t>(record_[width_ + 2] | (record_[width_ + 3] << 8));
  }
  std::int32_t Offset() const {
    const unsigned char* p = record_.data() + width_ + 4;
    return static_cast<std::int32_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
                                     (std::uint32_t{p[3]} << 24));
  }
  // The key of record r equals key.
  bool KeyEquals(long r, std::string_view key) { return Read(r) && Key() == key; }

 private:
  File f_;
  int width_;
  long count_;
  std::vector<unsigned char> record_;
};

}  // namespace

TTranslationReader::TTranslationReader(std::string folder)
    : FFolder(std::move(folder)), FFilesExist(Exists(FFolder + "trans.key") && Exists(FFolder + "trans.txt")) {}

void TTranslationReader::Lookup(std::int32_t langid, std::int32_t LangId2, std::string_view verb, std::string& result) {
  result.clear();
  File f = OpenReadOnly(FFolder + "trans.key");
  if (!f) return;
  const long size = FileSize(f.get());
  unsigned char head[2];
  if (size < 2 || std::fseek(f.get(), 0, SEEK_SET) != 0 || std::fread(head, 1, 2, f.get()) != 2) return;
  const int width = static_cast<std::int16_t>(head[0] | (head[1] << 8));
  if (width < 1) return;
  const long n = size / (width + 8L);
  if (n < 2) return;  // no record beside the header
  KeyFile keys(std::move(f), width, n);

  std::string key;
  key.push_back(static_cast<char>((langid / 256) % 256));
  key.push_back(static_cast<char>(langid % 256));
  key.append(verb);

  long lo = 1, hi = n, mid = 0;
  bool found = false;
  do {
    mid = (lo + hi) / 2;
    if (!keys.Read(mid)) return;
    int c = CompareKeys(key, keys.Key());
    if (c == 0)
      found = true;
    else if (c < 0)
      hi = mid;
    else
      lo = mid;
  } while (!found && hi - lo > 1);

  long first;
  if (found) {
    long r = mid - 1;
    while (r >= 1 && keys.KeyEquals(r, key)) --r;
    first = r + 1;
  } else if (hi - lo == 1 && keys.KeyEquals(lo, key)) {
    first = lo;
  } else {
    return;
  }

  for (long r = first; r < keys.count(); ++r) {
    if (!keys.Read(r) || keys.Key() != key) return;
    if (keys.Target() == LangId2) {
      ReadText(keys.Offset(), result);
      return;
    }
  }
}

void TTranslationReader::ReadText(std::int32_t offset, std::string& result) {
  result.clear();
  FReadBuffer.clear();
  File f = OpenReadOnly(FFolder + "trans.txt");
  if (!f) return;
  const long size = FileSize(f.get());
  if (offset < 0 || offset >= size || std::fseek(f.get(), offset, SEEK_SET) != 0) return;
  int length = std::fgetc(f.get());
  if (length == EOF) return;
  char text[255];
  std::size_t got = std::fread(text, 1, static_cast<std::size_t>(length), f.get());
  FReadBuffer = std::string_view(text, got);
  std::string_view t = FReadBuffer.view();
  std::size_t slash = t.rfind('/');
  if (slash != std::string_view::npos) result.assign(t.substr(0, slash + 1));
}

}  // namespace server
