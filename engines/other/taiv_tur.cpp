// Turkish conjugation engine. An ending item holds harmony placeholders ("{a}", "{i}", ...), the
// digits of the type's three vowels, a junction marker at the start of person 1 and the past's
// voicing marker; TenseForms resolves them on a copy of the stem and puts stem and ending together.
#include "engines/other/taiv_tur.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tur {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kTurkish{kLanguage};

// The eight Turkish vowels ("I" is the dotless i).
constexpr std::string_view kVowels = "aIoueiöü";
// Letters after which the past's "{d}" is voiceless ("S" is s with cedilla).
constexpr std::string_view kVoiceless = "fhkpstçS";

// One flag per byte, set for the bytes of the letters.
using ByteSet = std::array<bool, 256>;
constexpr ByteSet MakeByteSet(std::string_view letters) {
  ByteSet set{};
  for (char c : letters) set[static_cast<unsigned char>(c)] = true;
  return set;
}
constexpr ByteSet kVowelSet = MakeByteSet(kVowels);
// The bytes that resolving an ending acts on: the "{" of a placeholder and the type's digits.
constexpr ByteSet kResolvedBytes = MakeByteSet("{123");

bool IsTurkishVowel(char c) { return kVowelSet[static_cast<unsigned char>(c)]; }

// A placeholder with its back (VerbFlag 0) and front (VerbFlag 1) vowel, in the order resolved.
struct Placeholder {
  std::string_view mark;
  std::string_view back;
  std::string_view front;
};
constexpr std::array<Placeholder, 4> kPlaceholders{
    {{"{a}", "a", "e"}, {"{i}", "I", "i"}, {"{o}", "o", "ö"}, {"{u}", "u", "ü"}}};

// The type of a vowel-final stem, by that vowel.
struct VowelStemType {
  char vowel;
  int type;
};
constexpr std::array<VowelStemType, 8> kVowelStemTypes{
    {{'a', 20}, {'I', 21}, {'o', 22}, {'u', 23}, {"e"[0], 25}, {'i', 26}, {"ö"[0], 27}, {"ü"[0], 28}}};

// Infinitive endings that take type 11 (aorist in -Ir) when the dictionary has no entry.
constexpr std::array<std::string_view, 3> kIrAoristEndings{"armak", "anmak", "almak"};

constexpr int kFirstTense = 31;
constexpr int kLastTense = 146;
constexpr int kPersons = 6;

// Tenses of the imperative whose first persons (and, in the questions, second persons) are empty.
constexpr int kImperative = 51;
constexpr int kImperativeNegative = 53;
constexpr int kImperativeQuestion = 52;
constexpr int kImperativeNegativeQuestion = 54;

// Every occurrence of the mark replaced by the text, the last first.
std::string ReplaceAll(std::string text, std::string_view mark, std::string_view by) {
  for (std::size_t at = text.rfind(mark); at != std::string::npos; at = text.rfind(mark))
    text.replace(at, mark.size(), by);
  return text;
}

// The placeholder that starts at i of the text ("{" + one of its vowels + "}"); nullptr for none.
const Placeholder* PlaceholderAt(std::string_view text, std::size_t i) {
  if (text[i] != '{' || i + 2 >= text.size() || text[i + 2] != '}') return nullptr;
  for (const Placeholder& p : kPlaceholders)
    if (p.mark[1] == text[i + 1]) return &p;
  return nullptr;
}

// out := the text with each placeholder as its vowel for the front flag and each digit 1-3 as its
// letter of vv (a digit without its letter removed), in one pass from the left; what passes the
// slot's capacity is dropped, as when the whole text is assigned.
void ResolveInOnePass(std::string_view text, bool front, std::string_view vv, kernel::Slot115& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!kResolvedBytes[static_cast<unsigned char>(c)]) {
      out += c;
    } else if (const Placeholder* placeholder = PlaceholderAt(text, i)) {
      out += front ? placeholder->front : placeholder->back;
      i += placeholder->mark.size() - 1;
    } else if (c != '{') {
      if (const auto d = static_cast<std::size_t>(c - '1'); d < vv.size()) out += vv[d];
    } else {
      out += c;
    }
  }
}

// The mixed types pair a rounded stem vowel (digit 3) with the aorist vowel a or e (digit 2).
constexpr int kFirstMixedType = 30;
constexpr int kLastMixedType = 33;
constexpr bool IsMixedType(int type) { return type >= kFirstMixedType && type <= kLastMixedType; }

// The unrounded high vowel that follows each aorist vowel.
struct HighVowel {
  char after;
  std::string_view high;
};
constexpr std::array<HighVowel, 2> kHighAfterAorist{{{'a', "I"}, {"e"[0], "i"}}};

