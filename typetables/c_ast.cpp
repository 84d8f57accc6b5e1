// Verb-type rules of Asturian (language 16): the rule string of each of its 10 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_ast {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[11] = {
    "",  // 0
    "6m{a>e}/7c{s>}",  // 1
    "7b{e>i}/7c{s>}",  // 2
    "7b{e>i}/7c{s>i}",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1b{>*g}/1c{e>*ie}/2s{en>*uve/*uviste/*uvo/*uvimos/*uvistis/*uvieron/}/5a{e>*d}/8a{en>*uv}",  // 10
};

}  // namespace

std::string_view GetTypeRule_ast(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_ast
