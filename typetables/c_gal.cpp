// Verb-type rules of Galician (language 6): the rule string of each of its 105 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_gal {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[106] = {
    "",  // 0
    "",  // 1
    "",  // 2
    "1b{e>i}",  // 3
    "1c{i>í}",  // 4
    "",  // 5
    "1g/2a{az>ouv}",  // 6
    "",  // 7
    "1j{u>ú}",  // 8
    "1c{i>í}",  // 9
    "",  // 10
    "1c{o>ó}",  // 11
    "1a{b>*ib}/2a{a>*ou}/2w",  // 12
    "",  // 13
    "",  // 14
    "4a{r>erto}",  // 15
    "",  // 16
    "1b{u>+ú}",  // 17
    "",  // 18
    "1h/1f{r>rei}",  // 19
    "1s{d>*dou/+dás/+dá/damos/dades/dan/}/1t{d>*dea/*deas/*dea/*deamos/*deades/*dean/}/2s{>ei/*eche/*eu/*emos/*estes/*eron/}",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "0b{ice>eci}/1a{c>g*}/1s{ic>*igo/*is/*i/ecimos;icemos/ecides;icedes/*in/}/2s{c>*xen/*xeche/*xo/*xemos/*xestes/*xeron/}/4a{c>*to}/5b{ice>eci}",  // 24
    "0r/5s{o>*udo;*undo/}",  // 25
    "1a{o>u}",  // 26
    "",  // 27
    "1c{i>í}",  // 28
    "1c{u>ú}",  // 29
    "",  // 30
    "1s{>*ou/+ás/+á/amos/ades/+án/}/1t{>*ea/*eas/*ea/*eamos/*eades/*ean/}/2s{>*iven/*iveche/*ivo/*ivemos/*ivestes/*iveron/}",  // 31
    "",  // 32
    "1a{c>g*}/1s{c>*go/*s/*i/cemos/cedes/*n/}/2s{ac>*ixen/*ixeche/*ixo/*ixemos/*ixestes/*ixeron/}/4a{ac>*eito}",  // 33
    "",  // 34
    "1j{u>o}",  // 35
    "1a{b>*x}/1s{ab>*ei/*as/*a/abemos/abedes/*an/}/2a{a>*ou}/2w",  // 36
    "1a{>*vai}/1s{>*vou/*vais/*vai/imos/ides/*van/}/2s{>*fun/*fuche/*foi/*fomos/*fostes/*foron/}",  // 37
    "1g",  // 38
    "1h/1f{l>lei}",  // 39
    "",  // 40
    "1a{d>ç}",  // 41
    "1a{e>*i}/1s{ent>*into/entes;*intes/ente;*inte/entimos/entides/enten;*inten/}",  // 42
    "1c{il>íl}",  // 43
    "1e{o>ó}",  // 44
    "",  // 45
    "1c{i>ei}",  // 46
    "0b{í>uvi}/1c{i>*uz}/1s{>+io;*uzo/es;uves/e;uve/+ímos;uvimos/+ídes;uvides/en;uven/}/2s{>ín;uvín/+íche;uviche/+íu;uviu/+ímos;uvimos/+ístes;uvistes/+íron;uviron/}/5s{>+índo;uvindo/}/6s{>ír;uvir/}/4b{+í>uvi}",  // 47
    "",  // 48
    "",  // 49
    "1c{e>ei}",  // 50
    "1a{d>ç}",  // 51
    "1a{d>c}",  // 52
    "1s{>o/es/e/emos/edes/en/}/1a{o>*oi}/2a{o>*ui}/2w",  // 53
    "1b{o>u}",  // 54
    "0b{ñe>}/1s{ñ>ño/*s/*n/ñemos;mos/ñedes;*ndes/ñen;*n/}/2s{oñ>*uxen/*uxeche/*uxo/*uxemos/*uxestes/*uxeron/}/4a{ñ>*sto}/5s{ñ>ñendo;ndo/}/6s{ñ>ñer;r/}",  // 55
    "1b{u>+ú}",  // 56
    "",  // 57
    "1b{e>i}",  // 58
    "1a{e>*ei}/1s{>o/es/e;+/emos/edes/en/}/2a{er>*ix}/2w",  // 59
    "1h/1f{v>vej}",  // 60
    "1a{e>*i}",  // 61
    "1a{e>ei}/1g",  // 62
    "1c{u>ú}",  // 63
    "1a{>*í}/1s{>*ío/*is/*i/imos/ides/*in/}",  // 64
    "1a{b>*ib}/1s{ab>*ei/abes/abe/abemos/abedes/aben/}/2a{a>*ou}/2w",  // 65
    "1i/1f{>i}",  // 66
    "1c{u>ú}",  // 67
    "1a{e>*i}",  // 68
    "1a{>*ex}/1s{s>*son/*es/*é/*somos/*sodes/*son/}/2s{s>*fun/*fuche/*foi/*fomos/*fostes/*foron/}/7s{s>*era/*eras/*era/*eramos/*erades/*eran/}",  // 69
    "1e{o>ó}",  // 70
    "1d{u>*o}",  // 71
    "1a{>*eñ}/1s{>*eño/es/*en/emos/edes;*endes/en;*eñen/}/2a{>*iv}/2w/7s{>*iña/*iñas/*iña/*iñamos/*iñades/*iñan/}",  // 72
    "",  // 73
    "0r/2a{a>*oux}/2w",  // 74
    "",  // 75
    "1a{l>ll}/1s{>*lo/es/e;+/emos/edes/en/}",  // 76
    "",  // 77
    "1a{>*ex}/4a{v>visto}/2s{>*ira/*iras/*ira/*iramos/*irades/*iran/}",  // 78
    "1a{>*eñ}/1s{>*eño/*és/*en/imos/ides;*indes/*én;eñen/}/2s{>*in/*iñeche/*eu/*iñemos/*iñestes/*iñeron/}/7s{>*iña/*iñas/*iña/*iñamos/*iñades/*iñan/}",  // 79
    "1a{e>i}/4b{elido>*ulso}",  // 80
    "1a{e>i}",  // 81
    "1a{o>u}",  // 82
    "1a{o>u}",  // 83
    "",  // 84
    "1a{o>u}",  // 85
    "1c{i>í}",  // 86
    "ei käytössä",  // 87
    "4a{>*o}",  // 88
    "1c{eb>ib}/1s{eb>ebo;ibo/ebes;ibes/ebe;ibe/ebemos;ibimos/ebedes;ibides/eben;iben/}/0b{ebe>ibi}/4a{eb>*ito}/2s{eb>ebín;ibín/ebiche;ibiche/ebeu;ibiu/ebemos;ibimos/ebestes;ibistes/eberon;ibiron/}/5b{ebe>ibi}/6s{eb>eber;ibir/}",  // 89
    "4a{r>erto}",  // 90
    "1c{eb>ib}/1s{eb>ebo;ibo/ebes;ibes/ebe;ibe/ebemos;ibimos/ebedes;ibides/eben;iben/}/0b{ebe>ibi}/2s{eb>ebín;ibín/ebiche;ibiche/ebeu;ibiu/ebemos;ibimos/ebestes;ibistes/eberon;ibiron/}/5b{ebe>ibi}/6s{eb>eber;ibir/}",  // 91
    "ei käytössä",  // 92
    "",  // 93
    "",  // 94
    "",  // 95
    "",  // 96
    "",  // 97
    "",  // 98
    "ei käytössä",  // 99
    "1b{m>*dim}",  // 100
    "1d{un>*on}",  // 101
    "1c{u>ú}",  // 102
    "1c{i>í}",  // 103
    "1c{u>ú}",  // 104
    "1c{u>ú}",  // 105
};

}  // namespace

std::string_view GetTypeRule_gal(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_gal
