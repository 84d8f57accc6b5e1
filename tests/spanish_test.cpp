// Spanish engine: seam rules, vos forms, the tense routines on filled records, and options.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engines/romance/conj_esp.h"
#include "engines/romance/taiv_esp.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;

namespace {

// ----- companion routines -----

TEST(SpanishSeam, JoinsStemAndEndingWithSpellingChanges) {
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Case cases[] = {
      {"busc", "e", 1, "+busque"},        {"pag", "é", 1, "+pagué"},
      {"cruz", "e", 1, "+cruce"},         {"averigu", "e", 1, "+averigüe"},
      {"habl", "o", 1, "hablo"},          {"busc", "a", 1, "busca"},
      {"venc", "o", 2, "+venzo"},         {"dirig", "o", 3, "+dirijo"},
      {"distingu", "a", 3, "+distinga"},  {"delinqu", "o", 3, "+delinco"},
      {"venc", "e", 2, "vence"},          {"le", "ieron", 2, "+leyeron"},
      {"le", "ió", 2, "+leyó"},           {"ca", "íeron", 2, "+cayeron"},
      {"argü", "ió", 3, "+arguyó"},       {"tañ", "ió", 2, "+tañó"},
      {"bull", "ió", 3, "+bulló"},        {"*ri", "ió", 3, "+*rió"},
      {"", "iendo", 3, "+yendo"},         {"delinqu", "iendo", 3, "delinquiendo"},
      {"com", "iendo", 2, "comiendo"},    {"coc#", "o", 2, "coc#o"},
      {"busc", "e", 0, "busce"},          {"x", "", 2, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stem) + "+" + c.ending);
    EXPECT_EQ(Conj_Esp::JoinStemEnding(c.stem, c.ending, static_cast<std::uint8_t>(c.cls)), c.want);
  }
}

TEST(SpanishCompanion, VosFormsPerAlternative) {
  EXPECT_EQ(Conj_Esp::VoseoForm("habláis;hablás", 1), "hablás;hablás");
  EXPECT_EQ(Conj_Esp::VoseoForm("coméis", 2), "comés");
  EXPECT_EQ(Conj_Esp::VoseoForm("hablasteis", 1), "hablastes");
  EXPECT_EQ(Conj_Esp::VoseoForm("vivís", 3), "vivís");
  EXPECT_EQ(Conj_Esp::VoseoForm("", 1), "");
  EXPECT_EQ(Conj_Esp::VosImperative("hablad", 1), "hablá");
  EXPECT_EQ(Conj_Esp::VosImperative("comed;x", 2), "comé;x");
  EXPECT_EQ(Conj_Esp::VosImperative("vivid", 3), "viví");
  EXPECT_EQ(Conj_Esp::VosImperative("vivid", 0), "vivid");
}

