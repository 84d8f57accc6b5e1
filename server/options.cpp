// Options loader: the 28 keys of zendal.ini, read by a small INI reader of our own.
#include "server/options.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>
#include <new>

#include "kernel/kernel_state.h"
#include "server/change_bell.h"
#include "server/com/runtime.h"
#include "server/library_folder.h"

namespace server {

namespace {

constexpr std::size_t kMaxValueLength = 2047;
// The largest options file that is read, far above what the 28 keys take (a few hundred bytes,
// or 60 KB with every value at its longest); a larger file cannot be read and gives the
// defaults, so that the reader never holds more than this.
constexpr std::size_t kMaxFileSize = 1 << 20;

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

// The values of the keys, each at its KernelOptions index; the bytes that no key sets are
// unused here, and an options load leaves them as they are in KernelOptions.
using OptionValues = std::array<std::uint8_t, kernel::kOptionCount>;

// Every key sets a KernelOptions byte of its own.
static_assert([] {
  std::array<bool, kernel::kOptionCount> keyed{};
  for (const OptionKey& k : kOptionKeys) {
    if (k.field < 0 || k.field >= kernel::kOptionCount || keyed[k.field]) return false;
    keyed[k.field] = true;
  }
  return true;
}(), "a key's field is out of range or taken twice");

// The values of the file's keys; 0 at each byte that no key sets.
OptionValues ReadValues(const IniFile& ini) {
  OptionValues values{};
  for (const OptionKey& k : kOptionKeys)
    values[k.field] = k.kind == Kind::Integer ? static_cast<std::uint8_t>(ini.ReadInteger(k.section, k.key, k.def) & 0xFF)
                                              : static_cast<std::uint8_t>(ini.ReadBool(k.section, k.key, k.def != 0));
  return values;
}

// 0xFF at each KernelOptions byte that a key sets, 0 elsewhere.
constexpr OptionValues kKeyedMask = [] {
  OptionValues mask{};
  for (const OptionKey& k : kOptionKeys) mask[k.field] = 0xFF;
  return mask;
}();

// Sets the keyed bytes of values as ReadValues made them (0 at the others) and keeps the
// others (a blend the compiler turns into a few vector steps).
void Apply(const OptionValues& values) {
  for (int i = 0; i < kernel::kOptionCount; ++i)
    kernel::KernelOptions[i] = static_cast<std::uint8_t>((kernel::KernelOptions[i] & ~kKeyedMask[i]) | values[i]);
}

// The word LoadLibraryOptions compares to tell whether the last parse is one of zendal.ini in
// the library folder of this generation that may be reused while the watch is quiet: the
// generation with a bit above it, so that no parse has key 0.
std::uint64_t LibraryReuseKey(unsigned generation) { return std::uint64_t{1} << 32 | generation; }

// What the last parse read, and the identity of the file it read.
struct ParsedFile {
  bool valid = false;
  bool watched = false;  // the change watch covered the file when it was parsed
  // LibraryReuseKey of the folder generation when path is zendal.ini of the library folder
  // and the parse is valid and watched; 0 otherwise.
  std::uint64_t libraryReuseKey = 0;
  std::string path;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  OptionValues values{};
};

// At namespace scope, so that the usual load reaches it without a guard. GCC initialises it as
// a constant; it is not declared constinit, as clang cannot with libstdc++'s std::string.
ParsedFile gLastParse;
ParsedFile& LastParse() { return gLastParse; }

// A file changed within this many seconds of its parse may change again unseen within one
// tick of the file system's clock, so its parse is not reused.
constexpr time_t kSettleSeconds = 2;

// File systems whose changes made elsewhere (another host, a user-space server) raise no
// change notification here; on them every load compares the file's identity instead.
bool NotifiesEveryChange(const std::string& folder) {
  struct statfs fs;
  if (statfs(folder.c_str(), &fs) != 0) return false;
  switch (static_cast<std::uint32_t>(fs.f_type)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x65735546u:  // FUSE
    case 0x01021997u:  // 9P
    case 0x00C36400u:  // Ceph
    case 0x5346414Fu:  // AFS
    case 0x6B414653u:  // kAFS
    case 0x47504653u:  // GPFS
    case 0x0BD00BD0u:  // Lustre
      return false;
    default:
      return true;
  }
}

// A change notification on the options file: one watch on its folder (a file created,
// replaced, renamed or removed under its name) and one on the file itself (written or its
// attributes changed through any of its names). The notifications are queued by the change
// itself, within the system call that makes it, so a change is seen by the very next load.
// Whether any are pending is learnt without a system call where the kernel allows it: a
// ChangeBell keeps a poll of the queue pending, and the kernel marks the bell's shared memory
// from within that same system call. Where there is no bell, or the bell was armed by another
// thread, one ioctl asks the queue (a call that returns at once, where a stat walks the whole
// path). A thread that waits on the queue and sets a flag would also avoid the call, but could
// set the flag after the next load had already run.
class OptionsWatch {
 public:
  // Starts (or moves) the watch onto path and forgets what was pending; true when the watch
  // now covers the file, so that while Quiet holds the last parse may be reused.
  bool Arm(const std::string& path) {
    if (fd_ < 0 && (unavailable_ || !Open())) return false;
    if (path != path_) {
      Drop();
      path_ = path;
      std::size_t slash = path.rfind('/');
      folder_ = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
      name_ = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    if (name_.empty()) return false;
    constexpr std::uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                                            IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF |
                                            IN_ONLYDIR;
    if (folderWd_ < 0) {
      if (!NotifiesEveryChange(folder_)) return false;
      folderWd_ = inotify_add_watch(fd_, folder_.c_str(), kFolderEvents);
      if (folderWd_ < 0) return false;
    }
    Forget();
    // The file's own watch; a symbolic link is not followed here, it is compared by stat on
    // every load, since its target can change where no watch of ours looks.
    struct stat st;
    if (lstat(path_.c_str(), &st) == 0) {
      if (!S_ISREG(st.st_mode)) return false;
      int wd = inotify_add_watch(fd_, path_.c_str(),
                                 IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW);
      if (wd < 0) return false;
      if (fileWd_ >= 0 && fileWd_ != wd && fileWd_ != folderWd_) inotify_rm_watch(fd_, fileWd_);
      fileWd_ = wd;
    } else if (errno != ENOENT) {
      return false;
    }
    return true;
  }

  // True while nothing has happened to the file since Arm; reads out what is pending. The
  // usual case reads a few words and makes no system call: the bell is armed only while the
  // watch is whole (a descriptor and a folder watch), and a watch that is lost is noticed by
  // the queue read that loses it, after which the caller arms the watch again.
  bool Quiet() { return QuietByBell() || AskQueue(); }
  // Quiet as far as the bell tells without a system call; false where it cannot tell.
  bool QuietByBell() const { return bell_.Usable() && !bell_.Rang(); }

  // A child of fork shares the notification queue with its parent; it starts a queue of its own.
  void AfterFork() {
    bell_.Reset();
    if (fd_ >= 0) close(fd_);
    fd_ = folderWd_ = fileWd_ = -1;
    unavailable_ = false;
    path_.clear();
  }

  // Tests only: whether loads may use the bell (they ask the queue with the ioctl when not).
  void UseBell(bool use) {
    bell_.Reset();  // a bell that was refused may be tried again at the next load
    useBell_ = use;
  }

 private:
  // Quiet where the bell cannot tell: asks the queue and arms the bell again while the watch
  // is whole. Kept out of line, so that the usual case of Quiet is a few loads where it is
  // inlined.
  [[gnu::noinline]] bool AskQueue() {
    if (fd_ < 0 || folderWd_ < 0) return false;
    if (useBell_) bell_.Open();
    bell_.Settle();  // before the queue is read, so that the poll sees what reading takes away
    const bool quiet = ReadQueue();
    if (folderWd_ >= 0) bell_.Arm(fd_);
    return quiet;
  }

  // True when none of the pending notifications concerns the file; reads them out.
  bool ReadQueue() {
    int pending = 0;
    if (ioctl(fd_, FIONREAD, &pending) == 0 && pending == 0) return true;
    bool quiet = true;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // EAGAIN: nothing more is pending
      for (ssize_t at = 0; at + static_cast<ssize_t>(sizeof(inotify_event)) <= n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        if (e->mask & IN_Q_OVERFLOW) {
          quiet = false;
        } else if (e->wd == folderWd_) {
          if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
            // The folder is gone or moved: the path is watched afresh at the next load.
            if (!(e->mask & IN_IGNORED)) inotify_rm_watch(fd_, folderWd_);
            folderWd_ = -1;
            quiet = false;
          } else if (e->len > 0 && name_ == e->name) {
            quiet = false;
          }
        } else if (e->wd == fileWd_) {
          if (e->mask & IN_IGNORED) fileWd_ = -1;
          quiet = false;
        }
      }
    }
    return quiet;
  }

