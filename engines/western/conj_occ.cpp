// Occitan companion routines.
#include "engines/western/conj_occ.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

std::uint8_t Conj_Occ::InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

std::string Conj_Occ::LastAccentedVowel(std::string_view stem) { return RomanceKit::LastAccentedVowel(stem); }

std::string Conj_Occ::UnaccentVowel(std::string_view stem, std::string_view vowel) {
  return RomanceKit::UnaccentVowel(stem, vowel);
}

std::string Conj_Occ::JoinStemEnding(std::string_view stemIn, std::string_view ending, std::uint8_t verbClass) {
  std::string stem(stemIn);
  if (stem.empty() || ending.empty() || !kernel::IsVowel(ending.substr(0, 1))) return stem + std::string(ending);
  const bool front = kernel::IsFrontVowel(ending.front());
  if ((verbClass == 1 || verbClass == 5) && front)
    RomanceKit::KeepSoundBeforeFrontVowel(stem);
  else if (verbClass >= 2 && verbClass <= 4 && !front)
    RomanceKit::KeepSoundBeforeBackVowel(stem, true);
  return stem + std::string(ending);
}
