// Old Occitan companion of the engine: accessors for language 55, the dictionary lookup with
// "se " and "s'", the infinitive class and the spelling rules where stem and ending meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/romance_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// TypeRule, Ending and LookupVerb come from the kernel's language access; the lookup counts
// entries spelled "se " + verb or "s'" + verb too.
struct Conj_ooc : kernel::LanguageAccessors<55, RomanceKit::kSeParticle> {
  using InfinitiveEnding = RomanceKit::InfinitiveEnding;
  static constexpr std::array<InfinitiveEnding, 4> InfinitiveEndings{{{"ar", 1}, {"ir", 2}, {"er", 3}, {"re", 4}}};

  // Class of the infinitive by its last two letters: 1 -ar, 2 -ir, 3 -er, 4 -re, 0 any other.
  static std::uint8_t InfinitiveClass(std::string_view infinitive);
  // The stem with the last occurrence of the accented vowel made plain.
  static std::string UnaccentVowel(std::string_view text, std::string_view vowel);
  // Stem and ending joined with the spelling at the seam: class 1 before a front vowel (toc + e
  // gives toqu+e), classes 2 to 4 before a back vowel (+coneça); in every class "i" + "i"/"í"
  // and "z" + "z" merge into one letter and "+" (cri + íst gives cr+íst, vez + z gives vez+);
  // before an empty ending a final d, j or z becomes "t+", "i+" or "s+".
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
