// Catalan engine: seam rules, analysis, every tense slot through the dispatcher with and without a
// dictionary, the imperative table, the class-5 types and the accented stem vowel.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engines/western/conj_cat.h"
#include "engines/western/taiv_cat.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kCatalan = 7;

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

TEST(CatalanSeam, SpellingAtTheSeamByClass) {
  using Conj_Cat::JoinStemEnding;
  ExpectTexts({
      {JoinStemEnding("toc", "e", 1), "toqu+e", "c before a front vowel"},
      {JoinStemEnding("toc", "o", 1), "toco", "c before a back vowel"},
      {JoinStemEnding("pag", "e", 1), "pag+ue", "g gets +u"},
      {JoinStemEnding("pag", "i", 1), "pag+ui", "a respelled stem takes no diaeresis"},
      {JoinStemEnding("menj", "i", 1), "meng+i", "j becomes g"},
      {JoinStemEnding("començ", "em", 1), "comenc+em", "ç becomes c"},
      {JoinStemEnding("averigu", "i", 1), "averigü+i", "gu before a front vowel"},
      {JoinStemEnding("adequ", "e", 1), "adeqü+e", "qu before a front vowel"},
      {JoinStemEnding("estudi", "is", 1), "estud+ïs", "a stem in i gives its i up for the mark"},
      {JoinStemEnding("cre", "i", 1), "cre+ï", "vowel before i"},
      {JoinStemEnding("apropi", "em", 1), "apropiem", "diaeresis only before i"},
      {JoinStemEnding("ay", "i", 1), "ayi", "no diaeresis after y"},
      {JoinStemEnding("fug", "o", 2), "+fujo", "g before a back vowel: + in front"},
      {JoinStemEnding("fug", "i", 2), "fugi", "g before a front vowel stays"},
      {JoinStemEnding("toc", "a", 2), "toca", "classes 2 to 5 leave c"},
      {JoinStemEnding("cre", "ia", 2), "cre+ïa", "vowel before i"},
      {JoinStemEnding("argü", "i", 5), "argüi", "no diaeresis after ü"},
      {JoinStemEnding("cre", "ia", 6), "creia", "class 6 joins plainly"},
      {JoinStemEnding("toc", "e", 0), "toce", "class 0 joins plainly"},
      {JoinStemEnding("toc", "", 1), "toc", "empty ending"},
      {JoinStemEnding("", "e", 1), "e", "empty stem"},
  });
}

TEST(CatalanSeam, InfinitiveClassAndAccents) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"témer", 2}, {"servir", 3}, {"perdre", 4}, {"dur", 6},
                        {"xyzzo", 0},  {"r", 0},     {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Cat::InfinitiveClass(c.verb), c.cls) << c.verb;
  ExpectTexts({
      {Conj_Cat::LastAccentedVowel("tém"), "é", "the accented vowel"},
      {Conj_Cat::LastAccentedVowel("càrrèg"), "è", "the last of two"},
      {Conj_Cat::LastAccentedVowel("tem"), "", "none"},
      {Conj_Cat::UnaccentVowel("tém", "é"), "tem", "made plain"},
      {Conj_Cat::UnaccentVowel("càrrèg", "à"), "carrèg", "only the vowel asked for"},
      {Conj_Cat::UnaccentVowel("tém", ""), "tém", "no vowel given"},
      {Conj_Cat::UnaccentVowel("tém", "e"), "tém", "a plain vowel is no accent"},
  });
}

// ----- without a dictionary: the types come from the guess by the ending -----

class CatalanNoDb : public ::testing::Test {
 protected:
  void SetUp() override {
    Verb_zendal4::CloseVerbDatabase();
    kernel::ResetKernelState();
  }
};

