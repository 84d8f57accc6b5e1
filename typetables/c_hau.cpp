// Verb-type rules of Hausa (language 99): the rule string of each of its 71 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_hau {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[72] = {
    "",  // 0
    "",  // 1
    "",  // 2
    "1b{>waa}/G1",  // 3
    "1b{A>+âwaa}/G1",  // 4
    "1b{ar>+ârwaa}/G5",  // 5
    "1b{O>+ôwaa}/G6",  // 6
    "1b{>waa}/G4",  // 7
    "1b{>waa}/G6",  // 8
    "1b{>waa}/G7",  // 9
    "1b{a>aa}",  // 10
    "1b{à>àà}",  // 11
    "1b{ì>ìì}",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "1b{i>î}",  // 20
    "1b{A>â}",  // 21
    "1b{O>ô}",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "1b{>yàà}",  // 30
    "1b{ì>ùwaa}",  // 31
    "1b{fù>hùwaa}",  // 32
    "1b{ù>uwàà}",  // 33
    "1c{L>}/1b{A>uwA}",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "1b{jE>*zuwàà}",  // 40
    "1b{zO>*zuwàà}",  // 41
    "1b{a>*yârwaa}",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "1b{A>àà}",  // 50
    "",  // 51
    "",  // 52
    "",  // 53
    "",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "1b{A>+E}/1c{L>}/5b{A>+i}",  // 60
    "5b{A>+i}",  // 61
    "1b{A>+Ò}/1c{L>}/5b{A>+i}",  // 62
    "1b{A>+Ù}/1c{L>}/1d{A>â}/5b{A>+i}",  // 63
    "1c{L>}/5b{A>+i}",  // 64
    "1b{A>+Ì}/1c{L>}/5b{A>+i}",  // 65
    "1b{A>+E}/5b{A>+i}",  // 66
    "1b{A>+O}/5b{A>+i}",  // 67
    "1b{À>+O}/1d{A>À}/5b{A>+i}",  // 68
    "1b{À>+O}/5b{A>+i}",  // 69
    "1b{A>+I}/5b{A>+i}",  // 70
    "1b{A>+O}/1c{L>}/5b{A>+i}",  // 71
};

}  // namespace

std::string_view GetTypeRule_hau(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_hau
