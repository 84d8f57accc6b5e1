// Ending lists: not generated yet; every lookup is empty.
#include "kernel/suf.h"

namespace Suf {

std::string GetSuffix(int, int) { return {}; }
std::string GetPronounItem(std::uint8_t, std::uint8_t, std::uint8_t) { return {}; }

}  // namespace Suf
