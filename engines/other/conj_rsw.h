// Companion module of language 87: the Gothic family's companion for its language, with the seam
// of stem and ending.
#pragma once

#include <string>
#include <string_view>

#include "engines/germanic_celtic/family_rules.h"

// Six persons.
struct Conj_Rsw : FamilyRules::Companion<87, 6, FamilyRules::OptionalOrder::LongFirst> {
  // Stem + ending with the endings' R and T markers resolved at the seam: "(R)" and "R" fall after
  // an "r", "T" after a "t" (else it is written "t"), and an ending "t" changes a final "st", "t",
  // "þ" or "ð".
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending);
};
