// Catalan companion routines.
#include "engines/western/conj_cat.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Cat {

namespace {

// "+" closes the stem and the ending's "i" becomes "ï"; a stem ending in "i" gives that "i" up for the mark.
void Diaeresis(std::string& stem, std::string& ending, char lastLetter) {
  if (lastLetter == 'i')
    stem.back() = '+';
  else
    stem.push_back('+');
  ending.front() = "ï"[0];
}

bool LastIsVowel(const std::string& stem) { return !stem.empty() && kernel::IsVowel(stem.substr(stem.size() - 1)); }

}  // namespace

std::string JoinStemEnding(std::string_view stemIn, std::string_view endingIn, std::uint8_t verbClass) {
  std::string stem(stemIn);
  std::string ending(endingIn);
  if (stem.empty() || ending.empty()) return stem + ending;
  const char c = stem.back();
  const char e = ending.front();
  const bool vowel = kernel::IsVowel(ending.substr(0, 1));
  const bool front = kernel::IsFrontVowel(e);
  if (verbClass == 1) {
    // A stem respelled for the front vowel is finished: pag + i gives pag+ui, not pag+u+ï.
    if (vowel && front && RomanceKit::KeepSoundBeforeFrontVowel(stem)) return stem + ending;
    if (front && (stem.ends_with("gu") || stem.ends_with("qu"))) {
      stem.back() = "ü"[0];
      stem.push_back('+');
    }
    if (LastIsVowel(stem) && c != 'y' && e == 'i') Diaeresis(stem, ending, c);
  } else if (verbClass >= 2 && verbClass <= 5) {
    if (vowel && c == 'g' && !front) RomanceKit::KeepSoundBeforeBackVowel(stem, false);
    if (LastIsVowel(stem) && c != 'y' && c != "ü"[0] && e == 'i') Diaeresis(stem, ending, c);
  }
  return stem + ending;
}

}  // namespace Conj_Cat
