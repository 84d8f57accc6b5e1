// Language 34 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_stl : ParticleCreole::Member<Taiv_stl> {
  static constexpr std::uint8_t kLanguage = 34;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
  // last letter e, i, é or í), RuleText and Reflexive 0.
  // The imperative: Items 2, 4 and 5; the others empty.
  static constexpr DefaultType kDefaults[] = {{"eiéí", 1}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                                  .imperativeKey = "", .imperative = {"", "%", "", "anou %", "ni pou %", ""}};

  // "ka " + Stem, or the "1a" form alone.
  static constexpr Row kPresent[] = {{kAlways, Order::ParticleFirst, "1a", "ka "}};
  // "té " + Stem, or the "3a" form alone.
  static constexpr Row kPast[] = {{kAlways, Order::ParticleFirst, "3a", "té "}};
  // "kay " (SubTense 1) or "té kay " (SubTense 0) + Stem; no rule is read.
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "", "té kay "},
                                    {kAlways, Order::KeyFirst, "", "kay "}};
};
