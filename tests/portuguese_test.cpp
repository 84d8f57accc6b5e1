// Portuguese engine: seam rules and enclitics, the analysis, every tense routine on analysed
// records, and whole requests through the kernel with a fixture verb database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/romance/conj_por.h"
#include "engines/romance/taiv_por.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"

using namespace kernel;

namespace {

// The tenses the rows ask for, by their tense number. RunSlot calls the tense's engine routine
// with the selectors the tense map sets for it, so that the rows see the engine's own alternatives
// (a request drops the archaic ones); EveryDirectCallFollowsTheTenseMap keeps the two in step.
enum class Slot : std::uint16_t {
  Inf = 20,      // infinitive
  PersInf = 18,  // personal infinitive
  Pres = 0,      // present indicative
  Subj = 1,      // present subjunctive
  Impf = 2,      // imperfect indicative
  Pret = 4,      // preterite
  Plup = 9,      // simple pluperfect
  PastSubj = 3,  // imperfect subjunctive
  FutSubj = 6,   // future subjunctive
  Fut = 5,       // future
  Cond = 7,      // conditional
  Ger = 21,      // gerund
  Part = 22,     // past participle
  Impv = 8,      // imperative
};

constexpr Slot kSlots[] = {Slot::Inf, Slot::PersInf, Slot::Pres, Slot::Subj, Slot::Impf, Slot::Pret, Slot::Plup,
                           Slot::PastSubj, Slot::FutSubj, Slot::Fut, Slot::Cond, Slot::Ger, Slot::Part, Slot::Impv};

void SetNorm(int v) { KernelOptions[optLPor_brazil] = static_cast<std::uint8_t>(v); }

TVerbRecord Analyse(std::string_view verb) {
  TVerbRecord r;
  r.Stem = verb;
  r.Language = 2;
  Taiv_Por::AnalyseVerb(2, verb, r);
  return r;
}

// The routine of a slot on an analysed record, with the kernel's scratch variables filled with
// rubbish first: none of it may reach the result.
std::string RunSlot(Slot slot, TVerbRecord r) {
  for (auto& s : FormTable) s = "zz;zz";
  RuleFrom = "q";
  RuleTo = "qq";
  ResultBuffer = "junk/";
  switch (slot) {
    case Slot::Inf: return Taiv_Por::InfinitiveForm(r);
    case Slot::PersInf: return Taiv_Por::PersonalInfinitiveForms(r);
    case Slot::Pres: return Taiv_Por::PresentForms(r);
    case Slot::Subj: r.Mood = 1; return Taiv_Por::PresentForms(r);
    case Slot::Impf: return Taiv_Por::ImperfectForms(r);
    case Slot::Pret: r.SubTense = 1; return Taiv_Por::PreteriteForms(r);
    case Slot::Plup: return Taiv_Por::PreteriteForms(r);
    case Slot::PastSubj: r.Mood = 1; return Taiv_Por::PreteriteForms(r);
    case Slot::FutSubj: r.Mood = 1; r.SubTense = 1; return Taiv_Por::PreteriteForms(r);
    case Slot::Fut: r.SubTense = 1; return Taiv_Por::FutureForms(r);
    case Slot::Cond: return Taiv_Por::FutureForms(r);
    case Slot::Ger: return Taiv_Por::GerundForm(r);
    case Slot::Part: return Taiv_Por::ParticipleForm(r);
    case Slot::Impv: return Taiv_Por::ImperativeForms(r);
  }
  return {};
}
std::string RunSlot(Slot slot, std::string_view verb) { return RunSlot(slot, Analyse(verb)); }

struct SlotCase {
  Slot slot;
  const char* verb;
  const char* want;
};

void ExpectSlots(const std::vector<SlotCase>& cases) {
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(static_cast<int>(c.slot)));
    EXPECT_EQ(RunSlot(c.slot, c.verb), c.want);
  }
}

class Portuguese : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKernelState();
    SetNorm(1);
    KernelOptions[optLPor_archaic] = 1;
    KernelOptions[optLPor_ter] = 1;
  }
  void TearDown() override { ResetKernelState(); }
};

TEST_F(Portuguese, EveryDirectCallFollowsTheTenseMap) {
  const TVerbRecord records[] = {Analyse("falar"), Analyse("comer"), Analyse("partir"), Analyse("ficar")};
  zendal_test_support::ExpectDirectCallsFollowTheTenseMap<Slot>(
      records, kSlots, [](const TVerbRecord& r, Slot slot) { return RunSlot(slot, r); });
}

// ----- companion routines -----

TEST_F(Portuguese, SeamKeepsTheSoundOfTheLastConsonant) {
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* rules;
    const char* want;
  };
  const Case cases[] = {
      {"fic", "e", 1, "", "+fique"},          {"pag", "ei", 1, "", "+paguei"},
      {"caç", "e", 1, "", "+cace"},           {"averigu", "e", 1, "", "+averigüe"},
      {"fic", "o", 1, "", "fico"},            {"venc", "o", 2, "", "+venço"},
      {"proteg", "a", 2, "", "+proteja"},     {"distingu", "o", 3, "", "+distingo"},
      {"delinqu", "a", 3, "", "+delinca"},    {"argü", "o", 3, "", "+arguo"},
      {"venc", "e", 2, "", "vence"},          {"venc", "", 2, "", "+venç"},
      {"argu", "o", 3, "P{u>ü}", "arguo"},    {"argu", "o", 3, "P{u>x}", "+argo"},
      {"fic", "e", 0, "", "fice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stem) + "+" + c.ending);
    EXPECT_EQ(Conj_Por::JoinStemEnding(c.stem, c.ending, static_cast<std::uint8_t>(c.cls), c.rules), c.want);
  }
}

