// Verb-type rules of English (language 20): the rule string of each of its 122 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_eng {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[123] = {
    "",  // 0
    "2e{>d}/3v{>d}",  // 1
    "2e{>ed}/3v{>ed}",  // 2
    "1a{y>+ie}/2e{y>+ied}/3v{y>+ied}",  // 3
    "2v{i>*o}/3v{i>*o}",  // 4
    "2v{i>*o}/3e{>*n}",  // 5
    "2g{ake>aked/*oke/}/3g{ake>aked/*oken/*oke/}",  // 6
    "1k{be>*am/*are/*i/*are/*are/*are/}/2k{be>*was/*were/*was/*were/*were/*were/}/3e{>*en}",  // 7
    "1a{ve>*}/2v{ve>*d}/3v{ve>*d}",  // 8
    "4v{ie>+y}/2e{>d}/3v{>d}",  // 9
    "2f/3f/4f/2e{>ed}/3v{>ed}",  // 10
    "2v{ear>*ore}/3g{ear>*orne/*orn/}",  // 11
    "2v{>*}/3e{>*en}",  // 12
    "2v{o>*a}/3e{>*}",  // 13
    "2v{a>*e}/3e{>*en}",  // 14
    "2v{i>*a}/3v{i>*u}",  // 15
    "2e{>*t}/3e{>*t}",  // 16
    "2g{>+ted/*/}/3g{>+ted/*/}/4f",  // 17
    "2g{id>*ade/*id/}/3g{id>*idden/*id/}/4f",  // 18
    "2v{i>*ou}/3v{i>*ou}",  // 19
    "2v{e>*}/3v{e>*ten}",  // 20
    "2v{e>*}/3v{e>*}",  // 21
    "2v{o>e*}/3e{>n*}",  // 22
    "2v{ea>*o}/2e{>e}/3v{ea>*o}/3e{>en}",  // 23
    "2v{d>*t}/3v{d>*t}",  // 24
    "2e{>*}/3e{>*}",  // 25
    "2v{ing>*ought}/3v{ing>*ought}",  // 26
    "2g{>*t/ed/}/3g{>*t/ed/}",  // 27
    "2g{l>*t/led/}/3g{l>*t/led/}",  // 28
    "2v{uy>*ought}/3v{uy>*ought}",  // 29
    "1a{>+e}/2v{tch>*ught}/3v{tch>*ught}",  // 30
    "2v{i>*u}/3v{i>*u}",  // 31
    "2v{each>*aught}/3v{each>*aught}",  // 32
    "2v{i>*o}/3v{i>*o}/4f",  // 33
    "2v{o>*}/3v{o>*}/3e{>n}",  // 34
    "2g{othe>othed/*ad/}/3g{othe>othed/*ad/}",  // 35
    "2v{e>*}/2e{>t}/3v{e>*}/3e{>t}",  // 36
    "1a{>*e}/2v{o>*id}/3e{>*ne}",  // 37
    "2v{eat>*ate}/3e{>*en}",  // 38
    "2v{e>*}/2e{>d}/3v{e>*}/3e{>d}",  // 39
    "2v{y>*ew}/3v{y>*own}",  // 40
    "2g{id>*ad/*ade/}/3e{>*+den}/4f",  // 41
    "2v{e>*o}/3v{e>*o}/3e{>+ten}/4f",  // 42
    "2v{i>*a}/3e{>*n}",  // 43
    "2v{ake>*ook}/3e{>*n}",  // 44
    "2v{ee>*o}/3v{ee>*o}/3e{>n}",  // 45
    "2v{e>*o}/3g{et>*ot/*otten(U)/}/4f",  // 46
    "1a{>*e}/2v{go>*went}/3e{>*ne}",  // 47
    "2g{ang>anged/*ung/}/3g{ang>anged/*ung/}",  // 48
    "2e{>+d}/3v{>+d}",  // 49
    "2v{e>*}/3v{e>*den}",  // 50
    "2v{o>*e}/3v{o>*e}",  // 51
    "2v{y>+id}/3v{y>+id}",  // 52
    "2v{a>*}/3v{a>*}",  // 53
    "2v{ave>*ft}/3v{ave>*ft}",  // 54
    "2g{ie>*ay/ied/}/3g{ie>*ain/ied/}/4v{ie>+y}",  // 55
    "2g{ght>ghted/*t/}/3g{ght>ghted/*t/}",  // 56
    "2v{k>*d}/3v{k>*d}",  // 57
    "2e{>ed}/3g{>ed(U)/*n(E)/}",  // 58
    "2v{i>*o}/3v{e>*den}",  // 59
    "2v{u>*a}/4f",  // 60
    "2v{o>*}/3v{o>*}",  // 61
    "2v{ee>*aw}/3e{>*n}",  // 62
    "2v{eek>*ought}/3v{eek>*ought}",  // 63
    "2v{el>o*}/2e{>d}/3v{el>*o}/3e{>d}",  // 64
    "2g{e>ed/*d/}/3g{e>ed/*d/}",  // 65
    "2v{i>*a}/3v{i>*a}/4f",  // 66
    "2v{ay>*ew}/3v{y>*+in}",  // 67
    "2v{an>*oo}/3v{an>*oo}",  // 68
    "2v{ea>*o}/2e{>e}/3v{ea>*o}/3e{>n}",  // 69
    "1b{>*}/2v{an>*ould}/3v{an>*ould}/4f",  // 70
    "1b{>*}/2v{ay>*ight}/3v{ay>*ight}",  // 71
    "1b{>*}/2e{>*}/3e{>*}",  // 72
    "1b{>*}/2v{all>*ould}/3v{all>*ould}",  // 73
    "2v{ink>*ought}/3v{ink>*ought}",  // 74
    "2g{ive>ived(U)/*ove(E)/}/3g{ive>ived(U)/*iven(E)/}",  // 75
    "2v{ea>*o}/3g{ead>*odden/*od/}",  // 76
    "2g{ake>aked/*oke/}/3g{ake>aked/*oken/}",  // 77
    "2v{ea>*o}/3v{ea>*o}/3e{>n}",  // 78
    "1b{>*}/2v{ill>*ould}/3v{ill>*ould}",  // 79
    "2v{i>*o}/3v{e>*ten}",  // 80
    "2g{>*/ed/}/3g{>*/ed/}",  // 81
    "2v{a>*e}/3e{>*n}",  // 82
    "2g{el>*lt/eled/}/3g{el>*lt/eled/}",  // 83
    "2e{>d}/3g{>d/*n(U)/}",  // 84
    "2g{>+ded(E)/*(U)/}/3g{>+ded(E)/*(U)/}/4f",  // 85
    "2g{ine>*one/ined/}/3g{ine>*one/ined/}",  // 86
    "2g{ed>*d/eded/}/3g{ed>*d/eded/}",  // 87
    "2g{in>*an/*un/}/3v{i>*u}/4f",  // 88
    "2g{it>itted/*at/*it/}/3g{it>itted/*at/*it/}/4f",  // 89
    "2v{i>*o}/3g{ide>*ode/*idden/}",  // 90
    "2g{ike>iked/*uck/}/3g{ike>iked/*uck/*icken(U)/}",  // 91
    "2g{e>ed(U)/*(E)/}/3g{e>ed(U)/*(E)/*den(E)/  }",  // 92
    "2e{>ed}/3g{ell>*ollen/elled/}",  // 93
    "2v{e>*}/3g{e>*/*den/}",  // 94
    "2g{ave>aved/½*ft/}/3g{ave>aved/½*ft/}",  // 95
    "2g{d>ded/½*t/}/3g{d>ded/½*t/}",  // 96
    "2g{in>*an/*un/}/3v{i>*u}",  // 97
    "1a{>+e}/2e{>ed}/3v{>ed}",  // 98
    "2h/3h/4h/F20005",  // 99
    "1a{>+e}/2v{eech>*ought}/3v{eech>*ought}",  // 100
    "1a{>+e}/1f/2f/3f/4f/2e{>ed}/3v{>ed}",  // 101
    "2e{>+ked}/3v{>+ked}/4v{>+k}",  // 102
    "",  // 103
    "1k koko muoto",  // 104
    "1a prees. yks.3",  // 105
    "1b ainoastaan prees. yks.3",  // 106
    "",  // 107
    "2v imperf vartalo",  // 108
    "2e lisää loppuun",  // 109
    "2f kahdenna loppukonsonantti",  // 110
    "2g kaksi muotoa",  // 111
    "2h kahdenna loppukonsonantti rinnakkaismuodoksi",  // 112
    "",  // 113
    "3e lisää loppuun",  // 114
    "3f kahdenna loppukonsonantti",  // 115
    "3g kaksi muotoa",  // 116
    "3h kahdenna loppukonsonantti rinnakkaismuodoksi",  // 117
    "3v partisiippi vartalo",  // 118
    "",  // 119
    "4h kahdenna loppukonsonantti rinnakkaismuodoksi",  // 120
    "4f kahdenna loppukonsonantti",  // 121
    "4v gerundi vartalo",  // 122
};

}  // namespace

std::string_view GetTypeRule_eng(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_eng
