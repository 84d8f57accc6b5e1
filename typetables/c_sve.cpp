// Verb-type rules of Swedish (language 21): the rule string of each of its 69 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_sve {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[70] = {
    "",  // 0
    "1a{>ar}/2a{>ade}/3a{>at}",  // 1
    "1a{>er}/2a{>de}/3a{>t}",  // 2
    "1a{>er}/2a{>+te}/3a{>t}",  // 3
    "1b{>r}/2b{>+dde}/3b{>+tt}",  // 4
    "1a{>er}/2c{i>*e}/3a{>*it}/2f{>o}",  // 5
    "1a{>er}/2c{i>*a}/3c{i>*u}/3a{>*it}/2f{>o}/2g{a>*u}",  // 6
    "1b{>r}/2c{å>*o}/2b{>d}/3b{>+tt}/2f{>o}",  // 7
    "1a{>+}/2a{>de}/3a{>t}/5a{a>}",  // 8
    "1a{>er}/2a{>de}/3a{d>+tt}",  // 9
    "1a{>er}/2a{>te}/3a{t>tt}",  // 10
    "1a{>er}/2a{>e}/3a{d>+t}",  // 11
    "1a{>er}/2a{m>+de}/3a{m>+t}",  // 12
    "1a{>er}/2a{n>+de}/3a{n>+t}",  // 13
    "1a{>½er}/2a{v>+de}/3a{v>*ft}/5f{hav>/hav//havom/haven//}",  // 14
    "1a{>er}/2c{im>*a}/3c{i>*u}/3a{>*it}/2f{>o}/2g{a>*u}",  // 15
    "1a{>er}/2c{i>*a}/3a{>*it}/2f{>o}/2g{a>*å}/3c{>½}/5f{giv>/giv//givom/given//}",  // 16
    "1a{>+}/2c{ä>*a}/3c{ä>*u}/3a{>*it}/2f{>o}/2g{a>*u}",  // 17
    "1a{>+}/2c{jä>*a}/3c{jä>*u}/3a{>*it}/2f{>o}/2g{a>*u}",  // 18
    "1a{>+}/2c{ä>*o}/3c{ä>*u}/3a{>*it}/2f{>o}",  // 19
    "1a{>er}/2c{u>*ö}/3a{>*it}/2f{>o}",  // 20
    "1a{>er}/2c{ju>*ö}/3a{>*it}/2f{>o}",  // 21
    "1a{>er}/2c{y>*ö}/3c{y>*u}/3a{>*it}/2f{>o}",  // 22
    "1a{>er}/2c{a>*o}/3a{>*it}/2f{>o}/3d{g*it>½*tt}/5f{tag>/tag//tagom/tagen//}",  // 23
    "1a{>+}/2c{a>*o}/3a{>*it}/2f{>o}",  // 24
    "1a{>r}/2c{å>*og}/3c{å>*ag}/3a{>*it}/2f{>o}",  // 25
    "1a{>er}/2c{a>*ö}/3a{>*it}/2f{>o}",  // 26
    "1a{>er}/2c{å>*ö}/3a{>*it}/2f{>o}",  // 27
    "1a{>er}/2c{å>*ä}/3a{>*it}/2f{>o}",  // 28
    "1a{>er}/2c{ä>*å}/3a{>*it}/2f{>o}",  // 29
    "1a{>er}/2c{mm>*m}/3a{>*it}/2f{>*mo}/5a{m>*}",  // 30
    "1a{j>*½er}/2c{edj>*ad}/3a{>½at}/2f{ad>ådo}/5a{j>*}",  // 31
    "1a{>r}/2c{å>*ick}/3a{>*tt}/2f{ck>ngo}",  // 32
    "1a{>r}/2c{ö>*og}/3a{>*tt}/2f{>o}",  // 33
    "1a{>r}/2c{e>*og}/3a{>*tt}/2f{>o}",  // 34
    "1a{>er}/2c{igg>*åg}/3a{>*at}/3c{igg>eg}/2f{>o}",  // 35
    "1a{>r}/2c{e>*åg}/3a{>*tt}/2f{>o}",  // 36
    "1a{var>*är}/2a{>*}/3a{>*it}/2f{>o}/2g{a>*o}/5a{a>}",  // 37
    "1a{>+}/2c{ö>*o}/2a{>de}/3c{ö>*o}/3a{>t}",  // 38
    "1a{>er}/2c{ö>*o}/2a{j>de}/3c{ö>*o}/3a{j>t}",  // 39
    "1a{>er}/2c{ä>*å}/2a{j>de}/3c{ä>*å}/3a{j>t}",  // 40
    "1a{j>*er}/2c{ä>*a}/2a{j>de}/3c{ä>*a}/3a{dj>tt}",  // 41
    "1a{>+}/2c{ö>*jo}/2a{>de}/3c{ö>*jo}/3a{>t}",  // 42
    "1a{>er}/2c{ä>*a}/2a{>e}/3c{ä>*a}",  // 43
    "1a{>er}/2c{ä>*a}/2a{j>de}/3c{ä>*a}/3a{j>t}",  // 44
    "1a{>er}/2c{ägg>*a}/2a{>de}/3c{ägg>*a}/3a{>gt}",  // 45
    "1a{>er}/2c{äg>*a}/2a{>de}/3c{äg>*a}/3a{>gt}",  // 46
    "1a{>}/1c{un>*a}/2c{n>*}/2a{>de}/3a{>at}/5a{unna>*an}",  // 47
    "1a{>*e}/2a{>*e}/3a{e>*}",  // 48
    "1a{>*l}/1c{o>a}/2a{>*le}/2c{o>*u}/3a{>at}",  // 49
    "1a{>er}/2a{>+de}/3a{>at}",  // 50
    "1a{>er}/3a{>*it}/2f{>*o}",  // 51
    "1a{>er}/2a{j>+de}/3a{j>+t}",  // 52
    "1a{>er}/2a{>+te}/3a{>at}",  // 53
    "1a{>+}/2a{>+de}/3a{>t}",  // 54
    "1a{>+}/2a{et>*isste}/3a{>at}",  // 55
    "1a{j>*l}/2a{j>*le}/3c{ilj>*el}/3a{>at}/5a{ja>*l}",  // 56
    "1a{>er}/2a{>+e}/3a{>+}",  // 57
    "1a{j>*er}/2a{j>*de}/3a{dj>*tt}",  // 58
    "",  // 59
    "",  // 60
    "1a liitä (vaihda) vartaloon",  // 61
    "1b liitä koko sanaan",  // 62
    "",  // 63
    "2c vartalon vokaalin vaihtuminen",  // 64
    "2f vanha mon. imperfekti",  // 65
    "",  // 66
    "supiini",  // 67
    "3c vartalon vokaalin vaihtuminen",  // 68
    "3d lisää uusi muoto; vartalon vokaalin vaihtuminen",  // 69
};

}  // namespace

std::string_view GetTypeRule_sve(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_sve