TEST_F(Portuguese, StemInOBeforeOGivesTheNormVariants) {
  const char* want[] = {"voo", "voo;vôo (B)", "vôo;voo (P)", "vôo", "voo"};
  for (int norm = 0; norm <= 4; ++norm) {
    SetNorm(norm);
    EXPECT_EQ(Conj_Por::JoinStemEnding("vo", "o", 1, ""), want[norm]) << norm;
  }
}

TEST_F(Portuguese, EncliticGoesOnEveryAlternativeBeforeItsTag) {
  EXPECT_EQ(Conj_Por::AttachEnclitic("abençoo;abençôo (B)", 1, 1), "abençoo-me;abençôo-me (B)");
  EXPECT_EQ(Conj_Por::AttachEnclitic("*hemos;havemos", 1, 4), "*hemo-nos;havemo-nos");
  EXPECT_EQ(Conj_Por::AttachEnclitic("vôo;voo (P)", 1, 6), "vôo-se;voo-se (P)");
  EXPECT_EQ(Conj_Por::AttachEnclitic("falamos", 0, 4), "falamos");
  EXPECT_EQ(Conj_Por::ReflexivePronoun(1, 5), "-vos");
  EXPECT_EQ(Conj_Por::ReflexivePronoun(0, 5), "");
}

TEST_F(Portuguese, InfinitiveClassesFlaggedAndDefaultTypes) {
  struct Case {
    const char* verb;
    int cls;
  };
  for (const Case& c : {Case{"falar", 1}, Case{"comer", 2}, Case{"pôr", 2}, Case{"compor", 2},
                        Case{"partir", 3}, Case{"xyz", 0}, Case{"", 0}})
    EXPECT_EQ(Conj_Por::InfinitiveClass(c.verb), c.cls) << c.verb;
  for (int t : {17, 25, 44, 56, 66, 70}) EXPECT_TRUE(Conj_Por::IsFlaggedType(static_cast<std::uint8_t>(t)));
  for (int t : {0, 14, 55, 92}) EXPECT_FALSE(Conj_Por::IsFlaggedType(static_cast<std::uint8_t>(t)));
  EXPECT_EQ(Conj_Por::DefaultType(1), 14);
  EXPECT_EQ(Conj_Por::DefaultType(2), 77);
  EXPECT_EQ(Conj_Por::DefaultType(3), 49);
  EXPECT_EQ(Conj_Por::DefaultType(0), 0);
  EXPECT_EQ(Conj_Por::ClassEnding(3), "ir");
  EXPECT_EQ(Conj_Por::ClassEnding(4), "");
}

TEST_F(Portuguese, Type92PutsEachPersonsPronounInConsigo) {
  const std::string list =
      "levo consigo/levas consigo/leva consigo/levamos consigo/levais consigo/levam consigo/";
  EXPECT_EQ(Conj_Por::ConsigoForms(list, 1),
            "*levo comigo/*levas contigo/*leva consigo/*levamos connosco/*levais convosco/*levam consigo/");
  EXPECT_EQ(Conj_Por::ConsigoForms(list, 2),
            "/*levas contigo/*leva consigo/*levamos connosco/*levais convosco/*levam consigo/");
  EXPECT_EQ(Conj_Por::ConsigoForms("a/", 1), "*a/*/*/*/*/*/");
}

// ----- analysis -----

TEST_F(Portuguese, AnalysisStripsTheParticleAndCutsTheEnding) {
  TVerbRecord q = Analyse("queixar-se");
  EXPECT_EQ(q.Reflexive, 1);
  EXPECT_EQ(q.Stem, "queix");
  EXPECT_EQ(q.VerbClass, 1);
  EXPECT_EQ(q.VerbType, 14);

  TVerbRecord p = Analyse("pôr");
  EXPECT_EQ(p.Stem, "p");
  EXPECT_EQ(p.VerbClass, 2);
  EXPECT_EQ(p.Reflexive, 0);

  EXPECT_EQ(Analyse("ficar").VerbType, 34);  // guessed from "car"
  EXPECT_EQ(Analyse("bater").VerbType, 77);
  EXPECT_EQ(Analyse("partir").VerbType, 49);

  TVerbRecord x = Analyse("xyz");
  EXPECT_EQ(x.VerbType, 0);
  EXPECT_EQ(x.Stem, "x");

  // The verb is cut to 30 characters before anything else.
  TVerbRecord longVerb = Analyse("abcdefghijabcdefghijabcdefghijar");
  EXPECT_EQ(longVerb.VerbClass, 0);
  EXPECT_EQ(longVerb.Stem, "abcdefghijabcdefghijabcdefgh");
}

// ----- tenses of verbs the guess types -----

