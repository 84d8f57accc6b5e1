// Verb-type rules of Danish (language 26): the rule string of each of its 76 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_dan {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[77] = {
    "",  // 0
    "0a{e>}/1p3/1a{vær>*er}/3p3/3a{ær>*ar}",  // 1
    "0a{e>}/1p4/1a{v>*}/3p7/4x{v>*f}/4a{>+t}",  // 2
    "0a{e>}/1p1/3p5",  // 3
    "1p4/3p8/4a{>+t}",  // 4
    "1p4/3p5",  // 5
    "0a{e>}/1p1/3p8/3a{l>+}/4x{l>+}/4a{>+t}",  // 6
    "0a{e>}/1p1/3p8/4a{>+t}",  // 7
    "1p4/3p7/4a{>+d}",  // 8
    "0a{e>}/1p1/3p11",  // 9
    "0a{e>}/1p4/1a{urd>*ø}/3p2",  // 10
    "0a{e>}/1p1/3p3/3a{i>*a}",  // 11
    "0a{e>}/1p3/1a{unn>*an}/3p2",  // 12
    "0a{e>}/1p3/1a{tt>*}/3p8/3a{t>+}",  // 13
    "0a{e>}/1p3/1a{ull>*al}/3p2",  // 14
    "0a{e>}/1p3/1a{l>*}/3p2",  // 15
    "0a{e>}/1p1/3p3/3a{a>*o}",  // 16
    "0a{e>}/1p1/3p6/4a{>+dd}/4b{+dd>et}",  // 17
    "0a{e>}/1p3/3p7/3a{ø>*jo}/4a{ør>*jort}",  // 18
    "0a{e>}/1p1/3p7/3a{æg>*a}/4a{ægg>*agt}",  // 19
    "0a{e>}/1p1/3p7/3a{i>*a}/4a{ig>*agt}",  // 20
    "0a{e>}/1p1/3p8/3a{in>*a}/4a{ing>*agt}",  // 21
    "0a{e>}/1p1/3p8/3a{ø>*u}/4x{ø>*u}/4a{>t}",  // 22
    "0a{e>}/1p1/3p8/3a{æk>*a}/4a{ækk>*akt}",  // 23
    "0a{e>}/1p1/3p8/3a{æ>*a}/4x{æ>*a}/4a{>t}",  // 24
    "0a{e>}/1p1/3p8/3a{æ>*o}/4x{æ>*o}/4a{>t}",  // 25
    "0a{e>}/1p1/3p8/3a{æ>*a}/4x{æ>*a}/4a{t>+}",  // 26
    "0a{e>}/1p1/3p8/3a{æ>*å}/4x{æ>*å}/4a{>t}",  // 27
    "0a{e>}/1p1/3p8/3a{æl>*a}/4x{æl>*a}/4a{>t}",  // 28
    "0a{e>}/1p1/3p8/3a{>*s}/4x{>*s}/4a{>t}",  // 29
    "0a{e>}/1p1/3p3/3a{y>*ø}/4a{>+t}",  // 30
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*u}/4a{>+t}",  // 31
    "0a{e>}/1p1/3p3/3a{a>*o}",  // 32
    "0a{e>}/1p1/3p11/3a{i>*a}/4x{i>*u}",  // 33
    "0a{e>}/1p1/3p3/3a{e>*a}/4a{>+t}",  // 34
    "0a{e>}/1p1/3p3/3a{y>*ø}",  // 35
    "0a{e>}/1p1/3p3/3a{i>*e}/4a{>+t}",  // 36
    "0a{e>}/1p1/3p3/3a{i>*e}/4x{i>*e}",  // 37
    "0a{e>}/1p1/3p3/3a{æ>*a}/4x{æ>*å}",  // 38
    "0a{e>}/1p1/3p3/3a{ik>*a}/4x{i>*u}",  // 39
    "0a{e>}/1p1/3p3/3a{yv>*øj}/4x{yv>*øj}",  // 40
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*os}",  // 41
    "0a{e>}/1p1/3p3/3a{y>*ø}/4x{y>*ø}",  // 42
    "1p4/3p3/3a{å>*ik}",  // 43
    "0a{e>}/1p1/3p3/4a{>+t}",  // 44
    "0a{e>}/1p1/3p11/3a{æ>*ja}/4x{æ>*ja}/4a{>+t}",  // 45
    "0a{e>}/1p1/3p3/3a{d>*}",  // 46
    "0a{e>}/1p1/3p3/3a{æ>*a}/4x{æ>*u}",  // 47
    "0a{e>}/1p1/3p11/4a{>+t}",  // 48
    "0a{e>}/1p1/3p3/3a{æ>*a}/4a{>+t}",  // 49
    "0a{e>}/1p1/3p3/3a{i>*a}",  // 50
    "0a{e>}/1p1/3p3/3a{m>*}",  // 51
    "1p4/3p3/3a{e>o*}/4a{>+et}",  // 52
    "1p4/3p3/3a{e>å*}/4a{>+t}",  // 53
    "0a{e>}/1p1/3p3/3a{igg>å*}",  // 54
    "0a{e>}/1p1/3p3",  // 55
    "0a{e>}/1p1/3p3/3a{id>a*}",  // 56
    "0a{e>}/1p1/3p3/3a{æ>*ja}",  // 57
    "0a{e>}/1p1/3p3/3a{ip>*a}/4x{i>*u}",  // 58
    "1p4/3p3/3a{å>*og}",  // 59
    "0a{e>}/1p1/3p3/3a{i>*a}/4x{i>*u}",  // 60
    "0a{e>}/1p1/3p3/3a{æk>*a}/4x{æ>*u}",  // 61
    "1p4/3p3/3a{å>*od}",  // 62
    "0a{e>}/1p1/3p3/3a{ærg>*or}/4x{ærg>*or}",  // 63
    "0a{e>}/1p1/3p3/3a{y>*a}/4x{y>*u}",  // 64
    "0a{e>}/1p1/3p3/3a{æ>å*}/4a{>+t}",  // 65
    "0a{e>}/1p1/3p8/3a{æt>*a}/4x{æ>*a}/4a{t>+}",  // 66
    "1p1/3p5",  // 67
    "0a{e>}/1p1/3p8/3a{m>+}/4x{m>+}/4a{>+t}",  // 68
    "0a{e>}/1p1/3p3/3a{æ>*a}",  // 69
    "0a{e>}/1p1/3p3/3a{æm>*a}/4x{æ>*u}",  // 70
    "0a{e>}/1p1/3p3/3a{æf>*a}/4x{æ>*u}",  // 71
    "0a{e>}/1p1/3p5/3f{>+te}",  // 72
    "0a{e>}/1p1/3p3/3a{i>*av}",  // 73
    "0a{e>}/1p1/3p8/3a{k>+}/4x{k>+}/4a{>+t}",  // 74
    "0a{e>}/1p1/3p3/3a{i>*ed}/4x{i>*ed}",  // 75
    "0a{e>}/1p1/3p3/3a{y>*a}/4x{y>*u}/4a{>+t}",  // 76
};

}  // namespace

std::string_view GetTypeRule_dan(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_dan
