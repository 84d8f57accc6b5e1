// Tagalog conjugation engine. Everything that differs between verb types lies in the type rule:
// "0A", "0B", "0C" name the affixes, k + "r" asks for reduplication in sub-tense k, and k + "a",
// "b", "c" rewrite the affixes for that sub-tense. A "%" in an affix is the linker.
#include "engines/other/taiv_tag.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_tag {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kTagalog{kLanguage};

// The accented vowels with their plain letter, and the plain vowels with their acute form.
constexpr std::string_view kAccented = "àáâèéêìíîòóôùúû";
constexpr std::string_view kAccentedPlain = "aaaeeeiiiooouuu";
constexpr std::string_view kPlain = "aeiou";
constexpr std::string_view kAcute = "áéíóú";
static_assert(kAccented.size() == kAccentedPlain.size() && kPlain.size() == kAcute.size());

constexpr std::array<int, 5> kServedTenses{0, 2, 5, 8, 21};
constexpr int kVerbalNoun = 21;

constexpr char kPrefixPlace = '1';
constexpr char kInfixPlace = '2';
constexpr char kSuffixPlace = '3';
constexpr char kLinker = '%';

// A vowel for reduplication, the infix place and the linker: the kernel's vowels less "y" and
// "@", so a root in y- takes the infix after the y (yakap gives yumáyakap, not umyyakap).
bool IsTagalogVowel(char c) { return c != 'y' && c != '@' && kernel::IsVowel(std::string_view(&c, 1)); }

std::string MapLetters(std::string_view text, std::string_view from, std::string_view to) {
  std::string r(text);
  for (char& c : r)
    if (std::size_t at = from.find(c); at != std::string_view::npos) c = to[at];
  return r;
}

// The three affixes in the order they are taken off the verb and put into the template.
struct Affix {
  const char* key;      // names the affix: its to part is the affix as the verb shows it
  const char* rewrite;  // the letter after the sub-tense number of the key that rewrites it
  char place;           // its place holder in the template
  bool fromEnd;         // taken off at its last occurrence (a suffix), else at its first
};
constexpr std::array<Affix, 3> kAffixes{{
    {"0A", "a", kPrefixPlace, false},
    {"0B", "b", kInfixPlace, false},
    {"0C", "c", kSuffixPlace, true},
}};

}  // namespace

std::string TypeRule(int type) { return kTagalog.TypeRule(type); }

std::string StripAccents(std::string_view text) { return MapLetters(text, kAccented, kAccentedPlain); }

std::string AddAcute(std::string_view text) { return MapLetters(text, kPlain, kAcute); }

std::string Reduplicate(std::string_view word) {
  if (word.empty()) return {};
  if (IsTagalogVowel(word.front())) return AddAcute(word.substr(0, 1)) + std::string(word);
  const std::string_view head = word.substr(0, 2);
  return AddAcute(head) + StripAccents(head) + std::string(word.substr(head.size()));
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem, record.RuleText));
  if (record.VerbType == 0) return;
  if (const RulePair own = ReadRulePair("0x", record.RuleText); own.present)
    record.Stem = ReplaceLast(record.Stem, own.from, own.to);
}

std::string InfinitiveForm(TVerbRecord record) { return record.Stem + "/"; }

std::string TenseForms(TVerbRecord record, int subTense) {
  if (std::ranges::find(kServedTenses, subTense) == kServedTenses.end()) return {};
  const std::string rule = TypeRule(record.VerbType);
  const std::string k = std::to_string(subTense);

  // The root: the verb without its affixes and hyphens.
  std::array<Slot115, kAffixes.size()> affix;
  for (std::size_t i = 0; i < kAffixes.size(); ++i)
    if (const RulePair named = ReadRulePair(kAffixes[i].key, rule); named.present) {
      affix[i] = named.to;
      record.Stem = kAffixes[i].fromEnd ? ReplaceLast(record.Stem, affix[i], "")
                                        : kernel::ReplaceFirst(record.Stem, affix[i], "");
    }
  std::string root = record.Stem.str();
  std::erase(root, '-');

  std::string form = kernel::GetRuleNumber(k + "r", rule) == 1 ? Reduplicate(root) : root;
  const std::size_t infixAt = form.empty() || IsTagalogVowel(form.front()) ? 0 : 1;
  form.insert(infixAt, 1, kInfixPlace);
  Slot115 slot = std::string(1, kPrefixPlace) + form + std::string(1, kSuffixPlace);

  for (std::size_t i = 0; i < kAffixes.size(); ++i)
    if (const RulePair r = ReadRulePair(k + kAffixes[i].rewrite, rule); r.present)
      affix[i] = ReplaceLast(affix[i], r.from, r.to);
  for (std::size_t i = 0; i < kAffixes.size(); ++i)
    slot = ReplaceLast(slot, std::string(1, kAffixes[i].place), affix[i]);

  // Each linker is decided by the letter that follows it in the finished form.
  std::string text = slot.str();
  for (std::size_t at = text.find(kLinker); at != std::string::npos; at = text.find(kLinker)) {
    if (at + 1 < text.size() && IsTagalogVowel(text[at + 1])) text[at] = '-';
    else text.erase(at, 1);
  }
  slot = text;

  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, slot);
  return kernel::JoinPersons(slots, subTense == kVerbalNoun ? 1 : 6);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_tag
