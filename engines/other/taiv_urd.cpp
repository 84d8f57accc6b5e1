// Urdu conjugation engine and its script converter.
#include "engines/other/taiv_urd.h"

#include <algorithm>
#include <cstdint>

#include "engines/other/taiv_hin.h"

namespace Taiv_urd {

namespace {

using Codes = std::string;  // glyph codes, one byte each

constexpr unsigned char kUnknown = 0x3F;
constexpr unsigned char kNasal = 0xE7;

// Appends the codes to out.
void Append(Codes& out, std::initializer_list<unsigned char> codes) {
  for (unsigned char c : codes) out.push_back(static_cast<char>(c));
}

// Codes of a consonant letter on its own; nullptr for a character that is no consonant.
struct Consonant {
  char letter;
  std::initializer_list<unsigned char> codes;
};
const Consonant kConsonants[] = {
    {'b', {0x4A}}, {'B', {0x4A, 0xC7}}, {'c', {0x87}}, {'C', {0x87, 0xC7}}, {'d', {0x66}},
    {'D', {0x66, 0xC7}}, {'f', {0xB0}}, {'g', {0x8D}}, {'G', {0x8D, 0xC7}}, {'h', {0xC8}},
    {'j', {0x56}}, {'J', {0x56, 0xC7}}, {'k', {0xB8}}, {'K', {0xB8, 0xC7}}, {'l', {0xBC}},
    {'L', {0xBC, 0xC8}}, {'m', {0xC0}}, {'M', {0xC0, 0xC8}}, {'n', {0xC4}}, {'N', {0xC4, 0xC8}},
    {'p', {0x83}}, {'P', {0x83, 0xC7}}, {'q', {0xB4}}, {'r', {0x6A}}, {'R', {}}, {'s', {0x6E}},
    {'t', {0x4E}}, {'T', {0x4E, 0xC7}}, {'v', {0xCC}}, {'x', {0x62}}, {'y', {0xCE}}, {'z', {0x68}},
};

// A consonant and its following "w" (retroflex) or "h" written as one code.
struct Digraph {
  char first, second;
  std::initializer_list<unsigned char> codes;
};
const Digraph kDigraphs[] = {
    {'d', 'w', {0x94}}, {'D', 'w', {0x94, 0xC7}}, {'g', 'h', {0xAC}}, {'k', 'h', {0x62}},
    {'r', 'w', {0x95}}, {'R', 'w', {0x95, 0xC7}}, {'s', 'h', {0x72}}, {'t', 'w', {0x91}},
    {'T', 'w', {0x91, 0xC7}}, {'z', 'h', {0x8B}},
};

// A vowel or vowel pair: its sign after a consonant, its letter as the text's first character,
// and its letter elsewhere. Pairs come first so that they win over their first letter.
struct Vowel {
  std::string_view spelling;
  std::initializer_list<unsigned char> sign, first, letter;
};
const Vowel kVowels[] = {
    {"aa", {0x42}, {0x46}, {0x42}},
    {"ii", {0xCE}, {0x46, 0xCE}, {0xCE}},
    {"uu", {0xCC, 0xF3}, {0x46, 0xCC}, {0xCC, 0xF3}},
    {"ee", {}, {}, {}},
    {"oo", {}, {}, {}},
    {"ai", {0xCE}, {0x46, 0xCE}, {0xCE}},
    {"au", {0xCC, 0xF3}, {0x46, 0xCC}, {0xCC, 0xF3}},
    {"a", {0xF2}, {0x42}, {0xF2}},
    {"i", {0xF8}, {0x42, 0xF8}, {0xF8}},
    {"u", {0xF3}, {0x42, 0xF3}, {0xF3}},
    {"e", {0xCE}, {0x46, 0xCE}, {0xCE}},
    {"o", {0xCC}, {0x46, 0xCC}, {0xCC}},
};

// Codes after which the next letter takes its beginning form, and codes that never change form.
constexpr std::string_view kNonJoining = "\x42\x6A\xCB\xCC\xE7";
constexpr std::string_view kUnchanged = "\x42\x46\xCC\xCE\xE7\xF2\xF3\xF8";

constexpr bool In(std::string_view set, char c) { return std::find(set.begin(), set.end(), c) != set.end(); }

const Vowel* VowelAt(std::string_view text, std::size_t i) {
  for (const Vowel& v : kVowels)
    if (text.substr(i).starts_with(v.spelling)) return &v;
  return nullptr;
}

// Phase 1: the transliteration read letter by letter into base codes, appended to out, and a blank
// after it.
void Transliterate(std::string_view text, Codes& out) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '*' || c == '+' || c == ';') {
      out.push_back(c);
      ++i;
      continue;
    }
    const Consonant* consonant =
        std::find_if(std::begin(kConsonants), std::end(kConsonants), [c](const Consonant& k) { return k.letter == c; });
    if (consonant != std::end(kConsonants)) {
      const char next = i + 1 < text.size() ? text[i + 1] : ' ';
      const Digraph* digraph = std::find_if(std::begin(kDigraphs), std::end(kDigraphs),
                                            [c, next](const Digraph& d) { return d.first == c && d.second == next; });
      const bool isDigraph = digraph != std::end(kDigraphs);
      Append(out, isDigraph ? digraph->codes : consonant->codes);
      i += isDigraph ? 2 : 1;
      if (const Vowel* v = VowelAt(text, i)) {
        Append(out, v->sign);
        i += v->spelling.size();
        if (i < text.size() && text[i] == 'N') {
          out.push_back(static_cast<char>(kNasal));
          ++i;
        }
      }
      continue;
    }
    if (const Vowel* v = VowelAt(text, i)) {
      Append(out, i == 0 ? v->first : v->letter);
      i += v->spelling.size();
      continue;
    }
    out.push_back(static_cast<char>(kUnknown));
    ++i;
  }
  out.push_back(' ');
}

