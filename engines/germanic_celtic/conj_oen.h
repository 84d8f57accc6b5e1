// Old English companion module: the Gothic family's companion for language 23.
#pragma once

#include "engines/germanic_celtic/family_rules.h"

// Six persons; the short form of an optional group comes first.
using Conj_Oen = FamilyRules::Companion<23, 6, FamilyRules::OptionalOrder::ShortFirst>;