TEST_F(Portuguese, FalarInEveryTense) {
  ExpectSlots({
      {Slot::Inf, "falar", "falar/"},
      {Slot::PersInf, "falar", "falar/falares/falar/falarmos/½falardes/falarem/"},
      {Slot::Pres, "falar", "falo/falas/fala/falamos/½falais/falam/"},
      {Slot::Subj, "falar", "fale/fales/fale/falemos/½faleis/falem/"},
      {Slot::Impf, "falar", "falava/falavas/falava/falávamos/½faláveis/falavam/"},
      {Slot::Pret, "falar", "falei/falaste/falou/falámos/½falastes/falaram/"},
      {Slot::Plup, "falar", "falara/falaras/falara/faláramos/½faláreis/falaram/"},
      {Slot::PastSubj, "falar", "falasse/falasses/falasse/falássemos/½falásseis/falassem/"},
      {Slot::FutSubj, "falar", "falar/falares/falar/falarmos/½falardes/falarem/"},
      {Slot::Fut, "falar", "falarei/falarás/falará/falaremos/½falareis/falarão/"},
      {Slot::Cond, "falar", "falaria/falarias/falaria/falaríamos/½falaríeis/falariam/"},
      {Slot::Ger, "falar", "falando/"},
      {Slot::Part, "falar", "falado/"},
      {Slot::Impv, "falar", "/fala/fale/falemos/½falai/falem/"},
      {Slot::Subj, "ficar", "+fique/+fiques/+fique/+fiquemos/½+fiqueis/+fiquem/"},
      {Slot::Pret, "ficar", "+fiquei/ficaste/ficou/ficámos/½ficastes/ficaram/"},
      {Slot::Pres, "parar", "paro/paras/+pára/paramos/½parais/param/"},
      {Slot::Impv, "parar", "/+pára/pare/paremos/½parai/parem/"},
      {Slot::Pres, "vencer", "+venço/vences/vence/vencemos/½venceis/vencem/"},
      {Slot::Plup, "vencer", "vencera/venceras/vencera/vencêramos/½vencêreis/venceram/"},
  });
}

TEST_F(Portuguese, ArchaicOptionOffLeavesTheSecondPluralUnmarked) {
  KernelOptions[optLPor_archaic] = 0;
  ExpectSlots({
      {Slot::Pres, "falar", "falo/falas/fala/falamos/falais/falam/"},
      {Slot::Pret, "falar", "falei/falaste/falou/falámos/falastes/falaram/"},
      {Slot::Fut, "falar", "falarei/falarás/falará/falaremos/falareis/falarão/"},
      {Slot::PersInf, "falar", "falar/falares/falar/falarmos/falardes/falarem/"},
      {Slot::Impv, "falar", "/fala/fale/falemos/falai/falem/"},
  });
}

TEST_F(Portuguese, VoarUnderEachNorm) {
  const char* want[] = {"voo", "voo;vôo (B)", "vôo;voo (P)", "vôo"};
  for (int norm = 0; norm <= 3; ++norm) {
    SetNorm(norm);
    EXPECT_EQ(RunSlot(Slot::Pres, "voar"), std::string(want[norm]) + "/voas/voa/voamos/½voais/voam/") << norm;
  }
}

TEST_F(Portuguese, ReflexiveVerbTakesEncliticAndMesoclisis) {
  ExpectSlots({
      {Slot::Inf, "queixar-se", "queixar-se/"},
      {Slot::Pres, "queixar-se", "queixo-me/queixas-te/queixa-se/queixamo-nos/½queixais-vos/queixam-se/"},
      {Slot::Subj, "queixar-se", "queixe-me/queixes-te/queixe-se/queixemo-nos/½queixeis-vos/queixem-se/"},
      {Slot::Pret, "queixar-se", "queixei-me/queixaste-te/queixou-se/queixámo-nos/½queixastes-vos/queixaram-se/"},
      {Slot::PastSubj, "queixar-se",
       "queixasse-me/queixasses-te/queixasse-se/queixássemo-nos/½queixásseis-vos/queixassem-se/"},
      {Slot::Fut, "queixar-se",
       "queixar-me-ei/queixar-te-ás/queixar-se-á/queixar-nos-emos/½queixar-vos-eis/queixar-se-ão/"},
      {Slot::Cond, "queixar-se",
       "queixar-me-ia/queixar-te-ias/queixar-se-ia/queixar-nos-íamos/½queixar-vos-íeis/queixar-se-iam/"},
      {Slot::PersInf, "queixar-se",
       "queixar-me/queixares-te/queixar-se/queixarmo-nos/½queixardes-vos/queixarem-se/"},
      {Slot::Impv, "queixar-se", "/queixa-te/queixe-se/queixemo-nos/½queixai-vos/queixem-se/"},
      {Slot::Ger, "queixar-se", "queixando-se/"},
      {Slot::Part, "queixar-se", "_queixado/"},
  });
  SetNorm(1);
  EXPECT_EQ(GetItem(RunSlot(Slot::Pres, "voar-se"), 1), "voo-me;vôo-me (B)");
}

