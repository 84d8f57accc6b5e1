// Verb-type rules of Irish (language 30): the rule string of each of its 42 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_ire {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[43] = {
    "",  // 0
    "1p4/2l/2p9/3l/3p13/4p17/5l/5p21/6a{>////aigí//}/7p{>adh}",  // 1
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7a{i>+}",  // 2
    "1a{i>+}/1b{+>i}/1p4/1n{a>//////ea/}/2l/2p9/2n{i>///+///+/}/3a{i>}/3l/3p28/3n{l>/il/////il/}/4a{i>+}/4p17/5l/5a{i>}/5p21/6a{il>////lai+gí//}",  // 3
    "1a{aigh>}/1p7/2b{aigh>+}/2l/2p11/3a{aigh>+}/3l/3p15/4a{aigh>+}/4p19/5a{aigh>+}/5l/5p23/6a{aigh>////aígí//}/7a{ig>+c}",  // 4
    "1a{igh>}/1p8/2b{igh>+}/2l/2p12/3a{igh>+}/3l/3p16/4a{igh>í+}/4p18/5a{igh>í+}/5l/5p22/6a{igh>////ígí//}",  // 5
    "1a{igh>}/1p25/2b{igh>+}/2l/2p27/3a{igh>+}/3l/3p26/4a{igh>+}/4p17/5a{igh>+}/5l/5p21/6a{igh>////ígí//}/8p{gh>+te}/7a{igh>+}",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "",  // 10
    "1p5/2a{beir>r*ug}/2l/2p9/3l/3p14/4a{ei>*éa}/4p17/5a{ei>*éa}/5l/5p21/6a{>////igí//}/7p{eir>*reith}",  // 11
    "1p5/2a{lois>ua*l}/2c{>a}/2o{lois>*hualathas}/2l/2p9/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7p{>teáil}",  // 12
    "1p4/2a{déan>r*inne}/2p9/3l/3p13/4p17/5l/5p21/6a{>////aigí//}/7p{>amh*}",  // 13
    "1p6/1m{abair>deirim/deir/deir/deirimid/deir/deir/deirtear/}/2a{abair>*dúirt}/2n{irt>///r///r/}/2p9/3a{aba>de*}/3p14/4a{abai>dé*a}/4p17/5a{abai>dé*a}/5p21/6a{air>////+raigí//}/8a{abair>*rái}/8p{>te}/7p{abair>*rá}",  // 14
    "1p5/2a{aigh>uair*}/2o{aigh>*uarthas}/2p10/3l/3p14/4a{faigh>gh*eobh}/4b{bh>}/4n{f>+/+/+/+/+/+//}/5a{faigh>gh*eobh}/5b{bh>}/5n{f>+//+/+/+/+//}/4p17/5p21/6a{>////igí//}/8p{>+te}/7p{aigh>*áil}",  // 15
    "1p5/2a{feic>*chonaic}/2o{feic>*chonacthas}/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}/7p{>eáil*}",  // 16
    "1p5/2l/2p10/3l/3n{th>/*/////*/}/3p14/4a{ith>í*os}/4p17/5a{ith>í*os}/5l/5p21/6a{>////igí//}/7p{>e}",  // 17
    "1a{abhair>ug*}/1p4/2a{abhair>ug*}/2l/2p9/3a{abhair>ug*}/3l/3p13/4a{i>*}/4p17/5a{i>*}/5l/5p21/6a{abhair>////*ugaidí//}/8a{abhair>*ug}",  // 18
    "1a{r>g*}/1p4/2a{ar>áinig*}/2n{ini>///n////}/2o{ar>*hángthas}/2l/2p9/3a{r>*g}/3l/3p13/4a{ar>i*oc}/4p17/5a{ar>i*oc}/5l/5p21/6a{r>////ga*igí//}/8a{r>*g}/7p{ar>*eacht}",  // 19
    "1a{igh>}/1b{>i}/1n{e>/+/+//+/+//}/1p5/2a{té>cua*}/2l/2n{a*igh>///+///}/2o{téigh>*chuathas}/2p9/3a{igh>}/3n{e>//+//+///}/3b{>i}/3l/3p14/4a{téigh>r*ach}/4n{f>+/+/+/+/+/+//}/4p17/5a{téigh>r*ach}/5n{f>+//+/+/+/+//}/5l/5p21/6a{h>////*í//}/8a{téigh>*dul}/7p{téi",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "1p6/2a{tá>bí*}/2l/2p12/2n{í>///+////}/2o{tá>*bhíothas}/3a{tá>b*}/3l/3p16/4a{tá>be*i}/4p18/4n{fi>+/+/+/+/+/+//}/5a{tá>be*i}/5l/5p22/5n{fi>+/+/+/+/+/+//}/5c{i+fe>}/6a{tá>/bí*///bígí*//}",  // 30
    "",  // 31
    "",  // 32
    "",  // 33
    "",  // 34
    "",  // 35
    "",  // 36
    "",  // 37
    "",  // 38
    "",  // 39
    "1a{ail>*la}/1p8/2l/2p11/2n{ail>///*l///*l/}/3a{ail>*l}/3l/3p15/4a{ail>*l}/4p19/5l/5a{ail>*l}/5p23/6a{ail>////la*igí//}/7p{>t}",  // 40
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}",  // 41
    "1p5/2l/2p10/3l/3p14/4p18/5l/5p22/6a{>////igí//}",  // 42
};

}  // namespace

std::string_view GetTypeRule_ire(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_ire