TEST_F(CatalanNoDb, GuessedVerbsConjugate) {
  const FormRow rows[] = {
      {"cantar", 0, "canto/cantes/canta/cantem/canteu/canten/", "regular -ar (type 13)"},
      {"cantar", 1, "canti/cantis/canti/cantem/canteu/cantin/", "persons 4 and 5 from the indicative"},
      {"pagar", 1, "pag+ui/pag+uis/pag+ui/pag+uem/pag+ueu/pag+uin/", "g+u at the seam, no diaeresis"},
      {"pagar", 4, "pag+uí/pagares/pagà/pagàrem/pagàreu/pagaren/", "preterite"},
      {"tocar", 1, "toqu+i/toqu+is/toqu+i/toqu+em/toqu+eu/toqu+in/", "c becomes qu+"},
      {"servir", 0, "serveixo/serveixes/serveix/servim/serviu/serveixen/", "class 3 with -eix-"},
      {"servir", 1, "serveixi/serveixis/serveixi/servim/serviu/serveixin/", "subjunctive with -eix-"},
      {"servir", 3, "servís/servissis/servís/servíssim/servíssiu/servissin/", "class 3 past subjunctive"},
      {"servir", 22, "servit/", "class 3 participle"},
      {"servir", 23, "servint/", "class 3 gerund"},
      {"perdre", 2, "perdia/perdies/perdia/perdíem/perdíeu/perdien/", "class 4 imperfect"},
      {"perdre", 5, "perdré/perdràs/perdrà/perdrem/perdreu/perdran/", "class 4 future on -r"},
      {"perdre", 4, "perdí/perderes/perdé/perdérem/perdéreu/perderen/",
       "preterite: 1pl and 2pl keep their accent, the 3pl takes none (not perdéren)"},
      {"servir", 4, "serví/servires/serví/servírem/servíreu/serviren/",
       "class 3 preterite: serviren, not servíren"},
      {"témer", 20, "témer+/", "0p: the infinitive keeps the accent and carries +"},
      {"témer", 0, "temo/tems/tem/temem/temeu/temen/", "0p: the accent is made plain"},
      {"témer", 22, "temut/", "0p participle"},
      {"cantar-se", 22, "_cantat/", "reflexive participle"},
      {"cantar's", 0, "canto/cantes/canta/cantem/canteu/canten/", "'s is a reflexive particle"},
      {"cantar", 6, "", "no future subjunctive"},
      {"cantar", 9, "", "no pluperfect slot"},
      {"cantar", 21, "", "the gerund is tense 23"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kCatalan, rows);
}

// The type-specific imperatives, each type given to a verb of the right shape.
TEST_F(CatalanNoDb, ImperativeTable) {
  using zendal_test_support::FormsAsType;
  ExpectTexts({
      {FormsAsType(kCatalan, "cantar", 13, "", 8), "/canta/canti/cantem/canteu/cantin/", "regular"},
      {FormsAsType(kCatalan, "estar", 47, "", 8), "/es+t*igues/estigu*i/estigu*em/esteu/estigu*in/",
       "47: à becomes *igues"},
      {FormsAsType(kCatalan, "fer", 48, "", 8), "/f**es/f*aci/fem/feu/f*acin/", "48: a becomes *es"},
      {FormsAsType(kCatalan, "dir", 35, "", 8), "/d*i*gues/digui*/diguem*/d*ieu/diguin*/", "35: u becomes *gues"},
      {FormsAsType(kCatalan, "tenir", 81, "", 8), "/t+é**n/tingui*/tinguem*/teniu/tinguin*/", "81: *n after the second person"},
      {FormsAsType(kCatalan, "mantenir", 64, "", 8),
       "/mant+é*n;mant*ingues/mantingui*/mantinguem*/manteniu;mant*ingueu/mantinguin*/",
       "64: *n, then the *ingues and *ingueu alternatives from the stem"},
      {FormsAsType(kCatalan, "venir", 97, "", 8), "/v*ine/vingui*/vinguem*/veniu/vinguin*/", "97: *ine from the stem"},
      {FormsAsType(kCatalan, "veure", 98, "", 8), "/ve*ges;ve*s/veg*i/veg*em/ve*geu;vei*eu/veg*in/",
       "98: two forms from the stem; *geu before the second plural"},
      {FormsAsType(kCatalan, "ser", 45, "", 8), "/**sigues/sigu*i/sigu*em/*sou/sigu*in/", "45: é becomes *sigue"},
      {FormsAsType(kCatalan, "néixer", 62, "", 8), "/neix;n*aix/neixi;n*aixi/n*aixem;n*asquem/n*aixeu/neixin;n*aixin/",
       "62: a -squem alternative for the first plural"},
      {FormsAsType(kCatalan, "poder", 71, "", 8), "/p*ugues/pugu*i/pugu*em/podeu/pugu*in/", "71: *ugues from the stem"},
      {FormsAsType(kCatalan, "voler", 100, "", 8), "/v*ulgues/vulgu*i/vulgu*em/v*ulgueu/vulgu*in/",
       "100: both second persons from the stem"},
      {FormsAsType(kCatalan, "desfer", 34, "", 8), "/desf**és/desf*aci/desfem/desfeu/desf*acin/", "34: à becomes *és"},
      {FormsAsType(kCatalan, "sostenir", 73, "", 8), "/sost+é*n/sostingui*/sostinguem*/sosteniu/sostinguin*/",
       "73: *n after the second person"},
      {FormsAsType(kCatalan, "sostenir", 89, "", 8),
       "/sost+é;sost+*en;sost*ingues/sostingui*/sostinguem*/sosteniu;sost*ingueu/sostinguin*/",
       "89: the *en alternative from the slot, then *ingues and *ingueu from the stem"},
  });
}

// "1i" adds the forms without the -eix- infix as alternatives of persons 1, 2, 3 and 6.
TEST_F(CatalanNoDb, InfixFreeAlternatives) {
  using zendal_test_support::FormsAsType;
  ExpectTexts({
      {FormsAsType(kCatalan, "servir", 58, "", 0), "serveixo;servo/serveixes;servs/serveix;serv/servim/serviu/serveixen;serven/",
       "indicative"},
      {FormsAsType(kCatalan, "servir", 58, "", 1), "serveixi;servi/serveixis;servis/serveixi;servi/servim/serviu/serveixin;servin/",
       "subjunctive, persons 4 and 5 from the indicative"},
  });
}

// A class-0 infinitive (none of the class endings) whose type has no "3a" or "6a" builds its
// future and gerund on the bare stem; the harness fills the scratch with junk first.
TEST_F(CatalanNoDb, ClassZeroBuildsOnTheBareStem) {
  const TVerbRecord r = zendal_test_support::RecordAsType(kCatalan, "xyzzo", 13, "");
  ASSERT_EQ(r.VerbClass, 0);
  ASSERT_EQ(r.Stem, "xyz");
  zendal_test_support::FillScratchWithJunk();
  kernel::TVerbRecord future = r;
  future.SubTense = 1;
  ExpectTexts({
      {Taiv_Cat::FutureForms(future), "xyzé/xyzàs/xyzà/xyzem/xyzeu/xyzan/", "future"},
      {Taiv_Cat::FutureForms(r), "xyzia/xyzies/xyzia/xyzíem/xyzíeu/xyzien/", "conditional"},
      {Taiv_Cat::PresentParticipleForm(r), "xyz/", "gerund"},
      {Taiv_Cat::InfinitiveForm(r), "xyz/", "the infinitive adds no ending"},
  });
}

// Every type of the table with empty, short and 30-letter stems of every class, in every routine
// and selector: whole lists, nothing read outside a text (the sanitizers watch).
TEST(CatalanRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_Cat::PresentForms, Taiv_Cat::ImperfectForms, Taiv_Cat::PreteriteForms,
                       Taiv_Cat::FutureForms, Taiv_Cat::ImperativeForms};
  const Fn nominal[] = {Taiv_Cat::InfinitiveForm, Taiv_Cat::PresentParticipleForm, Taiv_Cat::ParticipleForm};
  const std::string stems[] = {"", "a", "ç", "ié", std::string(30, "é"[0])};
  for (int type = 0; type <= 103; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 7; ++cls) {
        TVerbRecord r;
        r.Language = kCatalan;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbClass = static_cast<std::uint8_t>(cls);
        r.Stem = stem;
        r.RuleText = "0a{>x}/0b{>y}";
        r.Reflexive = static_cast<std::uint8_t>(cls % 2);
        for (int sel = 0; sel < 8; ++sel) {
          r.Mood = static_cast<std::uint8_t>(sel & 1);
          r.SubTense = static_cast<std::uint8_t>((sel >> 1) & 1);
          r.Compound = static_cast<std::uint8_t>((sel >> 2) & 1);
          for (Fn f : finite) ASSERT_EQ(kernel::CountSlashes(f(r)), 6) << type << " " << stem << " " << cls;
          for (Fn f : nominal) ASSERT_EQ(kernel::CountSlashes(f(r)), 1) << type << " " << stem << " " << cls;
        }
      }
    }
  }
}