// Forms longer than the working slots of 30 and 36 characters come out whole.
TEST_F(Portuguese, LongFormsKeepTheirWholeText) {
  const std::string x(23, 'x');
  const std::string verb = x + "voar-se";  // 30 characters, the most the analysis keeps
  ASSERT_EQ(verb.size(), 30u);
  const std::string present = RunSlot(Slot::Pres, verb);
  EXPECT_EQ(GetItem(present, 1), x + "voo-me;" + x + "vôo-me (B)");
  EXPECT_EQ(GetItem(RunSlot(Slot::Impf, verb), 4), x + "voávamo-nos");
  EXPECT_EQ(GetItem(RunSlot(Slot::PastSubj, verb), 4), x + "voássemo-nos");
}

// ----- types built from the rule tables, on records whose type is set -----

struct TypedCase {
  Slot slot;
  const char* verb;
  int type;
  const char* want;
};

void ExpectTyped(const std::vector<TypedCase>& cases) {
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(static_cast<int>(c.slot)));
    TVerbRecord r = Analyse(c.verb);
    r.VerbType = static_cast<std::uint8_t>(c.type);
    r.VerbFlag = Conj_Por::IsFlaggedType(r.VerbType) ? 1 : 0;
    EXPECT_EQ(RunSlot(c.slot, r), c.want);
  }
}

TEST_F(Portuguese, PresentOfTypesWithStemChangesAndAccentVariants) {
  ExpectTyped({
      {Slot::Pres, "construir", 17, "construo/construis;*constróis/construi;*constrói/construímos/½construís/construem;*constroem/"},
      {Slot::Pres, "sair", 66, "*saio/*sais/*sai/*saímos/½*saís/*saem/"},
      {Slot::Subj, "sair", 66, "*saia/*saias/*saia/*saiamos/½*saiais/*saiam/"},
      {Slot::Pres, "apoiar", 5, "apoio;+apóio (B)/apoias;+apóias (B)/apoia;+apóia (B)/apoiamos/½apoiais/apoiam;+apóiam (B)/"},
      {Slot::Subj, "averiguar", 10,
       "+averigúe/+averigúes/+averigúe/averiguemos;+averigüemos (B)/½averigueis;½+averigüeis (B)/+averigúem/"},
      {Slot::Pres, "ouvir", 47, "*ouço;**oiço/ouves/ouve/ouvimos/½ouvis/ouvem/"},
      {Slot::Subj, "ouvir", 47, "*ouça;**oiça/*ouças;**oiças/*ouça;**oiça/*ouçamos;**oiçamos/½*ouçais;*½*oiçais/*ouçam;**oiçam/"},
      {Slot::Pres, "haver", 36, "*hei/*hás/*há/*hemos;havemos/½*heis;½haveis/*hão/"},
      {Slot::Pres, "ir", 37, "*vou/*vais/*vai/*vamos;imos/½*ides;½*is/*vão/"},
      {Slot::Subj, "dar", 20, "*dê/*dês/*dê/*dêmos;*demos/½*deis/*dêem/"},
      {Slot::Subj, "estar", 31, "*esteja/*estejas/*esteja/*estejamos/½*estejais/*estejam/"},
      {Slot::Pres, "conter", 72, "*contenho/*conténs/*contém/*contemos/½*contendes/*contêm/"},
      {Slot::Pres, "ter", 72, "*tenho/*tens/*tem/*temos/½*tendes/*têm/"},
      {Slot::Pres, "falar", 75, "_falo/_falas/fala/_falamos/½_falais/falam/"},
      {Slot::Subj, "falar", 75, "_fale/_fales/_fale/_falemos/½_faleis/_falem/"},
      {Slot::Pres, "fazer", 33, "*faço/fazes/*faz/fazemos/½fazeis/fazem/"},
      {Slot::Pres, "pôr", 55, "*ponho/*pões/*põe/*pomos/½*pondes/*põem/"},
      {Slot::Pres, "doer", 25, "doo;dôo (B)/*dóis/*dói/doemos/½doeis/doem/"},
      {Slot::Pres, "atuar", 8, "atuo/+atúas/+atúa/atuamos/½atuais/+atúam/"},
      {Slot::Pres, "crer", 19, "*creio/*crês/*crê/*cremos/½*credes/*crêem/"},
      {Slot::Pres, "sorrir", 66, "*sorrio/*sorris/*sorri/*sorrímos/½*sorrís/*sorrem/"},
      {Slot::Pres, "subir", 95, "subo/subes;*sobes/sube;*sobe/subimos/½subis/subem;*sobem/"},
      {Slot::Pres, "ferir", 81, "*firo/*fires;feres/*fire;fere/ferimos/½feris/*firem;ferem/"},
      {Slot::Subj, "ferir", 81, "*fira/*firas/*fira/*firamos;feramos/½*firais;½ferais/*firam/"},
      {Slot::Pres, "polir", 82, "*pulo/poles;_poles/pole;_pole/polimos;_polimos/½polis/polem;_polem/"},
      {Slot::Pres, "sobresser", 69, "*sobressou/*sobreés/*sobreé/*sobressomos/½*sobressois/*sobressão/"},
      {Slot::Impf, "sobresser", 69, "*sobreera/*sobreeras/*sobreera/*sobreéramos/½*sobreéreis/*sobreeram/"},
      {Slot::Pres, "saudar-se", 48, "saudo-me;*saiudo-me (B)/saudas-te/sauda-se/saudamo-nos/½saudais-vos/saudam-se/"},
      {Slot::Subj, "saudar-se", 48,
       "+saude-me;*saiuda-me (B)/+saudes-te;*saiudas-te (B)/+saude-se;*saiuda-se (B)/saudemo-nos;*saiudamo-nos (B)/"
       "½saudeis-vos;*saiudais-vos (B)½/saudem-se;*saiudam-se (B)/"},
  });
  SetNorm(2);
  ExpectTyped({{Slot::Pres, "apoiar-se", 5,
                "+apóio-me;apoio-me (P)/+apóias-te;apoias-te (P)/+apóia-se;apoia-se (P)/apoiamo-nos/½apoiais-vos/"
                "+apóiam-se;apoiam-se (P)/"},
               {Slot::Subj, "apoiar-se", 5, "+apóie-me;apoie-me (P)/+apóies-te;apoies-te (P)/+apóie-se;apoie-se (P)/"
                                            "apoiemo-nos/½apoieis-vos/+apóiem-se;apoiem-se (P)/"}});
  SetNorm(0);
  ExpectTyped({{Slot::Subj, "averiguar-se", 10,
                "+averigúe-me/+averigúes-te/+averigúe-se/averiguemo-nos/½averigueis-vos/+averigúem-se/"},
               {Slot::Pres, "construir-se", 17,
                "construo-me/construis-te;*constróis-te/construi-se;*constrói-se/construímo-nos/½construís-vos/"
                "construem-se;*constroem-se/"},
               {Slot::Pres, "ouvir-se", 47, "*ouço-me;**oiço-me/ouves-te/ouve-se/ouvimo-nos/½ouvis-vos/ouvem-se/"},
               {Slot::Pres, "haver-se", 36, "*hei-me/*hás-te/*há-se/*hemo-nos;havemo-nos/½*heis-vos;½haveis-vos/*hão-se/"}});
}

