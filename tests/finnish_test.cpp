// Finnish engine: syllables and gradation, the type guess and its refusals, and the forms of every
// tense through the dispatcher, with and without a verb.db, under each Finnish option.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/taiv_suo.h"
#include "kernel/engine_kit.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "server/library_folder.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"

using kernel::TVerbRecord;
using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kFinnish = 10;

TEST(FinnishSyllables, BoundariesFollowTheFourPasses) {
  const struct {
    const char* word;
    const char* want;
  } cases[] = {
      {"antaa", "an-taa"}, {"puhua", "pu-hu-a"}, {"otta", "ot-ta"},     {"liuku", "liu-ku"},
      {"auet", "au-et"},   {"ajatella", "a-ja-tel-la"}, {"ai", "ai"},   {"a", "a"},
      {"", ""},            {"vanhet", "van-het"},
  };
  for (const auto& c : cases) EXPECT_EQ(Taiv_Suo::Syllabify(c.word), c.want) << c.word;
  EXPECT_EQ(Taiv_Suo::SyllableCount("puhua"), 1);  // no boundary marked yet
  EXPECT_EQ(Taiv_Suo::SyllableCount("a-ja-tel-la"), 4);
  EXPECT_EQ(Taiv_Suo::KeepLastBoundary("a-ja-tel-la"), "ajatel-la");
  // A 60-character word keeps 60 characters, boundaries included.
  EXPECT_EQ(Taiv_Suo::Syllabify(std::string(70, 'k') + "a").size(), 60u);
}

TEST(FinnishGradation, WeakAndStrongGradeRows) {
  const struct {
    const char* text;
    bool weak;
    int type;
    int group;
    const char* want;
    const char* why;
  } cases[] = {
      {"ot-ta", true, 0, 0, "*o-ta", "tt to t"},
      {"liu-ku", true, 0, 0, "*liu-u", "k drops after a vowel"},
      {"pus-ke", true, 0, 0, "pus-ke", "row 14 stops at s"},
      {"koh-ta", true, 0, 0, "*koh-da", "t to d after h"},
      {"an-ta", true, 0, 0, "*an-na", "nt to nn"},
      {"ku-pa", true, 0, 0, "*ku-va", "p to v"},
      {"pus-ta", true, 0, 0, "pus-ta", "row 9 stops at s"},
      {"aja-tel", false, 4, 3, "*ajat-tel", "t to tt"},
      {"ta-vat", false, 11, 4, "*ta-pat", "v to p"},
      {"ta-vat", false, 28, 4, "ta-vat", "type 28 keeps v"},
      {"kor-vot", false, 45, 4, "*kor-pot", "type 45 makes rv rp"},
      {"kor-vot", false, 11, 4, "kor-vot", "other types keep rv"},
      {"ha-lut", false, 11, 4, "ha-lut", "row 14 changes nothing"},
      {"halut", false, 11, 4, "halut", "no boundary, no change"},
      {"il-jet", false, 49, 4, "*il-ket", "lj to lk"},
      {"maat", false, 22, 4, "ma*kat", "k before the second-last letter"},
      {"au-el", false, 51, 3, "au-*kel", "k before the second-last letter"},
      {"juos", false, 31, 3, "juo*ks", "k before the last letter"},
      {"an-ta", false, 34, 1, "an-ta", "no strong grade"},
      // The insertion never goes before the start of a one-letter or empty text.
      {"a", false, 22, 4, "*ka", "one letter"},
      {"", false, 22, 4, "*k", "empty"},
      {"", false, 31, 3, "*k", "empty"},
  };
  for (const auto& c : cases) {
    const std::string got = c.weak ? Taiv_Suo::WeakenGrade(c.text) : Taiv_Suo::StrengthenGrade(c.text, c.type, c.group);
    EXPECT_EQ(got, c.want) << c.text << ": " << c.why;
  }
}

TVerbRecord Verb(const char* infinitive) {
  TVerbRecord r;
  r.Stem = infinitive;
  return r;
}

