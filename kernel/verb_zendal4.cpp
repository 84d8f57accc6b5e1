// Verb database reader: the file is read into memory once at open and its directory indexed;
// every query works on that image. A file larger than the format allows, or one that memory
// cannot hold, is treated as one that cannot be read.
#include "kernel/verb_zendal4.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "kernel/languages.h"
#include "kernel/prefix.h"

namespace Verb_zendal4 {

using namespace kernel::lang;

namespace {

constexpr int kLanguageCount = 124;
constexpr int kMaxKeyWidth = 188;            // a record is at most 201 bytes
constexpr std::int32_t kFootnoteBase = 1000000;
constexpr std::size_t kChainCapacity = 255;  // a joined rule text is cut to this as it grows

// The most records a well-made file holds: the header, a directory record for every value of
// the language byte and the closing one, 32,767 entries for each language, and the rule-text
// chains, which start below record 1,000,000 and reach at most 255 records further (each piece
// holds a character, and the joined text is cut at 255). A longer file holds records that no
// query can reach: it is malformed, and is not read into memory.
constexpr std::int64_t kMaxRecords = 1 + 256 + 1 + std::int64_t{kLanguageCount} * 32767 + 1000000 + 255;

using Name20 = kernel::FixedString<20>;

// Process-wide state of the open database: the file's bytes, read once when it is opened.
bool VerbDbOpen = false;
std::vector<unsigned char> VerbDbImage;
std::int16_t VerbDbKeyWidth = 0;
std::array<std::int16_t, kLanguageCount + 1> VerbDbCountTable{};
std::array<std::int32_t, kLanguageCount + 1> VerbDbFirstTable{};
std::array<Name20, kLanguageCount + 1> VerbDbNameTable{};

// The entry texts of each language, viewing the image, for the searches. Only the entries that
// lie inside the image are held: entry c of a language is VerbDbKeys[KeyRange.start + c - from]
// for from <= c <= to, and any other entry cannot be read.
struct KeyRange {
  int from = 1;
  int to = 0;
  std::size_t start = 0;
};
// An entry text with its first eight bytes as one number (big-endian, zero-padded): two texts
// whose numbers differ compare as their numbers do, so most probes of a search compare one word.
struct SearchKey {
  std::uint64_t head = 0;
  std::string_view text;
};
std::vector<SearchKey> VerbDbKeys;
std::array<KeyRange, kLanguageCount + 1> VerbDbKeyRanges{};

// The exact index: for each language whose entries can all be read and stand in strictly
// increasing byte order (every well-made file), a hash table of its entry texts, so that an
// exact search probes a slot or two in place of a dozen halvings. In such a language the
// binary search finds the one entry of the word whenever there is one, so both answer alike;
// the entries of any other language are found by the binary search alone.
std::array<bool, kLanguageCount + 1> VerbDbHashed{};
// Per language, the entry number (from 1; at most 32,767) in each slot, 0 for an empty slot; at
// most half the slots are used, so every probe sequence reaches an empty slot.
std::array<std::vector<std::uint16_t>, kLanguageCount + 1> VerbDbSlots;

// A record of the image; text views the image and is valid while the database stays open.
struct VerbDbEntry {
  std::string_view text;
  std::int16_t n1 = 0;
  std::int16_t n4 = 0;
  std::int32_t link = 0;
};

int RecordLen() { return VerbDbKeyWidth + 13; }

std::int16_t Int16At(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

std::int32_t Int32At(const unsigned char* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                   (static_cast<std::uint32_t>(p[2]) << 16) |
                                   (static_cast<std::uint32_t>(p[3]) << 24));
}

// The `size` bytes of the image at `offset`; nullptr when they do not all lie inside it.
const unsigned char* BytesAt(std::int64_t offset, std::size_t size) {
  if (offset < 0 || static_cast<std::uint64_t>(offset) > VerbDbImage.size() ||
      size > VerbDbImage.size() - static_cast<std::size_t>(offset))
    return nullptr;
  return VerbDbImage.data() + offset;
}

// The whole file; false when it cannot be read.
bool ReadFile(int fd, std::size_t size, std::vector<unsigned char>& image) {
  image.resize(size);
  std::size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, image.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  image.resize(got);  // a file that shrank while being read is taken as it was read
  return true;
}

// Reads record n (from 0) of the open file. A text length above the key width is cut to it.
bool ReadRecord(std::int64_t n, VerbDbEntry& record) {
  if (!VerbDbOpen || n < 0) return false;
  const int q = VerbDbKeyWidth;
  const unsigned char* buf = BytesAt(n * RecordLen(), static_cast<std::size_t>(RecordLen()));
  if (buf == nullptr) return false;
  std::size_t length = std::min<std::size_t>(buf[0], static_cast<std::size_t>(q));
  record.text = std::string_view(reinterpret_cast<const char*>(&buf[1]), length);
  record.n1 = Int16At(&buf[q + 1]);
  record.n4 = Int16At(&buf[q + 7]);
  record.link = Int32At(&buf[q + 9]);
  return true;
}

bool ValidLanguage(int language) { return language >= 1 && language <= kLanguageCount; }

int Count(int language) { return ValidLanguage(language) ? std::max<int>(VerbDbCountTable[language], 0) : 0; }

// The record of entry c (from 1) of the language, without its rule text.
bool ReadEntryRecord(int language, int c, VerbDbEntry& record) {
  if (!ValidLanguage(language) || c < 1 || c > VerbDbCountTable[language] || VerbDbFirstTable[language] == 0)
    return false;
  return ReadRecord(static_cast<std::int64_t>(VerbDbFirstTable[language]) + c - 2, record);
}

// The rule text that an entry's link gives: none, a footnote key, or a chain of records.
// A chain ends at its first record whose N4 is 0, or at the end of the file.
std::string RuleTextOf(std::int32_t link) {
  std::string rule;
  if (link <= 0) return rule;
  if (link >= kFootnoteBase) {
    char key[16] = {'F'};
    char* end = std::to_chars(key + 1, key + sizeof key, link - kFootnoteBase).ptr;
    return std::string(key, end);
  }
  VerbDbEntry piece;
  for (std::int64_t n = link - 1; ReadRecord(n, piece); ++n) {
    rule.append(piece.text);
    if (rule.size() >= kChainCapacity) {
      rule.resize(kChainCapacity);  // later pieces would be cut away
      break;
    }
    if (piece.n4 == 0) break;
  }
  return rule;
}

// The first eight bytes of the text as a number that orders as the bytes do (unsigned, the
// missing bytes of a shorter text as zeros).
std::uint64_t HeadOf(std::string_view text) {
  // Eight bytes or more: one load, put in big-endian order so that the first byte counts most.
  if (text.size() >= sizeof(std::uint64_t)) {
    std::uint64_t head;
    std::memcpy(&head, text.data(), sizeof head);
    if constexpr (std::endian::native == std::endian::little) head = __builtin_bswap64(head);
    return head;
  }
  std::uint64_t head = 0;
  for (std::size_t i = 0; i < 8; ++i)
    head = head << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
  return head;
}

// Unsigned byte order; a text sorts before the longer texts it begins.
int ByteCompare(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// ByteCompare of two texts whose heads (HeadOf) are equal: when both hold eight bytes or more,
// those eight are the same, so the compare starts after them.
int CompareSameHead(std::string_view a, std::string_view b) {
  constexpr std::size_t kHead = sizeof(std::uint64_t);
  if (a.size() >= kHead && b.size() >= kHead) return ByteCompare(a.substr(kHead), b.substr(kHead));
  return ByteCompare(a, b);
}

struct SearchResult {
  bool found = false;
  int index = 0;  // the matching entry when found
  int lo = 0;     // lower bound when the search stopped
};

// Binary search over the language's entries by unsigned byte order. An entry that
// cannot be read counts as the empty text for the direction and never matches;
// the empty word matches nothing.
SearchResult Search(int language, std::string_view word) {
  SearchResult r;
  int lo = 0;
  int hi = Count(language) + 1;
  const KeyRange range = ValidLanguage(language) ? VerbDbKeyRanges[language] : KeyRange{};
  const std::uint64_t head = HeadOf(word);
  // The key of a readable entry e is keys[e - range.from]; no other entry's is read.
  const SearchKey* keys = VerbDbKeys.data() + range.start;
  while (hi - lo > 1) {
    const int mid = static_cast<int>(static_cast<unsigned>(lo + hi) / 2);  // lo and hi are never negative
    // An entry that cannot be read counts as the empty text, which no word sorts before.
    if (mid < range.from || mid > range.to) {
      lo = mid;
      continue;
    }
    const SearchKey& key = keys[mid - range.from];
    if (head != key.head) {  // most probes: the heads differ and order the texts
      (head < key.head ? hi : lo) = mid;
      continue;
    }
    const int c = CompareSameHead(word, key.text);
    if (c == 0 && !word.empty()) {
      r.found = true;
      r.index = mid;
      break;
    }
    (c < 0 ? hi : lo) = mid;
  }
  r.lo = lo;
  return r;
}

// True when the first key sorts before the second in unsigned byte order.
bool Before(const SearchKey& a, const SearchKey& b) {
  return a.head != b.head ? a.head < b.head : CompareSameHead(a.text, b.text) < 0;
}

// The slot of a table of `size` slots (a power of two) where the search for the text starts: a
// mix of the length and of the text's first and last eight bytes (every byte of a text of up to
// sixteen, and what tells longer verbs apart), read as two words that may overlap.
std::size_t SlotOf(std::string_view text, std::size_t size) {
  const std::size_t n = text.size();
  std::uint64_t first = 0, last = 0;
  if (n >= 8) {
    std::memcpy(&first, text.data(), 8);
    std::memcpy(&last, text.data() + n - 8, 8);
  } else if (n >= 4) {
    std::uint32_t a, b;
    std::memcpy(&a, text.data(), 4);
    std::memcpy(&b, text.data() + n - 4, 4);
    first = a;
    last = b;
  } else if (n > 0) {
    first = kernel::Byte(text[0]) | kernel::Byte(text[n / 2]) << 8 | kernel::Byte(text[n - 1]) << 16;
  }
  constexpr std::uint64_t kOdd1 = 0x9E3779B97F4A7C15u, kOdd2 = 0xC2B2AE3D27D4EB4Fu;
  const std::uint64_t mixed = ((first * kOdd1) ^ last ^ (static_cast<std::uint64_t>(n) << 56)) * kOdd2;
  return static_cast<std::size_t>(mixed >> 32) & (size - 1);
}

// Puts the entries of each language marked in VerbDbHashed into its table.
void HashKeys() {
  for (int g = 1; g <= kLanguageCount; ++g) {
    const KeyRange& range = VerbDbKeyRanges[g];
    if (!VerbDbHashed[g] || range.to == 0) continue;
    std::vector<std::uint16_t>& slots = VerbDbSlots[g];
    slots.assign(std::bit_ceil(2 * static_cast<std::size_t>(range.to)), 0);
    const std::size_t mask = slots.size() - 1;
    for (int c = 1; c <= range.to; ++c) {
      std::size_t slot = SlotOf(VerbDbKeys[range.start + static_cast<std::size_t>(c) - 1].text, slots.size());
      while (slots[slot] != 0) slot = (slot + 1) & mask;
      slots[slot] = static_cast<std::uint16_t>(c);
    }
  }
}

// Holds the text of every entry that lies inside the image, language by language, and indexes
// the languages that the exact index serves.
void IndexKeys() {
  VerbDbKeys.clear();
  VerbDbKeyRanges.fill(KeyRange{});
  VerbDbHashed.fill(false);
  for (auto& slots : VerbDbSlots) slots = {};
  VerbDbEntry record;
  for (int g = 1; g <= kLanguageCount; ++g) {
    KeyRange& range = VerbDbKeyRanges[g];
    range.start = VerbDbKeys.size();
    const int count = Count(g);
    int c = 1;
    while (c <= count && !ReadEntryRecord(g, c, record)) ++c;  // entries before the image
    range.from = c;
    for (; c <= count && ReadEntryRecord(g, c, record); ++c) VerbDbKeys.push_back({HeadOf(record.text), record.text});
    range.to = c - 1;
    bool ascending = range.from == 1 && range.to == count;
    for (std::size_t k = range.start + 1; ascending && k < VerbDbKeys.size(); ++k)
      ascending = Before(VerbDbKeys[k - 1], VerbDbKeys[k]);
    VerbDbHashed[g] = ascending;
  }
  HashKeys();
}

// The entry (from 1) of the language whose text is the word; 0 when there is none, or for the
// empty word. The same entry as Search finds.
int FindEntry(int language, std::string_view word) {
  if (!ValidLanguage(language) || !VerbDbHashed[language] || word.empty()) {
    const SearchResult r = Search(language, word);
    return r.found ? r.index : 0;
  }
  const std::vector<std::uint16_t>& slots = VerbDbSlots[language];
  if (slots.empty()) return 0;  // a language without entries
  // A language in the exact index has all its entries, from 1: entry c is key start + c - 1.
  const SearchKey* keys = VerbDbKeys.data() + VerbDbKeyRanges[language].start;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = SlotOf(word, slots.size());; slot = (slot + 1) & mask) {
    const int c = slots[slot];
    if (c == 0) return 0;
    if (kernel::SameText(keys[c - 1].text, word)) return c;
  }
}

void ClearVerbIndex() {
  VerbDbKeyWidth = 0;
  VerbDbCountTable.fill(0);
  VerbDbFirstTable.fill(0);
  for (auto& name : VerbDbNameTable) name.clear();
  VerbDbKeys = {};
  VerbDbKeyRanges.fill(KeyRange{});
  VerbDbHashed.fill(false);
  for (auto& slots : VerbDbSlots) slots = {};
}

// The key width of the file's header, when the file is a regular one (a FIFO or a device under
// the name is not waited for: it is opened without blocking) of a size the format allows;
// 0 otherwise.
int CheckedKeyWidth(int fd, std::size_t& size) {
  struct stat st {};
  unsigned char head[7];
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || pread(fd, head, sizeof head, 0) != sizeof head) return 0;
  const int q = static_cast<int>(head[6]) - 50;
  if (q < 1 || q > kMaxKeyWidth || st.st_size > kMaxRecords * (q + 13)) return 0;
  size = static_cast<std::size_t>(st.st_size);
  return q;
}

// Opens the file and reads its directory. A file too short for its header record, a key
// width outside 1..188, a file longer than kMaxRecords records or a directory without its
// closing empty record counts as missing.
int LoadVerbIndex(const std::string& path) {
  ClearVerbIndex();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  std::size_t size = 0;
  std::vector<unsigned char> image;
  int q = CheckedKeyWidth(fd, size);
  const bool read = q > 0 && ReadFile(fd, size, image);
  close(fd);
  if (!read || image.size() < static_cast<std::size_t>(q + 13)) return -1;
  VerbDbImage = std::move(image);
  VerbDbOpen = true;
  VerbDbKeyWidth = static_cast<std::int16_t>(q);

  std::array<std::int16_t, kLanguageCount + 1> counts{};
  std::array<std::int32_t, kLanguageCount + 1> firsts{};
  std::array<std::string, kLanguageCount + 1> names{};
  VerbDbEntry record;
  bool closed = false;
  for (std::int64_t n = 1; ReadRecord(n, record); ++n) {
    if (record.text.empty()) {
      closed = true;
      break;
    }
    int language = kernel::Byte(record.text[0]);
    if (!ValidLanguage(language)) continue;
    names[language] = std::string(record.text.substr(1));
    firsts[language] = static_cast<std::int32_t>(static_cast<std::int64_t>(record.link) + 1);
    counts[language] = record.n4;
  }
  if (!closed) {
    CloseVerbDatabase();
    return -1;
  }
  VerbDbCountTable = counts;
  VerbDbFirstTable = firsts;
  for (int g = 1; g <= kLanguageCount; ++g) VerbDbNameTable[g] = names[g];
  IndexKeys();
  return 0;
}

// The exact search with the first matching key, in the order given.
bool FindAny(int language, std::initializer_list<std::string_view> keys, VerbDbEntry& entry) {
  for (std::string_view key : keys) {
    if (key.empty() || key == "###") continue;
    const int index = FindEntry(language, key);
    if (index != 0 && ReadEntryRecord(language, index, entry)) return true;
  }
  return false;
}

bool InList(int language, std::initializer_list<std::pair<int, int>> ranges) {
  for (auto [from, to] : ranges)
    if (language >= from && language <= to) return true;
  return false;
}

// A search key built from the verb and its particle (each at most 30 characters) without the heap.
using Key = kernel::FixedString<72>;

// The two alternative keys under which the database may hold the verb with its particle.
void AlternativeKeys(int g, std::string_view v, std::string_view p, Key& first, Key& second) {
  second = "###";
  if (InList(g, {{1, 2}, {6, 7}, {20, 22}, {24, 26}, {28, 30}, {65, 65}, {67, 67}, {77, 77}, {96, 96},
                 {103, 103}, {110, 110}})) {
    first += v;
    first += p;
  } else if (g == kFrench) {
    first += p;
    first += v;
  } else if (g == kOccitan || g == kOldOccitan) {
    first += p;
    first += v;
    second = "s'";
    second += v;
  } else if (g == kItalian) {
    first += v.substr(0, v.empty() ? 0 : v.size() - 1);
    first += p;
  } else if (g == kRomanian) {
    first += p;
    first += " ";
    first += v;
  } else if (InList(g, {{10, 18}, {23, 23}, {27, 27}, {31, 41}, {44, 50}, {56, 56}, {69, 76}, {83, 83},
                        {86, 87}, {91, 91}, {97, 97}, {99, 99}, {108, 108}, {119, 119}})) {
    first += v;
    first += "###";
  }
}

// The prefix items of the five languages whose engines read detected verb prefixes.
std::string PrefixItems(int language, std::string_view verb) {
  switch (language) {
    case kGerman: return Prefix::PrefixRule_ger(0, verb);
    case kDutch: return Prefix::PrefixRule_ned(verb);
    case kMiddleHighGerman: return Prefix::PrefixRule_mge(verb);
    case kAfrikaans: return Prefix::PrefixRule_afr(0, verb);
    case kYiddish: return Prefix::PrefixRule_yid(0, verb);
    default: return {};
  }
}

bool HasPrefixKey(std::string_view rule) {
  for (std::string_view key : {"N", "0c", "0d", "0e"})
    if (rule.find(key) != std::string_view::npos) return true;
  return false;
}

}  // namespace

