// Language 33 conjugation engine: a creole whose tenses are particles before the invariant verb;
// item 5 (second person plural) is empty in every finite tense.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_hai : ParticleCreole::Member<Taiv_hai> {
  static constexpr std::uint8_t kLanguage = 33;

  // The analysis: Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter e, i, é or í),
  // RuleText and Reflexive 0.
  // The imperative: Items 1, 2 and 4 from the "6a" form; the others empty.
  static constexpr DefaultType kDefaults[] = {{"eiéí", 1}};

  // The second person plural has no form of its own.
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                                  .empty = kernel::Persons({5}), .imperativeKey = "6a",
                                  .imperative = {"Kitè m %", "%!", "", "Annou %!", "", ""}};

  // Present ("1a" form); "ap " before it with Mood 1, "tè " before that with Compound.
  static constexpr Row kPresent[] = {{kCompound | kMoodOne, Order::KeyFirst, "1a", "tè ap "},
                                     {kCompound, Order::KeyFirst, "1a", "tè "},
                                     {kMoodOne, Order::KeyFirst, "1a", "ap "},
                                     {kAlways, Order::KeyFirst, "1a", ""}};
  // "kon " + the "3a" form.
  static constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "kon "}};
  // The "1a" form without a particle.
  static constexpr Row kPast[] = {{kAlways, Order::KeyFirst, "1a", ""}};
  // "3a" form after "ta " (SubTense 0), "pral " (SubTense 1, Compound) or "a " (SubTense 1).
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "ta "},
                                    {kCompound, Order::KeyFirst, "3a", "pral "},
                                    {kAlways, Order::KeyFirst, "3a", "a "}};
};
