// Command-line client: a demonstration of the kernel's text routines until the automation server exists.
#include <cstdio>
#include <string>

#include "kernel/rules.h"
#include "kernel/zendal_unicode.h"

namespace {

// UTF-8 of a UTF-16 text.
std::string ToUtf8(const std::u16string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size()) c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (c >> 6)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      r.push_back(static_cast<char>(0xE0 | (c >> 12)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xF0 | (c >> 18)));
      r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return r;
}

}  // namespace

int main() {
  // A stem change read from a rule text and applied, then a form list shown per person.
  kernel::Slot115 from, to;
  kernel::GetRuleChange("1a", "1a{e>ie}", from, to);
  std::string stem = kernel::ReplaceLast("pens", from, to);
  std::string list = stem + "o/" + stem + "as/" + stem + "a/pensamos/pensáis/" + stem + "an/";
  std::printf("zendal kernel demonstration (no conjugation engines yet)\n");
  std::printf("rule 1a{e>ie} on 'pens' gives '%s'\n", ToUtf8(zendal_unicode::ToUnicodeForLanguage(1, stem)).c_str());
  for (int person = 1; person <= kernel::CountSlashes(list); ++person)
    std::printf("  %d: %s\n", person,
                ToUtf8(zendal_unicode::ToUnicodeForLanguage(1, kernel::GetItem(list, person))).c_str());
  std::printf("Romanian placeholders 'lucreazå/lucraTi' give '%s'\n",
              ToUtf8(zendal_unicode::ToUnicodeForLanguage(5, "lucreazå/lucraTi")).c_str());
  return 0;
}
