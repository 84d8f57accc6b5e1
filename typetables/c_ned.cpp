// Verb-type rules of Dutch (language 24): the rule string of each of its 129 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_ned {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[130] = {
    "",  // 0
    "1p1/1b{v>+f}/1c{v>+f}/3a{ij>*ee}/3b{v>f}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}",  // 1
    "1p1/3a{ij>*ee}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}",  // 2
    "1p1/3a{ie>*oo}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}",  // 3
    "1p1/1b{z>+s}/1c{z>+s}/3a{ie>*oo}/3b{z>s}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}",  // 4
    "1p1/3a{ui>*oo}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}",  // 5
    "1p1/3a{i>*o}/3p5/4c{i>o*}/4a{>en}/1u1/3u1",  // 6
    "1p1/3a{i>*o}/3p5/4c{i>o*}/4a{>en}",  // 7
    "1p1/3a{e>*o}/3p5/4c{e>o*}/4a{>en}",  // 8
    "1p1/3a{e>*o}/3p5/4c{e>o*}/4a{>en}/1u1/3u1",  // 9
    "1p1/3a{e>*a}/3p5/4c{e>o*}/4a{>en}/1u2",  // 10
    "1p2/3a{e>*a}/3p5/4c{et>get*}/4a{>en}/1u2",  // 11
    "1p1/1b{v>+f}/1c{v>+f}/3a{e>*a}/3b{v>f}/3p5/4a{>en}/1u2",  // 12
    "1p1/1b{z>+s}/1c{z>+s}/3a{e>*a}/3b{z>s}/3p5/4a{>en}/1u2",  // 13
    "1p1/3a{e>*a}/3p5/4a{>*en}/1u2",  // 14
    "1p1/3a{i>*a}/3p5/4c{i>*e}/4a{>en}/4u1/1u1/3u3",  // 15
    "1p1/3a{ou>*iel}/3p5/4a{>*en}",  // 16
    "1p1/3a{a>*ie}/3p5/4a{>*en}/1u2",  // 17
    "1p1/3a{o>*ie}/3p5/4a{>*en}/1u2",  // 18
    "1p1/3a{oe>*ie}/3p5/4a{>*en}",  // 19
    "1p1/3a{e>*ie}/3p5/4c{e>*o}/4a{>en}",  // 20
    "1p1/1b{v>+f}/1c{v>+f}/3a{e>*ie}/3b{v>f}/3p5/4c{e>*o}/4a{>en}",  // 21
    "1p1/3a{a>*oe}/3p5/4a{>*en}/1u2",  // 22
    "1p1/1b{v>+f}/1c{v>+f}/3a{a>*oe}/3b{v>f}/3p5/4a{>*en}/1u2",  // 23
    "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*oeg}/3p5/4c{>*g}/4a{>en}",  // 24
    "1s{>+e/+et/+et/en/en/en/}/3a{o>*eed}/3c{ee>e}/3p5/4c{o>*a}/4a{>an}",  // 25
    "1p1/3a{unk>*ocht}/3p5/4c{unk>*och}/4a{>t}",  // 26
    "1p1/1b{v>+f}/1c{v>+f}/3a{urv>*orst}/3p5/3f{v>+fde/+fde/+fde/+fden/+fden/+fden/}/4c{v>+f}/4a{>d}",  // 27
    "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ing}/3p5/4a{>*an}",  // 28
    "1p1/3a{a>*i}/3p5/4a{>*en}",  // 29
    "1p1/3p3/4a{>*en}/1u1/3u3",  // 30
    "1p1/3p4/4a{>*en}/1u1/3u3",  // 31
    "1p1/3p3/4a{>*en}",  // 32
    "1p1/3p4/4a{>*en}/1u2/3u4",  // 33
    "1p1/3p4/4a{>*en}",  // 34
    "1p2/3p3/4a{>*en}/1u2/3u4",  // 35
    "1p1/3a{a>*oe}/3p5/3f{g>+agde½/+agde½/+agde½/+agden½/+agden½/+agden½/}/4c{a>+aa}/4a{>d}/1u2",  // 36
    "1p1/1b{v>+f}/1c{v>+f}/3a{e>*½o}/3b{v>f}/3p5/3f{v>+fde/+fde/+fde/+fden/+fden/+fden/}/4a{v>+fd}/4b{er+fd>½orven*}",  // 37
    "1p1/3a{op>*ocht}/3p5/4c{op>*och}/4a{>t}/1u2",  // 38
    "1p1/3a{ijs>½*ees}/3c{ee>e}/3p5/3f{>te/te/te/ten/ten/ten/}/4c{ijs>½*es}/4a{>en}/4b{½*esen>ijst}",  // 39
    "1s{unn>*an/+unt/*an/unnen/unnen/unnen/}/3a{un>*o}/3c{>d}/3p5/4a{n>+d}",  // 40
    "1p1/3a{e>*o}/3p5/3f{>te/te/te/ten/ten/ten/}/4c{e>*o}/4a{>en}",  // 41
    "1p2/1b{o>*a}/1c{o>*a}/3a{g>*cht}/3p5/4c{o>+oo}/4a{>d}/4b{ogd>gen½*}",  // 42
    "1p1/3a{eg>*acht}/3f{eg>eegde+/eegde+/eegde+/eegden+/eegden+/eegden+/}/3p5/4c{eg>_*ach}/4a{>t}/1u2",  // 43
    "1p1/3a{a>*ie}/3p5/3f{d>+adde/+adde/+adde/+adden/+adden/+adden/}/4a{>*en}/1u2",  // 44
    "1p1/3a{e>*ie}/3p5/4c{ep>*a}/4a{>en}/1u1/3u3",  // 45
    "1p1/3a{e>*oo}/3c{oo>o}/3p5/4c{e>o*}/4a{>en}/1u2",  // 46
    "1p1/3a{ui>*oo}/3p5/3f{>de/de/de/den/den/den/}/4a{>d}/4b{uild>olen*}",  // 47
    "0d{an>}/1s{>+/at/at/an/an/an/}/3a{a>*ond}/3p5/4a{>*an}",  // 48
    "1p2/3a{o>*ie}/3p5/3f{t>+otte/+otte/+otte/+otten/+otten/+otten/}/4a{>*en}/1u2",  // 49
    "1p1/3a{a>*i}/3p5/4a{>*en}",  // 50
    "1p1/3a{a>*oe}/3f{g>+agde/+agde/+agde/+agden/+agden/+agden/}/3p5/4a{>d}/1u2/4u2",  // 51
    "1p1/1b{z>+s}/1c{z>+s}/3a{iez>*oor}/3c{oo>o}/3f{iez>*½oos/*½oos/*½oos/*½ozen/*½ozen/*½ozen/}/3p5/4c{iez>*or}/4a{>en}/4b{r>½z}",  // 52
    "1p1/3a{aa>*oe}/3f{>de/de/de/den/den/den/}/3p5/4a{>d}",  // 53
    "1p1/1u1/3a{as>*½ie}/3f{s>+te/+te/+te/+ten/+ten/+ten/}/3p5/4a{>*en}",  // 54
    "1p1/3a{e>*oo}/3c{oo>o}/3p5/4c{e>o*}/4a{>en}/1u2",  // 55
    "1p2/3a{e>*is}/3p5/4a{>*en}/1u2",  // 56
    "1s{l>+/+t/*/len/len/len/}/3a{ill>*ou}/3c{>d}/3f{l>+de/+de/+de/+den/+den/+den/}/3p5/4a{l>+d}",  // 57
    "1p1/3a{o>*e}/3p5/4a{>*en}",  // 58
    "1p1/3a{gg>*i}/3p5/3f{g>+de/+de/+de/+den/+den/+den/}/4a{g>+d}/1u1",  // 59
    "1p1/3p4/4c{ie>o*}/4a{>*en}",  // 60
    "1p1/1b{>+e}/1c{>+e}/3a{i>*ag}/3p5/4a{>en}",  // 61
    "1p1/3a{ek>*cht}/3p5/4c{ek>*ch}/4a{>t}",  // 62
    "1s{ull>*al/+ult/*al/ullen/ullen/ullen/}/3a{ull>*ou}/3c{>d}/3p5/4a{l>½+d}",  // 63
    "1p1/3a{e>*oo}/3c{oo>o}/3p5/3f{er>*oer;zweerde/*oer;zweerde/*oer;zweerde/*oeren;zweerden/*oeren;zweerden/*oeren;zweerden/}/4c{e>o*}/4a{>en}/1u2",  // 64
    "1p1/3a{enk>*acht}/3p5/4c{enk>*ach}/4a{>t}",  // 65
    "1p1/3a{eng>*acht}/3p5/4c{eng>*ach}/4a{>t}",  // 66
    "1p1/3p3/4a{>*en}/1u2/3u4",  // 67
    "1p1/1b{z>+s}/1c{z>+s}/3a{a>*ie}/3b{z>s}/3p5/4a{>*en}/1u2",  // 68
    "1p1/3a{e>*ie}/3c{ef>ev}/3p5/4c{ff>*v}/4a{>en}/1u1/3u3",  // 69
    "1p1/3a{o>*wa}/3p5/4a{>*en}",  // 70
    "1p2/3a{i>*a}/3p5/4c{i>*e}/4a{>en}/4u1/1u1/3u3",  // 71
    "1p2/3a{ui>*oo}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}",  // 72
    "1p2/3a{e>*a}/3p5/4a{>*en}/1u2",  // 73
    "1p2/3a{e>*es}/3p5/4a{>*en}",  // 74
    "1p1/1b{z>+s}/1c{z>+s}/3a{ij>*ee}/3b{z>s}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}",  // 75
    "1p1/1b{v>+f}/1c{v>+f}/3a{ui>*oo}/3b{v>f}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}",  // 76
    "1p2/3a{ij>*ee}/3c{ee>e}/3p5/4c{ij>e*}/4a{>en}",  // 77
    "1p2/3p3/4a{>*en}",  // 78
    "1p2/3a{ie>*oo}/3c{oo>o}/3p5/4c{ie>o*}/4a{>en}",  // 79
    "1p1/3a{o>*ie}/3p5/4a{>*en}",  // 80
    "1p1/3a{a>*ie}/3p5/4a{>*en}/1u1/3u3",  // 81
    "1p2/3a{e>*o}/3p5/4c{e>o*}/4a{>en}",  // 82
    "1p1/1b{z>+s}/1c{z>+s}/3a{iez>*oor}/3c{oo>o}/3p5/4c{iez>*or}/4a{>en}",  // 83
    "1p1/3p3/4a{>t}/3f{erk>½*rocht/½*rocht/½*rocht/½*rochten/½*rochten/½*rochten/}/4b{erkt>½*rocht}",  // 84
    "1p2/3a{e>*o}/3p5/4c{e>o*}/4a{>en}",  // 85
    "1p1/1b{z>+s}/1c{z>+s}/3a{ui>*oo}/3b{z>s}/3c{oo>o}/3p5/4c{ui>o*}/4a{>en}",  // 86
    "1p1/3a{u>*oo}/3c{oo>o}/3p5/4c{u>o*}/4a{>en}/1u2/3f{g>+ugde/+ugde/+ugde/+ugden/+ugden/+ugden/}/4b{g>+ugd}",  // 87
    "1p1/3a{ij>*oo}/3c{oo>o}/3p5/4c{ij>o*}/4a{>en}/4b{o*gen>egen*}",  // 88
    "1p1/3p4/4a{>d}/1u2/3u4/4u2/1g{+e>}/3f{>de/de/de/den/den/den/}",  // 89
    "",  // 90
    "",  // 91
    "",  // 92
    "",  // 93
    "",  // 94
    "",  // 95
    "",  // 96
    "",  // 97
    "",  // 98
    "",  // 99
    "E/0d{jn>}/1s{zi>*ben/*bent/*is/zijn/zijn/zijn/}/3a{zi>*wa}/3p6/4a{zi>weest*}/5b{zi>*wees}/6a{>*end}",  // 100
    "1b{bb>+b}/1c{bb>*ef}/1p1/3a{ebb>*ad}/3c{>d}/3p5/4a{ebb>*ad}",  // 101
    "1p1/1b{no>no+o}/1c{no>no+o}/3a{no>no+o}/3p4/4c{no>no+o}/4a{>d}",  // 102
    "",  // 103
    "",  // 104
    "",  // 105
    "",  // 106
    "",  // 107
    "",  // 108
    "",  // 109
    "1p1/3p3/4a{>t}",  // 110
    "1p1/3p4/4a{>d}",  // 111
    "1p1/1b{z>+s}/1c{z>+s}/3p4/3a{z>+s}/4a{z>sd}",  // 112
    "1p1/1b{v>+f}/1c{v>+f}/3p4/3a{v>+f}/4a{v>fd}",  // 113
    "1p1/3p4/4a{>d}/1u2/3u4/4u2",  // 114
    "1p1/3p4/4a{>+}",  // 115
    "1p1/3p3/4a{>t}/1u1/3u3/4u1",  // 116
    "1p1/3p4/4a{>+}/1u2/3u4/4u2",  // 117
    "1p1/1b{v>+f}/1c{v>+f}/3p4/3a{v>+f}/4a{v>fd}/1u2/3u4/4u2",  // 118
    "1p2/3p3/4a{>+}",  // 119
    "1p1/3p4/4a{>d}/1u1/3u3/4u1",  // 120
    "1p1/3p3/4a{>t}/1u2/3u4/4u2",  // 121
    "1p2/3p3/4a{>+}/1u2/3u4/4u2",  // 122
    "1p2/3p3/4a{>+}/1u1/3u3/4u1",  // 123
    "1p1/3p8/4a{>+}",  // 124
    "1p1/3p4/4a{>+}/1u2/3u4/4u2",  // 125
    "1p1/1b{z>+s}/1c{z>+s}/3p4/3a{z>+s}/4a{z>sd}/1u2/3u4/4u2",  // 126
    "1p1/3p4/4a{>+}/1u1/3u3/4u1",  // 127
    "1p2/3p8/4a{>+}",  // 128
    "1p1/1b{ë>ë+e}/1c{ë>ë+e}/3a{ë>ë+e}/3p4/4c{ë>ë+e}/4a{>d}/4u3",  // 129
};

}  // namespace

std::string_view GetTypeRule_ned(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_ned
