// Verb-type rules of German (language 22): the rule string of each of its 115 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_ger {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[116] = {
    "",  // 0
    "1p1/1q8/1b{b>*}/3a{b>*tt}/3b{>e}/3p5/3c{a>ä}/3q8/4a{>t}",  // 1
    "E/0d{in>}/1s{se>*bin/*bist/*ist/*sind/*seid/*sind/}/1t{>*i/*iest/*i/*ien/*iet/*ien/}/3a{se>*war}/3p19/3c{a>ä}/3q8/5p5/4a{se>wesen*}/6a{>*iend}",  // 2
    "1p11/1q8/1b{erd>*ir}/4c{e>o*}/4a{>en}/3a{e>*u}/3b{>e}/3p5/3c{u>ü}/3f{erd>½ard*/½ardst*/½ard*/}/3q8/E",  // 3
    "1p1/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8",  // 4
    "1p4/1q8/4a{>et}/3a{>ete}/3p5/3q8",  // 5
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{ac>*u}/3p18/3c{u>ü}/3q8/3f{>te/test/te/ten/tet/ten/}/F22001",  // 6
    "1p1/1q8/4c{ä>a*}/4a{>en}/3a{ä>*i}/3p18/3q8/5c{e>*}",  // 7
    "1p1/1q8/1b{ä>*ie}/5p3/4c{ä>o*}/4a{>en}/3a{ä>*a}/3p18/3c{a>ä}/3q8",  // 8
    "1p1/1q8/1b{e>*i}/5p3/4c{e>o*}/4a{>en}/3a{e>*a}/3p18/3c{a>ä}/3q8",  // 9
    "1p13/1q8/1b{erst>*irs}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*a}/3p18/3c{a>ä}/3q8",  // 10
    "1p12/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*a}/3p17/3c{a>ö}/3d{ö>ä}/3q8",  // 11
    "1p12/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*a}/3p17/3c{a>ö}/3q8",  // 12
    "1p1/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*a}/3p19/3c{a>½ü}/3q8",  // 13
    "1p1/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*a}/3p19/3c{a>ö}/3d{ö>ä}/3q8",  // 14
    "1p1/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{ec>*a}/3p19/3c{a>ä}/3q8",  // 15
    "1p1/1q8/1b{e>*i}/5b{e>*i}/4c{e>o*}/4a{>en}/3a{ef>*a}/3p19/3c{a>ä}/3q8",  // 16
    "1p1/1q8/1b{eh>*im}/5p3/4c{eh>om*}/4a{>en}/3a{e>*a}/3p19/3c{a>ä}/3q8",  // 17
    "1p1/1q8/1b{e>*ie}/5p3/4c{e>o*}/4a{>en}/3a{e>*a}/3p19/3c{a>½ä}/3q8",  // 18
    "1p1/1q8/1b{e>*ie}/5p3/4c{e>o*}/4a{>en}/3a{e>*a}/3p19/3c{a>ä}/3d{ä>ö}/3q8",  // 19
    "1p1/1q8/4c{eh>ang*}/4a{>en}/3a{eh>*ing}/3p19/3q8/E/5c{e>+}",  // 20
    "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>ä}/3q8/5c{e>+}",  // 21
    "1p1/1q8/4c{i>u*}/4a{>en}/3a{i>*a}/3p19/3c{a>ä}/3q8/5c{e>+}",  // 22
    "1p4/1q8/4c{i>u*}/4a{>en}/3a{i>*a}/3p18/3c{a>ä}/3q8/5c{e>+}",  // 23
    "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*a}/3p19/3c{a>ö}/3q8/2/5c{e>+}",  // 24
    "1p2/1q8/4c{itz>ess*}/4a{>en}/3a{itz>*aß}/3p18/3c{a>ä}/3q8/5c{e>+}",  // 25
    "1p4/1q8/4c{it>e*}/4a{>en}/3a{it>*a}/3p18/3c{a>ä}/3q8",  // 26
    "1p1/1q8/4c{ie>e*}/4a{>en}/3a{ie>*a}/3p19/3c{a>ä}/3q8/5c{e>+}",  // 27
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{a>*i}/3p19/3q8/5c{e>+}",  // 28
    "1p12/1q8/1b{a>*ä}/4a{>*en}/3a{a>*ie}/3p18/3q8/5c{e>+}",  // 29
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{al>*ie}/3p19/3q8/E/5c{e>+}",  // 30
    "1p2/1q8/1b{ass>*äß}/1d{ss>+ß}/5p5/4a{>*en}/3a{ass>*ieß}/3p6/3q8/5c{ß>sse}",  // 31
    "1p1/1q8/4a{>*en}/3a{af>*u}/3p19/3c{u>ü}/3q8/5c{e>+}",  // 32
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p6/3c{u>ü}/3q8/5c{e>+}",  // 33
    "1p2/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p6/3c{u>ü}/3q8/5c{e>+}",  // 34
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{a>*ie}/3p19/3q8/5c{e>+}",  // 35
    "1p2/1q8/1b{a>*ä}/4a{>*en}/3a{a>*ie}/3p6/3c{a>ö}/3q8/5c{e>+}",  // 36
    "1p12/1q8/1b{a>*ä}/4a{>*en}/3a{a>*ie}/3p18/3q8/5c{e>+}",  // 37
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p19/3c{u>ü}/3q8/5c{e>+}",  // 38
    "F22002/1p3/1q8/4a{>*en}/3a{au>*ieb}/3p19/3q8/3f{>te/test/te/ten/tet/ten/}/5c{e>+}",  // 39
    "1p1/1q8/1b{a>*ä}/4a{>*en}/3a{au>*ie}/3p19/3q8/5c{e>+}",  // 40
    "1p2/1q8/1b{ess>*iß}/1d{ss>+ß}/5p2/4a{>*en}/3a{ess>*aß}/3p6/3c{a>ä}/3q8",  // 41
    "1p2/1q8/1b{ess>*iß}/1d{ss>+ß}/5p2/4c{e>*ge}/4a{>*en}/3a{ess>*aß}/3p6/3c{a>ä}/3q8",  // 42
    "1p2/1q8/1e{e>+ese}/4a{>*en}/3a{e>*a}/3p6/3c{a>ä}/3q8",  // 43
    "1p1/1q8/1b{e>*i}/4a{>*en}/3a{e>*a}/3p19/3c{a>ä}/3q8/5p3",  // 44
    "F22003/1p12/1q8/1b{et>*itt}/4a{>*en}/3a{e>*a}/3p17/3c{a>ä}/3q8/5b{et>*itt}",  // 45
    "1p1/1q8/1b{e>*ie}/4a{>*en}/3a{e>*a}/3p20/3c{a>ä}/3q8/5p3",  // 46
    "1p2/1q8/1b{e>*ie}/4a{>*en}/3a{e>*a}/3p6/3c{a>ä}/3q8/5p3",  // 47
    "1p2/1q8/4a{>*en}/3a{ei>*ie}/3p6/3q8/5p3/5c{>e}",  // 48
    "1p1/1q8/4a{>*en}/3a{om>*a}/3p19/3c{a>ä}/3q8/5c{e>+}",  // 49
    "1p2/1q8/1b{o>*ö}/4a{>*en}/3a{o>*ie}/3p6/3q8/5c{e>+}",  // 50
    "1p1/1q8/4a{>*en}/3a{u>*ie}/3p19/3q8/5c{e>+}",  // 51
    "1p1/1q8/4c{ä>o*}/4a{>en}/3a{ä>*o}/3p19/3c{o>ö}/3q8",  // 52
    "1p1/1q8/1b{a>*ä}/4c{au>of*}/4a{>en}/3a{au>*of}/3p18/3c{o>ö}/3q8/5c{e>+}",  // 53
    "F22004/1p1/1q8/4c{au>o*}/4a{>en}/3a{au>*o}/3p7/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/5c{e>+}",  // 54
    "1p1/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p19/3c{o>ö}/3q8/5b{e>*i}",  // 55
    "2/1p2/1q8/1b{e>*i}/4c{e>o*}/4a{>en}/3a{e>*o}/3p6/3c{o>ö}/3q8/5b{e>*i}",  // 56
    "1p12/1q8/1b{e>*i}/1e{ht>+h}/4c{e>o*}/4a{>en}/3a{e>*o}/3p18/3c{o>ö}/3q8/5b{e>*i}",  // 57
    "1p1/1q8/4c{eh>and*}/4a{>en}/3a{eh>*and}/3p17/3c{a>ü}/3d{ü>ä}/3q8/5c{e>+}",  // 58
    "1p1/1q8/4c{e>o*}/4a{>en}/3a{e>*o}/3p19/3c{o>ö}/3q8/5c{e>+}",  // 59
    "1p1/1q8/4c{ei>i*}/4a{>en}/3a{ei>*i}/3p19/3q8",  // 60
    "1p1/1q8/4c{ei>if*}/4a{>en}/3a{ei>*if}/3p19/3q8",  // 61
    "1p4/1q8/4c{eid>itt*}/4a{>en}/3a{eid>*itt}/3p18/3q8",  // 62
    "1p4/1q8/4c{ei>it*}/4a{>en}/3a{ei>*it}/3p18/3q8",  // 63
    "1p2/1q8/4c{eiß>iss*}/4a{>en}/3a{eiß>*iss}/3p18/3q8/3e{ss>ß}",  // 64
    "1p1/1q8/4c{ei>ie*}/4a{>en}/3a{ei>*ie}/3p19/3q8/5c{e>+}",  // 65
    "1p4/1q8/4c{ei>ie*}/4a{>en}/3a{ei>*ie}/3p18/3q8",  // 66
    "1p1/1q8/4c{i>o*}/4a{>en}/3a{i>*o}/3p19/3c{o>ö}/3q8/5c{e>+}",  // 67
    "1p4/1q8/4c{i>u*}/4a{>en}/3a{i>*u}/3p18/3c{u>ü}/3q8/3f{>ete/etest/ete/eten/etet/eten/}",  // 68
    "1p1/1q8/4c{ie>o*}/4a{>en}/3a{ie>*o}/3p19/3c{o>ö}/3q8/5c{e>+}",  // 69
    "1p1/1q8/4c{ie>of*}/4a{>en}/3a{ie>*of}/3p19/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}/5c{e>+}",  // 70
    "1p4/1q8/4c{ied>ott*}/4a{>en}/3a{ied>*ott}/3p18/3c{o>ö}/3q8/3f{>ete/etest/ete/eten/etet/eten/}/5c{e>+}",  // 71
    "1p2/1q8/4c{ieß>oss*}/4a{>en}/3a{ieß>*oss}/3p6/3c{o>ö}/3q8/3g{ss>ß}/5c{e>+}",  // 72
    "1p1/1q8/4c{ie>o*}/4a{>en}/3a{ie>*o}/3p19/3c{o>ö}/3q8",  // 73
    "1p4/1q8/4c{ie>o*}/4a{>en}/3a{ie>*o}/3p18/3c{o>ö}/3q8",  // 74
    "1p1/1q8/4c{ieh>og*}/4a{>en}/3a{ieh>*og}/3p19/3c{o>ö}/3q8/5c{e>+}",  // 75
    "U/1p1/1q8/1b{ö>*i}/5p3/4c{ö>o*}/4a{>en}/3a{ö>*o}/3p18/3c{o>ö}/3q8",  // 76
    "1p1/1q8/4c{ö>o*}/4a{>en}/3a{ö>*o}/3p19/3c{o>ü}/3d{ü>½ö}/3q8/3f{ör>½ur/½urst/½ur/½uren/½urt/½uren/}",  // 77
    "0d{n>}/1p16/1q8/4c{u>*}/4a{>an}/3a{u>*at}/3p18/3c{a>ä}/3q8/5c{e>+}",  // 78
    "1p1/1q8/4c{ü>o*}/4a{>en}/3a{ü>*o}/3p19/3c{o>ö}/3q8/5c{e>+}",  // 79
    "1p1/1q8/4c{e>a*}/4a{>t}/3a{e>*a}/3b{>te}/3p5/3c{*ann>ennt}/3q8",  // 80
    "1p4/1q8/4c{e>a*}/4a{>t}/3a{e>*a}/3b{>te}/3p5/3c{*and>endet}/3q8",  // 81
    "1p1/1q8/4c{ing>ach*}/4a{>t}/3a{ing>*acht}/3b{>e}/3p5/3c{a>ä}/3q8/5c{e>+}",  // 82
    "1p1/1q8/4a{>*en}/3b{>te}/3p5/3c{>t}/3q8",  // 83
    "1p4/1q8/4a{>*en}/3b{>ete}/3p5/3c{>et}/3q8",  // 84
    "1p1/1q8/4c{i>½u*}/4a{>*en}/3b{>te}/3p5/3c{>t}/3q8",  // 85
    "1p1/1q8/4a{>t}/3a{ec>*a}/3p19/3c{a>ä}/3q8/3f{>te/test/te/ten/tet/ten/}",  // 86
    "1p1/1q8/I/4a{>t}/3a{a>*o}/3p19/3c{o>ö}/3q8/3f{>te/test/te/ten/tet/ten/}",  // 87
    "1p1/1q8/1f{ünk>euch½/euch½/}/I/4a{>t}/3b{>te}/3p5/3c{>t}/3q8/3f{ünk>euchte/euchtest/euchte/euchten/euchtet/euchten/}",  // 88
    "1p14/1q8/1g{iss>*eiß}/1d{ss>+ß}/5b{>e}/4c{iss>uß*}/4a{>t}/3a{iss>*ußt}/3b{>e}/3p5/3c{u>ü}/3q8",  // 89
    "1p15/1q8/5b{>_e}/4a{>t}/3b{>te}/3p5/3c{>t}/3q8",  // 90
    "1p15/1q8/1g{ö>*a}/5b{ö>_a}/4c{ö>o*}/4a{>t}/3a{ö>*o}/3b{>te}/3p5/3c{onn>önnt}/3q8/y09/y22/y32",  // 91
    "1p15/1q8/1g{ü>*a}/5b{ü>_a}/4c{ü>u*}/4a{>t}/3a{ü>*u}/3b{>te}/3p5/3c{urf>ürft}/3q8/y09/y22/y32",  // 92
    "1p14/1q8/1g{üss>*uß}/1d{ss>+ß}/5b{>_e}/4c{üss>uß*}/4a{>t}/3a{üss>*ußt}/3b{>e}/3p5/3c{u>ü}/3q8/y09/y22/y32",  // 93
    "1p15/1q8/1g{ö>*a}/5b{>_e}/4c{ög>och*}/4a{>t}/3a{ög>*ocht}/3b{>e}/3p5/3c{o>ö}/3q8/y09/y22/y32",  // 94
    "1p15/1q8/1g{o>*i}/5b{>_e}/4a{>t}/3b{>te}/3p5/3c{>t}/3q8/y09/y22/y32",  // 95
    "1p1/1q8/4c{ei>ie*}/4a{>en}/3a{ei>*i}/3p8/3q8",  // 96
    "1p2/1q8/4c{ei>ie*}/4a{>en}/3a{ei>*ie}/3p18/3q8",  // 97
    "1p1/1q8/4c{enk>ach*}/4a{>t}/3a{enk>*acht}/3b{>e}/3p5/3c{a>ä}/3q8",  // 98
    "",  // 99
    "",  // 100
    "",  // 101
    "",  // 102
    "",  // 103
    "",  // 104
    "1p4/1q8/4a{>et}/3a{>et}/3b{>e}/3p5/3q8",  // 105
    "0d{n>}/1p16/1q8/1c{e>+}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8/6a{>+nd}",  // 106
    "0d{n>}/1p16/1q8/1h{er>r+}/4a{>t}/3a{>t}/3b{>e}/3p5/3q8/6a{>+nd}",  // 107
    "1p1/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8",  // 108
    "1p2/1q8/1b{ss>+ß}/1d{ss>+ß}/4a{ss>+ßt}/3a{ss>+ßt}/3b{>e}/3p5/3q8",  // 109
    "1p2/1q8/4a{>t}/3a{>t}/3b{>e}/3p5/3q8",  // 110
    "",  // 111
    "",  // 112
    "",  // 113
    "",  // 114
    "1p21/1q8/1b{a>*ä}/4a{>*en}/3a{a>*u}/3p19/3c{u>ü}/3q8/5c{e>+}",  // 115
};

}  // namespace

std::string_view GetTypeRule_ger(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_ger
