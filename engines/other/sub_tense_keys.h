// The per-sub-tense rule keys that the Albanian and language-110 engines read alike: for
// sub-tense k, k + "a" changes the stem, k + "h" puts a particle before it, k + "s" gives a
// per-person list or k + "p" an ending row, and k + "j" changes the third person.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace SubTenseKeys {

// The six persons of sub-tense k from the type rule; record.Stem keeps the changed stem. An
// empty item of a "k s" list leaves its person as it is; an ending row below 2 adds nothing.
kernel::PersonSlots BuildPersons(std::uint8_t language, kernel::TVerbRecord& record, int subTense,
                                 const std::string& rule);

}  // namespace SubTenseKeys
