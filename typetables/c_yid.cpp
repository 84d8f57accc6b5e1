// Verb-type rules of Yiddish (language 96): the rule string of each of its 36 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_yid {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[37] = {
    "",  // 0
    "1p3/0a{n>}/4a{>t}",  // 1
    "1p4/0a{en>}/4a{>et}",  // 2
    "1b{t>+}/1p5/0a{n>}/4a{>+}",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "1p3/0a{n>}/4c{a>*o}/4a{>n}",  // 10
    "1p3/0a{n>}/4c{e>*o}/4a{>n}",  // 11
    "1p3/0a{n>}/4c{i>*o}/4a{>n}",  // 12
    "1p3/0a{n>}/4c{i>*oi}/4a{>n}",  // 13
    "1p3/0a{n>}/4c{ei>*oi}/4a{>n}",  // 14
    "1p3/0a{n>}/4c{ie>*oig}/4a{>n}",  // 15
    "1p3/0a{n>}/4c{i>*u}/4a{>n}",  // 16
    "1p3/0a{en>}/4c{i>*u}/4a{>en}",  // 17
    "1p3/0a{n>}/4c{ei>*i}/4a{>n}",  // 18
    "1p3/0a{en>}/4c{ei>*ig}/4a{>n}",  // 19
    "1p3/0a{n>}/4c{eid>*it}/4a{>n}",  // 20
    "1p3/0a{n>}/4c{ei>*ang}/4a{>en}",  // 21
    "1p3/0a{n>}/4c{ei>*and}/4a{>en}",  // 22
    "1p3/0a{n>}/4a{>*n}",  // 23
    "1p3/0a{n>}/4c{i>*e}/4a{>n}",  // 24
    "1p3/0a{n>}/4c{oi>*o}/4a{>n}",  // 25
    "1p3/0a{n>}/4c{ei>*o}/4a{>n}",  // 26
    "1p3/0a{n>}/1a{>e}/4a{>*en}",  // 27
    "1p3/0a{n>}/4c{es>*ges}/4a{>n}",  // 28
    "1p3/0a{n>}/4c{ang>*ach}/4a{>t}",  // 29
    "1p6/0a{n>}/4a{>t}",  // 30
    "1p6/0a{n>}/4c{e>*o}/4a{>n}",  // 31
    "1p6/4c{i>*o}/4a{>t}",  // 32
    "1s{l>*l/*st/*t/*ln/*t/*ln/}/4a{>t}",  // 33
    "1p6/4a{>t}",  // 34
    "0a{n>}/1s{sei>*bin/*bist/*is/*´´enen/*´´ent/*´´enen/}/4c{sei>we*}/4a{>n}",  // 35
    "0a{n>}/1s{b>b/*st/*t/bn/*t/bn/}/4c{ob>*a}/4a{>t}",  // 36
};

}  // namespace

std::string_view GetTypeRule_yid(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_yid
