// Rule-text and form-list routines.
#include "kernel/rules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kernel {

namespace {

constexpr std::size_t kSideCapacity = 115;
// A "v" rule that does not shorten the text stops after this many replacements, so a
// rule list from a damaged database can never keep a request busy for ever. A rule
// that shortens the text ends by itself and runs to the end, however long the text.
constexpr std::size_t kMaxGlobalRuleSteps = 10000;

std::string_view Cut(std::string_view s, std::size_t n) { return s.substr(0, n); }

// True when the key stands in the text at pos, pos at most the text's size (keys and rule
// sides are a few letters: compared in place).
bool KeyAt(std::string_view key, std::string_view text, std::size_t pos) {
  if (text.size() - pos < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i)
    if (text[pos + i] != key[i]) return false;
  return true;
}

// As text.rfind(from, start) for a from that is not empty: the candidates are found by their
// first byte from the end backwards, and only they are compared.
std::size_t LastOccurrence(std::string_view text, std::string_view from, std::size_t start) {
  if (from.size() > text.size()) return std::string_view::npos;
  for (std::size_t end = std::min(start, text.size() - from.size()) + 1; end > 0;) {  // candidates begin before end
    const void* hit = memrchr(text.data(), from[0], end);
    if (hit == nullptr) break;
    const auto p = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    if (KeyAt(from, text, p)) return p;
    end = p;
  }
  return std::string_view::npos;
}

// The alternatives of a form as GetVariant numbers them, without a limit on their count.
std::vector<std::string> Variants(std::string_view form) {
  std::string t = ReplaceCharBySlash(';', form);
  t.push_back('/');
  std::vector<std::string> r;
  std::size_t pos = 0;
  for (std::size_t slash; (slash = t.find('/', pos)) != std::string::npos; pos = slash + 1)
    r.push_back(t.substr(pos, slash - pos));
  return r;
}

// Position of the first "/" at or after from that c follows; npos when none does. Rule texts
// hold an item every few bytes, so 16 positions are tested at a time where the machine can.
std::size_t FindSlashBefore(std::string_view text, char c, std::size_t from) {
  std::size_t p = from;
#if defined(__SSE2__)
  const __m128i slash = _mm_set1_epi8('/');
  const __m128i next = _mm_set1_epi8(c);
  for (; p + 16 < text.size(); p += 16) {  // the bytes p to p + 16 all lie in the text
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p + 1));
    const int hits = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(here, slash), _mm_cmpeq_epi8(after, next)));
    if (hits != 0) return p + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(hits)));
  }
#endif
  for (; p + 1 < text.size(); ++p)
    if (text[p] == '/' && text[p + 1] == c) return p;
  return std::string_view::npos;
}

// Position of the n-th "/" (n from 1) at or after from; npos when fewer follow. Lists hold an
// item every few bytes, so 16 bytes are tested at a time where the machine can.
std::size_t NthSlash(std::string_view text, std::size_t from, std::int32_t n) {
  std::size_t p = from;
#if defined(__SSE2__)
  const __m128i slash = _mm_set1_epi8('/');
  for (; p + 16 <= text.size(); p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + p));
    for (auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, slash))); hits != 0; hits &= hits - 1)
      if (--n == 0) return p + static_cast<std::size_t>(std::countr_zero(hits));
  }
#endif
  for (; p < text.size(); ++p)
    if (text[p] == '/' && --n == 0) return p;
  return std::string_view::npos;
}

// Reads the brace block of the item whose key ends at end into from and to (see ParseRuleChange).
void ParseBlockAt(std::string_view text, std::size_t end, Slot115& from, Slot115& to) {
  std::string_view rest = text.substr(std::min(end + 1, text.size()));
  // The ">" counts only inside the block: before the block's first "}".
  std::size_t close = rest.find('}');
  std::size_t gt = rest.substr(0, close).find('>');
  if (gt == std::string_view::npos || gt == 0)
    from.clear();
  else
    from = rest.substr(0, gt);
  if (gt != std::string_view::npos) rest.remove_prefix(gt + 1);
  close = rest.find('}');
  if (close == std::string_view::npos)
    to.clear();
  else
    to = rest.substr(0, close);
}