TEST(SpanishCompanion, InfinitiveClassAndAccent) {
  struct Case {
    const char* verb;
    int cls, accent;
  };
  const Case cases[] = {{"hablar", 1, 0}, {"comer", 2, 0}, {"vivir", 3, 0}, {"reír", 3, 1},
                        {"ir", 3, 0},     {"r", 0, 0},     {"", 0, 0},      {"amé", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    EXPECT_EQ(Conj_Esp::InfinitiveClass(c.verb), c.cls);
    EXPECT_EQ(Conj_Esp::InfinitiveAccent(c.verb), c.accent);
  }
  EXPECT_EQ(Conj_Esp::StripAccents("àáâãäåèéêëìíîïòóôõöùúûüýÿñÁ"), "aaaaaåeeeeiiiiooooouuuuyyñÁ");
  EXPECT_EQ(Conj_Esp::StripAccents(std::string(70, '\xE9')), std::string(60, 'e'));
}

// ----- tense routines on analysed records -----

// The tenses the rows ask for, by their tense number. Run calls the tense's engine routine with
// the selectors the tense map sets for it, so that the rows see the engine's own alternatives (a
// request drops the archaic ones); EveryDirectCallFollowsTheTenseMap keeps the two in step.
enum class Slot : std::uint16_t {
  Inf = 20,         // infinitive
  Pres = 0,         // present indicative
  Subj = 1,         // present subjunctive
  PresAux = 0x100,  // no tense of its own: an auxiliary's present inside a compound tense (Compound 1)
  Impf = 2,         // imperfect indicative
  Pret = 4,         // preterite
  PastSubj = 3,     // imperfect subjunctive
  FutSubj = 6,      // future subjunctive
  Fut = 5,          // future
  Cond = 7,         // conditional
  Ger = 21,         // gerund
  Part = 22,        // past participle
  Imp = 8,          // imperative
};

// Every slot that stands for a tense.
constexpr Slot kTenseSlots[] = {Slot::Inf, Slot::Pres, Slot::Subj, Slot::Impf, Slot::Pret, Slot::PastSubj,
                                Slot::FutSubj, Slot::Fut, Slot::Cond, Slot::Ger, Slot::Part, Slot::Imp};

// The dictionary of the fixture: the types and own rules the engine singles out.
const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {1, "ser", 1, ""},        {1, "estar", 2, ""},     {1, "haber", 3, ""},     {1, "tener", 4, ""},
    {1, "detener", 4, ""},    {1, "dar", 21, ""},      {1, "decir", 22, ""},    {1, "predecir", 22, ""},
    {1, "pensar", 23, ""},    {1, "dormir", 26, ""},   {1, "errar", 32, ""},    {1, "hacer", 34, ""},
    {1, "huir", 35, ""},      {1, "ir", 36, ""},       {1, "oír", 41, ""},      {1, "conocer", 43, ""},
    {1, "vestir", 44, ""},    {1, "pedir", 44, ""},    {1, "poder", 47, ""},    {1, "podrir", 48, ""},
    {1, "pudrir", 48, ""},    {1, "reír", 55, ""},     {1, "sentir", 62, ""},   {1, "soler", 63, ""},
    {1, "caer", 16, ""},      {1, "valer", 67, ""},    {1, "prever", 69, ""},   {1, "ver", 69, ""},
    {1, "tocar", 106, ""},    {1, "desdar", 21, ""},   {1, "jugar", 86, "1a{u>ue}"},
    {1, "imprimir", 7, "4b{>impreso}"},                {1, "romper", 6, "4a{>roto}"},
    {1, "probar", 5, "0b{>otra}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"spanish", kernel::lang::kSpanish, "Spanish"};

class SpanishEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {
 protected:
  // The routine of a slot on the analysed verb, with the kernel's scratch variables filled
  // with rubbish first: none of it may reach the result.
  static std::string Run(Slot slot, std::string_view verb) { return Run(slot, Analyse(verb)); }
  static std::string Run(Slot slot, TVerbRecord r) {
    for (auto& s : FormTable) s = "zz;zz";
    RuleFrom = "q";
    RuleTo = "qq";
    ResultBuffer = "junk/";
    switch (slot) {
      case Slot::Inf: return Taiv_esp::InfinitiveForm(r);
      case Slot::Pres: return Taiv_esp::PresentForms(r);
      case Slot::Subj: r.Mood = 1; return Taiv_esp::PresentForms(r);
      case Slot::PresAux: r.Compound = 1; return Taiv_esp::PresentForms(r);
      case Slot::Impf: return Taiv_esp::ImperfectForms(r);
      case Slot::Pret: return Taiv_esp::PreteriteForms(r);
      case Slot::PastSubj: r.Mood = 1; return Taiv_esp::PreteriteForms(r);
      case Slot::FutSubj: r.Mood = 1; r.SubTense = 1; return Taiv_esp::PreteriteForms(r);
      case Slot::Fut: r.SubTense = 1; return Taiv_esp::FutureForms(r);
      case Slot::Cond: return Taiv_esp::FutureForms(r);
      case Slot::Ger: return Taiv_esp::GerundForm(r);
      case Slot::Part: return Taiv_esp::ParticipleForm(r);
      case Slot::Imp: return Taiv_esp::ImperativeForms(r);
    }
    return {};
  }

  struct Case {
    const char* verb;
    Slot slot;
    const char* want;
  };
  static void Check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(static_cast<int>(c.slot)));
      EXPECT_EQ(Run(c.slot, c.verb), c.want);
    }
  }
};

TEST_F(SpanishEngine, EveryDirectCallFollowsTheTenseMap) {
  const TVerbRecord records[] = {Analyse("hablar"), Analyse("comer"), Analyse("vivir"), Analyse("pensar")};
  zendal_test_support::ExpectDirectCallsFollowTheTenseMap<Slot>(
      records, kTenseSlots, [](const TVerbRecord& r, Slot slot) { return Run(slot, r); });
}

