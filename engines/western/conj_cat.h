// Catalan companion of the engine: accessors for language 7, the accent routines, the spelling
// rules where stem and ending meet, the dictionary lookup with "'s" and the infinitive class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engines/western/catalan_occitan.h"
#include "engines/western/romance_kit.h"

// The family's companion for language 7 (the lookup counts an entry spelled verb + "'s" too),
// with its infinitive endings and its seam rule.
struct Conj_Cat : CatalanOccitan::Companion<Conj_Cat, 7, RomanceKit::kApostropheSParticle> {
  // 1 -ar, 2 -er, 3 -ir, 4 -re, 6 -ur (the class of the infinitive's last two letters); class 5
  // (-ir without -eix-) comes from the type, never from here.
  static constexpr std::array<InfinitiveEnding, 5> InfinitiveEndings{
      {{"ar", 1}, {"er", 2}, {"ur", 6}, {"ir", 3}, {"re", 4}}};

  // Stem and ending joined with the spelling rules of the class at the seam (toc + e gives toqu+e,
  // pag + i gives pag+ui, averigu + i gives averigü+i, cre + is gives cre+ïs, fug + o gives +fujo);
  // an empty ending or stem joins plainly.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
};
