// Galician engine: seam rules, classes and enclitics, analysis with and without a dictionary,
// every tense slot through the dispatcher, the tenses built on the third plural preterite, the
// preterite options read from zendal.ini, and a sweep over every type of the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/conj_gal.h"
#include "engines/western/taiv_gal.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "server/options.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "support/server_fixtures.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kGalician = 6;

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

TVerbRecord Analyse(const char* verb) {
  TVerbRecord r;
  r.Language = kGalician;
  r.Stem = verb;
  kernel::AnalyseVerbRecord(verb, r);
  return r;
}

// Options read as a request reads them: from a zendal.ini of its own.
void LoadOptions(const std::string& ini) {
  const std::string folder = zendal_test_support::MakeTempFolder("galician");
  ASSERT_FALSE(folder.empty());
  ASSERT_TRUE(zendal_test_support::WriteIni(folder, ini));
  server::TOptions().LoadOptions(folder + "zendal.ini");
}

TEST(GalicianSeam, SpellingAtTheSeamByClass) {
  using Conj_Gal::JoinStemEnding;
  ExpectTexts({
      {JoinStemEnding("fic", "e", 1, ""), "+fique", "class 1: c before a front vowel"},
      {JoinStemEnding("comez", "ei", 1, ""), "+comecei", "class 1: z to c"},
      {JoinStemEnding("pag", "e", 1, ""), "+pague", "class 1: g to gu"},
      {JoinStemEnding("averigu", "e", 1, ""), "+averigüe", "class 1: gu to gü"},
      {JoinStemEnding("fic", "o", 1, ""), "fico", "class 1 leaves a back vowel alone"},
      {JoinStemEnding("venc", "o", 2, ""), "+venzo", "class 2: c to z"},
      {JoinStemEnding("venc", "", 2, ""), "+venz", "an empty ending counts as a back one"},
      {JoinStemEnding("fug", "a", 3, ""), "+fuja", "class 3: g to j"},
      {JoinStemEnding("segu", "o", 3, ""), "+sego", "gu to g"},
      {JoinStemEnding("distingu", "o", 3, "P{>ü}"), "distinguo", "the verb's P pair to ü keeps its u"},
      {JoinStemEnding("distingu", "o", 3, "P{>u}"), "+distingo", "a P pair to anything else does not"},
      {JoinStemEnding("delinqu", "a", 2, ""), "+delinca", "qu to c"},
      {JoinStemEnding("argü", "o", 3, ""), "+arguo", "gü to gu"},
      {JoinStemEnding("venc", "e", 2, ""), "vence", "classes 2 and 3 leave a front vowel alone"},
      {JoinStemEnding("o", "iu", 6, ""), "o+íu", "class 6 stresses the ending's i"},
      {JoinStemEnding("o", "eu", 6, ""), "oeu", "class 6: only an ending i"},
      {JoinStemEnding("", "e", 1, ""), "e", "empty stem"},
  });
}

TEST(GalicianSeam, ClassesAndEnclitics) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"bater", 2}, {"partir", 3}, {"pór", 2}, {"compor", 2},
                        {"oír", 6},    {"xyz", 0},   {"r", 0},      {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Gal::InfinitiveClass(c.verb), c.cls) << c.verb;
  ExpectTexts({
      {Conj_Gal::AttachEnclitic("lavamos", 1, 4), "lavamonos", "first plural loses its s"},
      {Conj_Gal::AttachEnclitic("poñemos;pomos", 1, 4), "poñemonos;pomonos", "every alternative gets the pronoun"},
      {Conj_Gal::AttachEnclitic("lavo", 1, 1), "lavome", "first singular"},
      {Conj_Gal::AttachEnclitic("lavamos", 0, 4), "lavamos", "not reflexive"},
      {Conj_Gal::AttachEnclitic("", 1, 4), "nos", "an empty form"},
      {Conj_Gal::ReflexivePronoun(0, 2), "", "flag 0 gives no pronoun"},
      {Conj_Gal::ReflexivePronoun(1, 5), "vos", "second plural"},
  });
}