// Phase 2 on one word, in place: beginning form, end form, the forms after non-joining letters, zabar.
void Shape(Codes& word) {
  const auto first = std::find_if(word.begin(), word.end(), [](char c) { return c != '+' && c != '*'; });
  if (first != word.end()) --*first;
  if (word.size() > 1) {
    const unsigned char last = static_cast<unsigned char>(word.back());
    switch (last) {
      case 0x42: case 0xCC: case 0xE7: break;
      case 0xC4: word.back() = static_cast<char>(kNasal); break;
      case 0xC8:
        if (static_cast<unsigned char>(word[word.size() - 2]) == 0xC4) {
          word.pop_back();
          word.back() = static_cast<char>(kNasal);
        } else {
          word.back() = static_cast<char>(0xC9);
        }
        break;
      case 0xCE: word.back() = static_cast<char>(0x9A); break;
      default: ++word.back(); break;
    }
  }
  // The word shortens when the zabar pair F2 C8 becomes CA: the bound is its current length.
  for (std::size_t k = 0; k + 1 < word.size(); ++k) {
    if (word[k + 1] == '\xF2' && k + 2 < word.size() && word[k + 2] == '\xC8') {
      const std::size_t at = word.rfind("\xF2\xC8");
      word.replace(at, 2, "\xCA");
    } else if (In(kNonJoining, word[k]) && !In(kUnchanged, word[k + 1])) {
      --word[k + 1];
    }
  }
}

}  // namespace

std::string UrduScript(std::string_view text) {
  Codes codes;
  codes.reserve(2 * text.size() + 1);  // at most two codes a letter, and the blank
  Transliterate(text, codes);
  // The marked text: the marker, then the shaped words in reverse order of their codes.
  std::string marked = Taiv_hin::NativeScriptMark("");
  const std::size_t start = marked.size();
  marked.reserve(start + codes.size());
  Codes word;
  std::size_t pos = 0;
  while (pos < codes.size()) {
    const std::size_t blank = codes.find(' ', pos);
    const std::size_t end = blank == Codes::npos ? codes.size() : blank;
    if (end > pos) {
      word.assign(codes, pos, end - pos);
      Shape(word);
      marked.append(word).push_back(' ');
    }
    pos = end + 1;
  }
  if (marked.size() > start) marked.pop_back();
  std::reverse(marked.begin() + static_cast<std::ptrdiff_t>(start), marked.end());
  return marked;
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  Taiv_hin::AnalyseVerb(language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return Taiv_hin::InfinitiveFormIn(record, UrduScript); }

std::string TenseForms(kernel::TVerbRecord record, int n) { return Taiv_hin::TenseFormsIn(record, n, UrduScript); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
    .UrduScript = UrduScript,
};

}  // namespace Taiv_urd
