// Occitan companion routines.
#include "engines/western/conj_occ.h"

#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Conj_Occ {

namespace {

const kernel::LanguageAccess kOccitan{kLanguage};

}  // namespace

std::string TypeRule(int type) { return kOccitan.TypeRule(type); }

std::string Ending(int k) { return kOccitan.Ending(k); }

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& rules) {
  return Verb_zendal4::LookupVerb(language, verb, "se ", rules);
}

std::uint8_t InfinitiveClass(std::string_view infinitive) {
  return kernel::ClassByEnding(infinitive, InfinitiveEndings);
}

std::string LastAccentedVowel(std::string_view stem) { return RomanceKit::LastAccentedVowel(stem); }

std::string UnaccentVowel(std::string_view stem, std::string_view vowel) {
  return RomanceKit::UnaccentVowel(stem, vowel);
}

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