// ----- without a dictionary: default types by class -----

class GalicianNoDb : public ::testing::Test {
 protected:
  void SetUp() override {
    Verb_zendal4::CloseVerbDatabase();
    kernel::ResetKernelState();
  }
};

TEST_F(GalicianNoDb, AnalysisGivesTheDefaultTypeOfTheClass) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, flag, reflexive;
    const char* why;
  };
  const Case cases[] = {
      {"lavar-se", "lav", 14, 1, 0, 1, "-se removed, class 1 default"},
      {"bater", "bat", 77, 2, 0, 0, "class 2 default"},
      {"partir", "part", 49, 3, 0, 0, "class 3 default"},
      {"fruír", "fru", 49, 3, 1, 0, "-ír: class 3 with the stressed i"},
      {"xogar", "xog", 14, 1, 0, 0, "class 1"},
      {"cazar", "caz", 16, 1, 0, 0, "the ending guess comes before the default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.VerbFlag, c.flag);
    EXPECT_EQ(r.Reflexive, c.reflexive);
  }
  EXPECT_EQ(Analyse("xyz").VerbType, 0);
}

TEST_F(GalicianNoDb, RegularVerbsThroughEveryTense) {
  const FormRow rows[] = {
      {"cantar", 0, "canto/cantas/canta/cantamos/cantades/cantan/", "present"},
      {"cantar", 1, "cante/cantes/cante/cantemos/cantedes/canten/", "present subjunctive"},
      {"cantar", 2, "cantaba/cantabas/cantaba/cantabamos/cantabades/cantaban/", "imperfect"},
      {"cantar", 3, "cantase/cantases/cantase/cantasemos/cantasedes/cantasen/", "imperfect subjunctive"},
      {"cantar", 4, "cantei/cantache/cantou/cantamos/cantastes/cantaron/", "preterite"},
      {"cantar", 5, "cantarei/cantarás/cantará/cantaremos/cantaredes/cantarán/", "future"},
      {"cantar", 6, "cantar/cantares/cantar/cantarmos/cantardes/cantaren/", "future subjunctive"},
      {"cantar", 7, "cantaría/cantarías/cantaría/cantariamos/cantariades/cantarían/", "conditional"},
      {"cantar", 8, "/canta/cante/cantemos/cantade/canten/", "imperative: first person empty"},
      {"cantar", 9, "cantara/cantaras/cantara/cantaramos/cantarades/cantaran/", "pluperfect"},
      {"cantar", 18, "cantar/cantares/cantar/cantarmos/cantardes/cantaren/", "personal infinitive"},
      {"cantar", 20, "cantar/", "infinitive"},
      {"cantar", 21, "cantando/", "gerund"},
      {"cantar", 22, "cantado/", "participle"},
      {"cantar", 10, "", "no compound tenses"},
      {"cantar", 23, "", "no present participle"},
      {"bater", 4, "batín/batiche/bateu/batemos/batestes/bateron/", "class 2 preterite"},
      {"bater", 2, "batía/batías/batía/batiamos/batiades/batían/", "class 2 imperfect"},
      {"partir", 0, "parto/partes/parte/partimos/partides/parten/", "class 3 present"},
      {"partir", 4, "partín/partiche/partiu/partimos/partistes/partiron/", "class 3 preterite"},
      {"ficar", 1, "+fique/+fiques/+fique/+fiquemos/+fiquedes/+fiquen/", "c before e"},
      {"ficar", 4, "+fiquei/ficache/ficou/ficamos/ficastes/ficaron/", "only the ending with e"},
      {"xyz", 0, "", "class 0: no type"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianNoDb, StressedIVerbs) {
  const FormRow rows[] = {
      {"fruír", 0, "fru+io/frues/frue/fru+ímos/fru+ídes/fruen/", "+i before the 1sg ending, +í in 4 and 5"},
      {"fruír", 1, "fru+ia/fru+ias/fru+ia/fru+iamos/fru+iades/fru+ian/", "+i in the whole subjunctive"},
      {"fruír", 2, "fruía/fruías/fruía/fru+ïamos/fru+ïades/fruían/", "+ï in the imperfect plural"},
      {"fruír", 4, "fruín/fru+íche/fru+íu/fru+ímos/fru+ístes/fru+íron/", "í for the ending i (ín has its own)"},
      {"fruír", 20, "fru+ír/", "+í in the infinitive"},
      {"fruír", 18, "fru+ír/fru+íres/fru+ír/fru+írmos/fru+írdes/fru+íren/", "the personal infinitive too"},
      {"fruír", 21, "fru+índo/", "gerund"},
      {"fruír", 22, "fru+ído/", "participle"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianNoDb, ReflexiveVerbs) {
  const FormRow rows[] = {
      {"lavar-se", 0, "lavome/lavaste/lavase/lavamonos/lavadesvos/lavanse/", "present: lavamonos"},
      {"lavar-se", 1, "laveme/laveste/lavese/lavemonos/lavedesvos/lavense/", "subjunctive"},
      {"lavar-se", 2, "lavabame/lavabaste/lavabase/lavabamonos/lavabadesvos/lavabanse/", "imperfect"},
      {"lavar-se", 5, "lavarme-ei/lavarte-ás/lavarse-á/lavarnos-emos/lavarvos-edes/lavarse-án/",
       "future: the pronoun before the ending"},
      {"lavar-se", 7, "lavarme-ía/lavarte-ías/lavarse-ía/lavarnos-iamos/lavarvos-iades/lavarse-ían/", "conditional"},
      {"lavar-se", 4, "laveime/lavachete/lavouse/lavamonos/lavastesvos/lavaronse/", "preterite with its pronoun"},
      {"lavar-se", 9, "lavarame/lavaraste/lavarase/lavaramonos/lavaradesvos/lavaranse/",
       "pluperfect built on the plain third plural, then the pronoun"},
      {"lavar-se", 18, "lavarme/lavareste/lavarse/lavarmonos/lavardesvos/lavarense/", "personal infinitive"},
      {"lavar-se", 8, "/lavate/lavese/lavemonos/lavadevos/lavense/", "imperative: second persons from the plain present"},
      {"lavar-se", 20, "lavar-se/", "infinitive"},
      {"lavar-se", 21, "lavando-se/", "gerund"},
      {"lavar-se", 22, "_lavado/", "participle marked missing"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianNoDb, OwnRulesOfAVerb) {
  using zendal_test_support::FormsAsType;
  ExpectTexts({
      {FormsAsType(kGalician, "cantar", 14, "0b{ar>er}", 20), "cantar;canter/", "own 0b"},
      {FormsAsType(kGalician, "cantar", 14, "4a{>cantu}", 22), "*cantu/", "own 4a: its to part"},
      {FormsAsType(kGalician, "cantar", 14, "4b{>cantu}", 22), "cantado;*cantu/", "own 4b"},
      {FormsAsType(kGalician, "abrir", 15, "4b{>abrido}", 22), "*aberto;*abrido/", "type 4a, then own 4b"},
      {FormsAsType(kGalician, "lavar", 14, "4b{>lavo}", 22, 1), "_lavado;_*lavo/", "every alternative marked missing"},
  });
}

// ----- with a dictionary: the irregular types -----

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {6, "abrir", 15, ""},   {6, "bater", 77, ""}, {6, "caber", 12, ""}, {6, "dicir", 24, ""},
    {6, "escribir", 89, ""}, {6, "facer", 33, ""}, {6, "ir", 37, ""},    {6, "lavar-se", 14, ""},
    {6, "oír", 47, ""},     {6, "ouvir", 47, ""},    {6, "partir", 49, ""}, {6, "pór", 55, ""},  {6, "ser", 69, ""},
    {6, "ter", 72, ""},     {6, "traer", 74, ""},
    // Present keys and own rules that the verbs above do not reach.
    {6, "afiar", 4, ""},    {6, "cocer", 77, "0x{cer>zer}"}, {6, "distinguir", 49, "P{>ü}"},
    {6, "extinguir", 49, ""}, {6, "servir", 3, ""}, {6, "subir", 71, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"galician", kernel::lang::kGalician, "Galician"};

class GalicianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(GalicianDb, AnalysisRespellsByType) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, flag, reflexive;
    const char* why;
  };
  const Case cases[] = {
      {"pór", "poñ", 55, 2, 0, 0, "ór becomes oñer"},
      {"pór-se", "poñ", 55, 2, 0, 1, "the reflexive of a dictionary verb"},
      {"oír", "o", 47, 3, 1, 0, "-ír: class 3 with the stressed i"},
      {"ouvir", "o", 47, 3, 1, 0, "uvir becomes ír for type 47"},
      {"escribir", "escreb", 89, 2, 0, 0, "ibir becomes eber"},
      {"traer", "tra", 74, 2, 1, 0, "0r stresses the i"},
      {"lavar", "lav", 14, 1, 0, 0, "found through its entry with -se"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.VerbFlag, c.flag);
    EXPECT_EQ(r.Reflexive, c.reflexive);
  }
}

TEST_F(GalicianDb, IrregularTypes) {
  const FormRow rows[] = {
      {"ser", 0, "*son/*es/*é/*somos/*sodes/*son/", "1s list"},
      {"ser", 2, "*era/*eras/*era/*eramos/*erades/*eran/", "7s list"},
      {"ser", 4, "*fun/*fuche/*foi/*fomos/*fostes/*foron/", "2s list"},
      {"ser", 8, "/*sé/*s*exa/*s*examos/*sede/*s*exan/", "type 69 imperative, one mark"},
      {"facer", 0, "fa*go/fa*s/fa*i/facemos/facedes/fa*n/", "1s list"},
      {"facer", 5, "*farei/*farás/*fará/*faremos/*faredes/*farán/", "short future stem"},
      {"facer", 22, "*f*eito/", "type 4a"},
      {"facer", 9, "f*ixera/f*ixeras/f*ixera/f*ixeramos/f*ixerades/f*ixeran/", "fixeron gives fixe-ra"},
      {"facer", 3, "f*ixese/f*ixeses/f*ixese/f*ixesemos/f*ixesedes/f*ixesen/", "fixe-se"},
      {"facer", 6, "f*ixer/f*ixeres/f*ixer/f*ixermos/f*ixerdes/f*ixeren/", "fixe-r"},
      {"caber", 4, "c*ouben/c*oubeche/c*oubo/c*oubemos/c*oubestes/c*ouberon/", "2a stem with 2w endings"},
      {"caber", 9, "c*oubera/c*ouberas/c*oubera/c*ouberamos/c*ouberades/c*ouberan/", "strong stem in e"},
      {"traer", 4, "tr*ouxen/tr*ouxeche/tr*ouxo/tr*ouxemos/tr*ouxestes/tr*ouxeron/", "2a/2w"},
      {"ir", 8, "/*vai/*vaia/*vaiamos/ide/*vaian/", "type 37; one mark where the 1a pair brings its own"},
      {"dicir", 5, "*direi/*dirás/*dirá/*diremos/*diredes/*dirán/", "type 24 future"},
      {"ter", 0, "t*eño/tes/t*en/temos/tedes;t*endes/ten;t*eñen/", "alternatives in the list"},
      {"pór", 20, "poñer;p+ór/", "0b and the type-55 accent"},
      {"pór", 21, "poñendo;pondo/", "5s gerund"},
      {"pór", 22, "*po*sto/", "4a"},
      {"escribir", 22, "*escr*ito/", "4a after the respelling"},
      {"escribir", 2,
       "escrebía;escribía/escrebías;escribías/escrebía;escribía/escrebiamos;escribiamos/escrebiades;escribiades/"
       "escrebían;escribían/",
       "types 89 and 91: the eb alternative"},
      {"oír", 2, "oía;ouvía/oías;ouvías/oía;ouvía/o+ïamos;ouvíamos/o+ïades;ouvíades/oían;ouvían/",
       "type 47 imperfect"},
      {"oír", 22, "o+ído;ouvido/", "type 47 participle"},
      {"abrir", 22, "*aberto/", "4a"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianDb, PresentKeysAndOwnRules) {
  const FormRow rows[] = {
      {"servir", 0, "sirvo/sirves/sirve/servimos/servides/sirven/", "1b: indicative 1, 2, 3 and 6"},
      {"servir", 1, "sirva/sirvas/sirva/servamos/servades/sirvan/", "1b: subjunctive 1, 2, 3 and 6"},
      {"subir", 0, "subo/s*obes/s*obe/subimos/subides/s*oben/", "1d: indicative 2, 3 and 6 only"},
      {"subir", 1, "suba/subas/suba/subamos/subades/suban/", "1d leaves the subjunctive"},
      {"afiar", 0, "afio/afias/afia/afiamos/afiades/afian/", "1c leaves the indicative"},
      {"afiar", 1, "afie;afíe/afies;afíes/afie;afíe/afiemos;afíemos/afiedes;afíedes/afien;afíen/",
       "1c: every subjunctive person gets the changed alternative"},
      {"distinguir", 0, "distinguo/distingues/distingue/distinguimos/distinguides/distinguen/",
       "own P to ü keeps the u before a back vowel"},
      {"distinguir", 1, "distingua/distinguas/distingua/distinguamos/distinguades/distinguan/", "subjunctive too"},
      {"extinguir", 0, "+extingo/extingues/extingue/extinguimos/extinguides/extinguen/", "without P: gu to g"},
      {"cocer", 0, "cozo/cozes/coze/cozemos/cozedes/cozen/", "own 0x changes the verb before the stem is cut"},
      {"cocer", 20, "cozer/", "the infinitive of the changed verb"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianDb, DecidedFaults) {
  const FormRow rows[] = {
      {"oír", 5, "oírei;ouvirei/oírás;ouvirás/oírá;ouvirá/oíremos;ouviremos/oíredes;ouviredes/oírán;ouvirán/",
       "a one-item 6s list serves every person (not oás)"},
      {"pór", 7,
       "poñería;poría/poñerías;porías/poñería;poría/poñeriamos;poriamos/poñeriades;poriades/poñerían;porían/",
       "one-item 6s list, conditional"},
      {"escribir", 5,
       "escreberei;escribirei/escreberás;escribirás/escreberá;escribirá/escreberemos;escribiremos/"
       "escreberedes;escribiredes/escreberán;escribirán/",
       "type 89"},
      {"pór-se", 0, "poñome/po*ste/po*nse/poñemonos;pomonos/poñedesvos;po*ndesvos/poñense;po*nse/",
       "the pronoun on every alternative"},
      {"pór-se", 5,
       "poñerme-ei;porme-ei/poñerte-ás;porte-ás/poñerse-á;porse-á/poñernos-emos;pornos-emos/"
       "poñervos-edes;porvos-edes/poñerse-án;porse-án/",
       "6s rebuilds the slot and keeps the pronoun"},
      {"ter-se", 2, "t*iñame/t*iñaste/t*iñase/t*iñamonos/t*iñadesvos/t*iñanse/", "7s keeps the pronoun"},
      {"caber", 4, "c*ouben/c*oubeche/c*oubo/c*oubemos/c*oubestes/c*ouberon/",
       "2w: nothing from the scratch slots (the harness fills them first)"},
  };
  zendal_test_support::ExpectForms(kGalician, rows);
}

TEST_F(GalicianDb, PreteriteOptionsFromTheIniFile) {
  struct Case {
    const char* ini;
    int archaism;
    const char* verb;
    const char* want;
    const char* why;
  };
  const Case cases[] = {
      {"[Galego]\n3.Sg1=1\n", 1, "partir", "partín/partiche/partiu;part½eu/partimos/partistes/partiron/",
       "3.Sg1 on, archaic forms shown"},
      {"[Galego]\n3.Sg1=1\n", 0, "partir", "partín/partiche/partiu/partimos/partistes/partiron/",
       "the kernel drops the ½ alternative"},
      {"", 1, "partir", "partín/partiche/partiu/partimos/partistes/partiron/", "option off"},
      {"[Galego]\n3.Sg1=1\n", 1, "bater", "batín/batiche/bateu/batemos/batestes/bateron/", "3.Sg1: class 3 only"},
      {"[Galego]\n2.Sg4=1\n", 1, "bater", "batín/batiche;bat½eche/bateu/batemos/batestes/bateron/",
       "2.Sg4 on, class 2"},
      {"[Galego]\n2.Sg4=1\n", 1, "ser", "*fun/*fuche/*foi/*fomos/*fostes/*foron/",
       "no i to change: no second, identical alternative"},
      {"[Galego]\n2.Sg4=1\n", 1, "partir", "partín/partiche/partiu/partimos/partistes/partiron/", "2.Sg4: class 2 only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    LoadOptions(c.ini);
    kernel::KernelOptions[kernel::OptLAll_archaism] = static_cast<std::uint8_t>(c.archaism);
    zendal_test_support::FillScratchWithJunk();
    EXPECT_EQ(kernel::GetForms(kGalician, 4, c.verb, false), c.want);
    // The options touch the preterite only: the pluperfect is built from the plain third plural.
    EXPECT_EQ(kernel::GetForms(kGalician, 9, "partir", false),
              "partira/partiras/partira/partiramos/partirades/partiran/");
  }
}

TEST_F(GalicianDb, Pronouns) {
  const FormRow rows[] = {
      {"cantar", 0, "eu/ti/el/nós/vós/eles/", "subject pronouns"},
  };
  zendal_test_support::ExpectPronouns(kGalician, rows);
}

// Every type of the table with empty, short and 30-letter stems of every class, in every routine
// and selector: whole lists, nothing read outside a text (the sanitizers watch).
TEST(GalicianRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_Gal::PresentForms, Taiv_Gal::ImperfectForms, Taiv_Gal::PreteriteForms,
                       Taiv_Gal::FutureForms, Taiv_Gal::ImperativeForms, Taiv_Gal::PersonalInfinitiveForms};
  const Fn nominal[] = {Taiv_Gal::InfinitiveForm, Taiv_Gal::GerundForm, Taiv_Gal::ParticipleForm};
  const std::string stems[] = {"", "q", "gu", "qü", std::string(30, "ñ"[0])};
  for (int type = 0; type <= 107; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 7; ++cls) {
        TVerbRecord r;
        r.Language = kGalician;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbClass = static_cast<std::uint8_t>(cls);
        r.VerbFlag = static_cast<std::uint8_t>(cls % 2);
        r.Reflexive = static_cast<std::uint8_t>((cls / 2) % 2);
        r.Stem = stem;
        r.RuleText = "P{>ü}/0b{>x}/4a{>y}/4b{>z}";
        for (int sel = 0; sel < 4; ++sel) {
          r.Mood = static_cast<std::uint8_t>(sel & 1);
          r.SubTense = static_cast<std::uint8_t>((sel >> 1) & 1);
          kernel::KernelOptions[kernel::OptLGal_2sg4] = static_cast<std::uint8_t>(sel & 1);
          kernel::KernelOptions[kernel::OptLGal_3sg1] = static_cast<std::uint8_t>(sel & 1);
          for (Fn f : finite) ASSERT_EQ(kernel::CountSlashes(f(r)), 6) << type << " " << stem << " " << cls;
          for (Fn f : nominal) ASSERT_EQ(kernel::CountSlashes(f(r)), 1) << type << " " << stem << " " << cls;
        }
      }
    }
  }
  kernel::ResetKernelState();
}

}  // namespace
