// Verb-type rules of language 35: the rule string of each of its 3 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_mrt {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[4] = {
    "",  // 0
    "",  // 1
    "1a{>*}",  // 2
    "1a{>*}",  // 3
};

}  // namespace

std::string_view GetTypeRule_mrt(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_mrt
