// Verb-type rules of language 87: the rule string of each of its 81 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_rsw {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[82] = {
    "",  // 0
    "0z{a>}/1p5/3p6/4a{>at}",  // 1
    "0z{ja>}/1p7/3p8/3b{y>*u}/3c{y>*u}/4a{>at}",  // 2
    "0z{ja>}/1p7/3p8/3b{æ>*a}/3c{æ>*a}/4a{>at}",  // 3
    "0z{a>}/1p9/3p8/4a{>at}",  // 4
    "0z{a>}/1p9/3p10/4a{>at}",  // 5
    "0z{a>}/1p9/3p11/4a{>at}",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "0z{a>}/0x{i>ï}/1p3/3p4/3c{ï>*æi}/3b{ï>+i}/4a{>inn}/4c{ï>+i}",  // 10
    "",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "0z{a>}/0x{u>ü}/1p3/3p4/3c{iü>*au}/3b{iü>+u}/4a{>inn}/4c{iü>+u}",  // 20
    "0z{a>}/0x{y>ÿ}/1p3/3p4/3c{ÿ>*au}/3b{ÿ>+u}/4a{>inn}/4c{ÿ>+u}",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "0z{a>}/1p3/3p4/3c{i>*a}/3b{i>*u}/4a{>inn}/4c{i>*u}",  // 30
    "0z{a>}/1p3/3p4/3c{ia>*a}/3b{ia>*u}/4a{>inn}/4c{ia>*u}",  // 31
    "",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "0z{a>}/1p3/3p4/3c{æ>*a}/3b{æ>*ä}/4a{>inn}/4c{æ>*u}",  // 40
    "",  // 41
    "",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "0z{a>}/1p3/3p4/3c{æ>*a}/3b{æ>*ä}/4a{>inn}",  // 50
    "0z{ja>}/1p3/3p4/3c{igg>*ä}/3b{ig>*ä}/4a{>at}/4c{g>+}",  // 51
    "0z{a>}/1s{wes>*æm/*æst/*æs;*æR/*æRum/*æRin/*æRu/}/3p4/3c{e>*a}/3b{es>*äR}/4a{>it}/4c{s>*R}",  // 52
    "",  // 53
    "",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "0z{a>}/1p3/3p4/3c{a>*o}/3b{a>*o}/4a{>inn}",  // 60
    "0z{a>}/1p3/3p4/3c{øyi>*o}/3b{øyi>*o}/4a{>it}/4c{øyi>a}",  // 61
    "0z{a>}/1p3/3p4/3c{and>*oþ}/3b{and>*oþ}/4a{>it}",  // 62
    "",  // 63
    "",  // 64
    "",  // 65
    "",  // 66
    "",  // 67
    "",  // 68
    "",  // 69
    "0z{a>}/1p3/3p4/3c{æi>*e}/3b{æi>*e}/4a{>inn}",  // 70
    "0z{wa>}/1p3/3p4/3c{>*}/3b{å>*jo}/4a{>inn}/4c{å>*o}",  // 71
    "0z{a>}/1p3/3p4/3c{a>*e}/3b{a>*jo}/4a{>inn}",  // 72
    "0x{a>ä}/1p3/3p4/3c{ä>*ikk}/3b{ä>*ing}/4a{>inn}/4c{ä>*ang}",  // 73
    "0z{a>}/0x{at>ät}/1p3/3p4/3c{ä>*e}/3b{ä>*e}/4a{>inn}/4c{ä>*a}",  // 74
    "0z{a>}/0x{o>ö}/1p3/3p4/3c{ö>*ygg}/3b{ö>*ygg}/4a{>inn}",  // 75
    "",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "0z{u>}/1c{i>*æi}/1p4/3p12/3c{t>*ss}/3b{t>*ss}/4a{>inn}",  // 80
    "0z{u>}/1c{u>*a}/1p4/3p11/4a{>inn}",  // 81
};

}  // namespace

std::string_view GetTypeRule_rsw(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_rsw
