// Verb-type rules of Swahili (language 45): the rule string of each of its 5 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_swa {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[6] = {
    "",  // 0
    "5b{a>e}",  // 1
    "",  // 2
    "5a{kuleta>*lete}",  // 3
    "5a{kuja>*njoo}",  // 4
    "5a{kw>*n}/5b{a>e}",  // 5
};

}  // namespace

std::string_view GetTypeRule_swa(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_swa
