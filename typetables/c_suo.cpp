// Verb-type rules of Finnish (language 10): the rule string of each of its 51 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_suo {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[52] = {
    "",  // 0
    "olla-verbi",  // 1
    "vokaali+a -verbit  I konjugaatio",  // 2
    "vokaali+ä -verbit  I konjugaatio",  // 3
    "lla-verbit         III konjugaatio",  // 4
    "llä-verbit         III konjugaatio",  // 5
    "nna-verbit         III konjugaatio",  // 6
    "nnä-verbit         III konjugaatio",  // 7
    "sta-verbit         III konjugaatio",  // 8
    "stä-verbit         III konjugaatio",  // 9
    "rra-verbit         III konjugaatio",  // 10
    "ata-verbit         IV konjugaatio",  // 11
    "ätä-verbit         IV konjugaatio",  // 12
    "ita-verbit         V konjugaatio",  // 13
    "itä-verbit         V konjugaatio",  // 14
    "da-verbit          II konjugaatio",  // 15
    "dä-verbit          II konjugaatio",  // 16
    "eta-verbit         VI konjugaatio",  // 17
    "etä-verbit         VI konjugaatio",  // 18
    "imperfektissä vartalon t -> s",  // 19
    "preseens epäsäännöllinen: tehdä,nähdä.",  // 20
    "4:nnen konjugaation ita/itä-verbit (selvitä, hävitä)",  // 21
    "lisää k vartaloon preesensissä",  // 22
    "eta/etä-verbitpäätteet (helpota, mädätä)",  // 23
    "imperfekti epäs. käydä  (y->v) kävi.",  // 24
    "kuten 22, mutta poista imperfektin yks.3 vartalosta \"a\" (koota)",  // 25
    "kuten 21, mutta KPT-vaihtelua (ruveta, kiivetä, haljeta...) sekä sama poisto kuin 25:ssä",  // 26
    "tavata (taivutus merkityksen mukaan)",  // 27
    "-vata/-vätä, ei v->p -vaihtelua",  // 28
    "-oida/öidä verbit, joilla myös -itse-muoto (metelöi-tse-n)",  // 29
    "-eta/etä verbit, ei KPT-vaihtelua",  // 30
    "lisää k vartaloon preesensissä (juo-sta)-tyyppisille",  // 31
    "kuten 21, mutta lisää k vartaloon",  // 32
    "aueta -> aukean; aukenen...",  // 33
    "lla/llä-verbit ilman kpt-vaihtelua (V+illa)",  // 34
    "ata-ätä-verbit ilman kpt-vaihtelua",  // 35
    "ita-itä-verbit ilman kpt-vaihtelua",  // 36
    "da-dä-verbit ilman kpt-vaihtelua",  // 37
    "eta-etä-verbit ilman kpt-vaihtelua",  // 38
    "a-ä-verbit ilma kpt-vaihtelua",  // 39
    "ta-tä -verbit ilman kpt-vaihtelua",  // 40
    "lisää o imperfektiin",  // 41
    "poista o imperfektistä",  // 42
    "hiukoa, laukoa (imperfekti epäs.)",  // 43
    "liukua,       (prees. yks 1. ja 2. heittomerkki uu)",  // 44
    "rvota-verbit (rv->rp)",  // 45
    "hylkiä (lk->lj)",  // 46
    "seistä",  // 47
    "keritä",  // 48
    "iljetä",  // 49
    "lohkoa/1c{h>hk}",  // 50
    "auella",  // 51
};

}  // namespace

std::string_view GetTypeRule_suo(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_suo
