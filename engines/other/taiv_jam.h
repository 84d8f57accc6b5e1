// Language 86 conjugation engine: a creole whose tenses are particles before the invariant verb;
// only verbs of the verb database are conjugated, and there is no future.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_jam : ParticleCreole::Member<Taiv_jam> {
  static constexpr std::uint8_t kLanguage = 86;

  // The analysis: Stem (the verb cut to 30), VerbType (the verb database; no default), RuleText and Reflexive 0.
  // The imperative: Item 2, the "6a" form + "!"; the others empty.
  // No default type: only verbs of the verb database are conjugated.
  static constexpr std::span<const DefaultType> kDefaults{};

  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false,
                                  .imperativeKey = "6a", .imperative = {"", "%!", "", "", "", ""}};

  // The "1a" form; "a " before it with Mood 1.
  static constexpr Row kPresent[] = {{kMoodOne, Order::KeyFirst, "1a", "a "}, {kAlways, Order::KeyFirst, "1a", ""}};
  // "en " (Mood 0) or "ena " (Mood 1) + the "3a" form.
  static constexpr Row kPast[] = {{kMoodOne, Order::KeyFirst, "3a", "ena "}, {kAlways, Order::KeyFirst, "3a", "en "}};
};
