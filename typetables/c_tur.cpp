// Verb-type rules of Turkish (language 31): the rule string of each of its 33 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_tur {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[34] = {
    "",  // 0
    "0a{v:t>*d}/0v{>eei}",  // 1
    "0a{v:t>*d}/0v{>eei}",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "\"a\"/0v{>aaI}",  // 10
    "\"I\"/0v{>aII}",  // 11
    "\"o\"/0v{>aoo}",  // 12
    "\"u\"/0v{>auu}",  // 13
    "",  // 14
    "\"e\"/0v{>eei}",  // 15
    "\"i\"/0v{>eii}",  // 16
    "\"ö\"/0v{>eöö}",  // 17
    "\"ü\"/0v{>eüü}",  // 18
    "",  // 19
    "\"amak\"/0v{>aaI}",  // 20
    "\"Imak\"/0v{>aII}",  // 21
    "\"omak\"/0v{>aoo}",  // 22
    "\"umak\"/0v{>auu}",  // 23
    "",  // 24
    "\"emek\"/0v{>eei}",  // 25
    "\"imek\"/0v{>eii}",  // 26
    "\"ömek\"/0v{>eöö}",  // 27
    "\"ümek\"/0v{>eüü}",  // 28
    "",  // 29
    "\"a,u\"/0v{>aau}",  // 30
    "\"e,ü\"/0v{>eeü}",  // 31
    "\"amak,u\"/0v{>aau}",  // 32
    "\"emek,ü\"/0v{>eeü}",  // 33
};

}  // namespace

std::string_view GetTypeRule_tur(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_tur