bool IsDigitIn(char c, bool hex) {
  if (c >= '0' && c <= '9') return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// Reads a number as the rule notation does: blanks, a sign, "$"/"x"/"0x" for
// hexadecimal, digits up to the first other character. A "-" only negates when
// nothing but digits follows it.
int ReadNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
    negative = s[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  std::uint32_t value = 0;
  while (i < s.size() && IsDigitIn(s[i], hex)) {
    value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(DigitValue(s[i]));
    ++i;
  }
  if (i == s.size() && negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::string GetItem(std::string_view list, std::int32_t n) {
  // Item n (0 and below read as 1) begins after the "/" before it and ends at the next "/".
  std::size_t begin = 0;
  if (n > 1) {
    const std::size_t before = NthSlash(list, 0, n - 1);
    if (before == std::string_view::npos) return {};
    begin = before + 1;
  }
  const std::size_t end = NthSlash(list, begin, 1);
  if (end == std::string_view::npos) return {};
  return std::string(list.substr(begin, end - begin));
}

int CountSlashes(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '/'));
}

std::string GetVariant(std::string_view form, std::uint8_t n) {
  // Read in place: ";" and "/" both end an alternative, and the text after the last one is
  // the last alternative (as if a "/" closed the form).
  auto separatorFrom = [form](std::size_t pos) {
    while (pos < form.size() && form[pos] != ';' && form[pos] != '/') ++pos;
    return pos;
  };
  std::size_t pos = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t sep = separatorFrom(pos);
    if (sep == form.size()) return {};
    pos = sep + 1;
  }
  return std::string(form.substr(pos, separatorFrom(pos) - pos));
}

int CountVariants(std::string_view form) {
  return static_cast<int>(std::count(form.begin(), form.end(), ';')) + CountSlashes(form) + 1;
}

std::string ReplaceCharBySlash(char c, std::string_view text) {
  std::string r(text);
  std::replace(r.begin(), r.end(), c, '/');
  return r;
}

std::string StripMarkers(std::string_view text) {
  std::string r(text);
  r.erase(std::remove_if(r.begin(), r.end(), IsFormMarker), r.end());
  return r;
}

std::string RightStr(std::string_view text, std::uint8_t n) {
  if (n >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - n));
}

