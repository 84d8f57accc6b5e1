// Verb-type rules of language 65: the rule string of each of its 3 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_rmy {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[4] = {
    "",  // 0
    "0a{l>}/1p6/3p4/1q7/3q8",  // 1
    "0a{el>}/1p2/4a{>d}/3p3/1q7/3q8",  // 2
    "0a{el>}/1p2/4a{>l}/3p3/1q7/3q8",  // 3
};

}  // namespace

std::string_view GetTypeRule_rmy(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_rmy
