// Verb-type rules of language 32: the rule string of each of its 21 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_cab {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[22] = {
    "",  // 0
    "0c1",  // 1
    "0c2",  // 2
    "0c3",  // 3
    "0c4",  // 4
    "0c5",  // 5
    "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "0c7/0a{>r}/1b{s>*}/3b{sé>*éra}/3f{>*rba}",  // 10
    "0c2/3f{en>*ivi}/3g{en>*inha}",  // 11
    "0c2/3f{r>is*}/3g{>ia*}",  // 12
    "0c1/3f{>*evi}",  // 13
    "0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}",  // 14
    "0c2/3f{b>via*}",  // 15
    "0c2/3f{od>*udia}",  // 16
    "0c2/3f{>*ia}",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "",  // 21
};

}  // namespace

std::string_view GetTypeRule_cab(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_cab
