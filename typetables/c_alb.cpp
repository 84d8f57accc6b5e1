// Verb-type rules of Albanian (language 103): the rule string of each of its 25 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_alb {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[26] = {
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
    "0R{j>hem}/0a{oj>}/1p3/2p4/3p5/4p6/5p6/6p7/7p7/8p8/9p9/10p10/11p11/12j{>uar}",  // 10
    "0R{j>hem}/0a{j>}/1p16/2p17/3p18/4p19/5p19/6p20/7p20/8p21/9p22/10p23/11p24/12j{>r}",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "0r{hem>j}/0a{ohem>}/1p12/2p13/3h{>u}/3p5/4p12/5p12/6p13/7p13/8h{>u}/8p8/9h{>u}/9p9/10h{>u}/10p10/11p11/12j{>uar}",  // 15
    "0r{hem>j}/0a{hem>}/1p25/2p26/3h{>u}/3p18/4p25/5p25/6p26/7p26/8h{>u}/8p21/9h{>u}/9p22/10h{>u}/10p23/11p24/12j{>r}",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "0R{>em}/0a{>}/1p29/2p30/2j{tt>+st}/3p31/4p32/5p32/6p30/6j{tt>+st}/7p30/7j{tt>+st}/8p21/9p22/10p33/11p34/12j{>ur}",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "0r{em>}/0a{em>}/1p35/2p36/3h{>u}/3p37/4p35/5p35/6p36/7p36/8h{>u}/8p21/9p22/10p33/11p38/12j{>ur}",  // 25
};

}  // namespace

std::string_view GetTypeRule_alb(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_alb