// ----- with a dictionary: the auxiliary and the types the rules name -----

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {7, "anar", 5, ""},     {7, "cosir", 85, "0x{o>u}"}, {7, "dir", 35, ""},   {7, "fer", 48, ""},
    {7, "haver", 51, ""},   {7, "rentar's", 13, ""},     {7, "ser", 45, ""},   {7, "sortir", 18, ""},
    {7, "témer", 88, ""},   {7, "tenir", 81, ""},        {7, "xyzzo", 13, ""}, {7, "cantar", 13, ""},
    {7, "nevar", 13, "I"}, {7, "poder", 71, ""},  {7, "treure", 93, ""},  {7, "jeure", 54, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"catalan", kernel::lang::kCatalan, "Català"};

class CatalanDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(CatalanDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, reflexive;
    const char* why;
  };
  const Case cases[] = {
      {"cantar", "cant", 13, 1, 0, "plain"},
      {"cantar-se", "cant", 13, 1, 1, "-se dropped before the lookup"},
      {"cantar's", "cant", 13, 1, 1, "'s dropped before the lookup"},
      {"rentar", "rent", 13, 1, 0, "found as verb + 's"},
      {"haver", "hav", 51, 2, 0, "the auxiliary"},
      {"cosir", "cus", 85, 3, 0, "own 0x changes the stem"},
      {"xyzzo", "xyz", 13, 0, 0, "class 0 still loses two letters"},
      {"zzzq", "zzzq", 0, 0, 0, "not recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    if (c.type == 0) continue;
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.Reflexive, c.reflexive);
  }
  EXPECT_EQ(Analyse("nevar").RuleText, "I");
}

