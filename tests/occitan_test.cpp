// Occitan engine: seam rules, infinitive classes, analysis with the auxiliary choice, every tense
// slot through the dispatcher with and without a dictionary, the -iss- types, the verb's own
// literal alternatives and the clitic rewrite "8a".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/conj_occ.h"
#include "engines/western/taiv_occ.h"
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

constexpr std::uint8_t kOccitan = 8;

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

TEST(OccitanSeam, SpellingAtTheSeamByClass) {
  using Conj_Occ::JoinStemEnding;
  ExpectTexts({
      {JoinStemEnding("toc", "e", 1), "toqu+e", "c before a front vowel"},
      {JoinStemEnding("pag", "i", 1), "pag+ui", "g gets +u"},
      {JoinStemEnding("menj", "e", 5), "meng+e", "class 5 too"},
      {JoinStemEnding("començ", "i", 1), "comenc+i", "ç becomes c"},
      {JoinStemEnding("toc", "a", 1), "toca", "classes 1 and 5 leave a back vowel alone"},
      {JoinStemEnding("conec", "ut", 4), "+coneçut", "c before a back vowel: + in front"},
      {JoinStemEnding("fug", "a", 2), "+fuja", "g before a back vowel"},
      {JoinStemEnding("conec", "e", 3), "conece", "classes 2 to 4 leave a front vowel alone"},
      {JoinStemEnding("averigu", "i", 1), "averigui", "no gü rule"},
      {JoinStemEnding("cre", "i", 1), "crei", "no ï rule"},
      {JoinStemEnding("toc", "tz", 1), "toctz", "an ending without a vowel first"},
      {JoinStemEnding("toc", "e", 6), "toce", "class 6 joins plainly"},
      {JoinStemEnding("toc", "", 1), "toc", "empty ending"},
      {JoinStemEnding("", "e", 1), "e", "empty stem"},
  });
}

TEST(OccitanSeam, InfinitiveClasses) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"dormir", 2}, {"traïr", 3}, {"aver", 4}, {"venir", 4},
                        {"revenir", 4}, {"vendre", 5}, {"aprene", 6}, {"trobar-se", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Occ::InfinitiveClass(c.verb), c.cls) << c.verb;
}

// ----- without a dictionary: the types come from the guess by the ending -----

class OccitanNoDb : public ::testing::Test {
 protected:
  void SetUp() override {
    Verb_zendal4::CloseVerbDatabase();
    kernel::ResetKernelState();
  }
};

