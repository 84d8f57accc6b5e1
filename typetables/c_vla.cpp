// Verb-type rules of language 44: the rule string of each of its 8 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_vla {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[9] = {
    "",  // 0
    "1p1/1q5/3p9/3q12/2p17/6p21/6q25/5p29",  // 1
    "1p2/1q6/3p10/3q13/2p18/6p22/6q26/5p30",  // 2
    "1p3/1q7/3p10/3q13/2p19/6p23/6q27/5p31",  // 3
    "1p4/1q8/3p11/3q14/2p20/6p24/6q28/5p32",  // 4
    // The future perfect takes row 32 as type 4 does; the list has no row 33.
    "1p4/1q8/1b{>esc}/1c{>esc}/3p11/3q14/2p20/6p24/6q28/5p32",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
};

}  // namespace

std::string_view GetTypeRule_vla(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_vla
