// Verb-type rules of Romansh (language 56): the rule string of each of its 61 conjugation types.
// Generated data: each row is stored byte for byte, blanks included.
#include "typetables/c_tables.h"

#include <iterator>
#include <string_view>

namespace C_rha {

namespace {

// Index = verb type; index 0 is the unused type 0.
constexpr std::string_view kRules[62] = {
    "",  // 0
    "[1]/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 1
    "[2]/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 2
    "[3]/1p1/1q4/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 3
    "[4a]/1p2/1q5/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 4
    "[4b]/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 5
    "",  // 6
    "",  // 7
    "",  // 8
    "",  // 9
    "[2]/1s{hav>*hai;*vai/*has/*ha/havein;*vein/haveis;*veis/*han/}/1b{v>*g}/1q4/3a{ha>(ha)}/3p8/3q14/6a{ha>(ha)}/6p10/6q12/4a{hav>*giu}/7a{>end}/8a{v>*gies}/8b{hav>(ha)v*eies}",  // 10
    "[2]/1s{ess>*sun/*eis/*ei/*essan/*essas/*ein/}/1c{ess>*seig}/1q17/3s{ess>*erel/*eras/*era/*eran/*eras/*eran/}/3t{ss>*ri/*ries/*ri/*rien/*ries/*rien/}/6a{ess>*fu}/6p18/6q19/4a{ess>*stau}/7a{>end}/8a{ess>*seigies}/8b{ess>*seigies}",  // 11
    "[2]/1s{r>*reiel/*reis/*rei/*artein/*arteis/*reian/}/1t{r>*reigi/*reigies/*reigi/*arteien/*arteies/*reigien/}/3p8/3q14/6p10/6q12/4a{r>*artiu}/7a{>end}",  // 12
    "[3]/1s{u>*oiel/*oias/*oi/*ugin/*ugis/*oian/}/1b{u>*oig}/1f{>*g}/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{u>*otg}",  // 13
    "[1]/1s{>*un/as/at/ein/eis/*attan/}/1t{>*etti/*etties/*etti/eien/eies/*ettien/}/3p7/3q13/6p9/6q11/4a{>au}/7a{>end}/8a{>*ai}",  // 14
    "[2]/0j2/1s{d>*ditgel/*dias/*di/*schein/*scheis/*dian/}/1b{>*itg}/1f{d>*sch}/1q4/3p8/3q14/6p10/6q12/4a{>*etg}/7a{>end}/8a{>*i}",  // 15
    "[2]/1s{>*ei/*eis/*ei/ein/eis/*ein/}/1b{u>*(u)eig}/1q4/3p8/3q14/6p10/6q12/4a{>iu}/7a{>end}",  // 16
    "[2]/0j2/1s{>*etschel/as/a/*agein/*ageis/an/}/1b{>*etsch}/1f{>*ag}/1q4/3p7/3q14/6p10/6q12/4a{>*atg}/7a{>*agend}/8a{>*ai}",  // 17
    "[4b]/1s{g>*iel/*ias/*i/gin/gis/*ian/}/1b{u>*ui}/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}/8a{>*ui}",  // 18
    "[2]/0j1/1s{>*mon/*vas/*va/*mein/*meis/*van/}/1b{>*mond}/1f{>*m}/1q4/3p8/3q14/6p9/6q11/7a{>*mond}/4a{>iu}",  // 19
    "[1]/1d{a>*o}/1b{a>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 20
    "[1]/1d{u>*o}/1b{u>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 21
    "[2]/1e{o>*u}/1f{o>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 22
    "[1]/1d{u>*uo}/1b{u>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 23
    "[3]/1e{uo>*ur}/1f{uo>*ur}/1p3/1q6/3p7/3q14/6p10/6q12/7a{>end}/4a{or>*rriu}",  // 24
    "[1]/1d{u>*au}/1b{u>*au}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 25
    "[2]/1d{u>*au}/1b{u>*au}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 26
    "[2]/1e{au>*u}/1f{au>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{d>*s}",  // 27
    "[4b]/1d{u>*au}/1b{u>*au}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 28
    "[1]/1d{a>*au}/1b{a>*au}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 29
    "[4b]/1d{ar>*ra}/1b{ar>*ra}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 30
    "[1]/1d{ar>*ras}/1b{ar>*ras}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 31
    "[1]/1d{ar>*ri}/1b{ar>*ri}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 32
    "[2]/1e{eib>*u}/1f{eib>*u}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{eib>*uiu}",  // 33
    "[1]/1d{i>*e}/1b{i>*e}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 34
    "[1]/1d{urscha>*arschu}/1b{urscha>*arschu}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 35
    "[1]/1d{uma>*amo}/1b{uma>*amo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 36
    "[1]/1d{i>*o}/1b{i>*o}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 37
    "[1]/1d{u>*ua}/1b{u>*ua}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 38
    "[1]/1d{ur>*ro}/1b{ur>*ro}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 39
    "[3]/1e{ie>*}/1f{ie>*}/1p3/1q6/3p7/3q14/6p10/6q12/7a{>end}/4a{ier>*retg}",  // 40
    "[1]/1d{uz>*uo}/1b{uz>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 41
    "[1]/1d{stad>*dest}/1b{stad>*dest}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 42
    "[1]/1d{ig>*aghi}/1b{ig>*aghi}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 43
    "[2]/1e{e>*i}/1f{e>*i}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 44
    "[4b]/1d{u>*o}/1b{u>*o}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 45
    "[1]/1d{uvr>*rov}/1b{uvr>*rov}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 46
    "[1]/1d{a>*ei}/1b{a>*ei}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 47
    "[1]/1d{a>*ia}/1b{a>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 48
    "[4b]/1d{e>*ei}/1b{e>*ei}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 49
    "[1]/1d{u>*ov}/1b{u>*ov}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 50
    "[4b]/1d{cu>*que}/1b{cu>*que}/1p3/1q6/3p8/3q14/6p10/6q12/7a{>end}/4a{>*etg}",  // 51
    "[1]/1d{er>*ia}/1b{er>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 52
    "[1]/1d{ar>*ra}/1b{ar>*ra}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 53
    "[1]/1d{ut>*uo}/1b{ut>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 54
    "[2]/1e{ei>*e}/1f{ei>*e}/1p1/1q4/3p7/3q14/6p10/6q12/7a{>end}/4a{>iu}",  // 55
    "[1]/1d{e>*ia}/1b{e>*ia}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 56
    "[1]/1d{e>*ei}/1b{e>*ei}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 57
    "[1]/1d{er>*re}/1b{er>*re}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 58
    "[1]/1d{o>*uo}/1b{o>*uo}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 59
    "[1]/1d{ur>*ru}/1b{ur>*ru}/1p1/1q4/3p7/3q13/6p9/6q11/7a{>ond}/4a{>au}",  // 60
    "",  // 61
};

}  // namespace

std::string_view GetTypeRule_rha(std::uint16_t type) {
  if (type == 0 || type >= std::size(kRules)) return {};
  return kRules[type];
}

}  // namespace C_rha