// In the mixed types a high vowel after the aorist suffix harmonises with the suffix, not with
// the stem: every digit 3 after a digit 2 becomes the high vowel of digit 2's letter (tutarIm,
// tutar mIyIm?, not tutarum), in place. Other types and texts without a digit 2 are unchanged.
void HarmoniseAfterAorist(std::string& text, int type, std::string_view vv) {
  if (!IsMixedType(type) || vv.size() < 2) return;
  const auto high = std::find_if(kHighAfterAorist.begin(), kHighAfterAorist.end(),
                                 [&vv](const HighVowel& h) { return h.after == vv[1]; });
  const std::size_t aorist = text.find('2');
  if (high == kHighAfterAorist.end() || aorist == std::string::npos) return;
  for (std::size_t at = text.find('3', aorist); at != std::string::npos; at = text.find('3', at))
    text.replace(at, 1, high->high);
}

// out := the text with the harmony placeholders for the front flag, then the digits 1-3 as the
// letters of vv (a digit without its letter is removed). A replacement can make a new placeholder
// only behind a "{" of the text ("{{a}}"), and a new digit only from a digit in vv (digitsInVowels);
// without either, one pass gives the same text as the replacements one after the other.
void ResolveVowels(std::string_view original, bool front, std::string_view vv, bool digitsInVowels,
                   kernel::Slot115& out) {
  if (!digitsInVowels && original.find("{{") == std::string_view::npos)
    return ResolveInOnePass(original, front, vv, out);
  std::string text(original);
  for (const Placeholder& p : kPlaceholders) text = ReplaceAll(std::move(text), p.mark, front ? p.front : p.back);
  constexpr std::string_view kDigits = "123";
  for (std::size_t d = 0; d < kDigits.size(); ++d)
    text = ReplaceAll(std::move(text), kDigits.substr(d, 1), d < vv.size() ? vv.substr(d, 1) : "");
  out = text;
}

// The text without everything up to and including its first "}" (unchanged without one).
std::string AfterBrace(std::string_view text) {
  const std::size_t close = text.find('}');
  return std::string(close == std::string_view::npos ? text : text.substr(close + 1));
}

// Applies the junction marker at the start of person 1: a vowel-final stem loses its vowel
// ("{v-}") or gains the letter ("{vy}") and a "+"; a consonant stem only loses the marker.
void ApplyJunction(kernel::Stem30& stem, kernel::Slot115& first) {
  if (first.view().find("{v") == std::string_view::npos) return;
  if (!stem.empty() && IsTurkishVowel(stem.view().back())) {
    std::string_view rest = first.view().substr(first.size() < 2 ? first.size() : 2);
    if (!rest.empty()) {
      if (rest.front() == '-') stem = std::string(stem.view().substr(0, stem.size() - 1));
      else stem += rest.front();
    }
    first = AfterBrace(rest);
    stem += "+";
  } else {
    first = AfterBrace(first.view());
  }
}

// "{d}" after a voiceless letter becomes "+t", else "d": the last one of each slot, decided by
// person 1 holding one.
void ApplyVoicing(std::string_view stem, kernel::PersonSlots& slots) {
  if (slots[1].view().find("{d}") == std::string_view::npos) return;
  const bool voiceless = !stem.empty() && kVoiceless.find(stem.back()) != std::string_view::npos;
  kernel::EachPerson(slots, kernel::kSixPersons, [voiceless](const std::string& s, int) {
    return ReplaceLast(s, "{d}", voiceless ? "+t" : "d");
  });
}

// The key of the group's stem change, its number and "a" ("3a", "12a"), written into buffer.
std::string_view StemChangeKey(int group, std::array<char, 16>& buffer) {
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, group).ptr;
  *end++ = 'a';
  return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}

}  // namespace

std::string TypeRule(int type) { return kTurkish.TypeRule(type); }

std::string Ending(int k) { return kTurkish.Ending(k); }

std::string LastTwoVowels(std::string_view text) {
  text = text.substr(0, 30);
  std::string found;
  for (std::size_t i = text.size(); i > 0 && found.size() < 2; --i)
    if (IsTurkishVowel(text[i - 1])) found.push_back(text[i - 1]);
  if (found.size() == 1) found.push_back(' ');
  return found;
}

int GuessType(std::string_view stem) {
  if (stem.empty()) return 0;
  for (const VowelStemType& v : kVowelStemTypes)
    if (stem.back() == v.vowel) return v.type;
  const std::string vowels = LastTwoVowels(stem);
  if (vowels.empty()) return 0;
  const char last = vowels[0];
  const bool single = vowels[1] == ' ';
  const char before = vowels[1];
  const char c = stem.back();
  auto in = [c](std::string_view letters) { return letters.find(c) != std::string_view::npos; };
  if (last == 'I') return before == 'a' ? 11 : 10;
  if (last == 'a') return single ? 10 : 11;
  if (last == "e"[0]) return single && !in("lr") ? 15 : 16;
  if (last == 'i') return !single ? 16 : (c == 'l' ? 16 : 15);
  if (last == 'o') return single && c == 'l' ? 13 : 30;
  if (last == 'u') return single && in("mnstçyr") ? 30 : 13;
  if (last == "ö"[0]) return single && in("lr") ? 18 : 31;
  return single ? 31 : 18;  // "ü"
}

