// Verb-type rules of language 73: the rule string of each of its 8 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_nvl {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[9] = {
    "",  // 0
    "3p4/6a{>nt(i)}",  // 1
    "3p4/6a{>nt(i)}",  // 2
    "3p4/6a{>ent(i)}",  // 3
    "3p4/6a{>ent(i)}",  // 4
    "3p5/6a{>ent(i)}/5a{>*ud}",  // 5
    "3p5/6a{>ent(i)}/5a{>*ud}",  // 6
    "3p4/6a{>nt(i)}/5a{e>*ud}",  // 7
    "3p4/6a{>ent(i)}/5a{i>*ud}",  // 8
};

}  // namespace

std::string_view GetTypeRule_nvl(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_nvl
