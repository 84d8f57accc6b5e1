// Language 36 conjugation engine: a creole whose tenses are particles before the invariant verb;
// every verb is recognised.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_pap : ParticleCreole::Member<Taiv_pap> {
  static constexpr std::uint8_t kLanguage = 36;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
  // last vowel a, e, i, à, á, è, é, ì or í and 2 for any other last letter), RuleText and Reflexive 0.
  // The imperative: Item 2, Stem + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"aeiàáèéìí", 1}};

  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 2, .ownChange = true,
                                  .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

  // The layout reaches the present only with Compound set, so a type's "1a" form never shows.
  // "ta " + Stem with Compound (the only present the layout offers), else the "1a" form.
  static constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "ta "},
                                     {kAlways, Order::KeyFirst, "1a", ""}};
  // "a " + Stem, "tabata " + Stem with Compound; the "3a" form replaces either.
  static constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "tabata "},
                                  {kAlways, Order::ParticleFirst, "3a", "a "}};
  // "lo " + Stem.
  static constexpr Row kFuture[] = {{kAlways, Order::KeyFirst, "", "lo "}};
};
