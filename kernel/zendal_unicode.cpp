// Letter rules of the languages whose text uses placeholders for letters outside Windows-1252.
#include "kernel/zendal_unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "kernel/languages.h"
#include "kernel/rules.h"
#include "kernel/unidefs.h"

namespace zendal_unicode {

using namespace kernel::lang;

namespace {

using kernel::Byte;

// One byte and the UTF-16 text it stands for.
struct ByteRule {
  char byte;
  std::u16string_view out;
};
using Rules = std::initializer_list<ByteRule>;

// The text of the rule for b, or b itself read as Latin-1.
void Put(std::u16string& r, char b, Rules rules) {
  for (const ByteRule& rule : rules)
    if (rule.byte == b) {
      r.append(rule.out);
      return;
    }
  r.push_back(static_cast<char16_t>(Byte(b)));
}

// The letter rules of a language as a table of the 256 bytes, built once: a byte without a rule
// stands for itself read as Latin-1; of two rules for one byte the first holds.
class ByteMap {
 public:
  explicit ByteMap(Rules rules) {
    for (int b = 0; b < 256; ++b) unit_[b] = static_cast<char16_t>(b);
    for (std::size_t k = rules.size(); k-- > 0;) {
      const ByteRule& rule = rules.begin()[k];
      const bool oneUnit = rule.out.size() == 1;
      unit_[Byte(rule.byte)] = oneUnit ? rule.out[0] : u'\0';
      text_[Byte(rule.byte)] = oneUnit ? std::u16string_view() : rule.out;
      longer_[Byte(rule.byte)] = !oneUnit;
    }
    for (bool longer : longer_) oneUnitEach_ = oneUnitEach_ && !longer;
  }

  // Appends each byte of text to r as its rule gives it, in one pass.
  void AppendTo(std::u16string& r, std::string_view text) const {
    if (oneUnitEach_) {
      const std::size_t at = r.size();
      r.resize(at + text.size());
      for (std::size_t i = 0; i < text.size(); ++i) r[at + i] = unit_[Byte(text[i])];
      return;
    }
    r.reserve(r.size() + text.size());
    for (char b : text) Put(r, b);
  }

  // Appends byte b to r as its rule gives it.
  void Put(std::u16string& r, char b) const {
    if (longer_[Byte(b)])
      r.append(text_[Byte(b)]);
    else
      r.push_back(unit_[Byte(b)]);
  }

  // The UTF-16 of text by the rules.
  std::u16string operator()(std::string_view text) const {
    std::u16string r;
    AppendTo(r, text);
    return r;
  }

 private:
  std::array<char16_t, 256> unit_{};           // a byte's one unit, where its text is one unit
  std::array<std::u16string_view, 256> text_;  // a byte's text, where it is not one unit
  std::array<bool, 256> longer_{};             // true where the text is not one unit
  bool oneUnitEach_ = true;
};

// Two-byte rules: a byte followed by a mark gives one text, both consumed.
struct PairRule {
  char first;
  char second;
  std::u16string_view out;
};
using Pairs = std::initializer_list<PairRule>;

const PairRule* FindPair(std::string_view text, std::size_t i, Pairs pairs) {
  if (i + 1 >= text.size()) return nullptr;
  for (const PairRule& p : pairs)
    if (p.first == text[i] && p.second == text[i + 1]) return &p;
  return nullptr;
}

// Latin, Old Swedish and Old English: a double quote moves behind the letter it
// preceded and becomes an acute; ":æ" is ǣ; macron vowels.
std::u16string ConvertLatin(std::string_view text) {
  std::string s(text);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] == '"') {
      std::swap(s[i], s[i + 1]);
      ++i;
    }
    if (i + 1 < s.size() && s[i] == ':' && s[i + 1] == "æ"[0]) s.replace(i, 2, "Æ");
  }
  static const ByteMap kRules({{'"', u"\u0301"},
                               {"Æ"[0], u"\u01E3"},
                               {"ä"[0], u"\u0101"},
                               {"ë"[0], u"\u0113"},
                               {"ï"[0], u"\u012B"},
                               {"ö"[0], u"\u014D"},
                               {"ü"[0], u"\u016B"}});
  return kRules(s);
}

// Pair rules first; a byte that starts no pair takes its single-byte rule.
std::u16string MapPairs(std::string_view text, Pairs pairs, Rules rules) {
  std::u16string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const PairRule* p = FindPair(text, i, pairs)) {
      r.append(p->out);
      ++i;
    } else {
      Put(r, text[i], rules);
    }
  }
  return r;
}