TEST(FinnishGuess, OrderedEndingTestsAndRefinements) {
  const struct {
    const char* verb;
    int group;
    int type;
    int front;
    const char* why;
  } cases[] = {
      {"puhua", 1, 2, 0, "vowel + a"},
      {"antaa", 1, 19, 0, "-ntaa"},
      {"kieltää", 1, 19, 1, "-ltää, front"},
      {"tulla", 3, 4, 0, "-lla"},
      {"juosta", 3, 31, 0, "uo before -sta"},
      {"haluta", 4, 11, 0, "-ta"},
      {"hylätä", 4, 22, 1, "l and a vowel before -ätä"},
      {"tarvita", 5, 13, 0, "-ita"},
      {"vanheta", 6, 17, 0, "-eta"},
      {"saada", 2, 15, 0, "-da"},
      {"korvota", 4, 45, 0, "the first test: -rvota"},
      {"seistä", 3, 9, 1, "only verb.db gives 47"},
      {"aueta", 6, 22, 0, "two vowels before -eta"},
      {"ompella", 3, 34, 0, "e after p, k or t and a consonant"},
      {"kuilla", 3, 34, 0, "i after a vowel"},
      {"kysyä", 1, 3, 1, "vowel + ä"},
      {"pysty", 0, 0, 0, "no ending fits"},
  };
  for (const auto& c : cases) {
    std::uint8_t front = 9;
    std::uint8_t type = 9;
    EXPECT_EQ(Taiv_Suo::GuessVerbType(Verb(c.verb), front, type), c.group) << c.verb << ": " << c.why;
    EXPECT_EQ(type, c.type) << c.verb << ": " << c.why;
    EXPECT_EQ(front, c.front) << c.verb << ": " << c.why;
  }
}

TEST(FinnishGuess, RefusesVerbsAgainstHarmonyOrWithForeignEndings) {
  const struct {
    const char* verb;
    int front;
    bool refused;
  } cases[] = {
      {"puhuä", 1, true},   {"hylkia", 0, true}, {"puhua", 0, false},  {"kysyä", 1, false},
      {"tsidä", 1, true},   {"kisaa", 0, true}, {"pitää", 1, false},  {"ä", 1, false},
  };
  for (const auto& c : cases) {
    TVerbRecord r = Verb(c.verb);
    r.VerbFlag = static_cast<std::uint8_t>(c.front);
    EXPECT_EQ(Taiv_Suo::IsRejectedVerb(r), c.refused) << c.verb;
  }
}