TEST_F(Portuguese, StrongPreteritesAndTheTensesOnTheirStem) {
  ExpectTyped({
      {Slot::Pret, "fazer", 33, "*fiz/*fizeste/*fez/*fizemos/½*fizestes/*fizeram/"},
      {Slot::Plup, "fazer", 33, "*fizera/*fizeras/*fizera/*fizéramos/½*fizéreis/*fizeram/"},
      {Slot::PastSubj, "fazer", 33, "*fizesse/*fizesses/*fizesse/*fizéssemos/½*fizésseis/*fizessem/"},
      {Slot::FutSubj, "fazer", 33, "*fizer/*fizeres/*fizer/*fizermos/½*fizerdes/*fizerem/"},
      {Slot::Pret, "ser", 69, "*fui/*foste/*foi/*fomos/½*fostes/*foram/"},
      {Slot::Plup, "ser", 69, "*fora/*foras/*fora/*fôramos/½*fôreis/*foram/"},
      {Slot::PastSubj, "ser", 69, "*fosse/*fosses/*fosse/*fôssemos/½*fôsseis/*fossem/"},
      {Slot::FutSubj, "ser", 69, "*for/*fores/*for/*formos/½*fordes/*forem/"},
      {Slot::Pret, "sair", 66, "+saí/+saíste/saiu/+saímos/½+saístes/+saíram/"},
      {Slot::FutSubj, "sair", 66, "sair/+saíres/sair/sairmos/½sairdes/+saírem/"},
      {Slot::PastSubj, "sair", 66, "+saísse/+saísses/+saísse/+saíssemos/½+saísseis/+saíssem/"},
      {Slot::Pret, "roer", 25, "+roí/roeste/roeu/roemos/½roestes/roeram/"},
      {Slot::Pret, "dar", 20, "*dei/*deste/*deu/*demos/½*destes/*deram/"},
      {Slot::PastSubj, "dar", 20, "*desse/*desses/*desse/*déssemos/½*désseis/*dessem/"},
      {Slot::Pret, "vir", 79, "*vim/*vieste/*veio/*viemos/½*viestes/*vieram/"},
      {Slot::FutSubj, "vir", 79, "*vier/*vieres/*vier/*viermos/½*vierdes/*vierem/"},
      {Slot::Pret, "pôr", 55, "*pus/*puseste/*pôs/*pusemos/½*pusestes/*puseram/"},
      {Slot::Pret, "ver", 78, "vi/viste/viu/vimos/½vistes/viram/"},
      {Slot::FutSubj, "ver", 78, "vir/vires/vir/virmos/½virdes/virem/"},
      {Slot::Pret, "aprazer", 6,
       "aprazi;*aprouve/aprazeste;*aprouveste/aprazeu;*aprouve/aprazemos;*aprouvemos/½aprazestes;½*aprouvestes/"
       "aprazeram;*aprouveram/"},
      {Slot::Plup, "aprazer", 6,
       "aprazera;*aprouvera/aprazeras;*aprouveras/aprazera;*aprouvera/aprazêramos;*aprouvéramos/"
       "½aprazêreis;½*aprouvéreis/aprazeram;*aprouveram/"},
      {Slot::Pret, "falar", 75, "_falei/_falaste/falou/_falámos/½_falastes/falaram/"},
      // The regular alternative changes the verb form, not the enclitic after it.
      {Slot::Pret, "comprazer-se", 6,
       "comprazi-me;*comprouve-me/comprazeste-te;*comprouveste-te/comprazeu-se;*comprouve-se/"
       "comprazemo-nos;*comprouvemo-nos/½comprazestes-vos;½*comprouvestes-vos/comprazeram-se;*comprouveram-se/"},
  });
}

