// Letter rules of the languages whose text uses placeholders for letters outside Windows-1252.
#include "kernel/zendal_unicode.h"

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

// Each byte as Put gives it, in one pass: the byte's rule is found in a table made per call.
std::u16string MapBytes(std::string_view text, Rules rules) {
  std::array<std::uint8_t, 256> ruleOf{};  // 1 + the index of the byte's first rule, 0 for none
  for (std::size_t k = rules.size(); k-- > 0;) ruleOf[Byte(rules.begin()[k].byte)] = static_cast<std::uint8_t>(k + 1);
  std::u16string r;
  r.reserve(text.size());
  for (char b : text) {
    if (const std::uint8_t k = ruleOf[Byte(b)]; k != 0)
      r.append(rules.begin()[k - 1].out);
    else
      r.push_back(static_cast<char16_t>(Byte(b)));
  }
  return r;
}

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
  return MapBytes(s, {{'"', u"\u0301"},
                      {"Æ"[0], u"\u01E3"},
                      {"ä"[0], u"\u0101"},
                      {"ë"[0], u"\u0113"},
                      {"ï"[0], u"\u012B"},
                      {"ö"[0], u"\u014D"},
                      {"ü"[0], u"\u016B"}});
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

// Hindi and Urdu transliteration: long vowels with macrons, "N" nasal, "w" retroflex.
std::u16string ConvertHindustani(std::string_view text) {
  static const kernel::GlobalRules kLongVowels("v{aa>A}/v{ee>E}/v{ii>I}/v{uu>U}/");
  return MapBytes(kLongVowels.Apply(text),
                  {{'A', u"\u0101"},
                   {'E', u"\u0113"},
                   {'I', u"\u012B"},
                   {'U', u"\u016B"},
                   {'N', u"\u0303"},
                   {'w', u"\u0323"}});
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
    r += item.starts_with("\\\\") ? UniDefs::AnsiToWideByIndex(8, item) : ConvertHindustani(item);
    if (slash == std::string_view::npos) break;
    r.push_back(u'/');
    pos = slash + 1;
  }
  return r;
}

// A language's conversion by letter rules of its own.
using Converter = std::u16string (*)(std::string_view text);

// The converter of a language that has letter rules; null for a language whose text is plain
// Windows-1252.
Converter LetterRules(int language) {
  switch (language) {
    case kRomanian:
      return [](std::string_view text) { return MapBytes(text, {{'S', u"\u015F"}, {'T', u"\u0163"}, {"å"[0], u"\u0103"}}); };
    case kLatin:
    case kOldSwedish:
    case kOldEnglish:
      return ConvertLatin;
    case kLanguage11:
      return [](std::string_view text) {
        return MapBytes(text, {{'?', u"\u0294"},
                               {"ê"[0], u"\u011B"},
                               {"ï"[0], u"\u01D0"},
                               {"û"[0], u"\u01D4"},
                               {"ÿ"[0], u"\u01DA"}});
      };
    case kGothic:
      return [](std::string_view text) { return MapPairs(text, {{'h', 'v', u"\u0195"}}, {}); };
    case kOldNorse:
      return [](std::string_view text) { return MapBytes(text, {{'O', u"\u01EB"}, {"Ó"[0], u"\u01EB\u0301"}}); };
    case kWelsh:
      return [](std::string_view text) { return MapPairs(text, {{'w', '^', u"\u0175"}, {'y', '^', u"\u0177"}}, {}); };
    case kTurkish:
      return [](std::string_view text) { return MapBytes(text, {{'G', u"\u011F"}, {'I', u"\u0131"}, {'S', u"\u015F"}}); };
    case kHindi:
      return ConvertHindustani;
    case kUrdu:
      return ConvertUrdu;
    case kTamil:
      return [](std::string_view text) {
        static const kernel::GlobalRules kLetters("v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{ng>G}/v{nj>ñ}/v{n2>2}/");
        return MapBytes(kLetters.Apply(text),
            {{'A', u"\u0101"},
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
      };
    case kLanguage65:
      return Convert65;
    case kLanguage83:
      return Convert83;
    case kLanguage87:
      return [](std::string_view text) {
        return MapBytes(text, {{"ä"[0], u"\u0101"},
                               {"ë"[0], u"\u0113"},
                               {"ï"[0], u"\u012B"},
                               {"ö"[0], u"\u014D"},
                               {"ü"[0], u"\u016B"}});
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
        return MapBytes(kLongVowels.Apply(text),
                        {{'A', u"\u0101"},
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
      };
    case kLingala:
      return [](std::string_view text) {
        return MapBytes(text, {{'E', u"\u025B"}, {'O', u"\u0254"}, {"Ö"[0], u"\u0254\u030C"}});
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

bool IsPlainWindows1252(int language) { return LetterRules(language) == nullptr; }

std::u16string ToUnicodeForLanguage(int language, std::string_view text) {
  if (text.empty()) return {};
  if (Converter convert = LetterRules(language)) return convert(text);
  return UniDefs::AnsiToWideByIndex(8, text);
}

}  // namespace zendal_unicode
