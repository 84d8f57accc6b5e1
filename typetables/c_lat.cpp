// Verb-type rules of Latin (language 9): the rule string of each of its 84 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_lat {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[85] = {
    "",  // 0
    "",  // 1
    "",  // 2
    "4a{tt>*ss}/3a{itt>*ïs}",  // 3
    "",  // 4
    "4a{tit>*ss}",  // 5
    "4a{itit>*ess}",  // 6
    "4a{audit>*ävïs}",  // 7
    "4a{dit>*s}",  // 8
    "",  // 9
    "",  // 10
    "4a{dit>*s}",  // 11
    "4a{rtit>*rs}",  // 12
    "4a{\"ï>*}/3a{ac>*ëc}",  // 13
    "0x{e>}/1q{iö/i//i/it/iu/>*eö/+ï//+ï/+ït/*eu/}/1b{i>*e}/2a{ë>*ï}/2b{er>*ïr}/3a{>*i}/3q{/i\"i//ii/i\"i//>/ï//\"ii/ï//}/5a{ë>*ï}/5b{i\"i/ii/>ï/ï/}",  // 14
    "0x{sum>es}/1q{esö/is/i/\"esi/it/e/>*sum/*/*/*su/*t/*/}/1t{es>*sim/*sïs/*sit/*sïmus/*sïtis/*sint/}/2c{s\"ëb/sëb/>*r}/2b{er>*s}/3a{es>*fu}/5a{s\"ëb>*r}",  // 15
    "1s{ier>*ïö/*ïs/*it/*ïmus/*ïtis/*iunt/}/1t{ier>*ïam/*ïäs/*ïat/*ï\"ämus/*ï\"ätis/*ïant/}/4a{ier>*act}/2b{ier>*i}/2a{ier>*ï}/3a{ier>*i}/5a{ier>*ï}",  // 16
    "4a{d>*dit}/3a{d>*did}",  // 17
    "4a{el\"ï>*ul}",  // 18
    "4a{r\"ï>*r}",  // 19
    "4a{r\"ï>*r}",  // 20
    "4a{l\"ï>*l}",  // 21
    "4a{\"ï>*}",  // 22
    "4a{\"ï>*}",  // 23
    "3a{>*}",  // 24
    "3a{iu>+iü}/4a{iu>+iü}",  // 25
    "3z{ä>ë*}/4a{i>*e}",  // 26
    "",  // 27
    "4a{dit>*s}",  // 28
    "",  // 29
    "F9009",  // 30
    "",  // 31
    "4a{v>*üt}",  // 32
    "4a{uu>*ütu}",  // 33
    "4a{end>*ëns}",  // 34
    "3a{qu>*x}/4a{qu>*ct}",  // 35
    "3a{c>*x}/4a{c>*ct}",  // 36
    "3a{g>*x}/4a{g>*ct}",  // 37
    "3a{gu>*x}/4a{gu>*ct}",  // 38
    "3a{u>*üx}/4a{u>*ctu}",  // 39
    "3a{h>*x}/4a{h>*ct}",  // 40
    "3a{iv>*ïx}/4a{iv>*ïctür}",  // 41
    "3a{p>*ps}/4a{p>*pt}",  // 42
    "3a{b>*ps}/4a{b>*pt}",  // 43
    "3a{r>*ss}/4a{r>*st}",  // 44
    "3a{n>*ps}/4a{n>*pt}",  // 45
    "3a{m>*mps}/4a{m>*mpt}",  // 46
    "3a{ëd>*ess}/4a{ëd>*ess}/0x{ce>cë}",  // 47
    "3a{d>*s}/4a{d>*s}",  // 48
    "3a{m>*ss}/4a{m>*ss}",  // 49
    "",  // 50
    "4a{u>*tu}",  // 51
    "3a{ön>*os}/4a{önu>*ositu}/0x{po>pö}",  // 52
    "3a{ern>*rëv}/4a{ern>*rët}",  // 53
    "3a{ern>*räv}/4a{ern>*rät}",  // 54
    "3a{in>*ïv}/4a{n>*t}",  // 55
    "3a{er>*rïv}/4a{er>*rït}",  // 56
    "3a{s>*sïv}/4a{ss>*ssït}",  // 57
    "3a{sc>*v}/4a{sc>*t}",  // 58
    "3a{t>*tïv}/4a{t>*tït}",  // 59
    "3a{t>*tit}",  // 60
    "3a{fer>*tul}/4a{fer>*lät}",  // 61
    "4a{>_}",  // 62
    "4a{or\"ï>\"or}",  // 63
    "3a{la>+lä}/4a{av>+*äut}/4b{>\"ätus}",  // 64
    "4a{ini>*en}",  // 65
    "4a{it>*s}/3a{an>*äns}",  // 66
    "3a{g>*x}/4a{gi>*c}",  // 67
    "3a{d>*s}/4a{dit>*s}",  // 68
    "3a{g>*s}/4a{git>*s}",  // 69
    "3a{ësc>*u}/4a{ësc>*it}/0x{es>ës}",  // 70
    "3a{ct>*x}/4a{ct>*x}",  // 71
    "3a{ed>+ëd}/4a{ed>*ës}",  // 72
    "4a{ïd>*is}/0x{ci>cï}/0b{ïd>\"idere}",  // 73
    "free",  // 74
    "0x{es>ës}",  // 75
    "3a{ct>*xu}/4a{ct>*x}",  // 76
    "3a{t>*x}/4a{t>*x}",  // 77
    "3a{>*u}/4a{c>c*it}",  // 78
    "3a{t>*ss}/4a{t>*ss}",  // 79
    "3a{v>*b}",  // 80
    "3a{ïsc>*u}/4a{ïsc>*it}/0x{is>ïs}",  // 81
    "3a{u>+}",  // 82
    "0x{id>ïd}/4a{d>*s}/F9007",  // 83
    "3q{\"ïv/ïv\"i/vi/vi/ïv\"i/vï/>+/\"ï+/+/+/\"ï+/+/}/3r{ïve/ïve/ïve/ïv\"e/ïv\"e/ïve/>ï+/ï+/ï+/\"ï+/\"ï+/ï+/}/5a{ïve>+ë/+ë/}/5b{ïv\"i/ïvi/>\"ï+/ï+/}",  // 84
};

}  // namespace

std::string_view GetTypeRule_lat(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_lat