TEST_F(CatalanDb, SimpleTensesOfTheModelVerbs) {
  const FormRow rows[] = {
      {"haver", 0, "h*e;h*ec/h*as;h*eus/h*a;h*eu/h*em;h*avem/h*eu;h*aveu/h*an;h*euen/", "person list, alternatives"},
      {"haver", 4, "ha*guí/ha*gueres/ha*gué/ha*guérem/ha*guéreu/ha*gueren/",
       "the 3pl, stressed on its next-to-last syllable, is written without an accent (not haguéren)"},
      {"haver", 3, "ha*gués/ha*guessis/ha*gués/ha*guéssim/ha*guéssiu/ha*guessin/", "built on the first singular"},
      {"haver", 7, "ha*uria;*haguera/ha*uries;*hagueres/ha*uria;*haguera/ha*uríem;*haguérem/ha*uríeu;*haguéreu/"
                   "ha*urien;*hagueren/", "51 without 3b: the -era conditional"},
      {"haver", 8, "/*haig;heu/*haig;*hegui/*haig;*haguem/*haig;*haveu/*haig;*heguin/", "51: the imperative list"},
      {"ser", 0, "*sóc/*ets/*és/*som/*sou/*són/", "the archaic alternative is filtered"},
      {"ser", 2, "*era/*eres/*era/*érem/*éreu/*eren/", "5s replaces the imperfect"},
      {"ser", 7, "seria;*fóra/series;*fores/seria;*fóra/seríem;*fórem/seríeu;*fóreu/serien;*foren/", "45 conditional"},
      {"ser", 23, "essent;sent/", "45 gerund"},
      {"anar", 0, "*vaig/*vas/*va/anem/aneu/*van/", "person list"},
      {"anar", 5, "an*iré;*iré/an*iràs;*iràs/an*irà;*irà/an*irem;*irem/an*ireu;*ireu/an*iran;*iran/",
       "3a future stem, 3b alternative"},
      {"fer", 4, "f*iu/f*eres/f*éu/f*érem/f*éreu/f*eren/", "2s replaces the preterite"},
      {"fer", 3, "f+es/fessis/f+es/féssim/féssiu/fessin/", "on the regular preterite, 2c on persons 1 and 3"},
      {"fer", 2, "fe*ia/fe*ies/fe*ia/f*èiem/f*èieu/fe*ien/", "5a before the endings, 5b after them"},
      {"fer", 22, "f*et/", "4a carries the ending"},
      {"poder", 0, "p*uc/po+ts/po+t/podem/podeu/poden/", "1c, 1b and 1d on the finished forms"},
      {"sortir", 0, "s*urto/s*urts/s*urt/sortim/sortiu/s*urten/", "type 18: class 5, no -eix-"},
      {"sortir", 1, "s*urti/s*urtis/s*urti/sortim/sortiu/s*urtin/", "class 5 subjunctive"},
      {"cosir", 0, "cuseixo/cuseixes/cuseix/cusim/cusiu/cuseixen/", "own 0x stem"},
      {"témer", 3, "temés/temessis/temés/teméssim/teméssiu/temessin/", "0p past subjunctive"},
      {"xyzzo", 5, "xyzé/xyzàs/xyzà/xyzem/xyzeu/xyzan/", "class 0: bare stem, no scratch"},
      {"xyzzo", 23, "xyz/", "class 0 gerund: bare stem"},
  };
  zendal_test_support::ExpectForms(kCatalan, rows);
}

