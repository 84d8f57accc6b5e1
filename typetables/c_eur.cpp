// Verb-type rules of language 119: the rule string of each of its 3 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_eur {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[4] = {
    "",  // 0
    "0a{>r}/3a{>v}/5a{>ra}/5b{>ria}/8a{>u}/4a{>eda}/4p{>enta}",  // 1
    "0a{e>ar}/3a{e>av}/5a{e>ara}/5b{e>aria}/8a{e>u}/4a{>da}/4p{>nta}",  // 2
    "0a{>ar}/3a{>av}/5a{>ara}/5b{>aria}/8a{>u}/4a{>eda}/4p{>enta}",  // 3
};

}  // namespace

std::string_view GetTypeRule_eur(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_eur