TEST_F(OccitanNoDb, GuessedVerbsAndOwnRules) {
  using zendal_test_support::FormsAsType;
  const FormRow rows[] = {
      {"cantar", 0, "canti/cantas/canta/cantam/cantatz/cantan/", "regular -ar (type 3)"},
      {"cantar", 3, "cantèsse/cantèsses/cantèsse/cantèssem/cantèssetz/cantèsson/", "past subjunctive"},
      {"se lavar", 22, "_lavat/", "reflexive participle"},
      {"s'aimar", 0, "aimi/aimas/aima/aimam/aimatz/aiman/", "s' is a reflexive particle"},
      {"aver", 0, "", "the auxiliaries are known from the dictionary only"},
  };
  zendal_test_support::ExpectForms(kOccitan, rows);
  ExpectTexts({
      {FormsAsType(kOccitan, "cantar", 3, "5a{>cantr/chantar/}", 5),
       "cantarai;cantrai;chantarai/cantaràs;cantràs;chantaràs/cantarà;cantrà;chantarà/"
       "cantarem;cantrem;chantarem/cantaretz;cantretz;chantaretz/cantaràn;cantràn;chantaràn/",
       "own 5a: one alternative per listed stem, in order"},
      {FormsAsType(kOccitan, "cantar", 3, "5a{>cantr/}", 7),
       "cantariái;cantriái/cantariás;cantriás/cantariá;cantriá/cantariam;cantriam/cantariatz;cantriatz/"
       "cantarián;cantrián/", "own 5a in the conditional"},
      {FormsAsType(kOccitan, "cantar", 3, "1s{>/*cantes/}", 0), "canti/cantas;*cantes/canta/cantam/cantatz/cantan/",
       "own 1s with an empty from part: only persons with an item"},
      {FormsAsType(kOccitan, "cantar", 3, "1t{chant>e/es//em/etz/en/}", 1),
       "cante;chante/cantes;chantes/cante;chant/cantem;chantem/cantetz;chantetz/canten;chanten/",
       "own 1t with a from part: every person"},
      {FormsAsType(kOccitan, "cantar", 3, "3s{>/*cantàs/}", 2), "cantavi/cantavas;*cantàs/cantava/cantàvem/cantàvetz/cantavan/",
       "own 3s: the imperfect"},
      {FormsAsType(kOccitan, "cantar", 3, "2s{>*cantí/}/3t{>*cantés/}", 4),
       "cantèri;*cantí/cantères/cantèt/cantèrem/cantèretz/cantèron/", "own 2s in the preterite only"},
      {FormsAsType(kOccitan, "cantar", 3, "2s{>*cantí/}/3t{>*cantés/}", 3),
       "cantèsse;*cantés/cantèsses/cantèsse/cantèssem/cantèssetz/cantèsson/", "own 3t in the past subjunctive only"},
      {FormsAsType(kOccitan, "cantar", 3, "2a{t>ch}", 4), "canchèri/canchères/canchèt/canchèrem/canchèretz/canchèron/",
       "own 2a on the preterite stem"},
      {FormsAsType(kOccitan, "cantar", 3, "4a{t>*d}/4b{>cantada}", 22), "can*d;cantada/", "own 4a and 4b"},
      {FormsAsType(kOccitan, "aver", 2, "4a{av>*e}", 22), "", "aver is unknown without a dictionary"},
      {FormsAsType(kOccitan, "lèvar", 34, "0b{>lhevar}", 20), "lèvar+;lhevar/", "0p: + on the first infinitive only"},
      {FormsAsType(kOccitan, "lèvar", 34, "", 0), "l+èvi/l+èvas/l+èva/levam/levatz/l+èvan/",
       "0p: built on the plain stem"},
      // Type 44: "1a" on both moods, "1h" on the whole subjunctive, then "1k" on indicative persons
      // 1, 2, 4, 5 and 6; the past subjunctive is built on the shared beginning of the preterite.
      {FormsAsType(kOccitan, "moure", 44, "", 0), "m+ò*vi/m+ò*ves/m+òu/mo*vèm/mo*vètz/m+ò*von/", "44: 1a, 1k"},
      {FormsAsType(kOccitan, "moure", 44, "", 1), "m+òg*a/m+òg*as/m+òg*a/mog*am/mog*atz/m+òg*an/", "44: 1a, 1h"},
      {FormsAsType(kOccitan, "moure", 44, "", 8), "/m+òu//mog*am/mo*vètz//", "44: imperative"},
      {FormsAsType(kOccitan, "moure", 44, "", 3), "mogu*èsse/mogu*èsses/mogu*èsse/mogu*èssem/mogu*èssetz/mogu*èsson/",
       "44: past subjunctive on the preterite less èri"},
      {FormsAsType(kOccitan, "moure", 44, "", 21), "mo*vent/", "44: 6a gerund"},
  });
}

// Every type of the table with empty, short and 30-letter stems of every class, in every routine
// and selector: whole lists, nothing read outside a text (the sanitizers watch).
TEST(OccitanRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_Occ::PresentForms, Taiv_Occ::ImperfectForms, Taiv_Occ::PreteriteForms,
                       Taiv_Occ::FutureForms, Taiv_Occ::ImperativeForms};
  const Fn nominal[] = {Taiv_Occ::InfinitiveForm, Taiv_Occ::GerundForm, Taiv_Occ::ParticipleForm};
  const std::string stems[] = {"", "a", "ç", "ar-", std::string(30, "è"[0])};
  for (int type = 0; type <= 107; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 8; ++cls) {
        TVerbRecord r;
        r.Language = kOccitan;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbClass = static_cast<std::uint8_t>(cls);
        r.Stem = stem;
        r.RuleText = "0a{>x}/0b{>y}/1s{a>b/c/}/1t{>d}/2a{>e}/2s{>f/}/3s{g>/h/}/3t{>/}/4a{>i}/4b{>j}/5a{>k/l/}";
        r.Reflexive = static_cast<std::uint8_t>(cls % 2);
        for (int sel = 0; sel < 4; ++sel) {
          r.Mood = static_cast<std::uint8_t>(sel & 1);
          r.SubTense = static_cast<std::uint8_t>((sel >> 1) & 1);
          for (Fn f : finite) ASSERT_EQ(kernel::CountSlashes(f(r)), 6) << type << " " << stem << " " << cls;
          for (Fn f : nominal) ASSERT_EQ(kernel::CountSlashes(f(r)), 1) << type << " " << stem << " " << cls;
        }
      }
    }
  }
}

