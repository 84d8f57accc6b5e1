// Language 38 conjugation engine: a creole whose tenses are particles before the invariant verb;
// Compound selects the negative series.
#pragma once

#include <cstdint>

#include "engines/other/particle_creole.h"

// The module: its profile and rows; its routines and kEngine are the particle creole family's.
struct Taiv_pcp : ParticleCreole::Member<Taiv_pcp> {
  static constexpr std::uint8_t kLanguage = 38;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database, else 1 for a
  // last letter a, e, i, á, é, ê or í), RuleText and Reflexive 0.
  // The imperative: Item 2, Stem + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"aeiáéêí", 1}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                                  .imperativeKey = "", .imperative = {"", "%!", "", "", "", ""}};

  // The "1a" form (Stem without one); "num " + Stem with Compound.
  static constexpr Row kPresent[] = {{kCompound, Order::ParticleFirst, "", "num "},
                                     {kAlways, Order::KeyFirst, "1a", ""}};
  // "já " + Stem, "ungca " + Stem with Compound; the "3a" form replaces either.
  static constexpr Row kPast[] = {{kCompound, Order::ParticleFirst, "3a", "ungca "},
                                  {kAlways, Order::ParticleFirst, "3a", "já "}};
  // "logo " + Stem, "nádi " + Stem with Compound; SubTense is not read.
  static constexpr Row kFuture[] = {{kCompound, Order::KeyFirst, "", "nádi "}, {kAlways, Order::KeyFirst, "", "logo "}};
  // "tá " + Stem, "num ta " + Stem with Compound; one item.
  static constexpr Row kGerund[] = {{kCompound, Order::KeyFirst, "", "num ta "}, {kAlways, Order::KeyFirst, "", "tá "}};
};
