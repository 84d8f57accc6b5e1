// Verb-type rules of Nynorsk (language 77): the rule string of each of its 100 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_nyn {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[101] = {
    "",  // 0
    "0a{e>}/1p1/3p2/4a{>a}",  // 1
    "0a{a>}/1p1/3p2/4a{>a}",  // 2
    "0a{e>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}",  // 3
    "0a{e>}/1p5/3p12/4a{>t}",  // 4
    "0a{je>}/1p5/3p12/4a{>t}",  // 5
    "0a{e>}/1p5/3p11/4a{>t}",  // 6
    "0a{je>}/1p5/3p11/4a{>t}",  // 7
    "0a{a>}/1p5/3p11/3f{>te/te/te/te/te/te/}/4a{>t}",  // 8
    "0a{a>}/1p5/3p12/4a{>t}",  // 9
    "0a{e>}/1p3/3a{i>*ei}/3p3/4a{>*e}",  // 10
    "0a{>}/1p3/3a{i>*e}/3p3/4a{>*}",  // 11
    "0a{e>}/1p3/1f{d>r}/3a{i>*ei}/3p3/4a{>*e}",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "0a{e>}/1p3/3a{y>*au}/3p3/4a{y>*o}/4c{>e}",  // 20
    "0a{e>}/1p3/3a{jo>*au}/3p3/4a{jo>*o}/4c{>e}",  // 21
    "0a{e>}/1p3/3a{ju>*au}/3p3/4a{ju>*o}/4c{>e}",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*o}/4c{>e}",  // 30
    "0a{e>}/1p3/3a{i>*a}/3p3/4a{i>*u}/4c{>e}",  // 31
    "0a{e>}/1p3/3a{e>*a}/3p3/4a{e>*u}/4c{>e}",  // 32
    "0a{e>}/1p3/3a{y>*a}/3p3/4a{y>*u}/4c{>e}",  // 33
    "0a{e>}/1p3/3a{ø>*o}/3p3/4a{ø>*o}/4c{>e}",  // 34
    "0a{je>}/1p3/3a{y>*o}/3p3/4a{y>*o}/4c{>e}",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "0a{a>}/1p3/3a{e>*a}/3p3/4a{e>*o}/4c{>e}",  // 40
    "0a{a>}/1a{o>*je}/1p3/3p3/4c{>e*}",  // 41
    "0a{a>}/1a{o>*ø}/1p3/3p3/4c{>e*}",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "0a{a>}/1p3/3a{e>*a}/3p3/4c{>e*}",  // 50
    "0a{e>}/1p3/1f{d>r}/3a{e>*a}/3p3/4a{>e*}",  // 51
    "0a{a>}/1p3/1f{jev>ir}/3a{je>*a}/3p3/4a{>e*}",  // 52
    "0a{a>}/1p3/3a{je>*a}/3p3/4a{>e*}",  // 53
    "0a{e>}/1p3/3a{i>*a}/3p3/4a{>e*}",  // 54
    "0a{a>}/1p3/3a{e>*å}/3p3/4a{>e*}",  // 55
    "0a{je>}/1p3/3a{i>*å}/3p3/4a{i>*e}/4c{>e}",  // 56
    "0a{jå>}/1p5/3a{>*åg}/3p3/4a{>*e}/4c{>tt}",  // 57
    "0a{ja>}/1p3/1f{>er}/3a{i>*a}/3p3/4a{i>*e}/4c{>e}",  // 58
    "",  // 59
    "0a{a>}/1a{a>*e}/1p3/3a{a>*o}/3p3/4c{>*e}",  // 60
    "0a{a>}/1a{a>*e}/1f{eg>ar}/1p3/3a{a>*o}/3p3/4a{a>*e}/4c{>e}",  // 61
    "0a{a>}/1a{a>*e}/1p3/3a{a>*o}/3p3/4a{a>*e}/4c{>e}",  // 62
    "0a{a>}/1a{a>*e}/1f{ek>ar}/1p3/3a{a>*o}/3p3/4a{a>*e}/4c{>e}",  // 63
    "1p6/3a{e>*o}/3p3/4c{>tt}",  // 64
    "1p6/3a{å>*o}/3p3/4c{>tt}",  // 65
    "1p6/3a{å>*od}/3p3/4c{>tt}",  // 66
    "0a{e>}/1a{a>*e}/1p3/3a{and>*od}/3p3/4a{n>}/4c{>*e}",  // 67
    "1a{å>*æ}/1p6/3a{å>*o}/3p3/4a{å>eg}/4c{>*e}",  // 68
    "0a{ja>}/1p3/3a{e>*o}/3p3/4a{e>o}/4c{>*e}",  // 69
    "0a{a>}/1p3/3a{e>*o}/3p3/4c{>*e}",  // 70
    "0a{e>}/1p3/3a{e>*o}/3p3/4a{e>*a}/4c{>*e}",  // 71
    "0a{e>}/1a{å>*æ}/1p3/3a{å>*e}/3p3/4c{>*e}",  // 72
    "0a{a>}/1a{a>*è}/1p3/3a{a>*é}/3p3/4c{>*e}",  // 73
    "1p6/3a{å>*ekk}/3p3/4a{å>eng}/4c{>*e}",  // 74
    "1p6/3a{å>*jekk}/3p3/4c{>tt}",  // 75
    "0a{e>}/1a{a>*je}/1p3/3a{ang>*jekk}/3p3/4a{ang>*jeng}/4c{>*e}",  // 76
    "0a{e>}/1a{a>*e}/1p3/3a{a>*e}/3p7/4c{>*e}",  // 77
    "0a{e>}/1a{a>*e}/1p3/3a{ang>*ekk}/3p3/4c{>*e}",  // 78
    "",  // 79
    "0a{a>}/1p5/3p11/4a{>t}",  // 80
    "0a{e>}/1p5/3p3/3f{>te/te/te/te/te/te/}/4a{>t}",  // 81
    "",  // 82
    "",  // 83
    "",  // 84
    "1p6/3p8/4a{>dd}/4b{dd>tt}",  // 85
    "1p6/3p8/4a{>dd}/4b{d>t}",  // 86
    "1p6/3p8/4a{>tt}",  // 87
    "",  // 88
    "",  // 89
    "0a{e>}/1p3/3a{eig>*ått}/3p4/4a{eig>ått*}",  // 90
    "0a{e>}/1a{u>*a}/1p3/3p4/4a{>a}",  // 91
    "0a{a>}/1p3/3p11/4a{>_t}",  // 92
    "0a{e>}/1a{tt>*}/1p3/3p4/4a{>}",  // 93
    "0a{a>}/1a{ul>*a}/1p3/3p4/4a{>a}",  // 94
    "0a{e>}/1a{u>*a}/1p3/3p12/4a{>t}",  // 95
    "0a{a>}/1a{i>*ei}/1p3/3a{i>*iss}/3p4/4a{it>*iss}/4c{>t}",  // 96
    "",  // 97
    "",  // 98
    "",  // 99
    "0a{a>}/1a{v>*}/1p3/3a{e>*a}/3p3/4a{e>*o}/4c{>e}",  // 100
};

}  // namespace

std::string_view GetTypeRule_nyn(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_nyn
