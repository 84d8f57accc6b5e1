// Verb-type rules of language 97: the rule string of each of its 13 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_pie {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[14] = {
    "",  // 0
    "1a{u>+éu}",  // 1
    "1a{u>+uó}",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1a{e>é}",  // 10
    "",  // 11
    "",  // 12
    "",  // 13
};

}  // namespace

std::string_view GetTypeRule_pie(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_pie
