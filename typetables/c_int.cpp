// Verb-type rules of language 13: the rule string of each of its 6 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_int {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[7] = {
    "",  // 0
    "1p4/3p7/4p10/5p13/",  // 1
    "1p5/3p8/4p11/5p14/",  // 2
    "1p6/3p9/4p12/5p15/",  // 3
    "1a{s>*}/1m{ess>///son*/son*/son*/}/2g{ssev>*r}/3p8/4p11/5p14/5g{ess>*s}/6a{>e}/6m{ess>/*sia/////}",  // 4
    "1a{b>*}/3p8/4p11/5p14",  // 5
    "1a{d>*}/3p8/4p11/5p14",  // 6
};

}  // namespace

std::string_view GetTypeRule_int(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_int
