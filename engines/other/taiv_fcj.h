// Language 40 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_fcj : ParticleCreole::Member<Taiv_fcj> {
  static constexpr std::uint8_t kLanguage = 40;

  // The analysis: Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter e or i),
  // RuleText and Reflexive 0.
  // The imperative: Items 2 and 4 from the "6a" form; the others empty.
  static constexpr DefaultType kDefaults[] = {{"ei", 1}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                                  .imperativeKey = "6a", .imperative = {"", "%!", "", "annou %!", "", ""}};

  // The "1a" form; "apé " before it with Compound (continuous present).
  static constexpr Row kPresent[] = {{kCompound, Order::KeyFirst, "1a", "apé "}, {kAlways, Order::KeyFirst, "1a", ""}};
  // "t'ape " + the "3a" form.
  static constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "t'ape "}};
  // The "1a" form; "tè " before it with Compound (perfect).
  static constexpr Row kPast[] = {{kCompound, Order::KeyFirst, "1a", "tè "}, {kAlways, Order::KeyFirst, "1a", ""}};
  // "3a" form after "sé " (SubTense 0), "ale " (SubTense 1, Compound) or "a " (SubTense 1).
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "sé "},
                                    {kCompound, Order::KeyFirst, "3a", "ale "},
                                    {kAlways, Order::KeyFirst, "3a", "a "}};
};
