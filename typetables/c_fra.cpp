// Verb-type rules of French (language 3): the rule string of each of its 126 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_fra {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[127] = {
    "",  // 0
    "1s{avo>ai,as,a,avons,avez,ont,}/1t{avo>aie,aies,ait,ayons,ayez,aient,}/2a{avo>*e}/4a{avo>*eu}/5a{voir>ur}",  // 1
    "1s{êt>suis,es,est,sommes,êtes,sont,}/1t{êt>sois,sois,soit,soyons,soyez,soient,}/2a{êt>f}/3a{êt>ét}/4a{êt>*été}/5a{être>ser}",  // 2
    "",  // 3
    "",  // 4
    "",  // 5
    "",  // 6
    "",  // 7
    "5x{ue>uë+}",  // 8
    "",  // 9
    "",  // 10
    "1a{y>i*}/5x{ay>ai*}",  // 11
    "",  // 12
    "1a{y>i*}/5a{oy>oi*}",  // 13
    "1a{y>i*}/5a{uy>ui*}",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "1a{é>è+}",  // 18
    "1a{e>è+}",  // 19
    "1a{é>è+}",  // 20
    "",  // 21
    "1a{é>è+}/1b{>e+}",  // 22
    "",  // 23
    "1a{l>ll*}",  // 24
    "1a{e>è+}/5a{ele>èle+}",  // 25
    "",  // 26
    "1a{t>tt*}/5a{ete>ette+}",  // 27
    "1a{e>è+}/5a{ete>ète+}",  // 28
    "1a{e>è+}/5a{pec>pèc+}",  // 29
    "1a{y>i*}/5a{oye>er*}",  // 30
    "E/1s{all>vais,vas,va,allons,allez,vont,}/1d{ll>ill*}/5a{aller>ir*}",  // 31
    "3a{>iss}",  // 32
    "3a{>ïss+}/4a{>ï+}",  // 33
    "4a{r>ert*}",  // 34
    "1a{>i+}/1e{>y+}/3a{>y+}",  // 35
    "1f{rm>r*}",  // 36
    "1f{nt>n*}",  // 37
    "1f{rv>r*}",  // 38
    "1f{é>ie*}/1g{é>iè*}/1h{é>iè*}/2a{ér>}/4a{ér>is*}/5a{éri>er*}",  // 39
    "E/1f{e>ie*}/1g{e>ien*}/1h{e>ien*}/2a{en>*}/4a{n>nu*}/5a{eni>iend*}",  // 40
    "5a{i>e*}",  // 41
    "E/1a{o>e*}/4a{ur>rt*}/5a{i>*}",  // 42
    "E/1f{t>*}",  // 43
    "1i/4a{>u}",  // 44
    "4a{>u}/5a{i>*}",  // 45
    "3a{>iss}/5x{illi>*ud}",  // 46
    "5x{li>le*}",  // 47
    "1f{ill>*}",  // 48
    "1f{és>*i}/1j{és>*is}/1e{és>*is}/1k{é>i_}/3a{é>i}/5a{ési>*er}",  // 49
    "5a{i>e*}",  // 50
    "3a{>ïss+}/4a{>ï+}",  // 51
    "1a{cev>çoiv*}/1f{v>}/2a{cev>*ç}/4a{cev>çu*}",  // 52
    "1a{ev>oiv*}/1f{v>}/2a{ev>*}/4a{ev>û*}",  // 53
    "1f{ouv>eu*}/1j{ou>eu*}/1d{ou>eu*}/2a{ouv>*}/4a{ouv>û*}",  // 54
    "1f{ouv>eu*}/1j{ou>eu*}/1d{ou>eu*}/2a{ouv>*}/4a{ouv>u*}",  // 55
    "1f{ouv>eu*}/1j{ou>eu*}/1d{ou>eu*}/2a{ouv>*}/4a{ouv>u*}",  // 56
    "1f{oul>eu*}/1j{ou>eu*}/1d{ou>euil*}/5a{l>d}",  // 57
    "1f{ouv>eu*}/1j{ou>eu*}/1k{ouv>uiss*}/2a{ouv>*}/4a{ouv>u*}/5a{v>r}",  // 58
    "1f{v>i*}/1k{v>ch*}/2a{av>*}/4a{av>u*}/5a{v>u}",  // 59
    "1f{l>u*}/1d{l>ill*}/5a{l>ud}",  // 60
    "1f{l>u*}/5a{l>ud}",  // 61
    "1a{>oi*}/1e{>oy*}/3a{>oy+}/5a{r>err}",  // 62
    "1a{>oi*}/1e{>oy*}/3a{>oy+}",  // 63
    "1a{>oi*}/1e{>oy*}/3a{>oy+}",  // 64
    "1f{e>ied*}/1i/1j{e>ey*}/1e{e>ey*}/1d{e>ey*}/2a{e>*}/3a{>y+}/4a{e>is*}/5a{eoir>iér*}/5x{iér>oir}",  // 65
    "1a{e>oi*}/1e{e>oy*}/2a{e>*}/3a{e>oy+}/4a{e>is*}",  // 66
    "1f{e>ied*}/1i/1j{e>ié*}/1e{e>ey*}/1d{e>ié*}/2a{e>_}/3a{>y+}/4a{e>is_}/5a{eoir>iér*}",  // 67
    "2a{euv>*}/4a{euv>u*}/5a{oi>*}",  // 68
    "1f{ll>u*}/1d{ll>ill*}/5a{lloir>udr*}",  // 69
    "E/1a{>oi*}/1e{>oy*}/3a{>oy+}/5x{oi>er*}",  // 70
    "1a{>oi*}/1e{>oy*}/3a{>oy+}/5x{oi>er*}",  // 71
    "E/1a{>oi*}/1e{>oy*}/3a{>oy+}/5x{oi>er*}",  // 72
    "1i",  // 73
    "1i",  // 74
    "1i",  // 75
    "1i",  // 76
    "1i",  // 77
    "",  // 78
    "1d{nd>nn*}/1e{nd>n*}/1j{nd>nn*}/1i/2a{end>*}/3a{d>*}/4a{end>is*}",  // 79
    "1d{nd>gn*}/1e{nd>gn*}/1j{nd>gn*}/1f{nd>n*}/2a{nd>gn*}/3a{nd>gn*}/4a{d>t*}",  // 80
    "1d{nd>gn*}/1e{nd>gn*}/1j{nd>gn*}/1f{nd>n*}/2a{nd>gn*}/3a{nd>gn*}/4a{d>t*}",  // 81
    "1d{nd>gn*}/1e{nd>gn*}/1j{nd>gn*}/1f{nd>n*}/1i/2a{nd>gn*}/3a{nd>gn*}/4a{d>t*}",  // 82
    "1f{t>*}/1i",  // 83
    "1f{tt>t*}/1i/2a{ett>*}/4a{ett>is*}",  // 84
    "1d{d>l*}/1e{d>l*}/1j{d>l*}/1i/2a{d>l*}/3a{d>l*}/4a{d>lu*}",  // 85
    "1d{d>s*}/1e{d>s*}/1j{d>s*}/1i/2a{d>s*}/3a{d>s*}/4a{d>su*}",  // 86
    "1d{ud>lv*}/1e{ud>lv*}/1j{ud>lv*}/1f{d>*}/2a{ud>l*}/3a{ud>lv*}/4a{d>s*}",  // 87
    "1d{ud>lv*}/1e{ud>lv*}/1j{ud>lv*}/1f{d>*}/2a{ud>l*}/3a{ud>lv*}/4a{ud>lu*}",  // 88
    "1f{v>*}/4a{>i}",  // 89
    "1f{v>*}/2a{iv>éc*}/4a{iv>écu*}",  // 90
    "1a{ît>*}/1e{ît>*}/2a{aît>*}/3a{ît>iss*}/4a{aît>u*}",  // 91
    "E/1a{ît>*}/1e{ît>*}/2a{ît>qu*}/3a{ît>iss*}/4a{aît>é*}",  // 92
    "1a{ît>*}/1e{ît>*}/2a{oît>*}/3a{ît>iss*}/4a{oît>û*}",  // 93
    "1a{ît>*}/1e{ît>*}/2a{oît>*}/3a{ît>iss*}/4a{oît>u*}",  // 94
    "2a{i>+}/4a{>*}",  // 95
    "2a{u>*}/4a{>*}",  // 96
    "1d{>s*}/1j{>s*}/1e{>s*}/2a{>s*}/3a{>s*}/4a{>*}",  // 97
    "1d{>s*}/1j{>s*}/1e{>s*}/2a{>s*}/3a{>s*}/4a{>t}",  // 98
    "1d{i>iv*}/1e{i>iv*}/1j{i>iv*}/2a{>v*}/3a{>v*}/4a{>t*}",  // 99
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>+}/3a{>s*}/4a{>*}",  // 100
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>+}/3a{>s*}/4a{>t*}",  // 101
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>+}/3a{>s*}/4a{>t*}",  // 102
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>+}/3a{>s*}/4a{>t*}",  // 103
    "1d{i>iss*}/1e{i>iss*}/1j{i>iss*}/2a{i>+}/3a{>ss*}/4a{>t*}",  // 104
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{>s_}/3a{i>y+}/4a{>t*}",  // 105
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{i>*}/3a{>s*}/4a{i>u*}",  // 106
    "1e{i>y+}/3a{i>y+}/2a{oi>*}/4a{oi>u*}",  // 107
    "1d{i>iv*}/1e{oi>uv*}/1j{i>iv*}/2a{oi>*}/3a{oi>uv*}/4a{oi>u*}",  // 108
    "1d{i>ss*}/1e{i>ss*}/1j{ai>*}/2a{ai>*}/3a{>s*}/4a{>t*}/5a{ai>e*}",  // 109
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{ai>*}/3a{>s*}/4a{ai>u*}",  // 110
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/2a{ai>*}/3a{>s*}/4a{ai>u*}",  // 111
    "1e{i>y+}/2a{i>_}/3a{i>y+}/4a{>t*}",  // 112
    "1d{o>os*}/1e{o>os*}/1j{o>os*}/2a{o>_}/3a{>s_}/4a{>s*}",  // 113
    "1d{c>qu+}/1e{c>qu+}/1i/1j{c>qu+}/2a{c>qu+}/3a{c>qu+}",  // 114
    "1d{i>is*}/1e{i>is*}/1j{i>is*}/4a{>t*}/2a{i>_}/3a{>s_}",  // 115
    "1a{ar>er*}",  // 116
    "1a{l>ll*}/5a{ele>elle+}/5x{ell>èl+}/F3002",  // 117
    "1a{t>tt*}/5a{ete>ette+}/5x{ett>èt+}/F3002",  // 118
    "",  // 119
    "",  // 120
    "1f{t>*}",  // 121
    "E/1f{t>*}/F3002",  // 122
    "E/1s{all>evais,evas,eva,allons,allez,evont,}/1d{ll>ill_*}/1e{>_}/5a{aller>ir*}",  // 123
    "1f{st>*}/1i/4a{t>su*}",  // 124
    "1f{al>au*}/1j{al>aul*}/1d{al>aill*_}/1e{>_}",  // 125
    "1s{oul>ueil,ueil,olt,olons,oloz,ueilent,}/1t{oul>ueille,ueilles,ueille,olions,oliez,ueillent,}",  // 126
};

}  // namespace

std::string_view GetTypeRule_fra(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_fra
