// Urdu conjugation engine (language 49): the Hindi design on the Urdu type table, with native
// forms converted to the glyph codes of an 8-bit Urdu display font.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace Taiv_urd {

inline constexpr std::uint8_t kLanguage = 49;

// One transliterated form (words, marks and ";" alternatives, no "/") in Urdu script: the
// native-script marker followed by the font's glyph codes, right to left; "" gives the marker.
std::string UrduScript(std::string_view text);

// kEngine's other slots, AnalyseVerb, InfinitiveForm and TenseForms: as Taiv_hin's routines, on
// language 49.
extern const kernel::TEngine kEngine;

}  // namespace Taiv_urd