TEST_F(SpanishEngine, AnalysesTheVerb) {
  struct Want {
    const char* verb;
    int type, cls, flag, reflexive;
    const char* stem;
  };
  const Want cases[] = {
      {"hablar", 5, 1, 0, 0, "habl"}, {"lavarse", 5, 1, 0, 1, "lav"},  {"comer", 6, 2, 0, 0, "com"},
      {"vivir", 7, 3, 0, 0, "viv"},   {"reír", 55, 3, 1, 0, "re"},     {"ir", 36, 3, 0, 0, ""},
      {"irse", 36, 3, 0, 1, ""},      {"podrir", 48, 3, 0, 0, "pudr"}, {"podrirse", 48, 3, 0, 1, "pudr"},
      {"xyz", 0, 0, 0, 0, "x"},       {"e", 0, 0, 0, 0, ""},          {"se", 0, 0, 0, 1, ""},
  };
  for (const Want& w : cases) {
    SCOPED_TRACE(w.verb);
    TVerbRecord r = Analyse(w.verb);
    EXPECT_EQ(r.VerbType, w.type);
    EXPECT_EQ(r.VerbClass, w.cls);
    EXPECT_EQ(r.VerbFlag, w.flag);
    EXPECT_EQ(r.Reflexive, w.reflexive);
    EXPECT_EQ(r.Stem, w.stem);
  }
  EXPECT_EQ(Analyse("imprimir").RuleText, "4b{>impreso}");
  // The verb is cut to 30 characters before its ending is looked at.
  EXPECT_EQ(Analyse(std::string(29, 'a') + "ar").Stem, std::string(28, 'a'));
}

TEST_F(SpanishEngine, RegularVerbs) {
  Check({
      {"hablar", Slot::Inf, "hablar/"},
      {"hablar", Slot::Pres, "hablo/hablas/habla/hablamos/habláis/hablan/"},
      {"hablar", Slot::Subj, "hable/hables/hable/hablemos/habléis/hablen/"},
      {"hablar", Slot::Impf, "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban/"},
      {"hablar", Slot::Pret, "hablé/hablaste/habló/hablamos/hablasteis/hablaron/"},
      {"hablar", Slot::FutSubj, "hablare/hablares/hablare/habláremos/hablareis/hablaren/"},
      {"hablar", Slot::Fut, "hablaré/hablarás/hablará/hablaremos/hablaréis/hablarán/"},
      {"hablar", Slot::Cond, "hablaría/hablarías/hablaría/hablaríamos/hablaríais/hablarían/"},
      {"hablar", Slot::Ger, "hablando/"},
      {"hablar", Slot::Part, "hablado/"},
      {"hablar", Slot::Imp, "/habla/hable/hablemos/hablad/hablen/"},
      {"comer", Slot::Pres, "como/comes/come/comemos/coméis/comen/"},
      {"comer", Slot::Impf, "comía/comías/comía/comíamos/comíais/comían/"},
      {"vivir", Slot::Pres, "vivo/vives/vive/vivimos/vivís/viven/"},
      {"vivir", Slot::Subj, "viva/vivas/viva/vivamos/viváis/vivan/"},
      {"vivir", Slot::Pret, "viví/viviste/vivió/vivimos/vivisteis/vivieron/"},
      {"lavarse", Slot::Inf, "lavarse/"},
      {"lavarse", Slot::Ger, "lavándose/"},
      {"lavarse", Slot::Part, "_lavado/"},
      {"lavarse", Slot::Imp, "/lávate/lávese/lavémonos/lavaos/lávense/"},
      {"buscar", Slot::Subj, "+busque/+busques/+busque/+busquemos/+busquéis/+busquen/"},
      {"buscar", Slot::Pret, "+busqué/buscaste/buscó/buscamos/buscasteis/buscaron/"},
  });
}

