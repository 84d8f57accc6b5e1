// Old Occitan companion routines.
#include "engines/other/conj_ooc.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_ooc {

namespace {

// Before an empty ending, in this order: each test sees the stem the one before it left.
struct FinalLetter {
  const char* letter;
  const char* becomes;
};
constexpr FinalLetter kBeforeEmptyEnding[] = {{"d", "t+"}, {"j", "i+"}, {"z", "s+"}};

}  // namespace

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  if (infinitive.size() < 2) return 0;
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

std::string UnaccentVowel(std::string_view text, std::string_view vowel) {
  return RomanceKit::UnaccentVowel(text, vowel);
}

std::string JoinStemEnding(std::string_view stemIn, std::string_view endingIn, std::uint8_t verbClass) {
  std::string stem(stemIn);
  std::string ending(endingIn);
  if (!stem.empty() && !ending.empty()) {
    const char last = stem.back();
    const char first = UnaccentVowel(ending.substr(0, 1), "í").front();
    if (kernel::IsVowel(ending.substr(0, 1))) {
      const bool front = kernel::IsFrontVowel(ending.front());
      if (verbClass == 1 && front)
        RomanceKit::KeepSoundBeforeFrontVowel(stem);
      else if (verbClass >= 2 && verbClass <= 4 && !front)
        RomanceKit::KeepSoundBeforeBackVowel(stem, true);
    }
    if (last == 'i' && first == 'i')
      stem.back() = '+';
    else if (last == 'z' && ending.front() == 'z')
      ending.front() = '+';
  } else if (!stem.empty()) {
    for (const FinalLetter& f : kBeforeEmptyEnding)
      if (stem.ends_with(f.letter)) stem = kernel::ReplaceLast(stem, f.letter, f.becomes);
  }
  return stem + ending;
}

}  // namespace Conj_ooc
