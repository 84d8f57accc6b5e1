// Catalan companion routines.
#include "engines/western/conj_cat.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Cat {

namespace {

bool LastIsVowel(std::string_view stem) { return !stem.empty() && kernel::IsVowelChar(stem.back()); }

}  // namespace

std::string JoinStemEnding(std::string_view stemIn, std::string_view ending, std::uint8_t verbClass) {
  std::string stem(stemIn);
  if (stem.empty() || ending.empty()) return stem.append(ending);
  const char c = stem.back();
  const char e = ending.front();
  const bool vowel = kernel::IsVowelChar(e);
  const bool front = kernel::IsFrontVowel(e);
  // The diaeresis: "+" closes the stem and the ending's "i" becomes "ï"; a stem ending in "i"
  // gives that "i" up for the mark.
  bool diaeresis = false;
  if (verbClass == 1) {
    // A stem respelled for the front vowel is finished: pag + i gives pag+ui, not pag+u+ï.
    if (vowel && front && RomanceKit::KeepSoundBeforeFrontVowel(stem)) return stem.append(ending);
    if (front && (stem.ends_with("gu") || stem.ends_with("qu"))) {
      stem.back() = "ü"[0];
      stem.push_back('+');
    }
    diaeresis = LastIsVowel(stem) && c != 'y' && e == 'i';
  } else if (verbClass >= 2 && verbClass <= 5) {
    if (vowel && c == 'g' && !front) RomanceKit::KeepSoundBeforeBackVowel(stem, false);
    diaeresis = LastIsVowel(stem) && c != 'y' && c != "ü"[0] && e == 'i';
  }
  if (!diaeresis) return stem.append(ending);
  if (c == 'i')
    stem.back() = '+';
  else
    stem.push_back('+');
  return stem.append("ï").append(ending.substr(1));
}

}  // namespace Conj_Cat