// treure and jeure: the subjunctive's first and second plural take the stem in a (traguem), the
// other persons the stem in e (tregui).
TEST_F(CatalanDb, TreureAndJeureSubjunctiveTakesTheAStemInThePlural) {
  const FormRow rows[] = {
      {"treure", 1, "tregu*i/tregu*is/tregu*i/tragu*em/tragu*eu/tregu*in/", "traguem, tragueu, not treguem, tregueu"},
      {"treure", 8, "/treu/tregu*i/tragu*em/tr*aieu/tregu*in/", "the imperative's first plural from the subjunctive"},
      {"jeure", 1, "jegu*i/jegu*is/jegu*i/jagu*em/jagu*eu/jegu*in/", "jaguem, jagueu, not jeguem, jegueu"},
      {"treure", 0, "tr*ec/treus/treu/tr*aiem/tr*aieu/treuen/", "the indicative is unchanged"},
  };
  zendal_test_support::ExpectForms(kCatalan, rows);
}

TEST_F(CatalanDb, CompoundTensesWithHaver) {
  const FormRow rows[] = {
      {"cantar", 10, "he cantat/has cantat/ha cantat/hem cantat/heu cantat/han cantat/", "perfect: literal he ..."},
      {"cantar", 11, "hagi cantat/hagis cantat/hagi cantat/hàgim cantat/hàgiu cantat/hagin cantat/",
       "perfect subjunctive: literal hagi ..."},
      {"ser", 10, "he estat/has estat/ha estat/hem estat/heu estat/han estat/", "any verb"},
      {"cantar", 12, "havia cantat/havies cantat/havia cantat/havíem cantat/havíeu cantat/havien cantat/",
       "pluperfect: imperfect of haver"},
      {"cantar", 13, "hagués cantat/haguessis cantat/hagués cantat/haguéssim cantat/haguéssiu cantat/"
                     "haguessin cantat/", "pluperfect subjunctive"},
      {"cantar", 14, "haguí cantat/hagueres cantat/hagué cantat/haguérem cantat/haguéreu cantat/hagueren cantat/",
       "past anterior: hagueren, not haguéren"},
      {"cantar", 15, "hauré cantat/hauràs cantat/haurà cantat/haurem cantat/haureu cantat/hauran cantat/",
       "future perfect"},
      {"cantar", 17, "hauria cantat;haguera cantat/hauries cantat;hagueres cantat/hauria cantat;haguera cantat/"
                     "hauríem cantat;haguérem cantat/hauríeu cantat;haguéreu cantat/haurien cantat;hagueren cantat/",
       "conditional perfect with both conditionals of haver"},
      {"cantar", 30, "haver cantat/", "compound infinitive"},
      {"cantar", 32, "havent cantat/", "compound gerund"},
      {"cantar-se", 10, "he cantat/has cantat/ha cantat/hem cantat/heu cantat/han cantat/", "reflexive"},
      {"nevar", 10, "_he nevat/_has nevat/ha nevat/_hem nevat/_heu nevat/_han nevat/",
       "own I: impersonal marks"},
      {"cantar", 16, "", "no compound future subjunctive"},
  };
  zendal_test_support::ExpectForms(kCatalan, rows);
}

