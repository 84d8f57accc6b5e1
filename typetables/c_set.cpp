// Verb-type rules of the South-Estonian variety (language 11): the rule string of each of its 49 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_set {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[50] = {
    "",  // 0
    "0d{U>*vvA?}/0e{2U>OOnU?*}/0f{2U>ûûd}/0g{>`}/1a{2U>+ûû}/3a{2U>*ei}",  // 1
    "0d{1>*iA?}/0f{>d}/3a{1>*i}",  // 2
    "0d{A>*2A?}/0f{A>*õt}/3a{A>*i}",  // 3
    "0d{1>*21?}/3a{1>*õ}",  // 4
    "0d{õ>*la?}/0e{õ>nu?}/0f{õ>*t}/3b{õ>*li}/3c{õ>*´}",  // 5
    "0d{g1>k1?*}/0f{3g1>Oet*}/1b{2>}/3b{3g1>*Oi}/3c{1>*i}",  // 6
    "0d{ge>tä?*}/0e{ge>nnü?*}/0f{ge>tt*}/1b{3ge>*îî}/3b{ge>*i}/3c{ge>*kk´}",  // 7
    "0f{>õt*}/0g{>`}/0h{>`}/0i{>`}/1b{>*A}/3b{>i}/3c{>´}",  // 8
    "0f{t>dõt*}/1b{t>*da}/3b{t>+di}/3c{>´}",  // 9
    "0a{>´}/0g{>`}/0h{>`}/0i{>`}/0d{>*i?}/0e{>´nU?}/0f{>*it}/1b{>*i}/1c{>+´}/3b{>´*e}/3c{>´*e}/3h{>`}",  // 10
    "0g{>`}/0h{>`}/0i{>`}/0f{>*Ut}/1b{>*U}/3b{>*õ}/3c{>+´}",  // 11
    "0g{>`}/0h{>`}/0i{>`}/0d{>*õ?}/0f{1>*t}/1b{1>*õ}/3b{1>*i}/3c{>´+}",  // 12
    "0g{>`}/0h{>`}/0i{>`}/0f{Ud>*vvet}/1b{Ud>*vvA}/3b{Ud>*vvi}/3c{>´+}",  // 13
    "0g{>`}/0i{>`}/0f{d>*2õt}/1b{d>*2A}/3b{d>*2i}/3c{>´+}",  // 14
    "0g{>`}/0d{1>*iA?}/0f{1>*et}/1c{>*ss}/3a{1>i}",  // 15
    "0g{>`}/0h{>`}/0i{>`}/0d{>*dA?}/1c{>*ss}/3a{1>i1}/3g{>`}",  // 16
    "0d{1>*21?}/0f{1>*et}/1c{>*ss}/3a{1>2i}/3g{>`}",  // 17
    "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>21}/3g{>`}",  // 18
    "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>*vi}/3g{>`}",  // 19
    "0d{1>*2U?}/0f{>*t}/1c{>*ss}/3a{1>*se}/3g{>`}",  // 20
    "0d{1>+tA?}/0e{1>*nU?}/0f{1>*t}/1c{>*ss}/3a{1>*si}/3g{>`}",  // 21
    "0d{>*U?}/0f{>Ut*}/0g{>`}/0h{>`}/0i{>`}/1b{>*U}/1c{>*Uss}/3a{>*õ}/3g{>`}",  // 22
    "0d{>+1õ?}/0f{>õt*}/0g{>`}/0i{>`}/1b{>*õ}/1c{>*õss}/3a{>*1i}",  // 23
    "0d{3n1>+1da?}/0e{3n1>+1nu?}/0f{3n1>1t*}/0g{>`}/1c{>*ss}/1i{>`}/3b{21>*si}/3c{3n1>1ss´}/3i{>`}",  // 24
    "0d{321>+A2tA?}/0e{321>+A2nu?}/0f{321>A2t*}/0g{>`}/1c{>*ss}/1i{>`}/3b{1>*si}/3c{321>Ass´}/3i{>`}",  // 25
    "0d{>da?}/0g{>`}/1c{>ss}/1i{>`}/3b{1>si}/3c{>ss´}/3i{>`}",  // 26
    "0d{21>+12dA?}/0e{21>+12nU?}/0f{21>+12t}/0g{>`}/1c{>ss}/1i{>`}/3b{1>i}/3c{21>12´}/3i{>`}",  // 27
    "0d{>dA?}/0f{21>+31t}/0g{>`}/0h{>`}/1a{21>*31}/1c{>ss}/3g{>`}",  // 28
    "0d{>dA?}/0g{>`}/0h{>`}/0i{>`}/0j{>`}/1c{>ss}/1i{>`}/3g{>`}",  // 29
    "0d{>+?}/0f{A>+õt}/0g{>`}/0h{>`}/0j{>`}/1b{t>+d}/1c{>ss}/1i{>`}/3b{tA>+di}/3c{A>´}/3i{>`}",  // 30
    "0d{>+?}/0f{A>+et}/1b{t>+d}/1c{>ss}/3b{tA>+di}/3c{A>´}",  // 31
    "0d{>+?}/0f{A>+õt}/1c{>ss}/3b{A>i}/3c{A>´}",  // 32
    "0d{A>+tA?}/0f{A>+õt}/1c{>ss}/3b{A>ti}",  // 33
    "0d{>+dA?}/1b{t>+d}/1c{>ss}",  // 34
    "0d{>+dA?}/1c{>ss}",  // 35
    "0d{>+dA?}/1c{>ss}/3a{U>*tU}",  // 36
    "0d{1>dA?}/0e{1>+nU?}/0f{1>*d}/1c{>ss}/3a{1>*}/3b{>i}/3c{>´}",  // 37
    "0d{1>A?}/0e{21>+nU?}/0f{21>*d}/1c{>ss}/3a{1>+i}",  // 38
    "0d{1>tA?}/0e{1>+nU?}/0f{1>+t}/1c{>ss}/3a{1>+i}",  // 39
    "0d{21>+dA?}/0e{21>+nU?}/0f{21>+t}/1b{321>*4A}/1c{>ss}/3a{21>*si}",  // 40
    "0d{21>+dA?}/0e{21>+nU?}/0f{21>+t}/1c{>ss}/3a{21>*si}",  // 41
    "0d{321>+dA?}/0e{321>+nU?}/0f{321>+t}/1b{t>+d}/1c{>ss}/3a{1>}/3b{ts>+dsi}/3c{>´}",  // 42
    "",  // 43
    "",  // 44
    "",  // 45
    "",  // 46
    "",  // 47
    "0d{d1>t1?*}/0f{3d1>Oet*}/1b{2>}/3b{3d1>*Oi}/3c{1>*i}",  // 48
    "0d{21>+2dA?}/0e{21>+2nU?}/0f{21>+2t}/0g{>`}/1c{>ss}/1i{>`}/3b{1>i}/3c{21>12´}/3i{>`}",  // 49
};

}  // namespace

std::string_view GetTypeRule_set(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_set