int OpenVerbDatabase(const std::string& path) {
  CloseVerbDatabase();
  try {
    return LoadVerbIndex(path);
  } catch (const std::bad_alloc&) {  // the image or its index does not fit in memory
    CloseVerbDatabase();
    return -1;
  }
}

void CloseVerbDatabase() {
  ++detail::VerbDbGeneration;
  VerbDbOpen = false;
  VerbDbImage = {};
  ClearVerbIndex();
}

namespace detail {
std::uint64_t VerbDbGeneration = 0;
}  // namespace detail

int DbVerbCount(int language) { return ValidLanguage(language) ? VerbDbCountTable[language] : 0; }

std::string DbLanguageName(int language) {
  return ValidLanguage(language) ? VerbDbNameTable[language].str() : std::string();
}

void ReadVerbEntry(int language, int c, kernel::RuleText240& ruleText, std::string& verb, std::int32_t& type) {
  VerbDbEntry record;
  if (!ReadEntryRecord(language, c, record)) {
    verb.clear();
    return;
  }
  verb = std::string(record.text);
  ruleText = RuleTextOf(record.link);
  type = record.n1;
}

std::string DbVerbAt(int language, int c) {
  VerbDbEntry record;
  return ReadEntryRecord(language, c, record) ? std::string(record.text) : std::string();
}

