// Verb-type rules of Sardinian (language 12): the rule string of each of its 11 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_sar {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[12] = {
    "",  // 0
    "6m{a>e}",  // 1
    "",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1s{>*ppo/*s/*t/*mus/*zis/*nt/}/1t{>*ppe/*ppes/*ppet/*ppemus/*ppezis/*ppent/}/2a{>*pp}/6m{a>*app}/4a{>*ppidu}",  // 10
    "1s{ess>*so/*ses/*est/*semus/*sezis/*sunt/}/1t{ess>*sia/*sias/*siat/*siamus/*siades/*siant/}",  // 11
};

}  // namespace

std::string_view GetTypeRule_sar(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_sar
