// Language 35 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_mrt : ParticleCreole::Member<Taiv_mrt> {
  static constexpr std::uint8_t kLanguage = 35;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
  // last letter e, i, è, é, ì or í), RuleText and Reflexive 0.
  // The imperative: Item 2, Stem + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"eièéìí", 1}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                                  .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

  // "ka " + Stem (present), Stem alone with Compound (perfect); the "1a" form replaces either.
  static constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "1a", ""},
                                     {kAlways, Order::ParticleFirst, "1a", "ka "}};
  // "té ka " + Stem, "ka " + Stem with Compound; the "3a" form replaces either.
  static constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "ka "},
                                  {kAlways, Order::ParticleFirst, "3a", "té ka "}};
  // "ay " (SubTense 1) or "ké " (SubTense 0) + Stem; no rule is read.
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "", "ké "}, {kAlways, Order::KeyFirst, "", "ay "}};
};