TEST_F(CatalanDb, PronounsFollowTheForms) {
  const FormRow rows[] = {
      {"cantar", 0, "jo/tu/ell/nos./vos./ells/", "subject pronouns"},
  };
  zendal_test_support::ExpectPronouns(kCatalan, rows);
}

// The imperative builds both presents at once, and a present only the mood it returns: for every
// type without an imperative change of its own, persons 2 and 5 are items 3 and 5 of the
// indicative and persons 3, 4 and 6 those of the subjunctive, as the presents give them alone
// (the subjunctive borrowing its plural persons 1 and 2 from the indicative where it has no
// change of its own), plain and as a compound's auxiliary.
TEST_F(CatalanNoDb, ImperativeAndEachPresentAgreeOnTheSharedPresents) {
  constexpr int kOwnImperatives[] = {34, 35, 45, 47, 48, 51, 62, 64, 71, 73, 81, 89, 97, 98, 100};
  for (const char* verb : {"cantar", "pagar", "témer", "servir", "perdre", "dir"}) {
    for (int type = 1; type <= 105; ++type) {
      if (std::find(std::begin(kOwnImperatives), std::end(kOwnImperatives), type) != std::end(kOwnImperatives))
        continue;
      for (std::uint8_t compound = 0; compound <= 1; ++compound) {
        SCOPED_TRACE(std::string(verb) + " type " + std::to_string(type) + " compound " + std::to_string(compound));
        TVerbRecord r = zendal_test_support::RecordAsType(kCatalan, verb, type, "");
        r.Compound = compound;
        r.Mood = 0;
        const std::string indicative = Taiv_Cat::PresentForms(r);
        r.Mood = 1;
        const std::string subjunctive = Taiv_Cat::PresentForms(r);
        const std::string imperative = Taiv_Cat::ImperativeForms(r);
        EXPECT_EQ(kernel::GetItem(imperative, 2), kernel::GetItem(indicative, 3));
        EXPECT_EQ(kernel::GetItem(imperative, 5), kernel::GetItem(indicative, 5));
        for (int p : {3, 4, 6}) EXPECT_EQ(kernel::GetItem(imperative, p), kernel::GetItem(subjunctive, p)) << p;
      }
    }
  }
}

}  // namespace
