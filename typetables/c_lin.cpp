// Verb-type rules of Lingala (language 108): the rule string of each of its 12 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_lin {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[13] = {
    "",  // 0
    "0a{a>}",  // 1
    "",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "0a{â>}/1a{y>*wâ}/3a{>*é}/5a{y>*wâ}/7a{>*áká}",  // 8
    "0a{â>}/1a{>â}/5a{>â}",  // 9
    "0a{Enda>}/1a{>*Enda}/3a{>*e}/5a{>*Enda}",  // 10
    "",  // 11
    "",  // 12
};

}  // namespace

std::string_view GetTypeRule_lin(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_lin
