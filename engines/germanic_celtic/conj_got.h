// Gothic companion module: the Gothic family's companion for language 15.
#pragma once

#include "engines/germanic_celtic/family_rules.h"

// Gothic lists eight persons: three singular, two dual, three plural.
using Conj_Got = FamilyRules::Companion<15, 8, FamilyRules::OptionalOrder::LongFirst>;
