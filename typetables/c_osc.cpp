// Verb-type rules of language 83: the rule string of each of its 60 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_osc {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[61] = {
    "",  // 0
    "1p1/1q2/3b{j>i}/3c{j>i}/3p6/3q5/6b{j>+î}/6p3/4c{j>+î}/4a{>ðaR}",  // 1
    "1b{j>}/1c{ô>+o}/1p7/1q2/3b{j>i}/3c{j>i}/3p6/3q5/6b{j>+î}/6p3/4c{j>+i}/4a{>ðaR}",  // 2
    "1p8/1q2/3b{>ô}/3c{>ô}/3p6/3q5/6p3/6b{>ô}/4c{>ô}/4a{>ðaR}",  // 3
    "1p9/1q2/3b{>a~}/3c{>a~}/3p6/3q5/6p3/6b{>â}/4c{>a~}/4a{>ðaR}",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1p1/1q2/3b{î>+i}/3c{î>*ai}/3p4/3q5/6p3/4c{î>+i}",  // 10
    "",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "1p1/1q2/3b{eu>*u}/3c{eu>*au}/3p4/3q5/6p3/4c{eu>*u}",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "1p1/1q2/3b{e>*u}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}",  // 30
    "",  // 31
    "",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "1p1/1q2/3b{e>*â}/3c{e>*a}/3p4/3q5/6p3/4c{e>*o}",  // 40
    "",  // 41
    "",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "1p1/1q2/3b{e>*â}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}",  // 50
    "1s{wes>*em/*es/*est///*eRum/*eReð/*eRum/}/1q2/3b{e>*â}/3c{e>*a}/3p4/3q5/6p3/4c{e>e}",  // 51
    "",  // 52
    "",  // 53
    "",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "1p1/1q2/3b{a>*ô}/3c{a>*ô}/3p4/3q5/6p3/4c{a>a}",  // 60
};

}  // namespace

std::string_view GetTypeRule_osc(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_osc
