// Verb-type rules of Tamil (language 50): the rule string of each of its 71 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_tam {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[72] = {
    "",  // 0
    "",  // 1
    "",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "",  // 10
    "0a{>ya}/1a{>kiRu}/2a{>tu}/3a{>vu}",  // 11
    "0a{>a}/1a{>kiRu}/2a{L>2du}/3a{>vu}",  // 12
    "1a{>kiRu}/2a{l>2Ru}/3a{>vu}",  // 13
    "1a{>ukiRu}/2a{>Ru}/3a{>vu}",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "1a{>kiRu}/2a{>ntu}/3a{>vu}",  // 21
    "1a{>ukiRu}/2a{>ntu}/3a{>uvu}",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "",  // 30
    "0a{u>a}/1a{>kiRu}/2a{u>i2u}/3a{>vu}",  // 31
    "1a{>kiRu}/2a{>2u}/3a{>vu}",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "",  // 40
    "1a{>kiRu}/2a{du>ddu}/3a{>vu}",  // 41
    "1a{>kiRu}/2a{ku>kku}/3a{>vu}",  // 42
    "1a{>kiRu}/2a{Ru>RRu}/3a{>vu}",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "",  // 50
    "1a{>kiRu}/2a{>du}/3a{>pu}",  // 51
    "1a{>kiRu}/2a{L>ddu}/3a{L>dpu}",  // 52
    "1a{>kiRu}/2a{l>RRu}/3a{l>Rpu}",  // 53
    "1a{>kiRu}/2a{>Ru}/3a{>pu}",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "",  // 60
    "0a{>kka}/1a{>kkiRu}/2a{>ttu}/3a{>ppu}",  // 61
    "",  // 62
    "",  // 63
    "",  // 64
    "",  // 65
    "",  // 66
    "",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "0a{>kka}/1a{>kkiRu}/2a{>ntu}/3a{>ppu}",  // 71
};

}  // namespace

std::string_view GetTypeRule_tam(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_tam