  bool Open() {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    unavailable_ = fd_ < 0;  // not asked again: every load compares the file instead
    return fd_ >= 0;
  }
  void Drop() {
    if (folderWd_ >= 0) inotify_rm_watch(fd_, folderWd_);
    if (fileWd_ >= 0) inotify_rm_watch(fd_, fileWd_);
    folderWd_ = fileWd_ = -1;
    Forget();
  }
  // Reads out the pending notifications: what they tell is about to be read from the file
  // (a notification that comes after this only makes the next load read it once more).
  void Forget() {
    if (useBell_) bell_.Open();
    bell_.Settle();
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      ssize_t n = read(fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
    }
    bell_.Arm(fd_);
  }

  int fd_ = -1;
  int folderWd_ = -1;
  int fileWd_ = -1;
  bool unavailable_ = false;
  bool useBell_ = true;
  ChangeBell bell_;
  std::string path_, folder_, name_;
};

// The watch once made (null before): a parse that the watch covered was made after it, so
// the usual load, which reuses such a parse, reads it here without a guard or a call.
OptionsWatch* gWatch = nullptr;

OptionsWatch& Watch() {
  static OptionsWatch* watch = [] {
    auto* w = new OptionsWatch;
    pthread_atfork(nullptr, nullptr, [] { Watch().AfterFork(); });
    gWatch = w;
    return w;
  }();
  return *watch;
}

}  // namespace