std::int32_t DbVerbTypeAt(int language, int c) {
  VerbDbEntry record;
  return ReadEntryRecord(language, c, record) ? record.n1 : 0;
}

bool DbHasVerb(int language, std::string_view word) { return FindEntry(language, word) != 0; }

std::string FindNearestVerb(int language, std::string_view word) {
  SearchResult r = Search(language, word);
  if (r.found) return DbVerbAt(language, r.index);
  std::string below = r.lo == 0 ? std::string() : DbVerbAt(language, r.lo);
  int index = ByteCompare(below, word) < 0 ? r.lo + 1 : r.lo;
  return DbVerbAt(language, index);
}

int LookupVerb(std::uint8_t language, std::string_view verb, std::string_view particle, kernel::RuleText240& ruleText) {
  kernel::CurrentLanguage = language;
  verb = verb.substr(0, 30);
  particle = particle.substr(0, 30);
  VerbDbEntry entry;
  bool found = FindAny(language, {verb}, entry);
  if (!found) {  // most verbs are found as they are, and need no alternative keys
    Key first, second;
    AlternativeKeys(language, verb, particle, first, second);
    found = FindAny(language, {first.view() == verb ? std::string_view() : first.view(), second.view()}, entry);
  }
  int type = 0;
  std::string rule = found ? RuleTextOf(entry.link) : std::string();
  if (found) type = entry.n1 < 0 ? -static_cast<int>(entry.n1) : entry.n1;
  if (type == 0) type = Prefix::GuessVerbType(language, verb);
  if ((language == kGerman || language == kDutch || language == kMiddleHighGerman || language == kAfrikaans ||
       language == kYiddish) &&
      !HasPrefixKey(rule))
    rule += PrefixItems(language, verb);
  ruleText = rule;
  return type;
}

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return LookupVerb(language, verb, "", ruleText);
}

}  // namespace Verb_zendal4
