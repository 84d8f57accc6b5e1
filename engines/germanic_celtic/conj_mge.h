// Middle High German companion module: the Gothic family's companion for language 27.
#pragma once

#include "engines/germanic_celtic/family_rules.h"

// Six persons: three singular, three plural.
using Conj_Mge = FamilyRules::Companion<27, 6, FamilyRules::OptionalOrder::LongFirst>;
