// Language 41 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_dcs : ParticleCreole::Member<Taiv_dcs> {
  static constexpr std::uint8_t kLanguage = 41;

  // The analysis: Stem (the verb cut to 30), VerbType (the verb database, else 1 for a last letter a, e, i, n, o
  // or u), RuleText and Reflexive 0.
  // The imperative: Item 2, the "6a" form + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"aeinou", 1}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                                  .imperativeKey = "6a", .imperative = {"", "%!", "", "", "", ""}};

  // "e " + the "1a" form.
  static constexpr Row kPresent[] = {{kAlways, Order::KeyFirst, "1a", "e "}};
  // The "3a" form; "ben " before it with Compound (past perfect).
  static constexpr Row kPast[] = {{kCompound, Order::KeyFirst, "3a", "ben "}, {kAlways, Order::KeyFirst, "3a", ""}};
  // There is no continuous future perfect.
  // "3a" form after "ben sa " (SubTense 0), "o " (Mood 0), "sa " (Mood 1) or, with Compound,
  // "e go " (Mood 0); six empty items with Compound and Mood 1.
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "3a", "ben sa "},
                                    {kCompound | kMoodOne, Order::NoForm, "", ""},
                                    {kCompound, Order::KeyFirst, "3a", "e go "},
                                    {kMoodOne, Order::KeyFirst, "3a", "sa "},
                                    {kAlways, Order::KeyFirst, "3a", "o "}};
};
