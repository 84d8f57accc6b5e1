// Verb-type rules of Wolof (language 69): the rule string of each of its 4 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_wol {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[5] = {
    "",  // 0
    "",  // 1
    "5b{>*}",  // 2
    "",  // 3
    "",  // 4
};

}  // namespace

std::string_view GetTypeRule_wol(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_wol
