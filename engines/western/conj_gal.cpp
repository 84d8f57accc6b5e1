// Galician companion routines.
#include "engines/western/conj_gal.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Gal {

namespace {

// A change of the stem's last letters before an ending.
struct SeamChange {
  std::string_view last;  // the stem's last one or two letters
  std::string_view to;
  bool unlessUFlag;       // skipped when the verb keeps its u ("P" pair to "ü")
};

// Class 1 before a front vowel.
constexpr SeamChange kBeforeFront[] = {
    {"z", "c", false}, {"g", "gu", false}, {"c", "qu", false}, {"gu", "gü", false}};
// Classes 2, 3 and 6 before any other ending.
constexpr SeamChange kBeforeOther[] = {
    {"c", "z", false},  {"g", "j", false},   {"gu", "g", true},
    {"qu", "c", true},  {"qü", "qu", false}, {"gü", "gu", false}};

// The first change whose letters end the stem, applied with "+" in front; the stem unchanged
// when none applies.
template <std::size_t N>
std::string ChangeSeam(std::string_view stem, const SeamChange (&changes)[N], bool uFlag) {
  for (const SeamChange& c : changes) {
    if (c.unlessUFlag && uFlag) continue;
    if (stem.ends_with(c.last)) return "+" + kernel::ReplaceLast(stem, c.last, c.to);
  }
  return std::string(stem);
}

}  // namespace

std::string Pronoun(std::uint8_t flag, std::uint8_t p) { return kernel::LanguageAccess{kLanguage}.Pronoun(flag, p); }

std::string ClassEnding(int verbClass) {
  if (verbClass < 1 || verbClass > static_cast<int>(InfinitiveEndings.size())) return {};
  return std::string(InfinitiveEndings[static_cast<std::size_t>(verbClass - 1)].ending);
}

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

std::string JoinStemEnding(std::string_view stemIn, std::string_view ending, int verbClass, std::string_view ruleText) {
  std::string stem(stemIn);
  const bool front = kernel::StartsWithFrontVowel(ending);
  if (verbClass == 1 && front) {
    stem = ChangeSeam(stem, kBeforeFront, false);
  } else if ((verbClass == 2 || verbClass == 3 || verbClass == 6) && !front) {
    const kernel::RulePair keep = kernel::ReadRulePair("P", ruleText);
    const bool uFlag = (stem.ends_with("qu") || stem.ends_with("gu")) && keep.present && keep.to.view() == "ü";
    stem = ChangeSeam(stem, kBeforeOther, uFlag);
  }
  std::string tail(ending);
  if (verbClass == 6 && tail.starts_with('i')) {
    tail[0] = "í"[0];
    stem.push_back('+');
  }
  return stem + tail;
}

std::string ReflexivePronoun(std::uint8_t flag, std::uint8_t p) { return flag != 0 ? Pronoun(flag, p) : std::string(); }

std::string AttachEnclitic(std::string_view form, std::uint8_t flag, std::uint8_t p) {
  if (flag == 0) return std::string(form);
  const std::string pronoun = ReflexivePronoun(flag, p);
  return kernel::MapVariants(form, [&](std::string alt) {
    if (p == 4 && !alt.empty()) alt.pop_back();
    return alt + pronoun;
  });
}

}  // namespace Conj_Gal
