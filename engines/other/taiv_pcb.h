// Language 37 conjugation engine: a creole whose tenses are particles around the invariant verb.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_pcb : ParticleCreole::Member<Taiv_pcb> {
  static constexpr std::uint8_t kLanguage = 37;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
  // last letter a, e, i, á, é or í), RuleText and Reflexive 0.
  // The imperative: Item 2, Stem + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"aeiáéí", 1}};

  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                                  .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

  // The subjunctive's word follows the verb.
  // "ta " + Stem with Compound; Stem + " se" with Mood 1; else the "1a" form (Stem without one).
  static constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "ta "},
                                     {kMoodOne, Order::ParticleFirst, "", "", " se"},
                                     {kAlways, Order::KeyFirst, "1a", ""}};
  // "já " + Stem, or the "3a" form alone; " se" after either with Mood 1.
  static constexpr Row kPerfect[] = {{kMoodOne, Order::ParticleFirst, "3a", "já ", " se"},
                                     {kAlways, Order::ParticleFirst, "3a", "já "}};
  // "jn-ka " + Stem.
  static constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "", "jn-ka "}};
  // "logo " (SubTense 1) or "lo-cá " (SubTense 0) + Stem; no rule is read.
  static constexpr Row kFuture[] = {{kSubTenseZero, Order::KeyFirst, "", "lo-cá "},
                                    {kAlways, Order::KeyFirst, "", "logo "}};
  // Stem + "-tu"; one item.
  static constexpr Row kParticiple[] = {{kAlways, Order::KeyFirst, "", "", "-tu"}};
};