TEST_F(SpanishEngine, StemChangingVerbs) {
  Check({
      {"pensar", Slot::Pres, "*pienso/*piensas/*piensa/pensamos/pensáis/*piensan/"},
      {"pensar", Slot::Subj, "*piense/*pienses/*piense/pensemos/penséis/*piensen/"},
      {"sentir", Slot::Subj, "*sienta/*sientas/*sienta/*sintamos/*sintáis/*sientan/"},
      {"sentir", Slot::Pret, "sentí/sentiste/*sintió/sentimos/sentisteis/*sintieron/"},
      {"sentir", Slot::Ger, "*sintiendo/"},
      {"dormir", Slot::Pret, "dormí/dormiste/*durmió/dormimos/dormisteis/*durmieron/"},
      {"dormir", Slot::Ger, "*durmiendo/"},
      {"pedir", Slot::Pres, "*pido/*pides/*pide/pedimos/pedís/*piden/"},
      {"conocer", Slot::Pres, "*conozco/conoces/conoce/conocemos/conocéis/conocen/"},
      {"conocer", Slot::Subj, "*conozca/*conozcas/*conozca/*conozcamos/*conozcáis/*conozcan/"},
      {"huir", Slot::Pres, "*huyo/*huyes/*huye/huimos/huís/*huyen/"},
      {"huir", Slot::Subj, "*huya/*huyas/*huya/*huyamos/*huyáis/*huyan/"},
      {"huir", Slot::Pret, "huí/huiste/+huyó/huimos/huisteis/+huyeron/"},
      {"huir", Slot::Ger, "+huyendo/"},
      {"vestirse", Slot::Ger, "*vistiéndose/"},
      {"vestirse", Slot::Imp, "/*vístete/*vístase/*vistámonos/vest+íos/*vístanse/"},
      {"errar", Slot::Pres, "erro;*yerro/erras;*yerras/erra;*yerra/erramos/erráis/erran;*yerran/"},
      // The verb's own "1a" changes the stressed stems without a mark.
      {"jugar", Slot::Pres, "juego/juegas/juega/jugamos/jugáis/juegan/"},
      {"jugar", Slot::Subj, "+juegue/+juegues/+juegue/+juguemos/+juguéis/+jueguen/"},
      // The sentinel of type 106 keeps the seam rule away and leaves no trace.
      {"tocar", Slot::Subj, "toce/toces/toce/tocemos/tocéis/tocen/"},
  });
}