// Language 65: pairs with "~" and "´"; "D" is Θ; the last byte passes through as it is.
std::u16string Convert65(std::string_view text) {
  Pairs pairs = {{'a', '~', u"\u0103"},      {'e', '~', u"\u0115"},      {'o', '~', u"\u014F"},
                 {'c', "´"[0], u"\u0107"}, {'s', "´"[0], u"\u015B"}, {'z', "´"[0], u"\u017A"},
                 {'Z', "´"[0], u"\u0225"}};
  std::u16string r;
  std::size_t i = 0;
  for (; i + 1 < text.size(); ++i) {
    if (const PairRule* p = FindPair(text, i, pairs)) {
      r.append(p->out);
      ++i;
    } else if (text[i + 1] == '~' || text[i + 1] == "´"[0]) {
      r.push_back(static_cast<char16_t>(Byte(text[i])));
      r.push_back(static_cast<char16_t>(Byte(text[i + 1])));
      ++i;
    } else {
      Put(r, text[i], {{'D', u"\u0398"}});
    }
  }
  if (i < text.size()) r.push_back(static_cast<char16_t>(Byte(text[i])));
  return r;
}

// Language 83: "a~" and "i~" are breve-and-macron vowels; circumflex vowels are macron vowels.
std::u16string Convert83(std::string_view text) {
  std::u16string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && text[i + 1] == '~') {
      if (text[i] == 'a')
        r.append(u"\u0103\u0304");
      else if (text[i] == 'i')
        r.append(u"\u012D\u0304");
      else {
        r.push_back(static_cast<char16_t>(Byte(text[i])));
        r.push_back(u'~');
      }
      ++i;
    } else {
      Put(r, text[i],
          {{"â"[0], u"\u0101"}, {"ê"[0], u"\u0113"}, {"î"[0], u"\u012B"}, {"ô"[0], u"\u014D"}, {"û"[0], u"\u016B"}});
    }
  }
  return r;
}

// Language 97: subscript laryngeal numbers after "h", aspiration and labialisation marks.
std::u16string Convert97(std::string_view text) {
  std::u16string r;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char b = text[i];
    if (b >= '1' && b <= '3' && i > 0 && text[i - 1] == 'h')
      r.push_back(static_cast<char16_t>(0x2081 + (b - '1')));
    else
      Put(r, b, {{':', u"-"}, {'D', u"d\u02B0"}, {'E', u"\u0113"}, {'w', u"\u02B7"}});
  }
  return r;
}

// Hindi and Urdu transliteration, appended to r in one pass: long vowels with macrons, "N" nasal,
// "w" retroflex. A doubled a, e, i or u is long; a run of three or more is read in pairs from its
// end, so that an odd run keeps its first letter short (aaa is a + long a).
void AppendHindustani(std::u16string& r, std::string_view text) {
  static const ByteMap kLetters({{'A', u"\u0101"},
                                 {'E', u"\u0113"},
                                 {'I', u"\u012B"},
                                 {'U', u"\u016B"},
                                 {'N', u"\u0303"},
                                 {'w', u"\u0323"}});
  constexpr std::string_view kDoubled = "aeiu";
  constexpr std::string_view kLong = "AEIU";  // the letter for each doubled one
  r.reserve(r.size() + text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto vowel = std::find(kDoubled.begin(), kDoubled.end(), text[i]);  // a loop of four, no library call
    if (vowel == kDoubled.end()) {
      kLetters.Put(r, text[i++]);
      continue;
    }
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == text[i]) ++run;
    if (run % 2 == 1) kLetters.Put(r, text[i]);
    const char longVowel = kLong[static_cast<std::size_t>(vowel - kDoubled.begin())];
    for (std::size_t pair = 0; pair < run / 2; ++pair) kLetters.Put(r, longVowel);
    i += run;
  }
}

// Hindi: the transliteration as AppendHindustani gives it.
std::u16string ConvertHindustani(std::string_view text) {
  std::u16string r;
  AppendHindustani(r, text);
  return r;
}

// Urdu: an item behind the native-script marker holds glyph codes of the client's Urdu font, which
// reach it byte for byte as Windows-1252; every other item is transliteration.
std::u16string ConvertUrdu(std::string_view text) {
  std::u16string r;
  r.reserve(text.size());  // a unit or more a byte: the items are appended without regrowing from empty
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t slash = text.find('/', pos);
    const std::size_t end = slash == std::string_view::npos ? text.size() : slash;
    const std::string_view item = text.substr(pos, end - pos);
    if (item.starts_with("\\\\")) {
      const std::size_t at = r.size();
      r.resize(at + item.size());
      r.resize(at + UniDefs::AnsiToWideUnits(item, r.data() + at));
    } else {
      AppendHindustani(r, item);
    }
    if (slash == std::string_view::npos) break;
    r.push_back(u'/');
    pos = slash + 1;
  }
  return r;
}

// A language's conversion by letter rules of its own.
using Converter = std::u16string (*)(std::string_view text);

