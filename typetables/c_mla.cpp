// Verb-type rules of language 74: the rule string of each of its 2 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_mla {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[3] = {
    "",  // 0
    "1p3/3p4/4p6/5p7/6p8/7p9/7q10/",  // 1
    "1p1/3p5/4p6/5p7/6p8/7p9/7q10/",  // 2
};

}  // namespace

std::string_view GetTypeRule_mla(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_mla