// A strong preterite of an -ar verb keeps its "e" in the future subjunctive (der, estiver).
TEST_F(Portuguese, FutureSubjunctiveOfStrongArVerbs) {
  ExpectTyped({
      {Slot::FutSubj, "dar", 20, "*der/*deres/*der/*dermos/½*derdes/*derem/"},
      {Slot::FutSubj, "estar", 31, "*estiver/*estiveres/*estiver/*estivermos/½*estiverdes/*estiverem/"},
      {Slot::FutSubj, "ir", 37, "*for/*fores/*for/*formos/½*fordes/*forem/"},
  });
}

TEST_F(Portuguese, ImperfectFutureNominalFormsAndImperativeOfIrregularTypes) {
  ExpectTyped({
      {Slot::Impf, "ser", 69, "*era/*eras/*era/*éramos/½*éreis/*eram/"},
      {Slot::Impf, "ter", 72, "*tinha/*tinhas/*tinha/*tínhamos/½*tínheis/*tinham/"},
      {Slot::Impf, "compor", 55, "*compunha/*compunhas/*compunha/*compúnhamos/½*compúnheis/*compunham/"},
      {Slot::Impf, "sair", 66, "+saía/+saías/+saía/+saíamos/½+saíeis/+saíam/"},
      {Slot::Fut, "fazer", 33, "*farei/*farás/*fará/*faremos/½*fareis/*farão/"},
      {Slot::Cond, "dizer", 24, "*diria/*dirias/*diria/*diríamos/½*diríeis/*diriam/"},
      {Slot::Fut, "pôr", 55, "porei/porás/porá/poremos/½poreis/porão/"},
      {Slot::Inf, "pôr", 55, "pôr/"},
      {Slot::Inf, "compor-se", 55, "compor-se/"},
      {Slot::PersInf, "pôr", 55, "+pôr/pores/+pôr/pormos/½pordes/porem/"},
      {Slot::PersInf, "compor", 55, "compor/compores/compor/compormos/½compordes/comporem/"},
      {Slot::Ger, "pôr", 55, "*pondo/"},
      {Slot::Ger, "vencer", 77, "vencendo/"},
      {Slot::Part, "pôr", 55, "*posto/"},
      {Slot::Part, "fazer", 33, "*feito/"},
      {Slot::Part, "dizer", 24, "*dito/"},
      {Slot::Part, "sair", 66, "+saído/"},
      {Slot::Part, "cobrir", 15, "cobrido;cob*erto/"},
      {Slot::Impv, "ser", 69, "/*sê/*seja/*sejamos/*½sede/*sejam/"},
      {Slot::Impv, "fazer", 33, "/*faz;*faze/*faça/*façamos/½fazei/*façam/"},
      {Slot::Impv, "fazer-se", 33, "/*faz-te;*faze-te/*faça-se/*façamo-nos/½fazei-vos/*façam-se/"},
      {Slot::Impv, "produzir", 73, "/*produz;*produze/produza/produzamos/½produzi/produzam/"},
      {Slot::Impv, "ir", 37, "/*vai/*vá/*vamos/½*ide/*vão/"},
      {Slot::Impv, "haver", 36, "/*há/*haja/*hajamos/½*hei;½havei/*hajam/"},
      // The reflexive imperative is mended on every alternative, before the norm tag.
      {Slot::Impv, "haver-se", 36, "/*há-te/*haja-se/*hajamo-nos/½*hei-vos;½havei-vos/*hajam-se/"},
      {Slot::Impv, "apoiar-se", 5,
       "/apoia-te;+apóia-te (B)/apoie-se;+apóie-se (B)/apoiemo-nos/½apoiai-vos/apoiem-se;+apóiem-se (B)/"},
  });
  ExpectTyped({{Slot::Fut, "fazer-se", 33,
                "*fazer-me-ei/*fazer-te-ás/*fazer-se-á/*fazer-nos-emos/½*fazer-vos-eis/*fazer-se-ão/"},
               {Slot::Cond, "trazer-se", 74,
                "*trazer-me-ia/*trazer-te-ias/*trazer-se-ia/*trazer-nos-íamos/½*trazer-vos-íeis/*trazer-se-iam/"}});
}

TEST_F(Portuguese, Type92RoutinesEndWithThePronounForms) {
  ExpectTyped({{Slot::Fut, "consigar", 92,
                "*comigarei/*contigarás/*consigará/*connoscaremos/*½convoscareis/*consigarão/"}});
  TVerbRecord r = Analyse("consigar");
  r.VerbType = 92;
  EXPECT_EQ(GetItem(RunSlot(Slot::Impv, r), 1), "");
  EXPECT_EQ(GetItem(RunSlot(Slot::Impv, r), 2), "**contiga");
}

