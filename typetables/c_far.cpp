// Verb-type rules of Faroese (language 75): the rule string of each of its 154 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_far {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[155] = {
    "",  // 0
    "",  // 1
    "",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "0x{a>}/1p4/3d{e>*a}/3E{CC>C}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}",  // 10
    "0x{a>}/1p4/3d{i>*a}/3E{CC>C}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}",  // 11
    "0x{a>}/1d{ja>*e}/1j{ja>*e}/1p4/3d{ja>*a}/3D{d>+t}/3e{+t>}/3c{ja>*u}/3p8/4a{ja>*o}/4p{>in}",  // 12
    "0x{ja>}/1p4/3d{y>*a}/3c{y>*u}/3p8/3m{a>ey/ey/ey////}/4a{y>*u}/4p{>in}",  // 13
    "0x{a>}/1p4/3d{ø>*a}/3E{CC>C}/3c{ø>*u}/3p8/3m{a>ø/ø/ø////}/4a{ø>*o}/4p{>in}",  // 14
    "0x{a>}/1p4/3d{i>*a}/3D{d>+t}/3e{+t>}/3c{i>*u}/3p8/4a{i>*u}/4p{>in}",  // 15
    "0x{a>}/1p4/3d{e>*a}/3e{tt>}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}",  // 16
    "0x{a>}/1p4/3d{e>*a}/3e{st>}/3c{e>*u}/3p8/4a{e>*u}/4p{>in}",  // 17
    "0x{a>}/1p4/3d{e>*a}/3e{ð>}/3m{ð>t//t////}/3c{e>*ó}/3p8/4a{e>*o}/4p{>in}",  // 18
    "",  // 19
    "0x{a>}/1p4/3d{e>*a}/3c{e>*ó}/3m{ó>///u/u/u/}/3p8/4a{e>*i}/4p{>in}",  // 20
    "0x{a>}/1p4/3d{e>*a}/3c{e>*ó}/3p8/4a{e>*i}/4p{>in}",  // 21
    "0x{a>}/1p4/3d{i>*a}/3c{i>*ó}/3p8/4p{>*in}",  // 22
    "0x{a>}/1p4/3d{e>*a}/3c{e>*ó}/3p8/4a{e>*o}/4p{>in}",  // 23
    "0x{ja>}/1p4/3d{igg>*á}/3c{ig>*ó}/3p8/4a{g>*}/4p{>in}",  // 24
    "0x{a>}/1p4/3d{ø>*a}/3e{ð>}/3c{ø>*ó}/3p8/4p{>*in}",  // 25
    "0x{a>}/1p4/3d{eg>*á}/3c{e>*ó}/3p8/4a{e>i*}/4p{>in}",  // 26
    "0x{ja>}/1p4/3d{i>*á}/3e{ð>}/3c{i>*ó}/3p8/4a{>*}/4p{>in}",  // 27
    "0x{a>}/1p4/3d{e>*á}/3e{t>}/3c{e>*ó}/3p8/4a{>*}/4p{>in}",  // 28
    "0x{a>}/1d{o>*e}/1j{o>*e}/1p4/4p{>*in}",  // 29
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p5/3a{a>*ó}/3p8/4p{>*in}",  // 30
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4p{>*in}",  // 31
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{and>*óð}/3p8/4a{nd>*ð}/4p{>in}",  // 32
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4a{a>*i}/4p{>in}",  // 33
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{ag>*ó}/3p8/4a{a>*i}/4p{>in}",  // 34
    "0x{ja>}/1p5/3a{ø>*ó}/3p8/4a{ø>*o}/4p{>*in}",  // 35
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*ó}/3p8/4a{j>*}/4p{>in}",  // 36
    "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p5/3a{á>*ó}/3p8/4a{á>*ig}/4p{>in}",  // 37
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3a{a>*a}/3p8/4p{>*in}",  // 38
    "",  // 39
    "0x{a>}/1p4/3d{í>*ei}/3c{í>*i}/3p8/4a{í>i*}/4p{>in}",  // 40
    "0x{ja>}/1p4/3d{í>*ei}/3c{í>*i}/3p8/4a{í>i*}/4p{>in}",  // 41
    "",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "",  // 48
    "",  // 49
    "0x{a>}/1d{ó>*ý}/1j{ó>*ý}/1p4/3d{ó>*ey}/3c{ó>*u}/3p8/4a{ó>*o}/4p{>in}",  // 50
    "0x{a>}/1d{jó>*ý}/1j{jó>*ý}/1p4/3d{jó>*ey}/3c{jó>*u}/3p8/4a{jó>*o}/4p{>in}",  // 51
    "0x{a>}/1d{ú>*ý}/1j{ú>*ý}/1p4/3d{ú>*ey}/3c{ú>*u}/3p8/4a{ú>*o}/4p{>in}",  // 52
    "0x{va>}/1d{ú>*ý}/1j{ú>*ý}/1p4/3d{ú>*ey}/3c{ú>*u}/3p8/4a{ú>*o}/4p{>in}",  // 53
    "0x{a>}/1d{úg>*ý}/1j{úg>*ý}/1p4/3d{úg>*ey}/3c{úg>*u}/3p8/4a{úg>*o}/4p{>in}",  // 54
    "0x{a>}/1d{ey>*oy}/1j{ey>*oy}/1p4/3d{>*}/3c{ey>*u}/3p8/4a{ey>*o}/4p{>in}",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*a}/3c{a>*u}/3p8/3m{a>e/e/e////}/4a{a>*a}/4p{>in}",  // 60
    "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p5/3d{á>*ekk}/3c{á>*ing}/3p8/4a{á>*ing}/4p{>in}",  // 61
    "0x{a>}/1d{a>*o}/1j{a>*o}/1p4/3d{ang>*ekk}/3c{a>*i}/3p8/4a{a>*i}/4p{>in}",  // 62
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3c{a>*i}/3D{d>+t}/3e{+t>}/3p8/4a{a>*i}/4p{>in}",  // 63
    "0x{a>}/1p4/3d{ei>*æ}/3e{t>}/3c{ei>*i}/3p8/4a{ei>*i}/4p{>in}",  // 64
    "0x{a>}/1d{á>*æ}/1j{á>*æ}/1p4/3d{á>*æ}/3c{á>*ó}/3p8/4a{>*}/4p{>in}",  // 65
    "0x{a>}/1d{á>*e}/1j{á>*e}/1p4/3d{á>*æ}/3c{á>*ó}/3p8/4a{>*}/4p{>in}",  // 66
    "0x{va>}/1a{>v}/1d{úgv>*ýr}/1j{úgv>*ýr}/1p5/3d{úg>*jó}/3c{úg>*jó}/3p8/4a{úg>ugv*}/4p{>in}",  // 67
    "",  // 68
    "",  // 69
    "",  // 70
    "",  // 71
    "",  // 72
    "",  // 73
    "",  // 74
    "",  // 75
    "",  // 76
    "",  // 77
    "",  // 78
    "",  // 79
    "0x{ja>}/1a{igg>*æ}/1j{igg>*æ}/1p5/3d{ígg>*á}/3c{ígg>*ó}/3p8/4a{ígg>*æ}/4p{>ð}",  // 80
    "0x{a>}/1a{o>*ve}/1p4/3a{o>*ve}/3d{e>*a}/3c{e>*ó}/3p8/4p{>*in}",  // 81
    "0x{a>}/1s{>*eri/*ert/*er/*eru/*eru/*eru/}/3d{e>*a}/3c{e>*ó}/3p8/4p{>ið}",  // 82
    "",  // 83
    "",  // 84
    "",  // 85
    "",  // 86
    "",  // 87
    "",  // 88
    "",  // 89
    "0x{a>}/1s{m*>á/ást/á/ega;*mugu/ega;*mugu/ega;*mugu/}/3a{eg>*at}/3p13/4a{eg>*át}/4p{>t}",  // 90
    "0x{a>}/1s{k*>ann/an(s)t/ann/unna;*kunnu/unna;*kunnu/unna;*kunnu/}/3a{n>+}/3p10/4p{>að}",  // 91
    "0x{a>}/1s{m*>an(n)/an(s)t/an(n)/unna;*munnu/unna;*munnu/unna;*munnu/}/3a{n>+}/3p10/4p{>að}",  // 92
    "0x{a>}/1s{sk*>al/alt/al/ula;*skulu/ula;*skulu/ula;*skulu/}/3p10/4p{>að}",  // 93
    "0x{a>}/1s{t*>arv/arvt/arv;tørvar½*/urva/urva/urva/}/3p10/4p{>t}",  // 94
    "0x{a>}/1s{*>ann/anst/ann/unna/unna/unna/}/3a{n>+}/3p13/4a{n>+}/4p{>t}",  // 95
    "0x{a>}/1s{v*>eit/eitst/eit/ita/ita/ita/}/3a{t>*s}/3p13/4p{>að}",  // 96
    "0x{a>}/1s{vi*>l/lt/l/lja/lja/lja/}/3a{j>+}/3p10/4p{>að}",  // 97
    "",  // 98
    "",  // 99
    "0x{a>}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>dur}",  // 100
    "0x{a>}/1p6/3a{d>+}/3p10/4a{d>+}/4p{>dur}",  // 101
    "0x{a>}/1p6/3a{ð>+d}/3p10/4a{ð>+d}/4p{>dur}",  // 102
    "0x{ja>}/1g{>j}/1p6/3a{CC>C}/3p10/4a{CC>C}/4p{>dur}",  // 103
    "",  // 104
    "0x{a>}/1p6/3a{CC>C}/3p13/4a{CC>C}/4p{>tur}",  // 105
    "0x{a>}/1p6/3a{t>+}/3p13/4a{t>+}/4p{>tur}",  // 106
    "0x{a>}/1p6/3a{ð>+d}/3p13/4a{ð>+d}/4p{>tur}",  // 107
    "0x{ja>}/1g{>j}/1p6/3a{CC>C}/3p13/4a{CC>C}/4p{>tur}",  // 108
    "",  // 109
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{e>*a}/3p10/4a{e>*a}/4p{>dur}",  // 110
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p6/3a{e>*a}/3p10/4a{e>*a}/4p{>dur}",  // 111
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{ø>*a}/3p10/4a{ø>*a}/4p{>dur}",  // 112
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3d{eg>*a}/3c{eg>*ø}/3p10/4a{eg>*a}/4p{>dur}",  // 113
    "0x{a>}/1p4/3d{i>*a}/3c{i>*ø}/3p10/4a{i>*a}/4p{>dur}",  // 114
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{e>*a}/3p13/4a{e>*a}/4p{>tur}",  // 115
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p6/3a{e>*a}/3p13/4a{e>*a}/4p{>tur}",  // 116
    "0x{a>}/1p6/3a{i>*a}/3p10/4a{i>*a}/4p{>dur}",  // 117
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{y>*u}/3p10/4a{y>*u}/4p{>dur}",  // 118
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{yg>*u}/3p10/4a{yg>*u}/4p{>dur}",  // 119
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{y>*u}/3p13/4a{y>*u}/4p{>tur}",  // 120
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3a{yð>*ud}/3p10/4a{yð>*ud}/4p{>dur}",  // 121
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p15/3a{y>*u}/3p10/4a{y>*u}/4p{>dur}",  // 122
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3p10/4p{>dur}",  // 123
    "0x{ja>}/1a{>j}/1d{j>+}/1j{j>+}/1p4/3p13/4p{>tur}",  // 124
    "0x{ja>}/1a{>j}/1d{ggj>+r}/1j{ggj>+r}/1p15/3a{gg>*d}/3p10/4a{gg>*d}/4p{>dur}",  // 125
    "0x{a>}/1p15/3a{e>*jø}/3p10/4a{e>*jø}/4p{>dur}",  // 126
    "",  // 127
    "",  // 128
    "",  // 129
    "0x{a>}/1p6/3p10/4p{>t}",  // 130
    "0x{a>}/1p6/3p13/4p{>t}",  // 131
    "",  // 132
    "",  // 133
    "",  // 134
    "0x{a>}/1p7/3a{>+d}/3p10/4p{>tt}",  // 135
    "0x{a>}/1d{á>ær*}/1j{á>ær*}/1p15/3a{>+d}/3p10/4p{>tt}",  // 136
    "",  // 137
    "",  // 138
    "",  // 139
    "0x{a>}/1p7/3p11/4p{>aður}/6a{>/a/////}",  // 140
    "",  // 141
    "",  // 142
    "",  // 143
    "",  // 144
    "",  // 145
    "",  // 146
    "",  // 147
    "",  // 148
    "",  // 149
    "0x{ja>}/1a{>j}/1d{ggj>*r}/1j{ggj>*r}/1p5/3a{gg>*}/3p14/4a{gg>*}/4p{>ð}",  // 150
    "0x{va>}/1a{>v}/1d{ógv>*ør}/1j{ógv>*ør}/1p5/3a{g>*}/3p14/4a{g>*}/4p{>ð}",  // 151
    "0x{a>}/1d{>*r}/1j{>*r}/1p5/3p14/4p{>ð}",  // 152
    "0x{va>}/1a{>v}/1d{úgv>*ýr}/1j{úgv>*ýr}/1p5/3a{g>*}/3p14/4a{g>*}/4p{>ð}",  // 153
    "0x{a>}/1d{a>*e}/1j{a>*e}/1p4/3d{a>*e}/3c{a>*ø}/3p14/4p{>dur}",  // 154
};

}  // namespace

std::string_view GetTypeRule_far(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_far
