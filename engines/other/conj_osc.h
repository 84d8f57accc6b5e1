// Companion module of language 83: the Gothic family's companion for its language.
#pragma once

#include "engines/germanic_celtic/family_rules.h"

// Eight persons, the two duals after the third singular.
using Conj_Osc = FamilyRules::Companion<83, 8, FamilyRules::OptionalOrder::LongFirst>;
