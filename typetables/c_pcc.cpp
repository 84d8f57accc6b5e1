// Verb-type rules of language 39: the rule string of each of its 19 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_pcc {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[20] = {
    "",  // 0
    "3a{a>o}",  // 1
    "3a{>u}",  // 2
    "3a{>u}",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "3a{va>*fo}",  // 10
    "",  // 11
    "3a{eng>*i}/6a{g>*}",  // 12
    "3a{em>*i}/6a{m>*n}",  // 13
    "3a{i>*e}/6a{>*m}",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
};

}  // namespace

std::string_view GetTypeRule_pcc(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_pcc
