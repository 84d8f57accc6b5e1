// Verb prefixes and the type guess: not built yet.
#include "kernel/prefix.h"

namespace Prefix {

std::string PrefixRule_ger(std::uint8_t, std::string_view) { return {}; }
std::string PrefixRule_afr(std::uint8_t, std::string_view) { return {}; }
std::string PrefixRule_yid(std::uint8_t, std::string_view) { return {}; }
std::string PrefixRule_ned(std::string_view) { return {}; }
std::string PrefixRule_mge(std::string_view) { return {}; }
int GuessVerbType(int, std::string_view) { return 0; }

}  // namespace Prefix
