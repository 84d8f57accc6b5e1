// Pronoun lists: the pronouns or person labels that go with the items of a form list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace kernel {

// One "/"-terminated pronoun item per item of forms (empty items past the eighth).
std::string MakePronouns(TVerbRecord record, std::uint16_t tense, std::string_view forms);

}  // namespace kernel
