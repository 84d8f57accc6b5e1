// Language 39 conjugation engine: a creole whose tenses are particles before the invariant verb.
#pragma once

#include <cstdint>
#include <string>

#include "engines/other/particle_creole.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

// The module: its profile and rows, with its own perfect and gerund; its other routines are the
// particle creole family's.
struct Taiv_pcc : ParticleCreole::Member<Taiv_pcc> {
  static constexpr std::uint8_t kLanguage = 39;

  // The analysis: Stem (the verb cut to 30, with its own "0x" change), VerbType (the verb database,
  // else 1 for a last letter a, 2 for e and 3 for i), RuleText and Reflexive 0.
  // The imperative: Item 2, the "1a" form + "!"; the others empty.
  static constexpr DefaultType kDefaults[] = {{"a", 1}, {"e", 2}, {"i", 3}};
  static constexpr Creole kCreole{.language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = true,
                                  .imperativeKey = "1a", .imperative = {"", "%!", "", "", "", ""}};

  // The "1a" form (Stem without one).
  static constexpr Row kPresent[] = {{kAlways, Order::KeyFirst, "1a", ""}};
  // "já " + the "3a" form.
  static constexpr Row kImperfect[] = {{kAlways, Order::KeyFirst, "3a", "já "}};
  // "la " + the "1a" form.
  static constexpr Row kFuture[] = {{kAlways, Order::KeyFirst, "1a", "la "}};

  // "ti " + the "2a" form, else the "1a" form, else Stem; no "ti " when the type's "2p" is above 0.
  static std::string PerfectForms(kernel::TVerbRecord record);
  // The "6a" form, else the "1a" form (or Stem) + "n"; one item.
  static std::string GerundForm(kernel::TVerbRecord record);

  // The family's entry with the perfect and the gerund of this module.
  static const kernel::TEngine kEngine;
};