// ----- whole requests with a fixture verb database -----

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {2, "pôr", 55, ""},       {2, "compor", 55, ""},    {2, "fazer", 33, ""},    {2, "ser", 69, ""},
    {2, "sair", 66, ""},      {2, "ter", 72, ""},       {2, "haver", 36, ""},    {2, "ir", 37, ""},
    {2, "dar", 20, ""},       {2, "estar", 31, ""},     {2, "vir", 79, ""},      {2, "construir", 17, ""},
    {2, "ouvir", 47, ""},     {2, "apoiar", 5, ""},     {2, "dizer", 24, ""},    {2, "queixar-se", 13, ""},
    {2, "actuar", 8, "P{ct>t}"},                        {2, "registrar", 14, "B{tr>t}"},
    {2, "quotizar", 14, "T{qu>c}"},                     {2, "imprimir", 49, "4b{>impresso}"},
    {2, "romper", 77, "4a{>roto}"},                     {2, "arguir", 21, "P{u>ü}"},
    {2, "chover", 77, "U"},                             {2, "precaver", 77, "y01"},
};

class PortugueseRequests : public Portuguese {
 protected:
  static void SetUpTestSuite() {
    dictionary_.reset(new zendal_test_support::FixtureDictionary("portuguese", kFixtureVerbs, {{2, "Portuguese"}}));
    ASSERT_TRUE(dictionary_->written());
    ASSERT_EQ(dictionary_->Open(), 0);
  }
  static void TearDownTestSuite() { dictionary_.reset(); }
  static std::string Forms(std::uint16_t tense, std::string_view verb) { return GetForms(2, tense, verb, false); }
  static inline std::unique_ptr<zendal_test_support::FixtureDictionary> dictionary_;
};

TEST_F(PortugueseRequests, DictionaryTypesReachEveryTense) {
  EXPECT_EQ(VerbTypeOf(2, "pôr"), 55);
  EXPECT_EQ(VerbTypeOf(2, "queixar"), 13);  // found through its reflexive entry
  EXPECT_EQ(VerbTypeOf(2, "xyz"), 0);
  EXPECT_EQ(Forms(0, "xyz"), "");
  struct Case {
    int tense;
    const char* verb;
    const char* want;
  };
  const Case cases[] = {
      {0, "pôr", "*ponho/*pões/*põe/*pomos//*põem/"},
      {4, "fazer", "*fiz/*fizeste/*fez/*fizemos//*fizeram/"},
      {9, "fazer", "*fizera/*fizeras/*fizera/*fizéramos//*fizeram/"},
      {5, "fazer-se", "*fazer-me-ei/*fazer-te-ás/*fazer-se-á/*fazer-nos-emos//*fazer-se-ão/"},
      {2, "ser", "*era/*eras/*era/*éramos//*eram/"},
      {8, "ser", "/*sê/*seja/*sejamos//*sejam/"},
      {4, "sair", "+saí/+saíste/saiu/+saímos//+saíram/"},
      {6, "sair", "sair/+saíres/sair/sairmos//+saírem/"},
      {22, "sair", "+saído/"},
      {3, "ter", "*tivesse/*tivesses/*tivesse/*tivéssemos//*tivessem/"},
      {1, "haver", "*haja/*hajas/*haja/*hajamos//*hajam/"},
      {18, "pôr", "+pôr/pores/+pôr/pormos//porem/"},
      {20, "pôr", "pôr/"},
      {21, "pôr", "*pondo/"},
      {22, "imprimir", "imprimido;*impresso/"},
      {22, "romper", "*roto/"},
      {7, "dizer", "*diria/*dirias/*diria/*diríamos//*diriam/"},
      {0, "queixar-se", "queixo-me/queixas-te/queixa-se/queixamo-nos//queixam-se/"},
      {0, "chover", "_chovo/_choves/chove/_chovemos//chovem/"},
      {0, "precaver", "_precavo/_precaves/_precave/_precavemos//_precavem/"},
      {1, "precaver", "precava/precavas/precava/precavamos//precavam/"},
  };
  for (const Case& c : cases) EXPECT_EQ(Forms(static_cast<std::uint16_t>(c.tense), c.verb), c.want) << c.verb << " " << c.tense;
  KernelOptions[OptLAll_archaism] = 1;
  EXPECT_EQ(Forms(0, "pôr"), "*ponho/*pões/*põe/*pomos/½*pondes/*põem/");
}

