// The tense layout of every language: labels, levels and tense numbers for display.
// Generated from the layout list; do not edit by hand.
#include "server/tense_names.h"

namespace server {
namespace {

// 1
constexpr const char* kLayout_esp =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Futu"
    "re(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|17)/Imperative"
    "(8)/";
// 2
constexpr const char* kLayout_por =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/Future("
    "5|15)/Pluperfect(9|19)/-Subjunctive/+Present(1|11)/Past(3|13)/Future(6|16)/-Conditional(7|"
    "17)/Imperative(8)/Inflected infinitive(18|28)/";
// 3, 7, 8
constexpr const char* kLayout_fra_cat_occ =
    "Nominal forms(20|30|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Future("
    "5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/";
// 4
constexpr const char* kLayout_ita =
    "Nominal forms(20|30|21|31|23|32|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/F"
    "uture(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/";
// 5
constexpr const char* kLayout_rom =
    "Nominal forms(20|30|22||21)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4)/Future(5|15|"
    "25|26)/-Subjunctive/+Present(1|11)/Past(3)/-Conditional(7|17)/Imperative(8)/";
// 6
constexpr const char* kLayout_gal =
    "Nominal forms(20||21||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/Pluperfect"
    "(9)/-Subjunctive/+Present(1)/Past(3)/Future(6)/-Conditional(7)/Imperative(8)/Inflected inf"
    "initive(18)/";
// 9
constexpr const char* kLayout_lat =
    "Dictionary lookup(20)/Nominal forms(40|30|22|32|21||23)/Active/+Indicative/+Present(0)/Imp"
    "erfect(2)/Future(5)/Perfect(4)/Pluperfect(9)/Future II(6)/-Subjunctive/+Present(1)/Imperfe"
    "ct(3)/Perfect(24)/Pluperfect(25)/-Imperative/+Present(8)/Future(28)/--Passive/+Indicative/"
    "+Present(10)/Imperfect(12)/Future(15)/Perfect(14)/Pluperfect(19)/Future II(16)/-Subjunctiv"
    "e/+Present(11)/Imperfect(13)/Perfect(26)/Pluperfect(27)/";
// 10
constexpr const char* kLayout_suo =
    "Nominal forms/+Infinitives(20|26|28|27|29)/Participles(22)/-Active/+Indicative/+Present(0|"
    "10)/Imperfect(2|12)/-Potential(5|15)/Conditional(7|17)/Imperative(8|24)/-Passive/+Indicati"
    "ve/+Present(1|11)/Imperfect(3|13)/-Potential(6|16)/Conditional(4|14)/Imperative(9|25)/";
// 11
constexpr const char* kLayout_set =
    "Nominal forms(20|27)/Present(0)/Past(2)/Participles(28|29)/";
// 12
constexpr const char* kLayout_sar =
    "Nominal forms(20|30|21|31|22)/Indicative/+Present(0|10)/Past(2|12)/Preterite(4|14)/Future("
    "5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative(8)/";
// 13, 119
constexpr const char* kLayout_int_eur =
    "Nominal forms(20||23||22)/Indicative/+Present(0|10)/Past(2|12)/Future(5|15)/-Conditional(7"
    "|17)/Imperative(8)/";
// 14
constexpr const char* kLayout_esr =
    "Nominal forms/+Infinitive(20)/Participle(22)/-Indicative/+Present(0)/Past(2)/Future(5)/-Co"
    "nditional(7)/Imperative(8)/";
// 15
constexpr const char* kLayout_got =
    "Nominal forms/+Infinitive(20|30)/Participle(22|33)/Gerund(23|32)/-Active/+Indicative/+Pres"
    "ent(0|10)/Past(2|12)/-Subjunctive/+Present(1|11)/Past(3|13)/-Imperative(8|18)/-Passive/+In"
    "dicative/+Present(5|15)/-Subjunctive/+Past(6|16)/";
// 16
constexpr const char* kLayout_ast =
    "Nominal forms(20||21||22)/Indicative/+Present(0|10)/Imperfect(2|12)/Preterite(4|14)/Future"
    "(5|15)/Pluperfect(9)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17)/Imperative("
    "8)/";
// 17
constexpr const char* kLayout_ono =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/+Pres"
    "ent(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
// 18
constexpr const char* kLayout_osw =
    "Nominal forms/+Infinitive(20)/Present participle(23)/Past Participle(22)/-Indicative/+Pres"
    "ent(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
// 20, 25, 26
constexpr const char* kLayout_eng_nor_dan =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/+Pres"
    "ent(0|10)/Past(2|12)/Future(5|15)/-Conditional(7|17)/Imperative(8)/";
// 21, 22, 28
constexpr const char* kLayout_sve_ger_ice =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/+Pres"
    "ent(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Past(3|13)/-Conditional(7|17"
    ")/Imperative(8)/";
// 23
constexpr const char* kLayout_oen =
    "Nominal forms/+Infinitive(20)/Gerund(21)/Present participle(23)/Past participle(22)/-Indic"
    "ative/+Present(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
// 24
constexpr const char* kLayout_ned =
    "Nominal forms/+Infinitive(20|30)/Present participle(23)/Past participle(22)/-Indicative/+P"
    "resent [o.t.t. + v.t.t.](0|10)/Past [o.v.t. + v.v.t.](2|12)/Future [o.t.t.t. + v.t.t.t.](5"
    "|15)/-Conditional [o.v.t.t. + v.v.t.t.](7|17)/Imperative(8)/";
// 27
constexpr const char* kLayout_mge =
    "Nominal forms/+Infinitive(20)/Present participle(23)/Past participle(22)/-Indicative/+Pres"
    "ent(0)/Past(2)/-Subjunctive/+Present(1)/Past(3)/-Imperative(8)/";
// 29
constexpr const char* kLayout_wel =
    "Nominal forms(20|22)/Indicative/+Present(0)/Imperfect(2)/Past(4)/Pluperfect(9)/-Subjunctiv"
    "e/+Present(1)/Imperfect(3)/-Imperative(8)/";
// 30
constexpr const char* kLayout_ire =
    "Dictionary lookup(20)/Nominal forms/+Verbal adjective(22)/Verbal noun(21)/-Indicative/+Pre"
    "sent(0)/Past(4)/Imperfect(2)/Future(5)/-Conditional(7)/Imperative(8)/";
// 31
constexpr const char* kLayout_tur =
    "Nominal forms(20)/Indicative mood/+Present/+Simple Continuous(35|36|37|38)/Simple Aorist(3"
    "1|32|33|34)/-Past/+Past Definite(39|40|41|42)/Progressive, dubitative(67|68|69|70)/Indefin"
    "ite Aorist(75|76|77|78)/Progressive, narrative(83|84|85|86)/Perfect, narrative(91|92|93|94"
    ")/Doubtful, distant(95|96|97|98)/Past in the future(103|104|105|106)/Conditional, narrativ"
    "e(131|132|133|134)/Conditional, dubitative(135|136|137|138)/-Future/+Simple(43|44|45|46)/F"
    "uture in the past(107|108|109|110)/Dubitative(111|112|113|114)/Conditional(115|116|117|118"
    ")/--Necessitative mood/+Simple(59|60|61|62)/Past, narrative(119|120|121|122)/Past, dubitat"
    "ive(123|124|125|126)/-Imperative mood/+Simple(51|52|53|54)/-Conditional mood/+Simple(47|48"
    "|49|50)/Present progressive(71|72|73|74)/Aorist, present(79|80|81|82)/Past Definite(87|88|"
    "89|90)/Indefinite Past(99|100|101|102)/-Subjunctive mood/+Simple(63|64|65|66)/Past, narrat"
    "ive(139|140|141|142)/Past, reportative(143|144|145|146)/";
// 32
constexpr const char* kLayout_cab =
    "Nominal forms(20)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/";
// 33
constexpr const char* kLayout_hai =
    "Nominal forms(20)/Indicative/+Present(0)/Present progressive(1)/Imperfect(2)/Past(4)/Futur"
    "e(5)/Future with alé(15)/Perfect(10)/-Conditional(7)/Imperative(8)/";
// 34
constexpr const char* kLayout_stl =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/-Conditional(7)/Imperative(8)/";
// 35
constexpr const char* kLayout_mrt =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Future(5)/Perfect(10)/Plu-perfect(12)/-Co"
    "nditional(7)/Imperative(8)/";
// 36
constexpr const char* kLayout_pap =
    "Nominal forms(20)/Indicative/+Present continuous(10)/Past(2)/Past continuous(12)/Future(5)"
    "/-Imperative(8)/";
// 37
constexpr const char* kLayout_pcb =
    "Nominal forms(20|22)/Indicative/+Present(0)/Present continuous(10)/Perfect(2)/Imperfect(4)"
    "/Future(5)/-Subjunctive/+Present(1)/Perfect(3)/-Conditional(7)/Imperative(8)/";
// 38
constexpr const char* kLayout_pcp =
    "Nominal forms(20)/Affirmative/+Gerund(21)/Present(0)/Past(2)/Future(5)/Imperative(8)/-Nega"
    "tive/+Gerund(31)/Present(10)/Past(12)/Future(15)/";
// 39
constexpr const char* kLayout_pcc =
    "Nominal forms/+Infinitive(20)/Gerund(21)/-Indicative/+Present(0)/Perfect(2)/Imperfect(4)/F"
    "uture(5)/-Imperative(8)/";
// 40
constexpr const char* kLayout_fcj =
    "Nominal forms(20)/Indicative/+Present(0)/Present continuous(10)/Imperfect(2)/Past(4)/Perfe"
    "ct(14)/Future(5)/Future with ale(15)/-Conditional(7)/Imperative(8)/";
// 41
constexpr const char* kLayout_dcs =
    "Nominal forms(20)/Indicative/+Present(0)/Past(2)/Past perfect(12)/Future(5|6)/Future with "
    "ale(15)/-Conditional(7)/Imperative(8)/";
// 44
constexpr const char* kLayout_vla =
    "Nominal forms(20||21||22)/Indicative/+Present(0)/Imperfect(2)/Perfect(4)/Future Perfect(5)"
    "/Pluperfect(9)/-Subjunctive/+Present(1)/Imperfect(3)/Pluperfect(6)/Imperative(8)/";
// 45
constexpr const char* kLayout_swa =
    "Nominal forms(20)/Indicative/+Present(0)/Perfect(10)/Past(2)/Pluperfect(12)/Past continuou"
    "s(3|13)/Future(5)/Future perfect(15)/Future continuous(6|16)/-Imperative(8)/";
// 46
constexpr const char* kLayout_jiw =
    "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/";
// 47, 49
constexpr const char* kLayout_hin_urd =
    "Nominal forms(20|30)/Indicative/+Present(41|141|42|142)/Past(41|141|42|142)/Preterite(41|1"
    "41)/Perfect(42|142)/Pluperfect(47|147)/Future(48|148)/Immediate future(49|149)/Immediate p"
    "ast future(50|150)/-Imperative/+Single(51|141)/Polite(52|152)/Future polite(53|153)/-Subju"
    "nctive/+Present(54|154)/Habitual(55|155)/Continuous(56|156)/Perfect(57|157)/Immediate futu"
    "re(58|158)/-Conditional/+Present(59|159)/Habitual(60|160)/Continuous(61|161)/Preterite(62|"
    "162)/-Presumptive/+Present(63|163)/Imperfective(64|164)/Continuous(65|165)/Future Perfect("
    "66|166)/";
// 48
constexpr const char* kLayout_sho =
    "Nominal forms(20)/Present & Continuous(0|1)/Past & Past[today](2|3)/Future(5)/Imperative(8"
    ")/";
// 50
constexpr const char* kLayout_tam =
    "Nominal forms(21|31|20|30)/Present(41|141)/Past(42|142)/Future(43|143)/Imperative(44|143)/";
// 55
constexpr const char* kLayout_ooc =
    "Nominal forms(20||23||22)/Indicative/+Present(0)/Past(2)/Preterite(4)/Future(5)/-Subjuncti"
    "ve/+Present(1)/Past(3)/-Conditional(7|9)/Imperative(8)/";
// 56
constexpr const char* kLayout_rha =
    "Nominal forms(20|30|21|31|22|32)/Indicative/+Present(0|10)/Imperfect(2|12)/Future(5|15)/-S"
    "ubjunctive/+Present(1|11)/Imperfect(3|13)/Future(6|16)/-Conditional/+Present(41|42|43|44)/"
    "Future(45|46|47|48)/-Imperative(8)/";
// 65
constexpr const char* kLayout_rmy =
    "Nominal forms(20|22)/Active/+Present(0)/Past(2)/-Passive/+Present(1)/Past(3)/";
// 67
constexpr const char* kLayout_afr =
    "Nominal forms/+Infinitive(20)/Present participle(23)/Past participle(22)/-Indicative/+Pres"
    "ent(0|10)/Past(2|12)/Future(5|15)/-Subjunctive/+Present(1|11)/Imperfect(3|13)/-Conditional"
    "(7|17)/Imperative(8)/";
// 69
constexpr const char* kLayout_wol =
    "Dictionary lookup(20)/Indicative/+Present(0)/Past & Past perfect(2|12)/Future(5)/-Imperati"
    "ve(8)/";
// 70
constexpr const char* kLayout_ido =
    "Nominal forms/+Infinitive(20)/Active Participle(22)/Passive Participle(32)/-Indicative/+Pr"
    "esent & Perfect(0|1||10)/Past & Pluperfect(2|3||12)/Future & Future perfect(5|6||15)/-Cond"
    "itional(7)/Imperative(8)/";
// 71
constexpr const char* kLayout_vol =
    "Nominal forms/+Infinitive(20)/-Indicative/+Present(41)/Imperfect(42)/Perfect(43)/Pluperfec"
    "t(44)/Future(45)/Future perfect(46)/-Subjunctive/+Present(51)/Imperfect(52)/Perfect(53)/Pl"
    "uperfect(54)/Future(55)/Future perfect(56)/-Conditional/+Present(61)/-Optative/+Present(71"
    ")/Imperfect(72)/Perfect(73)/Pluperfect(74)/Future(75)/Future perfect(76)/-Imperative/+Pres"
    "ent(81)/-Interrogative/+Present(91)/Imperfect(92)/Perfect(93)/Pluperfect(94)/Future(95)/Fu"
    "ture perfect(96)/-Jussive/+Present(101)/Imperfect(102)/Perfect(103)/Pluperfect(104)/Future"
    "(105)/Future perfect(106)/";
// 72
constexpr const char* kLayout_lsf =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/Past Participle(22)/-Indicative/+Pres"
    "ent(0)/Past(2)/Future(5)/-Imperative(8)/";
// 73
constexpr const char* kLayout_nvl =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/Past Participle(22)/-Indicative/+Pres"
    "ent & Perfect(0|10)/Past & Pluperfect(2|12)/Future & Future perfect(5|15)/-Conditional(7|1"
    "7)/Imperative(8)/";
// 74
constexpr const char* kLayout_mla =
    "Nominal forms/+Infinitive(20)/Present Participle(23)/-Indicative/+Present & Perfect(0|10)/"
    "Past & Pluperfect(2|12)/Future & Future perfect(5|15)/-Imperative(8)/";
// 75
constexpr const char* kLayout_far =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/Present participle(21)/-Indicative/+Pres"
    "ent(0)/Past(2)/-Imperative(8)/";
// 76
constexpr const char* kLayout_tag =
    "Nominal forms/+Infinitive(20)/Verbal noun(121)/-Indicative/+Present(100)/Past(102)/Future("
    "105)/-Imperative(108)/";
// 77
constexpr const char* kLayout_nyn =
    "Nominal forms/+Infinitive(20)/Past Participle(22)/-Indicative/+Present(0|10)/Past(2|12)/Fu"
    "ture(5|15)/-Conditional(7|17)/Imperative(8)/";
// 83
constexpr const char* kLayout_osc =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/Gerund(23|33)/-Indicative/+Present(0|10"
    ")/Past(2|12)/-Optative/+Present(1|11)/-Subjunctive/+Past(3|13)/-Imperative(8|18)/";
// 86
constexpr const char* kLayout_jam =
    "Infinitive(20)/Present(0|1)/Past(2|3)/Imperative(8)/";
// 87
constexpr const char* kLayout_rsw =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/Past(2|12)/-"
    "Imperative(8|18)/";
// 91
constexpr const char* kLayout_etr =
    "Root(20)/Nominal forms/+Participles(2)/-Finite forms/+Active(0)/Passive(1)/Imperative(8)/";
// 96
constexpr const char* kLayout_yid =
    "Nominal forms/+Infinitive(20|30)/Participle(22|32)/-Indicative/+Present(0|10)/Past(2|12)/F"
    "uture(5|15)/Conditional(7|17)/-Imperative(8|18)/";
// 97
constexpr const char* kLayout_pie =
    "Root(20)/Subjective/+Imperfective(101)/Perfective(102)/Transitive Middle(103)/Optative(104"
    ")/-Objective/+Imperfective(111)/Perfective(112)/Transitive Middle(113)/Optative(114)/-Stat"
    "ive/+Intransitive Middle(121)/Perfect(122)/";
// 99
constexpr const char* kLayout_hau =
    "Root & verbal noun(20|22)/Finite forms/+Completive(0|1|10)/Continuative(2|3|12)/Future & I"
    "ndefinite future(5|6)/Subjunctive(7)/Habitual(4)/Imperative(8)/";
// 103
constexpr const char* kLayout_alb =
    "Glossary lookups(100)/Indicative/+Present & Imperfect(101|102)/Past & Future(103|104)/-Con"
    "junctive/+Present & Imperfect(105|106)/-Conditional Present(107)/Admirative/+Present & Imp"
    "erfect(108|109)/-Optative Present (110)/Imperative(111)/";
// 108
constexpr const char* kLayout_lin =
    "Infinitive(20)/Present [habitual](0)/Past[near & remote](2|12)/Future(5)/Imperative(8)/";
// 110
constexpr const char* kLayout_hit =
    "Glossary lookup(100)/Infinitive(107|108)/Supine(109|110)/Participle(111)/Active/+Indicativ"
    "e Present & Past(101|102)/Imperative(103)/-MedioPassive/+Indicative Present & Past(104|105"
    ")/Imperative(106)/";
// 120
constexpr const char* kLayout_mon =
    "Dictionary lookup(100)/Present(101)/Present continuous(102)/Imperfect(103)/Perfects(104|10"
    "5|106|107)/Participles(108)/Imperative(109)/Gerunds(110)/";

}  // namespace

void TTenseNames::LayoutForLanguage(std::uint16_t language, std::string& result) const {
  switch (language) {
    case 1:  // esp
      result = kLayout_esp;
      break;
    case 2:  // por
      result = kLayout_por;
      break;
    case 3:  // fra
    case 7:  // cat
    case 8:  // occ
      result = kLayout_fra_cat_occ;
      break;
    case 4:  // ita
      result = kLayout_ita;
      break;
    case 5:  // rom
      result = kLayout_rom;
      break;
    case 6:  // gal
      result = kLayout_gal;
      break;
    case 9:  // lat
      result = kLayout_lat;
      break;
    case 10:  // suo
      result = kLayout_suo;
      break;
    case 11:  // set
      result = kLayout_set;
      break;
    case 12:  // sar
      result = kLayout_sar;
      break;
    case 13:  // int
    case 119:  // eur
      result = kLayout_int_eur;
      break;
    case 14:  // esr
      result = kLayout_esr;
      break;
    case 15:  // got
      result = kLayout_got;
      break;
    case 16:  // ast
      result = kLayout_ast;
      break;
    case 17:  // ono
      result = kLayout_ono;
      break;
    case 18:  // osw
      result = kLayout_osw;
      break;
    case 20:  // eng
    case 25:  // nor
    case 26:  // dan
      result = kLayout_eng_nor_dan;
      break;
    case 21:  // sve
    case 22:  // ger
    case 28:  // ice
      result = kLayout_sve_ger_ice;
      break;
    case 23:  // oen
      result = kLayout_oen;
      break;
    case 24:  // ned
      result = kLayout_ned;
      break;
    case 27:  // mge
      result = kLayout_mge;
      break;
    case 29:  // wel
      result = kLayout_wel;
      break;
    case 30:  // ire
      result = kLayout_ire;
      break;
    case 31:  // tur
      result = kLayout_tur;
      break;
    case 32:  // cab
      result = kLayout_cab;
      break;
    case 33:  // hai
      result = kLayout_hai;
      break;
    case 34:  // stl
      result = kLayout_stl;
      break;
    case 35:  // mrt
      result = kLayout_mrt;
      break;
    case 36:  // pap
      result = kLayout_pap;
      break;
    case 37:  // pcb
      result = kLayout_pcb;
      break;
    case 38:  // pcp
      result = kLayout_pcp;
      break;
    case 39:  // pcc
      result = kLayout_pcc;
      break;
    case 40:  // fcj
      result = kLayout_fcj;
      break;
    case 41:  // dcs
      result = kLayout_dcs;
      break;
    case 44:  // vla
      result = kLayout_vla;
      break;
    case 45:  // swa
      result = kLayout_swa;
      break;
    case 46:  // jiw
      result = kLayout_jiw;
      break;
    case 47:  // hin
    case 49:  // urd
      result = kLayout_hin_urd;
      break;
    case 48:  // sho
      result = kLayout_sho;
      break;
    case 50:  // tam
      result = kLayout_tam;
      break;
    case 55:  // ooc
      result = kLayout_ooc;
      break;
    case 56:  // rha
      result = kLayout_rha;
      break;
    case 65:  // rmy
      result = kLayout_rmy;
      break;
    case 67:  // afr
      result = kLayout_afr;
      break;
    case 69:  // wol
      result = kLayout_wol;
      break;
    case 70:  // ido
      result = kLayout_ido;
      break;
    case 71:  // vol
      result = kLayout_vol;
      break;
    case 72:  // lsf
      result = kLayout_lsf;
      break;
    case 73:  // nvl
      result = kLayout_nvl;
      break;
    case 74:  // mla
      result = kLayout_mla;
      break;
    case 75:  // far
      result = kLayout_far;
      break;
    case 76:  // tag
      result = kLayout_tag;
      break;
    case 77:  // nyn
      result = kLayout_nyn;
      break;
    case 83:  // osc
      result = kLayout_osc;
      break;
    case 86:  // jam
      result = kLayout_jam;
      break;
    case 87:  // rsw
      result = kLayout_rsw;
      break;
    case 91:  // etr
      result = kLayout_etr;
      break;
    case 96:  // yid
      result = kLayout_yid;
      break;
    case 97:  // pie
      result = kLayout_pie;
      break;
    case 99:  // hau
      result = kLayout_hau;
      break;
    case 103:  // alb
      result = kLayout_alb;
      break;
    case 108:  // lin
      result = kLayout_lin;
      break;
    case 110:  // hit
      result = kLayout_hit;
      break;
    case 120:  // mon
      result = kLayout_mon;
      break;
    default:
      break;
  }
}

}  // namespace server