// The fixture: olla and the types the Parts name, plus verbs that show a rule of their own.
const std::vector<DbVerb> kVerbs = {
    {10, "aueta", 33, ""},   {10, "haluta", 11, ""},  {10, "hylätä", 22, ""},  {10, "iljetä", 49, ""},
    {10, "juosta", 31, ""},  {10, "kieltää", 19, ""}, {10, "kops", 2, ""},     {10, "käydä", 24, ""},
    {10, "liukua", 44, ""},  {10, "lohkoa", 50, ""},  {10, "lukea", 2, ""},    {10, "olla", 1, ""},
    {10, "ottaa", 2, ""},    {10, "puhua", 2, ""},    {10, "puhuä", 3, ""},    {10, "saada", 15, ""},
    {10, "seistä", 47, ""},  {10, "tarvita", 13, ""}, {10, "tavata", 27, ""},  {10, "tehdä", 20, ""},
    {10, "tulla", 4, ""},    {10, "vanheta", 17, ""}, {10, "juoda", 15, "4b{>juotu}"},
    // Own imperfect keys: a second third person, a list of persons, an archaic regular form.
    {10, "huutaa", 19, "3b{si>ti}"},
    {10, "pyytää", 19, "3d{s>t,t,t,t,t,t,}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"finnish", kernel::lang::kFinnish, "Suomi"};

class FinnishDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {
 protected:
  void SetUp() override {
    DictionarySuite::SetUp();
    kernel::KernelOptions[kernel::OptLAll_archaism] = 1;  // show the "½" alternatives
    kernel::KernelOptions[kernel::OptLSuo_2inf] = 2;
    kernel::KernelOptions[kernel::OptLSuo_3inf] = 2;
    kernel::KernelOptions[kernel::OptLSuo_4inf] = 1;
    kernel::KernelOptions[kernel::OptLSuo_imperative] = 2;
  }
};

TEST_F(FinnishDb, AnalysisTakesTheTypeFromTheDatabaseAndTheGroupFromTheEnding) {
  const struct {
    const char* verb;
    const char* stem;
    int type;
    int group;
    const char* why;
  } cases[] = {
      {"puhua", "puhu", 2, 1, "group 1 drops a"},
      {"saada", "saa", 15, 2, "group 2 drops da"},
      {"tulla", "tul", 4, 3, "group 3 drops la"},
      {"olla", "ol", 1, 3, "olla from verb.db"},
      {"haluta", "halut", 11, 4, "group 4 drops a"},
      {"seistä", "seis", 47, 3, "47 from verb.db, not the guessed 9"},
      {"iljetä", "iljet", 49, 4, "type 49 forces group 4"},
      {"kops", "kops", 2, 0, "in verb.db, no group: whole stem"},
      {"puhuä", "puhu", 0, 1, "refused although verb.db knows it"},
      {"kysyä", "kysy", 3, 1, "not in verb.db: guessed"},
      {"pysty", "pysty", 0, 0, "neither"},
  };
  for (const auto& c : cases) {
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem) << c.why;
    EXPECT_EQ(r.VerbType, c.type) << c.why;
    EXPECT_EQ(r.VerbClass, c.group) << c.why;
  }
}

TEST_F(FinnishDb, ActiveFiniteTenses) {
  const FormRow rows[] = {
      {"olla", 0, "olen/olet/o*n/olemme/olette/o*vat/", "olla-verb"},
      {"olla", 2, "olin/olit/*oli/olimme/olitte/*olivat/", "olla-verb"},
      {"olla", 7, "*ol*isin/*ol*isit/*ol*isi/*ol*isimme/*ol*isitte/*ol*isivat/", "olla-verb"},
      {"olla", 5, "*lienen;½*lien/*lienet;½*liet/*lienee;½*lie/*lienemme;½*liemme/*lienette;½*liette/*lienevät;½*lievät/",
       "archaic short forms"},
      {"puhua", 0, "puhun/puhut/puhuu/puhumme/puhutte/puhuvat/", "no gradation"},
      {"puhua", 2, "puhuin/puhuit/puhui/puhuimme/puhuitte/puhuivat/", ""},
      {"puhua", 5, "puhunen/puhunet/puhunee/puhunemme/puhunette/puhunevat/", ""},
      {"ottaa", 0, "*otan/*otat/ottaa/*otamme/*otatte/ottavat/", "weak grade but in the third persons"},
      {"ottaa", 2, "*otin/*otit/otti/*otimme/*otitte/ottivat/", ""},
      {"ottaa", 7, "ottaisin/ottaisit/ottaisi/ottaisimme/ottaisitte/ottaisivat/", "strong stem"},
      {"tehdä", 0, "*teen/*teet/*tekee/*teemme/*teette/*tekevät/", "written-out stem"},
      {"tehdä", 2, "*tein/*teit/*teki/*teimme/*teitte/*tekivät/", ""},
      {"tehdä", 7, "*tekisin/*tekisit/*tekisi/*tekisimme/*tekisitte/*tekisivät/", ""},
      {"juosta", 0, "juo*ksen/juo*kset/juo*ksee/juo*ksemme/juo*ksette/juo*ksevat/", "k before the last letter"},
      {"juosta", 2, "juo*ksin/juo*ksit/juo*ksi/juo*ksimme/juo*ksitte/juo*ksivat/", ""},
      {"juosta", 5, "juossen/juosset/juossee/juossemme/juossette/juossevat/", ""},
      {"hylätä", 0, "hyl*kään/hyl*käät/hyl*kää/hyl*käämme/hyl*käätte/hyl*käävät/", "no third vowel after ää"},
      {"hylätä", 2, "hyl*käsin/hyl*käsit/hyl*käsi/hyl*käsimme/hyl*käsitte/hyl*käsivät/", ""},
      {"hylätä", 5, "hylännen/hylännet/hylännee/hylännemme/hylännette/hylännevät/", ""},
      {"haluta", 0, "haluan/haluat/haluaa/haluamme/haluatte/haluavat/", ""},
      {"haluta", 2, "halusin/halusit/halusi/halusimme/halusitte/halusivat/", "third person without a"},
      {"tavata", 2, "*tapasin;tavasin/*tapasit;tavasit/*tapasi;tavasi/*tapasimme;tavasimme/*tapasitte;tavasitte/"
                    "*tapasivat;tavasivat/", "c3 is a: tapasi keeps its a"},
      {"tulla", 0, "tulen/tulet/tulee/tulemme/tulette/tulevat/", ""},
      {"tarvita", 0, "tarvitsen/tarvitset/tarvitsee/tarvitsemme/tarvitsette/tarvitsevat/", ""},
      {"vanheta", 0, "vanhenen/vanhenet/vanhenee/vanhenemme/vanhenette/vanhenevat/", ""},
      {"vanheta", 5, "vanhennen/vanhennet/vanhennee/vanhennemme/vanhennette/vanhennevat/", ""},
      {"saada", 2, "sain/sait/sai/saimme/saitte/saivat/", "doubled vowel shortens"},
      {"käydä", 2, "kä*vin/kä*vit/kä*vi/kä*vimme/kä*vitte/kä*vivät/", "y to v"},
      {"käydä", 7, "kä*visin/kä*visit/kä*visi/kä*visimme/kä*visitte/kä*visivät/", ""},
      {"kieltää", 2, "kiel*sin/kiel*sit/kiel*si/kiel*simme/kiel*sitte/kiel*sivät/", "t to s"},
      {"tavata", 0, "*tapaan;tavaan/*tapaat;tavaat/*tapaa;tavaa/*tapaamme;tavaamme/*tapaatte;tavaatte/"
                    "*tapaavat;tavaavat/", "second series with v"},
      {"aueta", 0, "au*kenen;au*kean/au*kenet;au*keat/au*kenee;au*keaa/au*kenemme;au*keamme/au*kenette;au*keatte/"
                   "au*kenevat;au*keavat/", "second series"},
      {"aueta", 7, "au*kenisin;au*keaisin/au*kenisit;au*keaisit/au*kenisi;au*keaisi/au*kenisimme;au*keaisimme/"
                   "au*kenisitte;au*keaisitte/au*kenisivat;au*keaisivat/", ""},
      {"iljetä", 0, "*ilkeän;*ilkenen/*ilkeät;*ilkenet/*ilkeää;*ilkenee/*ilkeämme;*ilkenemme/*ilkeätte;*ilkenette/"
                    "*ilkeävät;*ilkenevät/", ""},
      {"iljetä", 7, "*ilkeäisin;*ilkenisin/*ilkeäisit;*ilkenisit/*ilkeäisi;*ilkenisi/*ilkeäisimme;*ilkenisimme/"
                    "*ilkeäisitte;*ilkenisitte/*ilkeäisivät;*ilkenisivät/", "both variants carry the ending"},
      {"liukua", 0, "*li+u'un/*li+u'ut/liukuu/*li+u'umme/*li+u'utte/liukuvat/", "apostrophe forms"},
      {"lohkoa", 0, "lohkon;*lohon/lohkot;*lohot/lohkoo/lohkomme;*lohomme/lohkotte;*lohotte/lohkovat/", "1c"},
      {"lohkoa", 2, "lohkoin;*lohoin/lohkoit;*lohoit/lohkoi/lohkoimme;*lohoimme/lohkoitte;*lohoitte/lohkoivat/", "1c"},
      {"seistä", 0, "*seison/*seisot/*seisoo/*seisomme/*seisotte/*seisovat/", "back endings"},
      {"seistä", 2, "*seisoin/*seisoit/*seisoi/*seisoimme/*seisoitte/*seisoivat/", "back endings"},
      {"huutaa", 2, "huu*sin/huu*sit/huu*si;huuti/huu*simme/huu*sitte/huu*sivat;huutivat/", "own 3b on persons 3, 6"},
      {"pyytää", 2, "pyytin;½pyy*sin/pyytit;½pyy*sit/pyyti;½pyy*si/pyytimme;½pyy*simme/pyytitte;½pyy*sitte/"
                    "pyytivät;½pyy*sivät/", "own 3d: the rule's form first"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

TEST_F(FinnishDb, PassiveGivesTwoItemsInEveryTense) {
  const FormRow rows[] = {
      {"olla", 1, "ollaan/ei olla/", ""},
      {"puhua", 1, "puhutaan/ei puhuta/", ""},
      {"puhua", 3, "puhuttiin/ei puhuttu/", "no 1c: no second variant"},
      {"puhua", 4, "puhuttaisiin/ei puhuttaisi/", "passive conditional is tense 4"},
      {"puhua", 6, "puhuttaneen/ei puhuttane/", ""},
      {"ottaa", 1, "*otetaan/ei *oteta/", "weak stem, a made e"},
      {"ottaa", 3, "*otettiin/ei *otettu/", ""},
      {"saada", 1, "saadaan/ei saada/", "from the infinitive"},
      {"saada", 3, "saatiin/ei saatu/", ""},
      {"tulla", 1, "tullaan/ei tulla/", ""},
      {"haluta", 1, "halutaan/ei haluta/", ""},
      {"seistä", 3, "seistiin/ei seisty/", "front endings again"},
      // "ei " only in front of the first alternative of the present.
      {"lohkoa", 1, "lohkotaan;*lohotaan/ei lohkota;*lohota/", "1c"},
      {"lohkoa", 3, "lohkottiin;*lohottiin/ei lohkottu;*ei lohottu/", "1c undone"},
      {"lohkoa", 4, "lohkottaisiin;*lohottaisiin/ei lohkottaisi;*ei lohottaisi/", "1c undone"},
      // Compound passives: the auxiliary items with the passive participle.
      {"puhua", 11, "on puhuttu/ei ole puhuttu/", "perfect"},
      {"puhua", 13, "oli puhuttu/ei ollut puhuttu/", "pluperfect"},
      {"puhua", 14, "olisi puhuttu/ei olisi puhuttu/", "conditional perfect"},
      {"puhua", 16, "lienee puhuttu/ei liene puhuttu/", "potential perfect"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

TEST_F(FinnishDb, CompoundTensesWithOlla) {
  const FormRow rows[] = {
      {"puhua", 10, "olen puhunut/olet puhunut/on puhunut/olemme puhuneet/olette puhuneet/ovat puhuneet/", "perfect"},
      {"tulla", 12, "olin tullut/olit tullut/oli tullut/olimme tulleet/olitte tulleet/olivat tulleet/", ""},
      {"saada", 15, "lienen saanut/lienet saanut/lienee saanut/lienemme saaneet/lienette saaneet/lienevät saaneet/",
       "the auxiliary without its archaic forms"},
      {"haluta", 17, "olisin halunnut/olisit halunnut/olisi halunnut/olisimme halunneet/olisitte halunneet/"
                     "olisivat halunneet/", ""},
      {"puhua", 24, "//olkoon puhunut///olkoot puhuneet/", "compound imperative"},
      {"puhua", 25, "olkoon puhuttu/älköön olko puhuttu/", "compound passive imperative"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

TEST_F(FinnishDb, ParticiplesInfinitivesAndImperative) {
  const FormRow rows[] = {
      {"puhua", 22, "puhuva/puhunut/puhuma/puhuttava/puhuttu//", "six participles, no passive agent"},
      {"olla", 22, "*o*leva/ollut/*o*lema/oltava/oltu//", ""},
      {"tehdä", 22, "*tekevä/tehnyt/*tekemä/tehtävä/tehty//", "the algorithm's tekevä"},
      {"ottaa", 22, "ottava/ottanut/ottama/*otettava/*otettu//", ""},
      {"juoda", 22, "juova/juonut;juotu/juoma/juotava/juotu//", "own 4b"},
      {"seistä", 22, "*seisova/seissyt/*seisoma/seistävä/seisty//", ""},
      {"aueta", 22, "au*keneva;aukea*va/auennut/au*kenema;aukea*ma/auettava/auettu//", ""},
      {"iljetä", 22, "*ilkeävä;ilkene*vä/iljennyt/*ilkeämä;ilkene*mä/iljettävä/iljetty//", ""},
      {"puhua", 20, "puhua/", ""},
      {"juosta", 20, "juosta/", "t after s"},
      {"puhua", 30, "", "no layout offers tense 30"},
      {"puhua", 18, "puhua/puhuessa/puhumassa/puhuminen/puhumaisillani//", "default cases"},
      {"puhua", 19, "/puhuttaessa/puhuttaman////", "passive infinitives"},
      {"lukea", 18, "lukea/*lukiessa/lukemassa/lukeminen/lukemaisillani//", "e made i in infinitive II"},
      {"olla", 18, "olla/ollessa/*o*lemassa/*o*leminen/*o*lemaisillani//", ""},
      {"seistä", 18, "seistä/seistessä/*seisomassa/*seisominen/*seisomaisillani//", "III back, II front"},
      {"lohkoa", 19, "/lohkottaessa;*lohottaessa/lohkottaman;*lohottaman////", "1c"},
      {"puhua", 26, "puhuessa/puhuen/puhuttaessa/", "infinitive II in cases 2 and 7"},
      {"puhua", 27, "puhumassa/puhumasta/puhumaan/puhumalla/puhumatta/puhuman/puhuttaman/", "infinitive III"},
      {"puhua", 28, "puhuminen/puhumista/", "infinitive IV"},
      {"puhua", 29, "puhumaisillani/", "infinitive V"},
      {"puhua", 8, "/puhu/puhukoon/puhutaan;½puhukaamme/puhukaa/puhukoot/", "default first plural"},
      {"olla", 8, "/ole/olkoon/ollaan;½olkaamme/olkaa/olkoot/", ""},
      {"tehdä", 8, "/*tee/tehköön/tehdään;½tehkäämme/tehkää/tehkööt/", ""},
      {"seistä", 8, "/*seis/seisköön/seistään;½seiskäämme/seiskää/seiskööt/", "seis"},
      {"puhua", 9, "puhuttakoon/älköön puhuttako/", "passive imperative"},
      {"saada", 9, "saatakoon/älköön saatako/", ""},
      {"puhua", 21, "", "no gerund"},
      {"puhua", 23, "", "no present participle slot"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

TEST_F(FinnishDb, OptionValuesChangeInfinitivesAndImperative) {
  using kernel::KernelOptions;
  auto forms = [](const char* verb, int tense) { return kernel::GetForms(kFinnish, static_cast<std::uint16_t>(tense), verb, false); };
  KernelOptions[kernel::OptLSuo_2inf] = 7;
  KernelOptions[kernel::OptLSuo_3inf] = 3;
  KernelOptions[kernel::OptLSuo_4inf] = 8;
  EXPECT_EQ(forms("puhua", 18), "puhua/puhuen/puhumasta/puhumista/puhumaisillani//");
  KernelOptions[kernel::OptLSuo_3inf] = 6;
  EXPECT_EQ(forms("puhua", 18), "puhua/puhuen/puhumatta/puhumista/puhumaisillani//");
  EXPECT_EQ(forms("kysyä", 18), "kysyä/kysyen/kysymättä/kysymistä/kysymäisilläni//");
  KernelOptions[kernel::OptLSuo_2inf] = 0;
  KernelOptions[kernel::OptLSuo_3inf] = 9;
  EXPECT_EQ(forms("puhua", 18), "puhua/puhue/puhuma/puhumista/puhumaisillani//");  // no case ending
  // Tense 26 forces its own values whatever the option holds, and gives the option back.
  EXPECT_EQ(forms("puhua", 26), "puhuessa/puhuen/puhuttaessa/");
  EXPECT_EQ(KernelOptions[kernel::OptLSuo_2inf], 0);

  const struct {
    int value;
    const char* want;
  } imperative[] = {
      {0, "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/"},
      {1, "/puhu/puhukoon/puhukaamme;puhutaan/puhukaa/puhukoot/"},
      {3, "/puhu/puhukoon/puhutaan/puhukaa/puhukoot/"},
      {4, "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/"},
  };
  for (const auto& c : imperative) {
    KernelOptions[kernel::OptLSuo_imperative] = static_cast<std::uint8_t>(c.value);
    EXPECT_EQ(forms("puhua", 8), c.want) << c.value;
  }
  KernelOptions[kernel::OptLSuo_imperative] = 0;
  KernelOptions[kernel::OptLSuo_optative] = 1;
  EXPECT_EQ(forms("puhua", 8), "/puhu/puhukoon/puhukaamme/puhukaa;½puhuote/puhukoot/");
  EXPECT_EQ(forms("lohkoa", 8), "/lohko/lohkokoon/lohkokaamme/lohkokaa;½lohko'ote/lohkokoot/");
  EXPECT_EQ(forms("tulla", 8), "/tule/tulkoon/tulkaamme/tulkaa;½tullos/tulkoot/");
  EXPECT_EQ(forms("saada", 8), "/saa/saakoon/saakaamme/saakaa/saakoot/");  // group 2: nothing
  KernelOptions[kernel::OptLAll_archaism] = 0;
  EXPECT_EQ(forms("puhua", 8), "/puhu/puhukoon/puhukaamme/puhukaa/puhukoot/");
}

// A verb of verb.db whose ending fits no group: its passives hold its active first and second
// persons, whatever an earlier request left behind.
TEST_F(FinnishDb, GroupZeroPassivesHoldTheActivePersons) {
  const FormRow rows[] = {
      {"kops", 0, "kopsn/kopst/kops/kopsmme/kopstte/kopsvat/", "endings on the whole word"},
      {"kops", 1, "kopsn/ei kopsn/", "present: the active first person"},
      {"kops", 3, "kopsin/kopsit/", "imperfect: active persons 1 and 2"},
      {"puhua", 4, "puhuttaisiin/ei puhuttaisi/", "an earlier request of group 1"},
      {"kops", 4, "kopsisin/kopsisit/", "conditional: active persons 1 and 2"},
      {"kops", 6, "kopsn/kopst/", "potential: active persons 1 and 2"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

// Every "1c" step reads its own pair: a verb whose type has none gets no alternative, and the
// passive of groups 2 to 6 applies the pair without the active present having read it.
TEST_F(FinnishDb, OneCReadsItsOwnPair) {
  using zendal_test_support::FormsAsType;
  EXPECT_EQ(FormsAsType(kFinnish, "tehdä", 50, "", 1), "tehkdään;tehdään/ei tehkdä;tehdä/");
  EXPECT_EQ(FormsAsType(kFinnish, "tehdä", 50, "", 3), "tehtiin;*tehtiin/ei tehty;*ei tehty/");
  EXPECT_EQ(FormsAsType(kFinnish, "puhua", 2, "", 13), "oli puhuttu/ei ollut puhuttu/");
  for (int tense : {1, 3, 4, 6, 9, 19, 22}) {
    const std::string list = FormsAsType(kFinnish, "tehdä", 20, "", tense);
    EXPECT_EQ(list.find(";*"), std::string::npos) << tense << ": " << list;
  }
}

// The person lists of the own "3c" (from part) and "3d" (to part) are read element by element, each
// ended by a comma: an element without its comma is missing, so "3c" appends its to part and "3d"
// deletes the from part for that person.
TEST_F(FinnishDb, OwnImperfectListsEndEveryElementWithAComma) {
  using zendal_test_support::FormsAsType;
  const struct {
    const char* own;
    const char* want;
  } cases[] = {
      {"3c{s,s,s,s,s,s,>t}",
       "huu*sin;huutin/huu*sit;huutit/huu*si;huuti;huut½i/huu*simme;huutimme/huu*sitte;huutitte/"
       "huu*sivat;huutivat;huut½ivat/"},
      {"3c{s,s,s,s,s,s>t}",
       "huu*sin;huutin/huu*sit;huutit/huu*si;huuti;huut½i/huu*simme;huutimme/huu*sitte;huutitte/"
       "huu*sivat;huusivatt;huut½ivat/"},
      {"3c{s,s,>t}",
       "huu*sin;huutin/huu*sit;huutit/huu*si;huusit;huut½i/huu*simme;huusimmet/huu*sitte;huusittet/"
       "huu*sivat;huusivatt;huut½ivat/"},
      {"3d{s>t,t,t,t,t,t}",
       "huutin;½huu*sin/huutit;½huu*sit/huuti;½huu*si/huutimme;½huu*simme/huutitte;½huu*sitte/"
       "huuivat;½huu*sivat/"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormsAsType(kFinnish, "huutaa", 19, c.own, 2), c.want) << c.own;
}

TEST(FinnishNoDb, TypesAreGuessedAndOllaIsOnlyRegular) {
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"puhua", 0, "puhun/puhut/puhuu/puhumme/puhutte/puhuvat/", "guessed type 2"},
      {"hylätä", 0, "hyl*kään/hyl*käät/hyl*kää/hyl*käämme/hyl*käätte/hyl*käävät/", "guessed type 22"},
      {"puskea", 0, "pusken/pusket/puskee/puskemme/puskette/puskevat/", "sk stays in every person"},
      {"olla", 0, "olen/olet/olee/olemme/olette/olevat/", "without verb.db olla is a regular lla-verb"},
      {"olla", 10, "olen ollut/olet ollut/olee ollut/olemme olleet/olette olleet/olevat olleet/", ""},
      {"puhuä", 0, "", "refused"},
      {"pysty", 0, "", "not recognised"},
      {"puhua", 30 + 1, "", "no tense 31"},
  };
  zendal_test_support::ExpectForms(kFinnish, rows);
}

// Every Finnish type on empty, short, front and 30-letter stems through every tense: each answer
// is empty or a list, and never reads outside a text (the sanitizers watch).
TEST(FinnishSweep, EveryTypeAndTenseOnShortAndLongStems) {
  kernel::ResetKernelState();
  kernel::KernelOptions[kernel::OptLSuo_optative] = 1;
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const std::string verbs[] = {"a", "ä", "da", "tä", "sta", "kops", "puhua", std::string(28, 'k') + "ua",
                               std::string(27, 'l') + "ttä"};
  for (int type = 0; type <= 53; ++type)
    for (const std::string& verb : verbs)
      for (int tense = 0; tense <= 34; ++tense) {
        const std::string list = zendal_test_support::FormsAsType(kFinnish, verb, type, "3c{a,b,>c}/4b{>x}", tense);
        if (!list.empty()) {
          EXPECT_EQ(list.back(), '/') << type << " " << verb << " " << tense;
        }
      }
}

// The third infinitive is built on the third plural alone, which grades and ends only that
// person: for every type (but olla's own form and seistä's back stem), its first variant is the
// first variant of the present's third plural less "vat"/"vät", with "ma"/"mä", on short and
// long, back and front stems. Both are called through the engine's slots.
TEST(FinnishSweep, ThirdPluralAloneMatchesThePresent) {
  kernel::ResetKernelState();
  kernel::KernelOptions[kernel::OptLSuo_3inf] = 0;  // no case ending
  const std::string verbs[] = {"puhua", "ottaa", "tulla", "haluta", "tarvita", "vanheta", "kieltää", "hylätä",
                               "liukua", std::string(27, 'l') + "ttä"};
  for (int type = 2; type <= 53; ++type) {
    if (type == 47) continue;
    for (const std::string& verb : verbs) {
      SCOPED_TRACE(verb + " type " + std::to_string(type));
      TVerbRecord r = zendal_test_support::RecordAsType(kFinnish, verb, type, "");
      r.Mood = 0;
      const std::string third = kernel::GetVariant(kernel::GetItem(Taiv_Suo::kEngine.PresentForms(r), 6), 1);
      const std::string infinitive = kernel::GetVariant(kernel::GetItem(Taiv_Suo::kEngine.InfinitiveForms(r), 3), 1);
      const std::string ma = r.VerbFlag != 0 ? "mä" : "ma";
      EXPECT_EQ(infinitive, kernel::DropLast(third, 3) + ma);
    }
  }
}

// The group-1 passive is built on the first singular alone: for every type, the passive present
// participle's first variant is the first variant of the present's first singular without its
// "n", a final a or ä made e, with "ttava"/"ttävä".
TEST(FinnishSweep, FirstSingularAloneMatchesThePresent) {
  kernel::ResetKernelState();
  const std::string verbs[] = {"puhua", "ottaa", "kysyä", "hylkiä", "liukua", "lohkoa", std::string(28, 'k') + "ua"};
  for (int type = 0; type <= 53; ++type) {
    for (const std::string& verb : verbs) {
      SCOPED_TRACE(verb + " type " + std::to_string(type));
      TVerbRecord r = zendal_test_support::RecordAsType(kFinnish, verb, type, "");
      ASSERT_EQ(r.VerbClass, 1);
      r.Mood = 0;
      std::string stem = kernel::DropLast(kernel::GetVariant(kernel::GetItem(Taiv_Suo::kEngine.PresentForms(r), 1), 1), 1);
      if (!stem.empty() && (stem.back() == 'a' || stem.back() == "ä"[0])) stem.back() = 'e';
      r.Mood = 1;
      const std::string participle = kernel::GetVariant(Taiv_Suo::PresentParticipleForm(r), 1);
      EXPECT_EQ(participle, stem + (r.VerbFlag != 0 ? "ttävä" : "ttava"));
    }
  }
}

// Options through zendal.ini, which the server reads again before every request.
class FinnishOptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    folder_ = zendal_test_support::MakeTempFolder("finnish");
    ASSERT_FALSE(folder_.empty());
    ASSERT_TRUE(zendal_test_support::WriteVerbDatabase(folder_ + "verb.db", {{10, "olla", 1, ""}}, {{10, "Suomi"}}));
    server::SetLibraryFolder(folder_);
  }
  void TearDown() override { server::SetLibraryFolder(""); }
  std::string folder_;
};

TEST_F(FinnishOptionsFile, EachRequestReadsTheFinnishSection) {
  zendal_test_support::VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  const struct {
    const char* ini;
    const char* verb;
    int tense;
    int person;
    std::u16string want;
  } cases[] = {
      {"", "puhua", 18, 0, u"puhua/puhuessa/puhumassa/puhuminen/puhumaisillani//"},
      {"[finnish]\nInfinitiv.II=7\nInfinitiv.III=3\nInfinitiv.IV=8\n", "puhua", 18, 0,
       u"puhua/puhuen/puhumasta/puhumista/puhumaisillani//"},
      {"[finnish]\nInfinitiv.III=6\n", "kysyä", 18, 3, u"kysym\u00E4tt\u00E4"},
      {"[finnish]\nInfinitiv.III=4\n", "olla", 18, 3, u"*o*lemaan"},
      {"", "puhua", 8, 4, u"puhutaan"},  // the archaic puhukaamme is filtered out
      {"[finnish]\nImperativ.4=0\n", "puhua", 8, 4, u"puhukaamme"},
      {"[finnish]\nImperativ.4=1\n", "puhua", 8, 4, u"puhukaamme;puhutaan"},
      {"[finnish]\nImperativ.4=3\n", "olla", 8, 4, u"ollaan"},
      {"[finnish]\nImperativ.5=1\n", "puhua", 8, 5, u"puhukaa"},  // archaic without the archaism property
      {"", "olla", 5, 0, u"*lienen/*lienet/*lienee/*lienemme/*lienette/*lienev\u00E4t/"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(zendal_test_support::WriteIni(folder_, c.ini));
    std::u16string word;
    for (const char* p = c.verb; *p != '\0'; ++p) word.push_back(static_cast<unsigned char>(*p));
    EXPECT_EQ(verb.InflectionW(word, kFinnish, c.tense, c.person), c.want) << c.ini << c.verb;
  }
  verb->put_OptLAll_archaism(-1);
  ASSERT_TRUE(zendal_test_support::WriteIni(folder_, "[finnish]\nImperativ.5=1\n"));
  EXPECT_EQ(verb.InflectionW(u"puhua", kFinnish, 8, 5), u"puhukaa;\u00BDpuhuote");
}

}  // namespace