std::string SplitAlternatives(std::string_view item) {
  const std::size_t open = item.find('(');
  const std::size_t alt = item.find(";-");
  const std::size_t close = item.find(')');
  if (open == std::string_view::npos || alt == std::string_view::npos || close == std::string_view::npos ||
      !(open < alt && alt < close))
    return std::string(item);
  const std::string_view head = item.substr(0, open);
  const std::string_view first = item.substr(open + 1, alt - open - 1);
  const std::string_view second = item.substr(alt + 2, close - alt - 2);
  const std::string_view tail = item.substr(close + 1);
  return kernel::Concat({head, first, tail, ";", head, second, tail});
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.VerbClass = 0;
  record.Reflexive = 0;
  const std::string_view typed = record.Stem.view();
  const bool front = typed.ends_with("mek");
  if (!front && !typed.ends_with("mak")) return;
  record.VerbFlag = front ? 1 : 0;
  int type = LookupVerb(language, typed, record.RuleText);
  if (type == 0)
    for (std::string_view ending : kIrAoristEndings)
      if (typed.ends_with(ending)) type = 11;
  if (type == 0 && typed.size() > 3) type = GuessType(typed.substr(0, typed.size() - 3));
  record.VerbType = static_cast<std::uint8_t>(type);
  if (type != 0) record.Stem = std::string(typed.substr(0, typed.size() - 3));
}

std::string InfinitiveForm(TVerbRecord record) { return record.Stem + (record.VerbFlag == 1 ? "mek/" : "mak/"); }

std::string TenseForms(TVerbRecord record, int group, int /*variant*/, int tense) {
  if (tense < kFirstTense || tense > kLastTense) return {};
  const std::string_view rule = kTurkish.TypeRuleView(record.VerbType);
  const RulePair vowels = ReadRulePair("0v", rule);
  const std::string_view vv = vowels.to.view().substr(0, std::min<std::size_t>(3, vowels.to.size()));
  const bool digitsInVowels = vv.find_first_of("123") != std::string_view::npos;

  kernel::PersonSlots slots;
  for (int p = 1; p <= kPersons; ++p) slots[p] = kTurkish.EndingView((tense - 1) * kPersons + p);
  std::array<char, 16> keyBuffer;
  if (const RulePair stemChange = ReadRulePair(StemChangeKey(group, keyBuffer), rule); stemChange.present)
    record.Stem = ReplaceLast(record.Stem, stemChange.from, stemChange.to);

  ApplyJunction(record.Stem, slots[1]);
  ApplyVoicing(record.Stem, slots);
  const bool front = record.VerbFlag == 1;
  const int type = record.VerbType;
  // "0a" with "v:" changes the stem only before an ending that begins with a vowel, decided for
  // each person by its own ending (imperative edin(iz) beside et).
  RulePair beforeVowel = ReadRulePair("0a", rule);
  const bool vowelOnly = beforeVowel.present && beforeVowel.from.view().starts_with("v:");
  if (vowelOnly) beforeVowel.from = beforeVowel.from.view().substr(2);
  kernel::Slot115 ending;
  std::string changedStem;
  for (int p = 1; p <= kPersons; ++p) {
    if (IsMixedType(type)) {
      std::string text(slots[p].view());
      HarmoniseAfterAorist(text, type, vv);
      ResolveVowels(text, front, vv, digitsInVowels, ending);
    } else {
      ResolveVowels(slots[p].view(), front, vv, digitsInVowels, ending);
    }
    // A vowel-final stem that meets a vowel-initial ending with no junction marker of its own (the
    // imperative's okuy+un(uz)) takes the buffer "y", marked as a junction.
    const bool vowelEnding = !ending.empty() && IsTurkishVowel(ending[0]);
    std::string_view stem = record.Stem.view();
    if (vowelOnly && vowelEnding) {
      changedStem = ReplaceLast(stem, beforeVowel.from, beforeVowel.to);
      stem = changedStem;
    }
    slots[p] = stem;
    if (vowelEnding && !stem.empty() && IsTurkishVowel(stem.back())) slots[p] += "y+";
    slots[p] += ending.view();
  }

  if (tense == kImperative || tense == kImperativeNegative) kernel::SetPersons(slots, kernel::Persons({1, 4}), "");
  if (tense == kImperativeQuestion || tense == kImperativeNegativeQuestion)
    kernel::SetPersons(slots, kernel::Persons({1, 2, 4, 5}), "");
  for (int p = 1; p <= kPersons; ++p)
    if (slots[p].view().find(";-") != std::string_view::npos) slots[p] = SplitAlternatives(slots[p].view());
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .GroupedTenseForms = TenseForms,
};

}  // namespace Taiv_tur
