// Verb-type rules of Hindi (language 47): the rule string of each of its 14 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_hin {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[15] = {
    "",  // 0
    "0a{>naa}",  // 1
    "",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "0a{>naa}/5a{o>u}/12a{o>uuj}",  // 10
    "0a{>naa}/5a{ar>i}/12a{ar>iij}",  // 11
    "0a{>naa}/5a{jaa>ga}",  // 12
    "0a{>naa}/5a{e>i}/8a{e>}/11a{e>o}/12a{e>iij}",  // 13
    "0a{>naa}/12a{>j}",  // 14
};

}  // namespace

std::string_view GetTypeRule_hin(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_hin