// ----- with a dictionary: the auxiliaries and the types the rules name -----

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {8, "anar", 21, ""},     {8, "aprene", 3, ""},   {8, "aver", 2, ""},     {8, "cantar", 3, ""},
    {8, "córrer", 3, "A"},   {8, "demorar", 3, "E"}, {8, "dormir", 29, ""},  {8, "èsser", 1, ""},
    {8, "finir", 24, ""},    {8, "lavar", 3, ""},    {8, "nevar", 3, "I"},   {8, "s'aimar", 3, ""},
    {8, "se pentinar", 3, ""}, {8, "traïr", 14, ""}, {8, "trobar-se", 100, ""}, {8, "venir", 64, ""}, {8, "xyzzo", 3, ""},
    {8, "morir", 99, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"occitan", kernel::lang::kOccitan, "Occitan"};

class OccitanDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(OccitanDb, AnalysisChoosesClassAndAuxiliary) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, reflexive, aux;
    const char* why;
  };
  const Case cases[] = {
      {"cantar", "cant", 3, 1, 0, 1, "no key: aver"},
      {"se lavar", "lav", 3, 1, 1, 1, "se removed before the lookup"},
      {"s'aimar", "aim", 3, 1, 1, 1, "s' removed; the entry is spelled s'aimar"},
      {"pentinar", "pentin", 3, 1, 0, 1, "found as se + verb"},
      {"èsser", "èss", 1, 4, 0, 2, "type rule E"},
      {"anar", "an", 21, 1, 0, 2, "type rule E"},
      {"demorar", "demor", 3, 1, 0, 2, "own E"},
      {"córrer", "córr", 3, 4, 0, 1, "own A"},
      {"nevar", "nev", 3, 1, 0, 3, "own I: both, built with aver"},
      {"finir", "fin", 24, 7, 0, 1, "type 24: the -iss- class"},
      {"venir", "ven", 64, 4, 0, 1, "-venir is class 4"},
      {"aprene", "apren", 3, 6, 0, 1, "-prene loses one letter"},
      {"traïr", "tra", 14, 3, 0, 1, "-ïr"},
      {"trobar-se", "trobar-se", 100, 0, 0, 1, "class 0 keeps every letter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
  EXPECT_EQ(Analyse("zzzq").VerbType, 0);
}

TEST_F(OccitanDb, SimpleTenses) {
  const FormRow rows[] = {
      {"cantar", 1, "cante/cantes/cante/cantem/cantetz/canten/", "no copy of the plural from the indicative"},
      {"cantar", 2, "cantavi/cantavas/cantava/cantàvem/cantàvetz/cantavan/", "imperfect"},
      {"cantar", 4, "cantèri/cantères/cantèt/cantèrem/cantèretz/cantèron/", "preterite"},
      {"cantar", 5, "cantarai/cantaràs/cantarà/cantarem/cantaretz/cantaràn/", "future"},
      {"cantar", 7, "cantariái/cantariás/cantariá/cantariam/cantariatz/cantarián/", "conditional"},
      {"cantar", 8, "/canta//cantem/cantatz//", "imperative: persons 2, 4 and 5 only"},
      {"cantar", 20, "cantar/", "infinitive"},
      {"cantar", 21, "cantant/", "gerund"},
      {"cantar", 22, "cantat/", "participle"},
      {"cantar", 23, "", "no present participle"},
      {"cantar", 6, "", "no future subjunctive"},
      {"cantar", 9, "", "no pluperfect slot"},
      {"aver", 0, "a*i/a*s/a*/avèm/avètz/a*n/", "person list"},
      {"aver", 8, "/a*ja//a*jam/a*jatz//", "7a: second persons from the subjunctive"},
      {"anar", 8, "/*vai//anem/anatz//", "7b: second singular from the stem"},
      {"èsser", 0, "*soi/*ès;*sès/*es/*sèm/*sètz/*son/", "person list"},
      {"èsser", 2, "è*ri/è*ras/è*ra/è*rem/è*retz/è*ran/", "5s"},
      {"finir", 0, "finissi/finisses/finís/finissèm/finissètz/finisson/", "class 7"},
      {"finir", 1, "finisca/finiscas/finisca/finiscam/finiscatz/finiscan/", "class 7 subjunctive"},
      {"finir", 4, "finiguèri/finiguères/finiguèt/finiguèrem/finiguèretz/finiguèron/", "class 7 preterite"},
      {"finir", 21, "finissent/", "class 7 gerund"},
      {"traïr", 0, "traïssi/traïsses/traís/traïssèm/traïssètz/traïsson/", "class 3: items past the pronoun rows"},
      {"traïr", 1, "traïsca/traïscas/traïsca/traïscam/traïscatz/traïscan/", "class 3 subjunctive"},
      {"traïr", 2, "traïssiái/traïssiás/traïssiá/traïssiam/traïssiatz/traïssián/", "class 3 imperfect"},
      {"traïr", 3, "traïguèsse/traïguèsses/traïguèsse/traïguèssem/traïguèssetz/traïguèsson/",
       "class 3 past subjunctive"},
      {"traïr", 22, "traït/", "class 3 participle"},
      {"venir", 20, "venir/", "type 64: -ir whatever the class"},
      {"venir", 5, "ven*drai/ven*dràs/ven*drà/ven*drem/ven*dretz/ven*dràn/", "3a future stem"},
      {"xyzzo", 21, "xyzzo/", "class 0 without 6a: the bare stem, no scratch"},
      {"xyzzo", 5, "xyzzoai/xyzzoàs/xyzzoà/xyzzoem/xyzzoetz/xyzzoàn/", "class 0 future on the bare stem"},
      {"aprene", 20, "aprene/", "class 6"},
      {"dormir", 0, "dormissi/dormisses/dormís/dormissèm/dormissètz/dormisson/",
       "1z/1q: -iss- forms; the archaic plain forms are filtered"},
      {"dormir", 1, "dormisca/dormiscas/dormisca/dormiscam/dormiscatz/dormiscan/", "1z/1q subjunctive"},
      {"morir", 0, "m+óri;m+òri/m+óres;m+òres/m+ór;m+òr/morèm/morètz/m+óron;m+òron/",
       "1z with 1f: the 1f change of the finished form follows as an alternative"},
      {"morir", 1, "m+óra;m+òra/m+óras;m+òras/m+óra;m+òra/moram/moratz/m+óran;m+òran/", "1z with 1f: subjunctive"},
  };
  zendal_test_support::ExpectForms(kOccitan, rows);
}

TEST_F(OccitanDb, MixedIrVerbsKeepTheirArchaicForms) {
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const FormRow rows[] = {
      {"dormir", 0,
       "d½+uèrmi;dormissi/d½+uèrmes;dormisses/d½+uèrm;dormís/dormèm½;dormissèm/dormètz½;dormissètz/"
       "d½+uèrmon;dormisson/",
       "persons 4 and 5: the plain form closed by ½, then the -iss- form"},
  };
  zendal_test_support::ExpectForms(kOccitan, rows);
}

// Type 100 on a class-0 infinitive that carries its clitic: every tense puts the class-1 ending
// in front of the clitic; the future adds none after it and the past subjunctive keeps the clitic.
TEST_F(OccitanDb, CliticRewrite) {
  const FormRow rows[] = {
      {"trobar-se", 0, "tr+òbi-se/tr+òbas-se/tr+òba-se/trobam-se/trobatz-se/tr+òban-se/", "present"},
      {"trobar-se", 1, "tr+òbe-se/tr+òbes-se/tr+òbe-se/trobem-se/trobetz-se/tr+òben-se/", "present subjunctive"},
      {"trobar-se", 2, "trobavi-se/trobavas-se/trobava-se/trobàvem-se/trobàvetz-se/trobavan-se/", "imperfect"},
      {"trobar-se", 4, "trobèri-se/trobères-se/trobèt-se/trobèrem-se/trobèretz-se/trobèron-se/", "preterite"},
      {"trobar-se", 3, "trobèsse-se/trobèsses-se/trobèsse-se/trobèssem-se/trobèssetz-se/trobèsson-se/",
       "past subjunctive"},
      {"trobar-se", 5, "trobarai-se/trobaràs-se/trobarà-se/trobarem-se/trobaretz-se/trobaràn-se/", "future"},
      {"trobar-se", 7, "trobariái-se/trobariás-se/trobariá-se/trobariam-se/trobariatz-se/trobarián-se/",
       "conditional"},
      {"trobar-se", 20, "trobar-se/", "infinitive"},
      {"trobar-se", 21, "trobant-se/", "gerund"},
      {"trobar-se", 22, "trobat-se/", "participle"},
      {"trobar-se", 8, "/tr+òba-se//trobem-se/trobatz-se//", "imperative"},
  };
  zendal_test_support::ExpectForms(kOccitan, rows);
}

TEST_F(OccitanDb, CompoundTensesWithAverOrEsser) {
  const FormRow rows[] = {
      {"cantar", 10, "ai cantat/as cantat/a cantat/avèm cantat/avètz cantat/an cantat/", "aver"},
      {"cantar", 11, "aja cantat/ajas cantat/aja cantat/ajam cantat/ajatz cantat/ajan cantat/", "subjunctive"},
      {"cantar", 12, "aviái cantat/aviás cantat/aviá cantat/aviam cantat/aviatz cantat/avián cantat/", "pluperfect"},
      {"cantar", 13, "aguèsse cantat/aguèsses cantat/aguèsse cantat/aguèssem cantat/aguèssetz cantat/"
                     "aguèsson cantat/", "pluperfect subjunctive"},
      {"cantar", 14, "aguèri cantat/aguères cantat/aguèt cantat/aguèrem cantat/aguèretz cantat/aguèron cantat/",
       "past anterior"},
      {"cantar", 15, "aurai cantat/auràs cantat/aurà cantat/aurem cantat/auretz cantat/auràn cantat/", "future perfect"},
      {"cantar", 17, "auriái cantat/auriás cantat/auriá cantat/auriam cantat/auriatz cantat/aurián cantat/",
       "conditional perfect"},
      {"cantar", 30, "aver cantat/", "compound infinitive"},
      {"cantar", 31, "avent cantat/", "compound gerund"},
      {"anar", 10, "soi anat/ès anat;sès anat/es anat/sèm anats/sètz anats/son anats/",
       "èsser: the plural participle agrees"},
      {"demorar", 12, "èri demorat/èras demorat/èra demorat/èrem demorats/èretz demorats/èran demorats/",
       "own E"},
      {"córrer", 10, "ai córrut/as córrut/a córrut/avèm córrut/avètz córrut/an córrut/", "own A"},
      {"nevar", 10, "_ai nevat/_as nevat/a nevat/_avèm nevat/_avètz nevat/_an nevat/",
       "own I: aver, and the impersonal marks"},
      {"se lavar", 10, "ai lavat/as lavat/a lavat/avèm lavat/avètz lavat/an lavat/", "reflexive verbs take aver"},
      {"cantar", 16, "", "no compound future subjunctive"},
  };
  zendal_test_support::ExpectForms(kOccitan, rows);
}

TEST_F(OccitanDb, PronounsFollowTheForms) {
  const FormRow rows[] = {
      {"cantar", 0, "ieu/tu/el/nosautres/vosautres/eles/", "subject pronouns"},
  };
  zendal_test_support::ExpectPronouns(kOccitan, rows);
}

}  // namespace