int LastPos(std::string_view sub, std::string_view text) {
  if (sub.size() > text.size()) return 0;
  std::size_t p = text.rfind(sub);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string GetField(int index, std::string_view sep, std::string_view text) {
  for (int i = 0; i < index; ++i) {
    std::size_t p = text.find(sep);
    if (p == std::string_view::npos) return {};
    text.remove_prefix(p + sep.size());
  }
  return std::string(text.substr(0, text.find(sep)));
}

FixedString<8> TwoDigits(std::uint8_t value) {
  char digits[3];
  std::size_t n = 0;
  if (value >= 100) digits[n++] = static_cast<char>('0' + value / 100);
  digits[n++] = static_cast<char>('0' + value / 10 % 10);  // the leading "0" of one digit
  digits[n++] = static_cast<char>('0' + value % 10);
  return FixedString<8>(std::string_view(digits, n));
}

bool IsVowel(std::string_view text) {
  // One character (the common case) is a lookup in a table built from the list.
  if (text.size() == 1) return IsVowelChar(text.front());
  return !text.empty() && kVowelList.find(text) != std::string_view::npos;
}

FixedString<60> AccentVowel(std::string_view vowel) {
  vowel = Cut(vowel, 60);
  std::size_t p = vowel.empty() ? std::string_view::npos : kVowelList.find(vowel);
  if (p == std::string_view::npos) return FixedString<60>("@");
  return FixedString<60>(kVowelList.substr(p + vowel.size(), 1));
}

char StripAccent(char c) {
  unsigned char b = Byte(c);
  if (b >= 0xE0 && b <= 0xE4) return 'a';
  if (b >= 0xE8 && b <= 0xEB) return 'e';
  if (b >= 0xEC && b <= 0xEF) return 'i';
  if (b >= 0xF2 && b <= 0xF6) return 'o';
  if (b >= 0xF9 && b <= 0xFC) return 'u';
  if (b == 0xFD || b == 0xFF) return 'y';
  return c;
}

std::size_t FindKeyEnd(std::string_view key, std::string_view text) {
  if (key.empty()) {  // every item begins with the empty key: the first after a "/"
    const std::size_t slash = text.find('/');
    return slash == std::string_view::npos ? slash : slash + 1;
  }
  if (KeyAt(key, text, 0)) return key.size();
  // The first "/" followed by the key: among those followed by its first letter.
  for (std::size_t p = FindSlashBefore(text, key[0], 0); p != std::string_view::npos;
       p = FindSlashBefore(text, key[0], p + 1))
    if (KeyAt(key, text, p + 1)) return p + 1 + key.size();
  return std::string_view::npos;
}

int GetRuleNumber(std::string_view key, std::string_view text) {
  if (text.empty()) return -1;  // most rule texts: no item at all
  std::size_t end = FindKeyEnd(key, text);
  if (end == std::string_view::npos) return -1;
  std::string_view rest = text.substr(end);
  rest = rest.substr(0, rest.find('/'));
  return ReadNumber(rest);
}

void ParseRuleChange(std::string_view key, std::string_view text, Slot115& from, Slot115& to) {
  GetRuleChange(key, text, from, to);
}

bool GetRuleChange(std::string_view key, std::string_view text, Slot115& from, Slot115& to) {
  // The item is found once (no item in an empty text: GetRuleNumber gives -1 there too).
  const std::size_t end = FindKeyEnd(key, text);
  if (end == std::string_view::npos) {
    from.clear();
    to.clear();
    return false;
  }
  ParseBlockAt(text, end, from, to);
  return true;
}

std::string ReplaceLast(std::string_view text, std::string_view from, std::string_view to) {
  from = Cut(from, kSideCapacity);
  to = Cut(to, kSideCapacity);
  std::string r(text);
  if (from.empty()) return r.append(to);
  std::size_t p = r.rfind(from);
  if (p != std::string::npos) r.replace(p, from.size(), to);
  return r;
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  from = Cut(from, kSideCapacity);
  to = Cut(to, kSideCapacity);
  std::string r(text);
  if (from.empty()) return r.append(to);
  std::size_t p = r.find(from);
  if (p != std::string::npos) r.replace(p, from.size(), to);
  return r;
}

std::string ReplaceLastInVariants(std::string_view form, std::string_view from, std::string_view to) {
  std::string r;
  for (const std::string& alt : Variants(form)) {
    r += ReplaceLast(alt, from, to);
    r.push_back(';');
  }
  r.pop_back();
  return r;
}

GlobalRules::GlobalRules(std::string_view list) {
  Slot115 from, to;
  const int items = CountSlashes(list);
  for (int n = 1; n <= items; ++n) {
    if (!GetRuleChange("v", GetItem(list, n), from, to) || from.empty()) continue;
    // A rule whose to-part holds its from-part would never stop: it applies once.
    rules_.push_back({from.str(), to.str(), to.view().find(from.view()) != std::string_view::npos,
                      to.size() < from.size()});
  }
}

std::string GlobalRules::Apply(std::string_view text) const {
  std::string r(text);
  for (const Rule& rule : rules_) {
    // In place, as ReplaceLast does it (both sides are already cut to their capacity).
    // Nothing after the text just put in can start a new occurrence, so the search for
    // the next last occurrence starts there instead of at the end.
    std::size_t start = std::string::npos;
    for (std::size_t step = 0; rule.shortens || step < kMaxGlobalRuleSteps; ++step) {
      std::size_t p = LastOccurrence(r, rule.from, start);
      if (p == std::string::npos) break;
      r.replace(p, rule.from.size(), rule.to);
      start = p + rule.to.size();
      if (rule.once) break;
    }
  }
  return r;
}

std::string ApplyGlobalRules(std::string_view text, std::string_view list) { return GlobalRules(list).Apply(text); }

std::string PrefixVariants(std::string_view form, std::string_view prefix) {
  if (form.empty()) return {};
  prefix = Cut(prefix, 8);
  std::string r(form);
  std::size_t first = r.find_first_not_of('\\');
  if (first == std::string::npos) first = r.size();
  for (std::size_t p = r.size(); p-- > first;)
    if (r[p] == ';') r.insert(p + 1, prefix);
  r.insert(first, prefix);
  return r;
}

std::string DropArchaicParticiples(std::string_view list) {
  std::string form(list.substr(0, list.empty() ? 0 : list.size() - 1));
  std::vector<std::string> alts = Variants(form);
  if (alts.size() > 1) {
    ResultBuffer.clear();
    for (const std::string& alt : alts) {
      if (alt.find(kArchaicMark) == std::string::npos) {
        ResultBuffer += alt;
        ResultBuffer.push_back(';');
      }
    }
    if (!ResultBuffer.empty()) form.assign(ResultBuffer, 0, ResultBuffer.size() - 1);
  }
  form.push_back('/');
  return form;
}

}  // namespace kernel
