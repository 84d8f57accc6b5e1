// Catalan companion of the engine: accessors for language 7, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "'s" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// TypeRule, Ending and LookupVerb come from the kernel's language access; the lookup counts an
// entry spelled verb + "'s" too.
struct Conj_Cat : kernel::LanguageAccessors<7, RomanceKit::kApostropheSParticle> {
  // An infinitive ending with the class it gives.
  struct InfinitiveEnding {
    std::string_view ending;
    std::uint8_t verbClass;
  };
  // 1 -ar, 2 -er, 3 -ir, 4 -re, 6 -ur; class 5 (-ir without -eix-) comes from the type, never from here.
  static constexpr std::array<InfinitiveEnding, 5> InfinitiveEndings{
      {{"ar", 1}, {"er", 2}, {"ur", 6}, {"ir", 3}, {"re", 4}}};

  // Class of the infinitive's last two letters, 0 when none fits.
  static std::uint8_t InfinitiveClass(std::string_view infinitive);
  // The last accented vowel of the stem ("" for none).
  static std::string LastAccentedVowel(std::string_view stem);
  // The stem with the last occurrence of the accented vowel made plain.
  static std::string UnaccentVowel(std::string_view stem, std::string_view vowel);
  // Stem and ending joined with the spelling rules of the class at the seam (toc + e gives toqu+e,
  // pag + i gives pag+ui, averigu + i gives averigü+i, cre + is gives cre+ïs, fug + o gives +fujo);
  // an empty ending or stem joins plainly.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
