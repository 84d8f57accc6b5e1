// Verb-type rules of Afrikaans (language 67): the rule string of each of its 16 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_afr {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[17] = {
    "",  // 0
    "5a{>end}",  // 1
    "4f{>(ge)}/5a{>end}",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1a{ê>*et}/3a{ê>*ad}/4a{ê>*ad}/5a{ê>*ebbend(e)}",  // 10
    "1a{wees>*is}/1a{wees>*sy}/3a{ees>*as}/3b{ees>*are}/4a{ê>*ad}/5a{wees>*synde}/E",  // 11
    "3a{a>*o}/4f{>_}",  // 12
    "3a{a>*½o}/4f{>_}",  // 13
    "3a{t>*s}/4f{>_}",  // 14
    "3a{al>*ou}/4f{>_}",  // 15
    "3a{il>*ou}/4f{>_}",  // 16
};

}  // namespace

std::string_view GetTypeRule_afr(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_afr