TEST_F(PortugueseRequests, CompoundTensesWithTerOrHaver) {
  struct Case {
    int tense;
    const char* ter;
    const char* haver;
  };
  const Case cases[] = {
      {10, "tenho falado/tens falado/tem falado/temos falado//têm falado/",
       "hei falado/hás falado/há falado/hemos falado;havemos falado//hão falado/"},
      {11, "tenha falado/tenhas falado/tenha falado/tenhamos falado//tenham falado/",
       "haja falado/hajas falado/haja falado/hajamos falado//hajam falado/"},
      {12, "tinha falado/tinhas falado/tinha falado/tínhamos falado//tinham falado/",
       "havia falado/havias falado/havia falado/havíamos falado//haviam falado/"},
      {13, "tivesse falado/tivesses falado/tivesse falado/tivéssemos falado//tivessem falado/",
       "houvesse falado/houvesses falado/houvesse falado/houvéssemos falado//houvessem falado/"},
      {15, "terei falado/terás falado/terá falado/teremos falado//terão falado/",
       "haverei falado/haverás falado/haverá falado/haveremos falado//haverão falado/"},
      {16, "tiver falado/tiveres falado/tiver falado/tivermos falado//tiverem falado/",
       "houver falado/houveres falado/houver falado/houvermos falado//houverem falado/"},
      {17, "teria falado/terias falado/teria falado/teríamos falado//teriam falado/",
       "haveria falado/haverias falado/haveria falado/haveríamos falado//haveriam falado/"},
      {19, "tivera falado/tiveras falado/tivera falado/tivéramos falado//tiveram falado/",
       "houvera falado/houveras falado/houvera falado/houvéramos falado//houveram falado/"},
      {28, "ter falado/teres falado/ter falado/termos falado//terem falado/",
       "haver falado/haveres falado/haver falado/havermos falado//haverem falado/"},
  };
  for (const Case& c : cases) {
    KernelOptions[optLPor_ter] = 1;
    EXPECT_EQ(Forms(static_cast<std::uint16_t>(c.tense), "falar"), c.ter) << c.tense;
    KernelOptions[optLPor_ter] = 0;
    EXPECT_EQ(Forms(static_cast<std::uint16_t>(c.tense), "falar"), c.haver) << c.tense;
  }
  // The fifth item carries "½" and stays only with the archaism option.
  KernelOptions[OptLAll_archaism] = 1;
  for (const Case& c : cases) {
    KernelOptions[optLPor_ter] = 1;
    EXPECT_EQ(GetItem(Forms(static_cast<std::uint16_t>(c.tense), "falar"), 5).substr(0, 1), "½") << c.tense;
  }
  EXPECT_EQ(GetItem(Forms(10, "falar"), 5), "½tendes falado");
  KernelOptions[optLPor_archaic] = 0;
  EXPECT_EQ(GetItem(Forms(10, "falar"), 5), "tendes falado");
  KernelOptions[OptLAll_archaism] = 0;
  EXPECT_EQ(Forms(10, "falar"), "tenho falado/tens falado/tem falado/temos falado/tendes falado/têm falado/");
  // The auxiliary of a reflexive verb carries the pronoun; an irregular participle loses its mark.
  EXPECT_EQ(Forms(10, "queixar-se"),
            "tenho-me queixado/tens-te queixado/tem-se queixado/temo-nos queixado/tendes-vos queixado/têm-se queixado/");
  EXPECT_EQ(Forms(12, "pôr"), "tinha posto/tinhas posto/tinha posto/tínhamos posto/tínheis posto/tinham posto/");
}

TEST_F(PortugueseRequests, OwnRulesRespellForTheChosenNorm) {
  struct Case {
    int norm;
    const char* actuar;
    const char* presentFirst;
    const char* registrar;
  };
  const Case cases[] = {
      {0, "actuar/", "actuo", "registar/"},
      {1, "actuar;atuar (B)/", "actuo", "registar;registrar (B)/"},
      {2, "atuar;actuar (P)/", "atuo", "registrar;registar (P)/"},
      {3, "atuar/", "atuo", "registrar/"},
  };
  for (const Case& c : cases) {
    SetNorm(c.norm);
    EXPECT_EQ(Forms(20, "actuar"), c.actuar) << c.norm;
    EXPECT_EQ(GetItem(Forms(0, "actuar"), 1), c.presentFirst) << c.norm;
    EXPECT_EQ(Forms(20, "registrar"), c.registrar) << c.norm;
  }
  SetNorm(1);
  EXPECT_EQ(Forms(20, "quotizar"), "quotizar;cotizar/");
  // An entry that respells "u" as "ü" keeps its "u" after "g" under the European norm.
  SetNorm(0);
  EXPECT_EQ(GetItem(Forms(1, "arguir"), 4).substr(0, 8), "arguamos");
}

// The imperative builds both presents at once, a present only its own mood: the imperative's third
// persons and first plural are items 3, 4 and 6 of the subjunctive present as PresentForms gives
// it alone, and without a pronoun its second singular is the indicative's third person, for every
// norm, reflexive or not, and for every type (92 rewrites its list and 69 writes its own forms).
TEST_F(Portuguese, ImperativeTakesItsSubjunctivePersonsFromTheSamePresent) {
  for (int norm = 0; norm <= 3; ++norm) {
    SetNorm(norm);
    for (const char* verb : {"falar", "vender", "partir", "queixar-se"}) {
      for (int type = 1; type <= 105; ++type) {
        if (type == 92 || type == 69) continue;
        SCOPED_TRACE(std::string(verb) + " type " + std::to_string(type) + " norm " + std::to_string(norm));
        TVerbRecord r = Analyse(verb);
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbFlag = Conj_Por::IsFlaggedType(r.VerbType) ? 1 : 0;
        const std::string imperative = RunSlot(Slot::Impv, r);
        const std::string subjunctive = RunSlot(Slot::Subj, r);
        for (int p : {3, 4, 6}) EXPECT_EQ(GetItem(imperative, p), GetItem(subjunctive, p)) << p;
        // Without a pronoun the second singular is the indicative's third person as it stands.
        if (r.Reflexive == 0) EXPECT_EQ(GetItem(imperative, 2), GetItem(RunSlot(Slot::Pres, r), 3));
      }
    }
  }
}

}  // namespace
