// Gothic engine: script rendering, reduplication, analysis and every tense of the layout through
// the dispatcher on a fixture dictionary, in 8-bit text and in the client's UTF-16.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/germanic_celtic/taiv_got.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {15, "nasjan", 100, ""},   {15, "salbôn", 110, ""}, {15, "fullnan", 130, ""},
    {15, "baíran", 41, ""},    {15, "haitan", 73, ""},  {15, "gahaitan", 73, "0d{>ga}"},
    {15, "gaggan", 75, ""},    {15, "hvôpan", 80, ""},  {15, "wisan", 95, ""},
    {15, "fallen", 150, ""},   {15, "wairpan", 150, ""},
    // Own lists longer than the eight persons: the past reads them up to the last person.
    {15, "slêpan", 80, "3f{slêp>*a/*b/*c/*d/*e/*f/*g/*h/*i/*j/}/3g{slêp>*k/*l/*m/*n/*o/*p/*q/*r/*s/}"},
    {15, "aaaaaaaaaaaaaaaaaaaaaaaaaanjan", 100, ""},
    {15, "gaan", 70, "0d{>gaga}"},
    {15, "lêtan", 80, "3i{lêt>*x/*x/*x/*x/*x/*x/*x/*x/}"},
    {15, "witan", 1, ""},      {15, "áihan", 93, ""},   {15, "sôkjan", 96, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"gothic", kernel::lang::kGothic, "Gothic"};

class GothicEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST(GothicScript, ConvertsLettersBehindTheMarker) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {
      {"hvaiþ", "\\\\xaiv"},
      {"háus", "\\\\haus"},
      {"", ""},
      {"h", "\\\\h"},                    // a final "h" has no "v" to read
      {"âéêíóôúû", "\\\\aeeioouu"},
      {"*aí+_;/()ï", "\\\\*ai+_;/()ï"},  // marks and other letters stay
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_Got::GothicScript(c.text), c.want) << c.text;
  // 29 letters give 30 characters: the marker costs the last letter.
  const std::string letters = "abcdefghijklmnopqrstuvwxyzabc";
  EXPECT_EQ(Taiv_Got::GothicScript(letters), "\\\\" + letters.substr(0, 28));
  EXPECT_EQ(Taiv_Got::GothicScript(letters + letters).size(), 30u);
}

// A whole slot is converted as a whole, every alternative of it, up to the slot's 115 characters.
TEST(GothicScript, AWholeSlotKeepsEveryAlternative) {
  const std::string slot = "hvaiþ;hvaiþ;hvaiþ;hvaiþ;hvaiþ;hvaiþ;hvaiþ";
  EXPECT_EQ(Taiv_Got::GothicScript(slot, 115), "\\\\xaiv;xaiv;xaiv;xaiv;xaiv;xaiv;xaiv");
  EXPECT_EQ(Taiv_Got::GothicScript(std::string(200, 'a'), 115).size(), 115u);
}

TEST(GothicReduplication, CopiesTheFirstConsonant) {
  struct Case {
    const char* stem;
    const char* want;
  };
  const Case cases[] = {
      {"hait", "h*aíhait"}, {"hvôp", "hv*aíhvôp"}, {"auk", "*aíauk"}, {"", ""},
      {"stald", "s*aístald"}, {"h", "h*aíh"},     {"þ", "*aíþ"},      {"Ba", "*aíBa"},
  };
  for (const Case& c : cases) EXPECT_EQ(Taiv_Got::Reduplicate(c.stem), c.want) << c.stem;
}