TEST_F(SpanishEngine, IrregularVerbs) {
  Check({
      {"ser", Slot::Pres, "*soy/*eres/*es/*somos/*sois/*son/"},
      {"ser", Slot::Subj, "*sea/*seas/*sea/*seamos/*seáis/*sean/"},
      {"ser", Slot::Impf, "*era/*eras/*era/*éramos/*erais/*eran/"},
      {"ser", Slot::Pret, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
      {"ser", Slot::Imp, "/**sé/*sea/*seamos/sed/*sean/"},
      {"estar", Slot::Pres, "*estoy/*estás/*está/estamos/estáis/*están/"},
      {"estar", Slot::Subj, "*esté/*estés/*esté/estemos/estéis/*estén/"},
      {"estar", Slot::Pret, "*estuve/*estuviste/*estuvo/*estuvimos/*estuvisteis/*estuvieron/"},
      {"dar", Slot::Pres, "*doy/das/da/damos/*dais/dan/"},
      {"dar", Slot::Subj, "*dé/des/*dé/demos/*deis/den/"},
      {"dar", Slot::Pret, "*di/*diste/*dio/*dimos/*disteis/*dieron/"},
      // Compounds of dar keep the plain subjunctive and second plurals, and add accented forms.
      {"desdar", Slot::Subj, "desde/desdes/desde/desdemos/desdéis/desden/"},
      {"desdar", Slot::Pres, "*desdoy/desdas/desda/desdamos/desdáis/desdan/"},
      {"desdar", Slot::Pret, "*desdi;*desdí/*desdiste/*desdio;*desdió/*desdimos/*desdisteis/*desdieron/"},
      {"haber", Slot::Pres, "*he/*has/*ha;*hay/*hemos;½habemos/habéis/*han/"},
      {"haber", Slot::PresAux, "*he/*has/*ha/*hemos/habéis/*han/"},
      {"haber", Slot::Fut, "*habré/*habrás/*habrá/*habremos/*habréis/*habrán/"},
      {"haber", Slot::Imp, "/*he;*hé/*haya/*hayamos/habed/*hayan/"},
      {"ir", Slot::Inf, "ir/"},
      {"ir", Slot::Pres, "*voy/*vas/*va/*vamos/*vais/*van/"},
      {"ir", Slot::Subj, "*vaya/*vayas/*vaya/*vayamos/*vayáis/*vayan/"},
      {"ir", Slot::Impf, "*iba/*ibas/*iba/*íbamos/*ibais/*iban/"},
      {"ir", Slot::Pret, "*fui/*fuiste/*fue/*fuimos/*fuisteis/*fueron/"},
      {"ir", Slot::Ger, "+yendo/"},
      {"ir", Slot::Imp, "/**ve/*vaya/*vamos;*vayamos/id/*vayan/"},
      {"irse", Slot::Ger, "+yéndose/"},
      {"irse", Slot::Imp, "/**vete/*váyase/*vámonos;*vayámonos/+ios*/*váyanse/"},
      {"tener", Slot::Pres, "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/"},
      {"tener", Slot::Fut, "*tendré/*tendrás/*tendrá/*tendremos/*tendréis/*tendrán/"},
      {"tener", Slot::Imp, "/*ten/*tenga/*tengamos/tened/*tengan/"},
      {"detener", Slot::Imp, "/*detén/*detenga/*detengamos/detened/*detengan/"},
      {"hacer", Slot::Pres, "*hago/haces/hace/hacemos/hacéis/hacen/"},
      {"hacer", Slot::Pret, "*hice/*hiciste/*+hizo/*hicimos/*hicisteis/*hicieron/"},
      {"hacer", Slot::Cond, "*haría/*harías/*haría/*haríamos/*haríais/*harían/"},
      {"hacer", Slot::Part, "*hecho/"},
      {"hacer", Slot::Imp, "/*haz/*haga/*hagamos/haced/*hagan/"},
      {"decir", Slot::Pret, "*dije/*dijiste/*dijo/*dijimos/*dijisteis/*dijeron/"},
      {"decir", Slot::Fut, "*diré/*dirás/*dirá/*diremos/*diréis/*dirán/"},
      {"decir", Slot::Part, "*dicho/"},
      {"decir", Slot::Imp, "/*di/*diga/*digamos/decid/*digan/"},
      {"predecir", Slot::Imp, "/**predi;**predice/*prediga/*predigamos/predecid/*predigan/"},
      {"poder", Slot::Pres, "*puedo/*puedes/*puede/podemos/podéis/*pueden/"},
      {"poder", Slot::Fut, "*podré/*podrás/*podrá/*podremos/*podréis/*podrán/"},
      {"oír", Slot::Pres, "*oigo/+*oyes/+*oye/+oímos/oís/+*oyen/"},
      {"oír", Slot::Subj, "*oiga/*oigas/*oiga/*oigamos/*oigáis/*oigan/"},
      {"oír", Slot::Part, "+oído/"},
      {"reír", Slot::Inf, "reír/"},
      {"reír", Slot::Pres, "+*río/+*ríes/+*ríe/+reímos/reís/+*ríen/"},
      {"reír", Slot::Subj, "+*ría/+*rías/+*ría/*riamos/*riáis/+*rían/"},
      {"reír", Slot::Pret, "reí/reíste/+*rió;½+*riyó/reímos/reísteis/+*rieron;½+*riyeron/"},
      {"reír", Slot::Fut, "reiré/reirás/reirá/reiremos/reiréis/reirán/"},
      {"reír", Slot::Ger, "+*riendo;½+*riyendo/"},
      {"reír", Slot::Part, "+reído/"},
      {"caer", Slot::Pret, "caí/caíste/+cayó/caímos/caísteis/+cayeron/"},
      {"caer", Slot::Part, "+caído/"},
      {"ver", Slot::Pres, "*veo/ves/ve/vemos/*veis/ven/"},
      {"ver", Slot::Impf, "veía/veías/veía/veíamos/veíais/veían/"},
      {"prever", Slot::Pres, "*preveo/preves;+prevés/preve;+prevé/prevemos/*preveis/preven;+prevén/"},
      {"prever", Slot::Pret, "*preví/*previste/*previó/*previmos/*previsteis/*previeron/"},
      {"valer", Slot::Imp, "/*vale;val*/*valga/*valgamos/valed/*valgan/"},
      {"soler", Slot::Fut, "_soleré/_solerás/_solerá/_soleremos/_soleréis/_solerán/"},
      {"soler", Slot::FutSubj, "_soliere/_solieres/_soliere/_soliéremos/_soliereis/_solieren/"},
      {"soler", Slot::Part, "_solido/"},
      {"podrir", Slot::Inf, "pudrir;podrir/"},
      {"podrirse", Slot::Inf, "pudrirse;podrirse/"},
      {"pudrir", Slot::Pret, "pudrí;podrí/pudriste/pudrió/pudrimos/pudristeis/pudrieron/"},
      {"podrir", Slot::Fut, "pudriré;podriré/pudrirás/pudrirá/pudriremos/pudriréis/pudrirán/"},
      {"podrir", Slot::Cond, "pudriría;podriría/pudrirías/pudriría/pudriríamos/pudriríais/pudrirían/"},
  });
}

TEST_F(SpanishEngine, OwnRulesOfTheVerb) {
  Check({
      {"probar", Slot::Inf, "probar;otra/"},
      {"imprimir", Slot::Part, "imprimido;impreso/"},
      {"romper", Slot::Part, "*roto/"},
  });
}

TEST_F(SpanishEngine, PastSubjunctiveFollowsItsOption) {
  struct Case {
    int option;
    const char* want;
  };
  const Case cases[] = {
      {0, "hablara/hablaras/hablara/habláramos/hablarais/hablaran/"},
      {1, "hablara;hablase/hablaras;hablases/hablara;hablase/habláramos;hablásemos/hablarais;hablaseis/"
          "hablaran;hablasen/"},
      {2, "hablase;hablara/hablases;hablaras/hablase;hablara/hablásemos;habláramos/hablaseis;hablarais/"
          "hablasen;hablaran/"},
      {3, "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/"},
      {4, "hablara;hablase/hablaras;hablases/hablara;hablase/habláramos;hablásemos/hablarais;hablaseis/"
          "hablaran;hablasen/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    KernelOptions[optLEsp_imperfect] = static_cast<std::uint8_t>(c.option);
    EXPECT_EQ(Run(Slot::PastSubj, "hablar"), c.want);
  }
  KernelOptions[optLEsp_imperfect] = 1;
  Check({
      {"decir", Slot::PastSubj,
       "*dijera;*dijese/*dijeras;*dijeses/*dijera;*dijese/*dijéramos;*dijésemos/*dijerais;*dijeseis/"
       "*dijeran;*dijesen/"},
      {"sentir", Slot::PastSubj,
       "*sintiera;*sintiese/*sintieras;*sintieses/*sintiera;*sintiese/*sintiéramos;*sintiésemos/"
       "*sintierais;*sintieseis/*sintieran;*sintiesen/"},
      {"caer", Slot::PastSubj,
       "+cayera;+cayese/+cayeras;+cayeses/+cayera;+cayese/+cayéramos;+cayésemos/+cayerais;+cayeseis/"
       "+cayeran;+cayesen/"},
  });
}

TEST_F(SpanishEngine, ArchaicFutureSubjunctiveIsMarkedAtTheEnd) {
  KernelOptions[optLEsp_archaic] = 1;
  EXPECT_EQ(Run(Slot::FutSubj, "hablar"), "hablare½/hablares½/hablare½/habláremos½/hablareis½/hablaren½/");
  EXPECT_EQ(Run(Slot::FutSubj, "reír"), "+*riere½;½+*riyere½/+*rieres½;½+*riyeres½/+*riere½;½+*riyere½/"
                                         "+*riéremos½;½+*riyéremos½/+*riereis½;½+*riyereis½/+*rieren½;½+*riyeren½/");
}

TEST_F(SpanishEngine, VoseoReplacesTheSecondPersonSingular) {
  KernelOptions[optLEsp_voseo] = 1;
  Check({
      {"hablar", Slot::Pres, "hablo/hablás/habla/hablamos/habláis/hablan/"},
      {"comer", Slot::Pres, "como/comés/come/comemos/coméis/comen/"},
      {"vivir", Slot::Pres, "vivo/vivís/vive/vivimos/vivís/viven/"},
      {"ser", Slot::Pres, "*soy/*sos/*es/*somos/*sois/*son/"},
      {"hablar", Slot::Subj, "hable/hables/hable/hablemos/habléis/hablen/"},
      {"hablar", Slot::Pret, "hablé/hablastes/habló/hablamos/hablasteis/hablaron/"},
      {"comer", Slot::Pret, "comí/comistes/comió/comimos/comisteis/comieron/"},
      {"vivir", Slot::Pret, "viví/vivisteis/vivió/vivimos/vivisteis/vivieron/"},
      {"hablar", Slot::Impf, "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban/"},
      {"hablar", Slot::Imp, "/hablá/hable/hablemos/hablad/hablen/"},
      {"comer", Slot::Imp, "/comé/coma/comamos/comed/coman/"},
      {"vivir", Slot::Imp, "/viví/viva/vivamos/vivid/vivan/"},
      {"lavarse", Slot::Imp, "/lávate/lávese/lavémonos/lavaos/lávense/"},
  });
  KernelOptions[optLEsp_voseo] = 2;
  Check({
      {"hablar", Slot::Pres, "hablo/hablás/habla/hablamos/habláis/habláis/"},
      {"hablar", Slot::Pret, "hablé/hablastes/habló/hablamos/hablasteis/hablasteis/"},
      {"hablar", Slot::Impf, "hablaba/hablabas/hablaba/hablábamos/hablabais/hablaban;hablabais/"},
      {"hablar", Slot::Imp, "/hablá/hable/hablemos/hablad/hablen;hablad/"},
  });
}

// The accent before an enclitic pronoun passes over "y" and keeps an acute already written.
TEST_F(SpanishEngine, EncliticAccentOfReflexiveImperatives) {
  Check({
      {"huirse", Slot::Imp, "/*húyete/*húyase/*huyámonos/hu+íos/*húyanse/"},
      {"reírse", Slot::Imp, "/+*ríete/+*ríase/*riámonos/reíos/+*ríanse/"},
      {"oírse", Slot::Imp, "/+*óyete/*óigase/*oigámonos/oíos/*óiganse/"},
      {"caerse", Slot::Imp, "/cáete/*cáigase/*caigámonos/caeos/*cáiganse/"},
  });
}

// A verb the dictionary types but whose ending is none of the infinitive endings has no class:
// it reads no ending row outside the list (the imperfect and conditional rows of class 0 are
// inside it), and short stems lose only what they have.
TEST_F(SpanishEngine, ClasslessVerbReadsNoEndingOutsideTheList) {
  TVerbRecord r;
  r.Stem = "x";
  r.VerbType = 5;
  r.Language = 1;
  EXPECT_EQ(Taiv_esp::InfinitiveForm(r), "x/");
  EXPECT_EQ(Taiv_esp::PresentForms(r), "x/x/x/x/x/x/");
  EXPECT_EQ(Taiv_esp::ImperfectForms(r), "xo/xes/xe/ximos/xís/xen/");
  EXPECT_EQ(Taiv_esp::PreteriteForms(r), "x/x/x/x/x/x/");
  EXPECT_EQ(Taiv_esp::FutureForms(r), "xía/xías/xía/xíamos/xíais/xían/");
  EXPECT_EQ(Taiv_esp::ImperativeForms(r), "/x/x/x/xd/x/");
  r.Mood = 1;
  EXPECT_EQ(Taiv_esp::PreteriteForms(r), "ra/ras/ra/ramos/rais/ran/");
  EXPECT_EQ(Taiv_esp::GerundForm(r), "x/");
}

// ----- through the request path -----

TEST_F(SpanishEngine, CompoundTensesTakeHaber) {
  KernelOptions[optLEsp_imperfect] = 1;
  const zendal_test_support::FormRow rows[] = {
      {"hablar", 10, "he hablado/has hablado/ha hablado/hemos hablado/habéis hablado/han hablado/", "compound present"},
      {"hablar", 12, "había hablado/habías hablado/había hablado/habíamos hablado/habíais hablado/habían hablado/", "pluperfect"},
      {"hablar", 11, "haya hablado/hayas hablado/haya hablado/hayamos hablado/hayáis hablado/hayan hablado/", "compound present subjunctive"},
      {"hablar", 13,
       "hubiera hablado;hubiese hablado/hubieras hablado;hubieses hablado/hubiera hablado;hubiese hablado/"
       "hubiéramos hablado;hubiésemos hablado/hubierais hablado;hubieseis hablado/hubieran hablado;hubiesen hablado/", "pluperfect subjunctive, both series (option 1)"},
      {"hablar", 30, "haber hablado/", "compound infinitive"},
      {"ir", 14, "hube ido/hubiste ido/hubo ido/hubimos ido/hubisteis ido/hubieron ido/", "past anterior"},
      {"ir", 15, "habré ido/habrás ido/habrá ido/habremos ido/habréis ido/habrán ido/", "future perfect"},
      {"ir", 16, "hubiere ido/hubieres ido/hubiere ido/hubiéremos ido/hubiereis ido/hubieren ido/", "future perfect subjunctive"},
      {"ir", 17, "habría ido/habrías ido/habría ido/habríamos ido/habríais ido/habrían ido/", "conditional perfect"},
      {"ir", 27, "hubiera ido/hubieras ido/hubiera ido/hubiéramos ido/hubierais ido/hubieran ido/", "pluperfect subjunctive in -ra"},
      {"ir", 31, "habiendo ido/", "compound gerund"},
      {"lavarse", 10, "he lavado/has lavado/ha lavado/hemos lavado/habéis lavado/han lavado/", "compound present, reflexive"},
      {"lavarse", 30, "haberse lavado/", "compound infinitive, reflexive"},
      {"lavarse", 31, "habiéndose lavado/", "compound gerund, reflexive"},
  };
  zendal_test_support::ExpectForms(1, rows);
}

// poder raises its stem vowel in the gerund though its type says only that the present diphthongs.
TEST_F(SpanishEngine, PoderGerundRaisesItsVowel) {
  const zendal_test_support::FormRow rows[] = {
      {"poder", 21, "*pudiendo/", "gerund pudiendo, not podiendo"},
      {"poder", 31, "habiendo podido/", "the compound gerund keeps the regular participle"},
      {"comer", 21, "comiendo/", "a regular -er verb keeps its vowel"},
  };
  zendal_test_support::ExpectForms(1, rows);
}

TEST_F(SpanishEngine, SimpleTensesThroughTheRequestPath) {
  KernelOptions[optLEsp_imperfect] = 1;
  EXPECT_EQ(GetForms(1, 0, "tener", false), "*tengo/*tienes/*tiene/tenemos/tenéis/*tienen/");
  EXPECT_EQ(GetForms(1, 8, "ir", false), "/**ve/*vaya/*vamos;*vayamos/id/*vayan/");
  EXPECT_EQ(GetForms(1, 21, "reír", false), "+*riendo/");
  EXPECT_EQ(GetForms(1, 22, "lavarse", false), "_lavado/");
  EXPECT_EQ(GetForms(1, 25, "decir", false), "*dijera/*dijeras/*dijera/*dijéramos/*dijerais/*dijeran/");
  EXPECT_EQ(GetForms(1, 26, "hablar", false), "hablase/hablases/hablase/hablásemos/hablaseis/hablasen/");
  EXPECT_EQ(KernelOptions[optLEsp_imperfect], 1);
  EXPECT_EQ(GetForms(1, 0, "xyz", false), "");
  // The archaic future subjunctive is filtered out unless archaic forms are asked for.
  KernelOptions[optLEsp_archaic] = 1;
  EXPECT_EQ(GetForms(1, 6, "hablar", false), "//////");
  EXPECT_EQ(GetForms(1, 16, "hablar", false), "//////");
  KernelOptions[OptLAll_archaism] = 1;
  EXPECT_EQ(GetForms(1, 6, "hablar", false), "hablare½/hablares½/hablare½/habláremos½/hablareis½/hablaren½/");
}

TEST_F(SpanishEngine, PronounsOfTheForms) {
  KernelOptions[optLEsp_pronoun] = 1;
  EXPECT_EQ(GetForms(1, 0, "hablar", true), "yo/tú/él/nosotros/vosotros/ellos/");
  EXPECT_EQ(GetForms(1, 4, "lavarse", true), "me/te/se/nos/os/se/");
  KernelOptions[optLEsp_voseo] = 1;
  EXPECT_EQ(GetForms(1, 0, "hablar", true), "yo/vos/él/nosotros/vosotros/ellos/");
  EXPECT_EQ(GetForms(1, 0, "hablar", false), "hablo/hablás/habla/hablamos/habláis/hablan/");
}

// Verbs the dictionary does not hold take the regular type of their ending.
TEST(SpanishWithoutDictionary, RegularVerbsConjugate) {
  Verb_zendal4::CloseVerbDatabase();
  ResetKernelState();
  EXPECT_EQ(GetForms(1, 0, "hablar", false), "hablo/hablas/habla/hablamos/habláis/hablan/");
  EXPECT_EQ(GetForms(1, 8, "lavarse", false), "/lávate/lávese/lavémonos/lavaos/lávense/");
  EXPECT_EQ(GetForms(1, 1, "buscar", false), "+busque/+busques/+busque/+busquemos/+busquéis/+busquen/");
  EXPECT_EQ(GetForms(1, 4, "comer", false), "comí/comiste/comió/comimos/comisteis/comieron/");
  EXPECT_EQ(GetForms(1, 20, "vivir", false), "vivir/");
}

TEST(SpanishWithoutDictionary, TheEndingGuessGivesTheModelOfTheVerb) {
  Verb_zendal4::CloseVerbDatabase();
  ResetKernelState();
  EXPECT_EQ(GetForms(1, 0, "sentir", false), "*siento/*sientes/*siente/sentimos/sentís/*sienten/");
  EXPECT_EQ(GetForms(1, 4, "sentir", false), "sentí/sentiste/*sintió/sentimos/sentisteis/*sintieron/");
  EXPECT_EQ(GetForms(1, 0, "huir", false), "*huyo/*huyes/*huye/huimos/huís/*huyen/");
  EXPECT_EQ(GetForms(1, 4, "huir", false), "huí/huiste/+huyó/huimos/huisteis/+huyeron/");
  EXPECT_EQ(GetForms(1, 0, "vestirse", false), "*visto/*vistes/*viste/vestimos/vestís/*visten/");
  EXPECT_EQ(GetForms(1, 8, "huirse", false), "/*húyete/*húyase/*huyámonos/hu+íos/*húyanse/");
}

}  // namespace
