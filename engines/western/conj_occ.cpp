// Occitan companion routines.
#include "engines/western/conj_occ.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Occ {

std::string JoinStemEnding(std::string_view stemIn, std::string_view ending, std::uint8_t verbClass) {
  std::string stem(stemIn);
  if (stem.empty() || ending.empty() || !kernel::IsVowel(ending.substr(0, 1))) return stem + std::string(ending);
  const bool front = kernel::IsFrontVowel(ending.front());
  if ((verbClass == 1 || verbClass == 5) && front)
    RomanceKit::KeepSoundBeforeFrontVowel(stem);
  else if (verbClass >= 2 && verbClass <= 4 && !front)
    RomanceKit::KeepSoundBeforeBackVowel(stem, true);
  return stem + std::string(ending);
}

}  // namespace Conj_Occ