void UseOptionsBellForTests(bool use) { Watch().UseBell(use); }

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
  // Opened without blocking: a FIFO or a device under the name is not waited for, and is no file.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return IniFile(std::string());
  std::string text;
  struct stat st;
  bool readable = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= static_cast<off_t>(kMaxFileSize);
  try {
    if (readable) text.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[8192];
    while (readable) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n == 0) break;
      // A file that grew past the bound while being read, or whose read fails, cannot be read.
      readable = n > 0 && text.size() + static_cast<std::size_t>(n) <= kMaxFileSize;
      if (readable) text.append(buffer, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    readable = false;
  }
  close(fd);
  return IniFile(readable ? std::move(text) : std::string());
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

namespace {

// LoadOptions where the last parse cannot be reused unasked: the file is looked at (and read
// when it changed) and the watch armed again.
[[gnu::noinline]] void LoadChangedOptions(const std::string& path, ParsedFile& last, OptionsWatch& watch) {
  last.libraryReuseKey = 0;  // until the library folder's load says otherwise
  // Armed before the file is read, so that a change made while it is read is seen next time.
  const bool watched = watch.Arm(path);
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    OptionValues values = ReadValues(IniFile(std::string()));
    Apply(values);
    last = ParsedFile{};
    last.valid = last.watched = watched;  // a missing file is reused only while watched
    last.path = path;
    last.values = values;
    return;
  }
  if (!watched && last.valid && !last.watched && last.path == path && last.dev == st.st_dev &&
      last.ino == st.st_ino && last.size == st.st_size && last.mtime.tv_sec == st.st_mtim.tv_sec &&
      last.mtime.tv_nsec == st.st_mtim.tv_nsec) {
    Apply(last.values);
    return;
  }
  OptionValues values = ReadValues(IniFile::Load(path));
  Apply(values);
  last.watched = watched;
  last.valid = watched || std::time(nullptr) - st.st_mtim.tv_sec > kSettleSeconds;
  last.path = path;
  last.dev = st.st_dev;
  last.ino = st.st_ino;
  last.size = st.st_size;
  last.mtime = st.st_mtim;
  last.values = values;
}

}  // namespace

void TOptions::LoadOptions(const std::string& path) {
  // The usual case, nothing changed since the last parse of a watched file, costs a few
  // loads and no system call; anything else goes the long way.
  ParsedFile& last = LastParse();
  if (last.valid && last.watched && last.path == path && gWatch->Quiet()) return Apply(last.values);
  LoadChangedOptions(path, last, Watch());
}

namespace {

// LoadLibraryOptions where the last parse cannot be reused unasked.
[[gnu::noinline]] void LoadChangedLibraryOptions(unsigned generation, ParsedFile& last) {
  static std::string path;
  static unsigned pathGeneration = 0;
  if (path.empty() || pathGeneration != generation) {
    path = LibraryFolder() + "zendal.ini";
    pathGeneration = generation;
  }
  LoadChangedOptions(path, last, Watch());
  if (last.valid && last.watched) last.libraryReuseKey = LibraryReuseKey(generation);
}

// LoadLibraryOptions where the bell cannot tell that nothing changed: the queue is asked, and
// the file loaded when it changed.
[[gnu::noinline]] void LoadAskedLibraryOptions() {
  ParsedFile& last = LastParse();
  const unsigned generation = LibraryFolderGeneration();
  if (last.libraryReuseKey == LibraryReuseKey(generation) && gWatch->Quiet()) return Apply(last.values);
  LoadChangedLibraryOptions(generation, last);
}

}  // namespace

void TOptions::LoadLibraryOptions() {
  // As LoadOptions, the file known by the folder's generation in place of a comparison of
  // paths: one compare of the reuse key and the bell's loads, then the values; everything
  // else out of line. A folder set while its path is made counts as a later generation: the
  // next load reads again.
  const ParsedFile& last = LastParse();
  if (last.libraryReuseKey == LibraryReuseKey(LibraryFolderGeneration()) && gWatch->QuietByBell())
    return Apply(last.values);
  LoadAskedLibraryOptions();
}

}  // namespace server
