// Verb-type rules of Norwegian (language 25): the rule string of each of its 103 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_nor {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[104] = {
    "",  // 0
    "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}/4a{>+t}",  // 1
    "1p4/3p6/4a{>+tt}",  // 2
    "0a{e>}/1p1/3p5/3f{>+te}",  // 3
    "1p4/3p6/4a{>+dd}",  // 4
    "0a{e>}/1p1/3p5",  // 5
    "0a{e>}/1p1/3p8/4a{>+t}",  // 6
    "0a{e>}/1p1/3p7/4a{>+d}",  // 7
    "0a{e>}/1p1/3p11/4a{>+t}",  // 8
    "0a{e>}/1p1/3p11/3a{i>*a}/4x{i>*u}/4a{>et}",  // 9
    "0a{e>}/1p4/1a{or>*ø}/3p7/4a{>t}",  // 10
    "0a{e>}/1p1/3p8/3a{n>+}/4x{n>+}/4a{>t}/4r{>}",  // 11
    "0a{e>}/1p3/1a{unn>*an}/3p2",  // 12
    "0a{e>}/1p3/1a{tt>*}/3p8/3a{t>+}",  // 13
    "0a{e>}/1p3/1a{ull>*al}/3p2",  // 14
    "0a{e>}/1p3/1a{l>*}/3p2",  // 15
    "0a{e>}/1p1/3p3/3a{i>*e}/4a{>+t}",  // 16
    "1p4/3p3/3a{i>*e}/4a{>+tt}",  // 17
    "0a{e>}/1p3/3p7/3a{ø>*o}/4x{ø>*o}/4a{>t}",  // 18
    "0a{e>}/1p1/3p3/3a{egg>*a}/4a{egg>*agt}",  // 19
    "1p1/3p3/3a{i>*a}/4a{i>*agt}",  // 20
    "0a{e>}/1p1/3p8/3a{ing>*ak}/4a{ing>*akt}",  // 21
    "0a{e>}/1p1/3p8/3a{ø>*u}/4x{ø>*u}/4a{>t}",  // 22
    "0a{e>}/1p1/3p3/3a{e>*a}",  // 23
    "0a{e>}/1p1/3p8/3a{e>*a}/4x{e>*a}/4a{>t}",  // 24
    "0a{e>}/1p1/3p8/3a{e>*o}/4x{e>*o}/4a{>t}",  // 25
    "0a{e>}/1p1/3p8/3a{et>*a}/4x{e>*a}/4a{>}",  // 26
    "0a{e>}/1p1/3p3/3a{y>*ø}/4a{>t}",  // 27
    "1p4/3p3/3a{i>*av}/4a{>+tt}",  // 28
    "0a{e>}/1p3/1a{i>*e}/3p8/3a{t>*ss}/4x{t>*ss}/4a{>t}",  // 29
    "0a{e>}/1p1/3p3/3a{i>*e}/4x{i>*e}",  // 30
    "1p4/3p3/3a{å>*ikk}/4a{>*tt}",  // 31
    "0a{e>}/1p1/3p3/3a{m>*}",  // 32
    "0a{e>}/1p1/3p3/3a{>*å}/4a{>*ett}",  // 33
    "1p4/3p3/3a{å>*o}/4a{>+tt}",  // 34
    "0a{e>}/1p1/3p3/3a{e>*a}/4x{e>*u}",  // 35
    "0a{e>}/1p1/3p11/3a{en>*a}/4x{n>+}/4a{>+t}",  // 36
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*u}/4a{>+t}",  // 37
    "1p4/3p3/3a{y>*ød}/4x{y>*u}/4a{>*dt}",  // 38
    "0a{e>}/1p1/3p3/3a{æ>*a}/4x{æ>*å}",  // 39
    "1p4/3p3/3a{a>*og}/4a{>+tt}",  // 40
    "0a{e>}/1p1/3p3/3a{i>*a}/4x{i>*u}",  // 41
    "0a{e>}/1p1/3p3/3a{e>*å}/4a{>+t}",  // 42
    "0a{e>}/1p1/3p11/3a{l>+}/4x{l>+}/4a{>+t}",  // 43
    "0a{e>}/1p1/3p11/3a{in>*a}/4x{i>*u}",  // 44
    "1p4/3p3/3a{y>*øy}/4x{y>*øy}",  // 45
    "0a{e>}/1p1/3p3/3a{y>*ø}/4a{>+t}",  // 46
    "0a{e>}/1p1/3p3/3a{a>*o}/4a{>+t}",  // 47
    "0a{e>}/1p1/3p8/3a{el>*a}/4x{el>*a}/4a{>+t}",  // 48
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*os}",  // 49
    "0a{e>}/1p1/3p11/3a{e>*a}/4a{>+t}",  // 50
    "1p4/3p12/3a{i>*e}/4a{>+dd}",  // 51
    "0a{e>}/1p1/3p3/4a{>+t}",  // 52
    "0a{e>}/1p1/3p3/3a{e>*a}/4a{>+t}",  // 53
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*ø}",  // 54
    "1p4/3p11/3a{a>*o}/4a{>+tt}",  // 55
    "1p4/3p3/3a{e>*o}/4a{>+dd}",  // 56
    "0a{e>}/1p1/3p3/3a{i>*e}/4a{>+d}",  // 57
    "0a{e>}/1p1/3p3/3a{igg>*å}",  // 58
    "0a{e>}/1p1/3p3/3a{yv>*øy}/4x{yv>*øy}",  // 59
    "0a{e>}/1p1/3p3/3a{i>*a}",  // 60
    "0a{e>}/1p1/3p3/3a{jæ>*a}/4x{jæ>*å}",  // 61
    "0a{e>}/1p1/3p3/3a{y>*jø}/4x{y>*u}/4a{>+t}",  // 62
    "0a{e>}/1p1/3p3/3a{y>*jø}/4x{y>*jø}",  // 63
    "0a{e>}/1p1/3p11/3a{el>a*}/4x{l>+}/4a{>+t}",  // 64
    "0a{e>}/1p1/3a{>*}/3p3",  // 65
    "0a{e>}/1p1/3p3/3a{e>*a}/4x{e>*u}",  // 66
    "0a{e>}/1a{r>*}/1p3/3p8/3a{ør>*u}/4x{ør>*u}/4a{>t}",  // 67
    "0a{e>}/1p1/3p3/3a{e>*a}/4x{e>*å}",  // 68
    "1p4/3p12/3a{å>*o}/4a{>+tt}",  // 69
    "0a{e>}/1p1/3p3/3a{y>*a}/4x{y>*u}",  // 70
    "1p4/3p3/3a{a>*ok}/4a{>+tt}",  // 71
    "0a{e>}/1p1/3p3/3a{i>*ei}/4a{>t}",  // 72
    "0a{e>}/1p1/3p5/3f{>ede}",  // 73
    "0a{e>}/1p1/3p5/3f{>+de}",  // 74
    "0a{e>}/1p1/3p8/3a{l>+}/4x{l>+}/4a{>t}/4r{>}",  // 75
    "1p4/3p6/3f{>dte}/4a{>+tt}",  // 76
    "0a{e>}/1p1/3p8/3a{m>+}/4x{m>+}/4a{>t}/4r{>}",  // 77
    "1p4/3p12/3a{e>*a}/4a{>+dt}",  // 78
    "0a{e>}/1p1/3p7/3a{g>+}/4x{g>+}/4a{>d}",  // 79
    "0a{e>}/1p1/3p3/3a{a>*o}/4a{>+d}",  // 80
    "0a{e>}/1p1/3p6/4a{>+dd}",  // 81
    "0a{e>}/1p3/1a{urd>*ør}/3p2",  // 82
    "1p4/3p7/4a{>+d}",  // 83
    "0a{e>}/1p1/3p8/3a{k>+}/4x{k>+}/4a{>+t}/4r{>}",  // 84
    "0a{e>}/1p1/3p3/3a{i>*ei}/4x{i>*e}",  // 85
    "0a{e>}/1p1/3p8/3a{e>*o}/4a{>d}",  // 86
    "0a{e>}/1p1/3p8/3a{p>+}/4x{p>+}/4a{>t}/4r{>}",  // 87
    "0a{e>}/1p1/3p8/3a{s>+}/4x{s>+}/4a{>t}/4r{>}",  // 88
    "0a{e>}/1p1/3p3/3a{ø>*o}/4a{>et}",  // 89
    "1p4/3p8/3a{e>*åd}/4x{e>*åd}/4a{>t}",  // 90
    "0a{e>}/1p1/3p3/3a{ø>*a}/4a{>et}",  // 91
    "0a{e>}/1p1/3p3/3a{e>*a}/4x{e>*o}",  // 92
    "0a{e>}/1p1/3p3/3a{erg>*or}/4x{erg>*or}/4a{>t}",  // 93
    "0a{e>}/1p1/3p3/3a{je>*a}",  // 94
    "0a{e>}/1p1/3p3/3a{yg>*øy}/4x{yg>*øy}",  // 95
    "0a{e>}/1p1/3p3/3a{ek>*a}/4x{ek>*a}/4a{>t}",  // 96
    "0a{je>}/1p1/3p7/4a{>+d}",  // 97
    "0a{je>}/1p1/3p8/4a{>+t}",  // 98
    "0a{je>}/1p1/3a{k>+}/3p8/4a{>+t}",  // 99
    "0a{je>}/1p1/3a{g>+}/3p7/4a{>+d}",  // 100
    "0a{e>}/1p1/3p13",  // 101
    "0a{e>}/1p1/3p13/3f{>et}",  // 102
    "0a{e>}/1p1/3p3/3a{y>*jø}/4a{>+t}",  // 103
};

}  // namespace

std::string_view GetTypeRule_nor(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_nor
