// Verb-type rules of language 34: the rule string of each of its 3 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_stl {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[4] = {
    "",  // 0
    "0c1",  // 1
    "1a{>*}/3a{>té*}",  // 2
    "1a{>*}",  // 3
};

}  // namespace

std::string_view GetTypeRule_stl(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_stl