// The converter of a language that has letter rules; null for a language whose text is plain
// Windows-1252. Constant, so that the table of plain languages is made from it by the compiler.
constexpr Converter LetterRules(int language) {
  switch (language) {
    case kRomanian:
      return [](std::string_view text) {
        static const ByteMap kRules({{'S', u"\u015F"}, {'T', u"\u0163"}, {"å"[0], u"\u0103"}});
        return kRules(text);
      };
    case kLatin:
    case kOldSwedish:
    case kOldEnglish:
      return ConvertLatin;
    case kLanguage11:
      return [](std::string_view text) {
        static const ByteMap kRules({{'?', u"\u0294"},
                                     {"ê"[0], u"\u011B"},
                                     {"ï"[0], u"\u01D0"},
                                     {"û"[0], u"\u01D4"},
                                     {"ÿ"[0], u"\u01DA"}});
        return kRules(text);
      };
    case kGothic:
      return [](std::string_view text) { return MapPairs(text, {{'h', 'v', u"\u0195"}}, {}); };
    case kOldNorse:
      return [](std::string_view text) {
        static const ByteMap kRules({{'O', u"\u01EB"}, {"Ó"[0], u"\u01EB\u0301"}});
        return kRules(text);
      };
    case kWelsh:
      return [](std::string_view text) { return MapPairs(text, {{'w', '^', u"\u0175"}, {'y', '^', u"\u0177"}}, {}); };
    case kTurkish:
      return [](std::string_view text) {
        static const ByteMap kRules({{'G', u"\u011F"}, {'I', u"\u0131"}, {'S', u"\u015F"}});
        return kRules(text);
      };
    case kHindi:
      return ConvertHindustani;
    case kUrdu:
      return ConvertUrdu;
    case kTamil:
      return [](std::string_view text) {
        static const kernel::GlobalRules kLetters("v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/v{nj>ñ}/v{n2>2}/");
        static const ByteMap kRules({{'A', u"\u0101"},
                                     {'E', u"\u0113"},
                                     {'I', u"\u012B"},
                                     {'O', u"\u014D"},
                                     {'U', u"\u016B"},
                                     {'G', u"\u1E45"},
                                     {'2', u"N"},
                                     {'c', u"\u00E7"},
                                     {'N', u"n\u0323"},
                                     {'L', u"l\u0323"},
                                     {'d', u"d\u0323"},
                                     {'z', u"z\u0323"}});
        return kRules(kLetters.Apply(text));
      };
    case kLanguage65:
      return Convert65;
    case kLanguage83:
      return Convert83;
    case kLanguage87:
      return [](std::string_view text) {
        static const ByteMap kRules({{"ä"[0], u"\u0101"},
                                     {"ë"[0], u"\u0113"},
                                     {"ï"[0], u"\u012B"},
                                     {"ö"[0], u"\u014D"},
                                     {"ü"[0], u"\u016B"}});
        return kRules(text);
      };
    case kYiddish:
      return [](std::string_view text) {
        static const kernel::GlobalRules kAccents("v{´´>s}/v{´>z}/");
        std::string s = kAccents.Apply(text);
        std::u16string r;
        for (char b : s)
          if (b != "´"[0]) r.push_back(static_cast<char16_t>(Byte(b)));
        return r;
      };
    case kLanguage97:
      return Convert97;
    case kHausa:
      return [](std::string_view text) {
        static const kernel::GlobalRules kLongVowels("v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/"
                                                     "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/");
        static const ByteMap kRules({{'A', u"\u0101"},
                                     {'E', u"\u0113"},
                                     {'I', u"\u012B"},
                                     {'O', u"\u014D"},
                                     {'U', u"\u016B"},
                                     {"À"[0], u"\u0101\u0300"},
                                     {"È"[0], u"\u0113\u0300"},
                                     {"Ì"[0], u"\u012B\u0300"},
                                     {"Ò"[0], u"\u014D\u0300"},
                                     {"Ù"[0], u"\u016B\u0300"},
                                     {'B', u"\u0253"},
                                     {'D', u"\u0257"},
                                     {'K', u"\u0199"}});
        return kRules(kLongVowels.Apply(text));
      };
    case kLingala:
      return [](std::string_view text) {
        static const ByteMap kRules({{'E', u"\u025B"}, {'O', u"\u0254"}, {"Ö"[0], u"\u0254\u030C"}});
        return kRules(text);
      };
    case kLanguage110:
      // The system reads this text with a blank appended, up to that blank: the
      // same as reading the text itself.
      return [](std::string_view text) {
        return MapPairs(text, {{'u', '(', u"u\u032F"}, {'h', ')', u"h\u032E"}},
                        {{'S', u"\u0161"},
                         {"ä"[0], u"\u0101"},
                         {"ë"[0], u"\u0113"},
                         {"ï"[0], u"\u012B"},
                         {"ö"[0], u"\u014D"},
                         {"ü"[0], u"\u016B"}});
      };
    default:
      return nullptr;
  }
}

}  // namespace

namespace detail {
constinit const std::array<bool, kLanguageNumbers> kPlainWindows1252 = [] {
  std::array<bool, kLanguageNumbers> plain{};
  for (int language = 0; language < kLanguageNumbers; ++language) plain[language] = LetterRules(language) == nullptr;
  return plain;
}();
}  // namespace detail

// The numbers outside the table, which IsPlainWindows1252 takes as plain, have no rules.
static_assert(LetterRules(-1) == nullptr && LetterRules(kLanguageNumbers) == nullptr);

std::u16string ToUnicodeForLanguage(int language, std::string_view text) {
  if (text.empty()) return {};
  if (Converter convert = LetterRules(language)) return convert(text);
  return UniDefs::AnsiToWideByIndex(8, text);
}

}  // namespace zendal_unicode
