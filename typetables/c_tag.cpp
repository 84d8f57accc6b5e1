// Verb-type rules of Tagalog (language 76): the rule string of each of its 37 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_tag {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[38] = {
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
    "0B{>um}/0r1/5r1/5b{um>}/21a{>pag%}/21b{um>}",  // 10
    "",  // 11
    "0A{>mag}/0a{mag>nag%}/0r1/2a{mag>nag%}/5a{mag>mag%}/5r1/8a{mag>mag%}/21a{mag>pag%}",  // 12
    "",  // 13
    "0A{>ma}/0a{ma>na}/0r1/2a{ma>na}/5r1/8a{>_}/21a{ma>pag%}",  // 14
    "0A{>má}/0a{má>ná}/0r1/2a{má>ná}/5r1/8a{>_}/21a{má>pag%}",  // 15
    "0A{>maká}/0a{maká>nakáka}/2a{maká>naká}/5a{maká>makáka}/8a{>_}/21a{maká>pagkaká}",  // 16
    "",  // 17
    "0A{>maka}/0a{maka>naka}/0r1/2a{maka>naka}/5r1/8a{>_}/21a{maka>pag%}",  // 18
    "",  // 19
    "0A{>maki}/0a{maki>nakíki}/2a{maki>naki}/5a{maki>makíki}/21a{maki>pakíki}",  // 20
    "",  // 21
    "0A{>paki}/0a{paki>pinakíki}/2a{paki>pinaki}/5a{paki>pakíki}/21a{paki>pakíki}",  // 22
    "",  // 23
    "0A{>magpa}/0a{magpa>magpápa}/2a{magpa>nagpa}/5a{magpa>magpápa}/21a{magpa>pagpápa}",  // 24
    "",  // 25
    "0A{>pa}/0C{>ín}/0a{pa>pina}/0r1/0c{ín>}/2a{pa>pina}/2c{ín>}/5r1/21a{pa>pagpápa}/21c{ín>}",  // 26
    "0A{>pa}/0C{>hin}/0a{pa>pina}/0r1/0c{hin>}/2a{pa>pina}/2c{hin>}/5r1/21a{pa>pagpápa}/21c{hin>}",  // 27
    "0A{>i}/0b{>ni}/0r1/2b{>ni}/5r1/21a{i>pag%}",  // 28
    "0A{>i}/0b{>in}/0r1/2b{>in}/5r1/21a{i>pag%}",  // 29
    "0C{>ín}/0b{>in}/0c{ín>}/0r1/2b{>in}/2c{ín>}/5r1/21a{>pag%}/21c{ín>}/21r1",  // 30
    "0C{>hin}/0b{>in}/0c{hin>}/0r1/2b{>in}/2c{hin>}/5r1/21a{>pag%}/21c{hin>}/21r1",  // 31
    "0C{>án}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{án>}/21r1",  // 32
    "0C{>han}/0b{>in}/0r1/2b{>in}/5r1/21a{>pag%}/21c{han>}/21r1",  // 33
    "0A{>ma}/0C{>án}/0a{ma>ná}/0r1/2a{ma>na}/5a{ma>má}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{án>}",  // 34
    "0A{>ma}/0C{>han}/0a{ma>na}/0r1/2a{ma>na}/5a{ma>na}/5r1/8a{>_}/21a{ma>pag%}/21r1/21c{han>}",  // 35
    "0A{>pa}/0C{>án}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{án>}",  // 36
    "0A{>pa}/0C{>han}/0a{pa>pina}/0r1/2a{pa>pina}/5r1/21a{pa>pagpapa}/21c{han>}",  // 37
};

}  // namespace

std::string_view GetTypeRule_tag(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_tag
