// Italian companion routines.
#include "engines/romance/conj_ita.h"

#include <algorithm>
#include <array>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Conj_ita {

std::string TypeRule(int type) { return kItalian.TypeRule(type); }
std::string Ending(int k) { return kItalian.Ending(k); }
std::string_view TypeRuleView(int type) { return kItalian.TypeRuleView(type); }
std::string Pronoun(std::uint8_t flag, std::uint8_t person) { return kItalian.Pronoun(flag, person); }

namespace {

// The front vowels as a table by byte, so that testing a letter is one load.
constexpr std::array<bool, 256> kFrontVowelTable = [] {
  std::array<bool, 256> table{};
  for (const char c : kernel::kFrontVowels) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// How a stem is respelled before an ending: the stem's first kept characters, then the letter
// added after them; a respelled stem gets "+" in front.
struct Respelling {
  std::size_t kept;
  std::string_view added;
  bool respelled;
};

Respelling RespellStem(std::string_view stem, std::string_view ending, std::uint8_t verbClass) {
  const Respelling unchanged{stem.size(), "", false};
  if (stem.empty()) return unchanged;
  const char last = stem.back();
  // Only a final c, g or i (of ci, gi, gli) is respelled: the other stems are done with one test.
  if (last != 'c' && last != 'g' && last != 'i') return unchanged;
  const bool front = !ending.empty() && kFrontVowelTable[static_cast<unsigned char>(ending.front())];
  if (verbClass == 1 && front) {
    // Keep the hard c and g before e and i (cerc gives cerch), and drop the i that only softened
    // them (mangi gives mang).
    if (last == 'c' || last == 'g') return {stem.size(), "h", true};
    if (stem.ends_with("ci") || stem.ends_with("gi") || stem.ends_with("gli")) return {stem.size() - 1, "", true};
  } else if ((verbClass == 2 || verbClass == 3) && !front) {
    // Keep the soft c before a, o and u (cuoc gives cuoci).
    if (last == 'c') return {stem.size(), "i", true};
  }
  return unchanged;
}

// slot := "+", its first kept characters, the added letter and the ending. Out of line, so that
// the common path (no respelling) needs no second slot.
[[gnu::noinline]] void RespellAndAppend(kernel::Slot115& slot, const Respelling& r, std::string_view ending) {
  kernel::Slot115 joined = "+";
  joined += slot.view().substr(0, r.kept);
  joined += r.added;
  joined += ending;
  slot = joined;
}

}  // namespace

bool IsFrontVowel(char c) { return kFrontVowelTable[static_cast<unsigned char>(c)]; }

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass) {
  const Respelling r = RespellStem(stem, ending, verbClass);
  std::string s;
  s.reserve(1 + r.kept + r.added.size() + ending.size());
  if (r.respelled) s += '+';
  s.append(stem.substr(0, r.kept)).append(r.added).append(ending);
  return s;
}

void AppendEndingAtSeam(kernel::Slot115& slot, std::string_view ending, std::uint8_t verbClass) {
  const Respelling r = RespellStem(slot, ending, verbClass);
  if (r.respelled)
    RespellAndAppend(slot, r, ending);
  else
    slot += ending;
}

bool TakesEndingsAtSeam(std::string_view stem, const kernel::SixTexts& endings, std::uint8_t verbClass) {
  return std::ranges::none_of(endings, [&](std::string_view e) { return RespellStem(stem, e, verbClass).respelled; });
}

bool CommonSeamStem(std::string_view stem, const kernel::SixTexts& endings, std::uint8_t verbClass,
                    kernel::Slot115& joined) {
  const Respelling first = RespellStem(stem, endings[0], verbClass);
  for (const std::string_view e : endings) {
    const Respelling r = RespellStem(stem, e, verbClass);
    if (r.respelled != first.respelled || r.kept != first.kept || r.added != first.added) return false;
  }
  joined = first.respelled ? "+" : "";
  joined += stem.substr(0, first.kept);
  joined += first.added;
  return true;
}

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules) {
  return Verb_zendal4::LookupVerb(language, verb, "si", rules);
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

}  // namespace Conj_ita