TEST_F(GothicEngine, AnalysisSetsClassStemAndTypeRules) {
  struct Case {
    const char* verb;
    int type;
    int verbClass;
    const char* stem;
    const char* ruleText;
    const char* why;
  };
  const Case cases[] = {
      {"nasjan", 100, 1, "nasj", "", "-jan is class 1 although it also ends in -an"},
      {"fullnan", 130, 4, "fulln", "", "-nan"},
      {"salbôn", 110, 2, "salb", "", "-ôn"},
      {"baíran", 41, 3, "baír", "", "any other"},
      {"fallen", 150, 3, "fa", "/0x{le>}/3f{el>*al}", "type 150 in -llen: its own 0x takes le off"},
      {"wairpan", 150, 3, "wairp", "/3f{el>*al}", "type 150 otherwise"},
      {"xyz", 0, 0, "xyz", "", "not recognised and not guessed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Stem.view(), c.stem);
    EXPECT_EQ(r.RuleText.view(), c.ruleText);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(GothicEngine, PresentAndNominalForms) {
  const FormRow rows[] = {
      {"nasjan", 0, "nasja/nasjis/nasjiþ/nasjôs/nasjats/nasjam/nasjiþ/nasjand/", "set 5, duals after the singular"},
      {"nasjan", 1, "nasjau/nasjais/nasjai/nasjaiwa/nasjaits/nasjaima/nasjaiþ/nasjaina/", "optative set 6"},
      {"salbôn", 0, "salbô/salbôs/salbôþ/salbôs/salbôts/salbôm/salbôþ/salbônd/", "class 2, set 3"},
      {"wisan", 0, "wisa;*im/wisis;*is/wisiþ;*ist/wisôs;*siju/wisats;*sijuts/wisam;*sijum/wisiþ;*sijuþ/wisand;*sind/",
       "1F adds the suppletive indicative"},
      {"wisan", 1,
       "wisau;*sijau/wisais;*sijais/wisai;*sijai/wisaiwa;*sijaiwa/wisaits;*sijaits/wisaima;*sijaima/wisaiþ;*sijaiþ/"
       "wisaina;*sijaina/",
       "1G the suppletive optative"},
      {"nasjan", 10, "\\\\nasja/\\\\nasjis/\\\\nasjiv/\\\\nasjos/\\\\nasjats/\\\\nasjam/\\\\nasjiv/\\\\nasjand/",
       "native script: every item, the duals too"},
      {"wisan", 11,
       "\\\\wisau;*sijau/\\\\wisais;*sijais/\\\\wisai;*sijai/\\\\wisaiwa;*sijaiwa/\\\\wisaits;*sijaits/"
       "\\\\wisaima;*sijaima/\\\\wisaiv;*sijaiv/\\\\wisaina;*sijaina/",
       "one marker per item; the second alternative is converted too"},
      {"nasjan", 20, "nasjan/", "infinitive"},
      {"salbôn", 20, "salbôn/", "class 2 infinitive"},
      {"nasjan", 22, "nasiþs/", "4c and 4a"},
      {"baíran", 22, "ba*úrans/", "no 4a: the class default after the 4c stem"},
      {"nasjan", 23, "nasjands/", "present participle of class 1"},
      {"salbôn", 23, "salbônds/", "present participle of class 2"},
      {"hvôpan", 32, "\\\\xopands/", "tense 32: the present participle in Gothic script"},
  };
  zendal_test_support::ExpectForms(15, rows);
}

TEST_F(GothicEngine, PastWithReduplicationAndSuppletion) {
  const FormRow rows[] = {
      {"baíran", 2, "b*ar/b*art/b*ar/b*êru_/b*êruts/b*êrum/b*êruþ/b*êrun/", "2c on the singular; u_ in the first dual"},
      {"baíran", 3, "b*êrjau/b*êreis/b*êri/b*êreiwa/b*êreits/b*êreima/b*êreiþ/b*êreina/",
       "the optative never shows the singular change"},
      {"nasjan", 2, "nasida/nasidês/nasida/nasidêdu/nasidêduts/nasidêdum/nasidêduþ/nasidêdun/", "weak past"},
      {"haitan", 2, "h*aíhait/h*aíhai+st/h*aíhait/h*aíhaitu_/h*aíhaituts/h*aíhaitum/h*aíhaituþ/h*aíhaitun/",
       "reduplication; 2g changes the second singular"},
      {"haitan", 3,
       "h*aíhaitjau/h*aíhaiteis/h*aíhaiti/h*aíhaiteiwa/h*aíhaiteits/h*aíhaiteima/h*aíhaiteiþ/h*aíhaiteina/",
       "2g is indicative only"},
      {"gahaitan", 2,
       "gah*aíhait/gah*aíhai+st/gah*aíhait/gah*aíhaitu_/gah*aíhaituts/gah*aíhaitum/gah*aíhaituþ/gah*aíhaitun/",
       "the 0d prefix stays outside the reduplication"},
      {"hvôpan", 2, "hv*aíhvôp/hv*aíhvôpt/hv*aíhvôp/hv*aíhvôpu_/hv*aíhvôputs/hv*aíhvôpum/hv*aíhvôpuþ/hv*aíhvôpun/",
       "hv is copied as one consonant"},
      {"gaggan", 2,
       "g*aígagg_;*iddja/g*aígagg_t;*iddjês/g*aígagg_;*iddja/g*aígagg_u_;*iddjêdu/g*aígagg_uts;*iddjêduts/"
       "g*aígagg_um;*iddjêdum/g*aígagg_uþ;*iddjêduþ/g*aígagg_un;*iddjêdun/",
       "3F lists the suppletive past beside the regular one"},
      {"gaggan", 3,
       "g*aígagg_jau;*iddjêdjau/g*aígagg_eis;*iddjêdeis/g*aígagg_i;*iddjêdi/g*aígagg_eiwa;*iddjêdeiwa/"
       "g*aígagg_eits;*iddjêdeits/g*aígagg_eima;*iddjêdeima/g*aígagg_eiþ;*iddjêdeiþ/g*aígagg_eina;*iddjêdeina/",
       "3G in the optative"},
      {"slêpan", 2,
       "s*aísl*ôp;*a/s*aísl*ôpt;*b/s*aísl*ôp;*c/s*aísl*ôpu_;*d/s*aísl*ôputs;*e/s*aísl*ôpum;*f/s*aísl*ôpuþ;*g/"
       "s*aísl*ôpun;*h/",
       "an own 3f list of ten items is read up to the eighth person"},
      {"slêpan", 3,
       "s*aísl*ôpjau;*k/s*aísl*ôpeis;*l/s*aísl*ôpi;*m/s*aísl*ôpeiwa;*n/s*aísl*ôpeits;*o/s*aísl*ôpeima;*p/"
       "s*aísl*ôpeiþ;*q/s*aísl*ôpeina;*r/",
       "an own 3g list of nine items likewise"},
      {"lêtan", 3,
       "l*aíl*ôtjau;*x/l*aíl*ôteis;*x/l*aíl*ôti;*x/l*aíl*ôteiwa;*x/l*aíl*ôteits;*x/l*aíl*ôteima;*x/l*aíl*ôteiþ/"
       "l*aíl*ôteina/",
       "an own 3i adds to the first six items only"},
      {"lêtan", 2, "l*aíl*ôt/l*aíl*ôtt/l*aíl*ôt/l*aíl*ôtu_/l*aíl*ôtuts/l*aíl*ôtum/l*aíl*ôtuþ/l*aíl*ôtun/",
       "and not to the indicative"},
      {"gaan", 2, "gaga/gagat/gaga/gagau_/gagauts/gagaum/gagauþ/gagaun/",
       "a prefix as long as the stem leaves nothing to reduplicate and comes back"},
      {"fallen", 2, "fa/fa/fa/fa/fa/fa/fa/fa/", "type 150 has no type rule; its 3f item without a list adds nothing"},
  };
  zendal_test_support::ExpectForms(15, rows);
}

TEST_F(GothicEngine, ImperativeAndPassive) {
  const FormRow rows[] = {
      {"baíran", 8, "/baír/baíradau//baírats/baíram/baíriþ/baírandau/", "from the present; 1 and 4 empty"},
      {"nasjan", 8, "/nasei/nasjadau//nasjats/nasjam/nasjiþ/nasjandau/", "5g changes the second singular"},
      {"wisan", 8, "/wisa;*i/wisa;*imdau//wisats;*sijuts/wisam;*sijum/wisiþ;*sijuþ/wisand;*sindau/",
       "the whole first item, alternatives included"},
      {"nasjan", 5, "nasjada/nasjaza/nasjada///nasjanda/nasjanda/nasjanda/", "passive set 7, no duals"},
      {"salbôn", 6, "salbôidau/salbôizau/salbôidau///salbôindau/salbôindau/salbôindau/", "optative set 8, vowel ô"},
      {"fullnan", 5, "fulln_ada/fulln_aza/fulln_ada///fulln_anda/fulln_anda/fulln_anda/",
       "class 4 above type 100 has no passive"},
      {"nasjan", 15, "\\\\nasjada/\\\\nasjaza/\\\\nasjada///\\\\nasjanda/\\\\nasjanda/\\\\nasjanda/",
       "native passive; the empty duals carry no marker"},
      // A slot longer than 30 characters is converted whole.
      {"aaaaaaaaaaaaaaaaaaaaaaaaaanjan", 16,
       "\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaidau/\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaizau/"
       "\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaidau///\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaindau/"
       "\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaindau/\\\\aaaaaaaaaaaaaaaaaaaaaaaaaanjaindau/",
       "a long slot keeps its end in the native script"},
  };
  zendal_test_support::ExpectForms(15, rows);
}

// The present and past keys that the verbs above do not reach: 1c before the endings and 1g after
// them, 1v for the present only, 1t over the optative, 3h after the endings in both moods.
TEST_F(GothicEngine, PresentAndPastChangesAroundTheEndings) {
  const FormRow rows[] = {
      {"witan", 0, "w*ait/w*ai+st/w*ait/witu_/wituts/witum/wituþ/witun/", "1c on the singular, then 1g's pairs"},
      {"witan", 1, "witjau/witeis/witi/witeiwa/witeits/witeima/witeiþ/witeina/", "the optative keeps the stem"},
      {"witan", 2, "wi*ssa/wi*ssês/wi*ssa/wi*ssêdu/wi*ssêduts/wi*ssêdum/wi*ssêduþ/wi*ssêdun/",
       "2v, then 3h on every person"},
      {"witan", 8, "/w*ai/w*aitdau//wituts/witum/wituþ/witunau/", "the imperative from the changed present"},
      {"áihan", 0, "*áih/*áiht/*áih/*aigu_/*aiguts/*aigum/*aiguþ/*aigun/", "1v, then 1c undoes it on the singular"},
      {"áihan", 1, "*aigjau/*aigeis/*aigi/*aigeiwa/*aigeits/*aigeima/*aigeiþ/*aigeina/", "1v in the optative too"},
      {"áihan", 3, "ái+htêdjau/ái+htêdeis/ái+htêdi/ái+htêdeiwa/ái+htêdeits/ái+htêdeima/ái+htêdeiþ/ái+htêdeina/",
       "3h in the optative; 1v is the present's own"},
      {"áihan", 22, "áih+ts/", "4a from the analysed stem"},
      {"sôkjan", 0, "sôk*jau/sôk*eis/sôk*i/sôk*eiwa/sôk*eits/sôk*eima/sôk*eiþ/sôk*eina/", "1v and set 12"},
      {"sôkjan", 1, "sôk*jau_/sôk*eis_/sôk*i_/sôk*eiwa_/sôk*eits_/sôk*eima_/sôk*eiþ_/sôk*eina_/",
       "1t rebuilds every person from the 1v stem"},
      {"sôkjan", 22, "sôk*ts/", "4a replaces inside the stem"},
  };
  zendal_test_support::ExpectForms(15, rows);
}

TEST_F(GothicEngine, TensesTheLayoutLeavesEmpty) {
  const FormRow rows[] = {
      {"nasjan", 30, "", "infinitive in script: answered empty"},
      {"nasjan", 33, "", "participle in script: not routed"},
      {"nasjan", 12, "", "past in script: answered empty"},
      {"nasjan", 13, "", "past optative in script"},
      {"nasjan", 18, "", "imperative in script"},
      {"nasjan", 4, "", "no preterite slot"},
      {"nasjan", 21, "", "no gerund slot"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(15, rows);
}

TEST_F(GothicEngine, PronounsFollowTheEightPersons) {
  const FormRow rows[] = {
      {"nasjan", 0, "ik/þu/is/wit/jut/weis/jus/eis/", "the duals after the third singular"},
      {"nasjan", 15, "ik/þu/is/wit/jut/weis/jus/eis/", "the native passive keeps the same persons"},
  };
  zendal_test_support::ExpectPronouns(15, rows);
}

// A record whose class the analysis never gives builds its nominal forms from nothing, never from
// what the scratch holds.
TEST_F(GothicEngine, NominalFormsOfAClasslessRecordStartEmpty) {
  TVerbRecord r = Analyse("nasjan");
  r.VerbClass = 0;
  r.VerbType = 41;  // a type without 0z, 0a, 4a or 5a
  kernel::ResultBuffer = "junk;junk/";
  zendal_test_support::FillScratchWithJunk();
  EXPECT_EQ(Taiv_Got::InfinitiveForm(r), "/");
  EXPECT_EQ(Taiv_Got::PresentParticipleForm(r), "ds/");
  EXPECT_EQ(Taiv_Got::ParticipleForm(r), "/");
}

TEST_F(GothicEngine, ClientTextIsUtf16WithHvAsOneLetterOutsideTheScript) {
  struct Case {
    const char* verb;
    int tense;
    std::u16string want;
  };
  const Case cases[] = {
      {"hvôpan", 0, u"ƕôpa/ƕôpis/ƕôpiþ/ƕôpôs/ƕôpats/ƕôpam/ƕôpiþ/ƕôpand/"},
      {"hvôpan", 10, u"\\\\xopa/\\\\xopis/\\\\xopiv/\\\\xopos/\\\\xopats/\\\\xopam/\\\\xopiv/\\\\xopand/"},
      {"hvôpan", 2, u"ƕ*aíƕôp/ƕ*aíƕôpt/ƕ*aíƕôp/ƕ*aíƕôpu_/ƕ*aíƕôputs/ƕ*aíƕôpum/ƕ*aíƕôpuþ/ƕ*aíƕôpun/"},
      {"baíran", 22, u"ba*úrans/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(c.tense));
    EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(15, kernel::GetForms(15, static_cast<std::uint16_t>(c.tense), c.verb, false)),
              c.want);
  }
}

}  // namespace
