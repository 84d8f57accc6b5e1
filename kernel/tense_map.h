// Tense map: turns a tense number into the role function or language tense routine that serves it.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/kernel_state.h"

namespace kernel {

// The form list of the tense for an analysed record (VerbType not 0); "" for a tense the
// language does not have. Options forced for one tense are restored before it returns.
std::string InflectRecord(const TVerbRecord& record, std::uint16_t tense);

}  // namespace kernel
