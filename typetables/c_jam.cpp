// Verb-type rules of language 86: the rule string of each of its 2 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_jam {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[3] = {
    "",  // 0
    "0c1",  // 1
    "",  // 2
};

}  // namespace

std::string_view GetTypeRule_jam(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_jam
