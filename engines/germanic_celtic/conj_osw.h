// Old Swedish companion module: the Gothic family's companion for language 18.
#pragma once

#include "engines/germanic_celtic/family_rules.h"

// Six persons: three singular, three plural.
using Conj_osw = FamilyRules::Companion<18, 6, FamilyRules::OptionalOrder::LongFirst>;
