// Verb-type rules of Welsh (language 29): the rule string of each of its 76 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_wel {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[77] = {
    "",  // 0
    "1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 1
    "1p4/1c{a>+}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 2
    "1p4/1c{a>+}/1d{a>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 3
    "1p4/1c{a>+}/1d{a>*ei}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 4
    "1p4/1c{a>+}/1d{a>*y}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 5
    "1p4/1c{a>+}/1d{o>*y}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 6
    "1p4/1c{a>+}/1d{o>*y}/1e{a>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 7
    "1p4/1c{a>+}/1d{o>*y}/1e{o>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 8
    "1p4/1c{a>+}/1d{aw>*y}/1e{a>e}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 9
    "1p4/1c{a>+}/1f{e>+he}/1q8/2e{e>+he}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 10
    "1p4/1c{a>+}/1f{a>+ha}/1q8/2e{a>+ha}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 11
    "1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 12
    "1p4/1c{a>+}/1d{o>*y}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 13
    "1p4/1c{a>+}/1d{o>*y}/1e{a>e}/1f{r>+rh}/1q8/2p6/2e{r>+rh}/3p5/3q5/4p7/6p10/7a{>adwy}",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "1p4/1c{ia>+}/1d{ei>*ai}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 20
    "1p4/1c{a>+}/1d{o>*aw}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 21
    "1p4/1c{a>+}/1d{o>*aw}/1e{n>}/1q8/2p6/2E{nn>+n}/3p5/3q5/4p7/6p10/7a{>adwy}",  // 22
    "1p4/1c{a>+}/1d{o>*aw}/1q8/2p6/2E{>+ian}/3p5/3q5/4p7/6p10/7a{>adwy}",  // 23
    "1p4/1c{a>+}/1d{y>*w}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 24
    "1p4/1c{a>+}/1d{y>*y^}/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "0a{hau>}/1p11/1q15/2p13/3p12/3q12/4p14/6p17/7a{>haol}",  // 30
    "0a{áu>}/1p18/1q22/2p20/3p19/3q19/4p7/6p24/7a{>áol}",  // 31
    "0a{od>}/1p25/1q29/2p27/3p26/3q26/4p28/6p30/7a{>yddol}",  // 32
    "1p31/1q35/2p33/2m{>//es////ed/}/3p32/3q32/4p34/6p37/7a{>adwy}",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "0a{an>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 40
    "0a{ain>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 41
    "0a{ed>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 42
    "0a{ach>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 43
    "0a{>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 44
    "0a{ain>eini}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 45
    "0a{yd>}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 46
    "0a{w>y}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 47
    "0a{a>e}/1p4/1q8/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 48
    "",  // 49
    "1p4/1d{o>*y}/1q8/2E{nn>+n}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 50
    "1p4/1d{o>*y}/1q8/2E{henn>+en}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 51
    "1p4/1d{o>*y}/1q8/2E{henn>+nen}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 52
    "1p4/1d{o>*y}/1q8/2E{rr>+r}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 53
    "",  // 54
    "",  // 55
    "",  // 56
    "",  // 57
    "",  // 58
    "",  // 59
    "1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 60
    "0a{ymyn>myn}/1p4/1c{a>+}/1f{n>+nn}/1q8/2e{n>+nn}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 61
    "1p4/1c{a>+}/1f{rr>+rh}/1q8/2e{rr>+rh}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 62
    "0a{a>e}/1p4/1c{a>+}/1f{e>+he}/1q8/2e{e>+he}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 63
    "0a{nn>n}/1p4/1c{a>+}/1f{n>+nh}/1q8/2e{n>+nh}/2p6/3p5/3q5/4p7/6p10/7a{>adwy}",  // 64
    "",  // 65
    "",  // 66
    "",  // 67
    "",  // 68
    "",  // 69
    "1p4/1a{o>yd}/1c{a>}/3a{o>yd}/3p5/3t{od>awn*;yddwn*/ait*;yddit*/(ydd)ai*/aem*;yddem*/aech*;yddech*/aent*;yddent*/yddid*/}/2s{od>ûm*/uost*/u*/uom*/uoch*/uant*;uont*/uwyd*/}/4a{od>*u}/4p7/6a{od>*ydd}/6p10",  // 70
    "1p4/1a{o>yd}/1c{a>}/1q8/3a{bo>*d}/3f{y*>*by}/3p5/3q5/2a{od>*}/2p27/4a{od>*u}/4p7/6a{od>*ydd}/6p10/7a{>*}",  // 71
    "1p4/1a{o>yd}/1q8/3a{nabod>*waen}/3f{*waen>na*bydd}/3p5/3q5/2a{od>*}/2p27/4a{od>*u}/4p7/6a{od>*ydd}/6p10/7a{>*}",  // 72
    "1s{mynd>*af/*ei/*â/*awn/*ewch/*ânt/*eir/}/1g{mynd>*el}/1q8/3a{mynd>*a}/3p5/3f{a>el}/3q9/2s{mynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{mynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{mynd>*a}/6p10/7a{>}",  // 73
    "1s{eud>*af/*ei/*a/*awn/*ewch/*ânt/*eir/}/1g{ud>*l}/1q8/3a{eud>*a}/3p5/3f{a>el}/3q9/2s{eud>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{eud>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{eud>*a}/6p10/7a{>}",  // 74
    "1a{od>*eu}/1p4/1c{eua>aw}/3a{od>*eu}/1g{eu>el}/1q8/3a{od>*eu}/3p5/3f{u>l}/3q9/2s{od>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{od>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{od>*eu}/6p10/7a{>}",  // 75
    "1s{fynd>*af/*ei/*â/*awn/*ewch/*ânt/*eir/}/1g{fynd>*el}/1q8/3a{fynd>*a}/3p5/3f{a>el}/3q9/2s{fynd>*euthum/*aethost/*aeth/*aethom/*aethoch/*aethont/*aethpwyd/}/4s{fynd>*aethwn/*aethit/*aethai/*aethem/*aethech/*aethent/*aethid/}/6a{fynd>*a}/6p10/7a{>}",  // 76
};

}  // namespace

std::string_view GetTypeRule_wel(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_wel
