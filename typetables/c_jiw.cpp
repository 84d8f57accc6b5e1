// Verb-type rules of Jiwarli (language 46): the rule string of each of its 21 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_jiw {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[22] = {
    "",  // 0
    "1p1",  // 1
    "1p2",  // 2
    "1p3",  // 3
    "1p4",  // 4
    "1p5",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "",  // 10
    "-arri-4",  // 11
    "-tharri-5",  // 12
    "-lparri-4",  // 13
    "-ma-1",  // 14
    "-mi-1",  // 15
    "-rri-4",  // 16
    "-rni-1",  // 17
    "",  // 18
    "-rni...hence",  // 19
    "-rru...now",  // 20
    "-manta...still",  // 21
};

}  // namespace

std::string_view GetTypeRule_jiw(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_jiw
