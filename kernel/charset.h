// Text of the system: 8-bit Windows-1252 in std::string, compared by unsigned byte value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Every narrow literal must be Windows-1252: the build passes -fexec-charset=CP1252.
static_assert(sizeof("é") == 2 && static_cast<unsigned char>("é"[0]) == 0xE9,
              "narrow literals must be Windows-1252 (build with -fexec-charset=CP1252)");
static_assert(static_cast<unsigned char>("½"[0]) == 0xBD && static_cast<unsigned char>("œ"[0]) == 0x9C,
              "narrow literals must be Windows-1252 (build with -fexec-charset=CP1252)");

namespace kernel {

// The byte value of a character of the system's text.
constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

// The archaic mark "½" (byte 0xBD).
inline constexpr char kArchaicMark = '\xBD';

}  // namespace kernel
