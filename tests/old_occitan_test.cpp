// Old Occitan engine: the seam rules, the analysis with "0z"/"0x", every tense slot through the
// dispatcher on a fixture dictionary, the verb's own literal keys, the bare stem of a class-0
// verb, and every type of the table swept through every routine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/other/conj_ooc.h"
#include "engines/other/taiv_ooc.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;
using zendal_test_support::FormsAsType;

namespace {

constexpr std::uint8_t kOldOccitan = 55;

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

TEST(OldOccitanSeam, SpellingAtTheSeam) {
  using Conj_ooc::JoinStemEnding;
  ExpectTexts({
      {JoinStemEnding("toc", "ém", 1), "toqu+ém", "class 1: c before a front vowel"},
      {JoinStemEnding("pag", "ét", 1), "pag+uét", "class 1: g gets +u"},
      {JoinStemEnding("toc", "áva", 1), "tocáva", "class 1 leaves a back vowel alone"},
      {JoinStemEnding("conoc", "a", 2), "+conoça", "classes 2 to 4: c before a back vowel"},
      {JoinStemEnding("fug", "a", 4), "+fuja", "g before a back vowel"},
      {JoinStemEnding("conoc", "ém", 3), "conocém", "classes 2 to 4 leave a front vowel alone"},
      {JoinStemEnding("cri", "íst", 2), "cr+íst", "i + í: one letter"},
      {JoinStemEnding("cai", "i", 1), "ca+i", "i + i in every class"},
      {JoinStemEnding("vez", "z", 3), "vez+", "z + z: the ending's z goes"},
      {JoinStemEnding("toc", "ém", 0), "tocém", "class 0: only the merging rules"},
      {JoinStemEnding("vend", "", 4), "vent+", "final d before an empty ending"},
      {JoinStemEnding("auj", "", 2), "aui+", "final j"},
      {JoinStemEnding("auz", "", 2), "aus+", "final z"},
      {JoinStemEnding("ven", "", 2), "ven", "any other letter stays"},
      {JoinStemEnding("", "as", 1), "as", "empty stem"},
      {JoinStemEnding("", "", 1), "", "both empty"},
  });
}

TEST(OldOccitanSeam, InfinitiveClasses) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"auzir", 2}, {"aver", 3}, {"vendre", 4}, {"esser", 3},
                        {"xyzzo", 0},  {"r", 0},     {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_ooc::InfinitiveClass(c.verb), c.cls) << c.verb;
}

// Every type of the table with empty, short and 30-letter stems of every class, in every routine
// and selector: whole lists, nothing read outside a text (the sanitizers watch).
TEST(OldOccitanRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_ooc::PresentForms, Taiv_ooc::PastForms, Taiv_ooc::PreteriteForms,
                       Taiv_ooc::FutureForms, Taiv_ooc::ImperativeForms};
  const Fn nominal[] = {Taiv_ooc::InfinitiveForm, Taiv_ooc::GerundForm, Taiv_ooc::ParticipleForm};
  const std::string stems[] = {"", "i", "z", "d", std::string(30, "í"[0])};
  const char* ownRules[] = {"", "0z{>}/0a{>x}/0b{>y}/1m{a>b//c/}/1M{>/d/}/1n{>e}/1N{f>/}/2m{>g/}/2M{h>//i/}/4a{>j}/4b{>k}"};
  for (int type = 0; type <= 150; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 5; ++cls) {
        for (const char* own : ownRules) {
          TVerbRecord r;
          r.Language = kOldOccitan;
          r.VerbType = static_cast<std::uint8_t>(type);
          r.VerbClass = static_cast<std::uint8_t>(cls);
          r.Stem = stem;
          r.RuleText = own;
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
}

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {55, "esser", 1, "0z{ss>s}"}, {55, "aver", 2, ""},   {55, "cantar", 3, ""},    {55, "anar", 21, ""},
    {55, "auzir", 23, ""},        {55, "fendir", 24, ""}, {55, "aiir", 24, ""},    {55, "vendre", 31, ""},
    {55, "dire", 55, ""},         {55, "venir", 64, ""},  {55, "beure", 144, ""},  {55, "xyzzo", 3, ""},
    {55, "se banhar", 22, ""},    {55, "s'azirar", 3, "0b{>aïrar}"},             {55, "amar", 3, "0x{am>em}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"old_occitan", kernel::lang::kOldOccitan, "Old Occitan"};

class OldOccitanDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(OldOccitanDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls;
    const char* why;
  };
  const Case cases[] = {
      {"cantar", "cant", 3, 1, "-ar"},
      {"esser", "es", 1, 3, "own 0z before the class and the cut"},
      {"amar", "em", 3, 1, "own 0x"},
      {"vendre", "vend", 31, 4, "-re"},
      {"xyzzo", "xyz", 3, 0, "class 0 still loses two letters"},
      {"banhar", "banh", 22, 1, "found as se + verb"},
      {"azirar", "azir", 3, 1, "found as s' + verb"},
      {"se lavar", "se lav", 3, 1, "se is passed, never stripped: guessed by the ending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.Reflexive, 0);
  }
  EXPECT_EQ(Analyse("").VerbType, 0);
  EXPECT_EQ(Analyse("zzzq").VerbType, 0);
}

TEST_F(OldOccitanDb, TenseSlots) {
  const FormRow rows[] = {
      {"cantar", 0, "cant/cantas/canta/cantám/cantátz/cantan/", "present, class 1"},
      {"cantar", 1, "cant/cantz/cant/cantém/cantétz/canton/", "present subjunctive, class 1"},
      {"cantar", 2, "cantáva/cantávas/cantáva/cantavám/cantavátz/cantávan/", "imperfect"},
      {"cantar", 4, "cantéi/cantést/cantét/cantém/cantétz/cantéron/", "preterite"},
      {"cantar", 3, "cantés/cantésses/cantés/cantessém/cantessétz/cantésson/",
       "past subjunctive: first plural preterite less its last letter, 2f, then s, sses ..."},
      {"cantar", 9, "cantéra/cantéras/cantéra/canterám/canterátz/cantéran/", "second conditional: ra, ras ..."},
      {"cantar", 5, "cantarái/cantarás/cantará/cantarém/cantarétz/cantarán/", "future"},
      {"cantar", 7, "cantaría/cantarías/cantaría/cantaríam/cantaríatz/cantarían/", "conditional"},
      {"cantar", 8, "/canta//cantém/cantátz//", "imperative: persons 2, 4 and 5"},
      {"cantar", 20, "cantár/", "infinitive with the type's 0a"},
      {"cantar", 21, "cantán/", "gerund"},
      {"cantar", 22, "cantát/", "participle"},
      {"cantar", 6, "", "no future subjunctive"},
      {"cantar", 23, "", "no present participle"},
      {"esser", 0, "*soi/*est/*es/*em/*etz/*son/", "1s on the 0z stem"},
      {"esser", 2, "*éra/*éras/*éra/*erám/*erátz;*eravás/*éran;*éron/", "type 1: the fixed imperfect"},
      {"esser", 3, "*fos/*fósses/*fos/*fossém/*fossétz/*fósson/", "past subjunctive on *fom, 2h"},
      {"esser", 9, "*fóra/*fóras/*fóra/*forám/*forátz/*fóran/", "second conditional, 2i"},
      {"esser", 5, "*serái/*serás/*será/*serém/*serétz/*serán/", "5a: the own-stem future endings"},
      {"esser", 7, "*sería/*serías/*sería/*seriám/*seriátz/*serían/", "5a: the conditional takes the imperfect endings"},
      {"esser", 20, "ésser/", "0z undone in the infinitive"},
      {"esser", 22, "es*tát/", "4a"},
      {"aver", 0, "a*i/a*s/a*/avém/avétz/a*n/", "the model-verb item aver/ is no key"},
      {"aver", 1, "*ája/*ájas/*ája/*ajám/*ajátz/*ájan;*ájon/", "1t"},
      {"aver", 20, "avér/", "infinitive"},
      {"aver", 8, "/a*//*ajám/avétz//", "imperative"},
      {"fendir", 0, "fent+/fendz/fent+/fendém/fendétz/fendon/", "class 2: d before an empty ending"},
      {"aiir", 4, "a+í/a+íst/a+í(t)/a+ím/a+ítz/a+íron/", "class 2: i before í merges"},
      {"aiir", 2, "a+ía/a+ías/a+ía/a+iám/a+iátz/a+ían/", "and in the imperfect"},
      {"auzir", 0, "au*g+/auz+/aus+/auzém/auzétz/auzon/", "1c, then z + z and the final z"},
      {"auzir", 5, "auz(i)rái/auz(i)rás/auz(i)rá/auz(i)rém/auz(i)rétz/auz(i)rán/", "future, classes 2 to 4"},
      {"vendre", 20, "véndre/", "0A before the class ending"},
      {"vendre", 5, "vendrái/vendrás/vendrá/vendrém/vendrétz/vendrán/", "5a{>r}"},
      {"dire", 4, "di*s/di*síst/di*s/di*sem/di*setz/di*séron;di*ron/", "2s person list"},
      {"dire", 3, "di*ssés/di*ssésses/di*ssés/di*ssessém/di*ssessétz/di*ssésson/", "2f and 2g"},
      {"venir", 1, "ve*nha;ve*nga/ve*nhas;ve*ngas/ve*nha;ve*nga/ve*nhám;ve*ngám/ve*nhátz;ve*ngátz/ve*nhan;ve*ngan/",
       "1d then the 1D alternative"},
      {"beure", 2, "be*vía/be*vías/be*vía/be*viám/be*viátz/be*vían/", "3a: the imperfect stem"},
      {"anar", 8, "/*va(i);*vay//aném/anátz//", "imperative from the person list"},
      {"se lavar", 0, "se lav/se lavas/se lava/se lavám/se lavátz/se lavan/", "an unlisted se verb is guessed whole"},
      {"azirar", 20, "azirár;aïrar/", "own 0b of the entry found as s' + verb"},
  };
  zendal_test_support::ExpectForms(kOldOccitan, rows);
}

// A class-0 verb without "3a", "5a" or "6a" gets its bare stem, never what the scratch held.
TEST_F(OldOccitanDb, ClassZeroGivesTheBareStem) {
  const FormRow rows[] = {
      {"xyzzo", 0, "xyz/xyz/xyz/xyz/xyz/xyz/", "present"},
      {"xyzzo", 2, "xyz/xyz/xyz/xyz/xyz/xyz/", "imperfect"},
      {"xyzzo", 5, "xyz/xyz/xyz/xyz/xyz/xyz/", "future"},
      {"xyzzo", 7, "xyz/xyz/xyz/xyz/xyz/xyz/", "conditional"},
      {"xyzzo", 21, "xyz/", "gerund"},
      {"xyzzo", 22, "xyz/", "participle"},
      {"xyzzo", 20, "xyz/", "infinitive"},
  };
  zendal_test_support::ExpectForms(kOldOccitan, rows);
}

// The language has no compound tenses: 15, 17 and 31 call the simple routines again.
TEST_F(OldOccitanDb, CompoundNumbers) {
  for (const char* verb : {"cantar", "esser", "venir"}) {
    SCOPED_TRACE(verb);
    EXPECT_EQ(kernel::GetForms(kOldOccitan, 15, verb, false), kernel::GetForms(kOldOccitan, 5, verb, false));
    EXPECT_EQ(kernel::GetForms(kOldOccitan, 17, verb, false), kernel::GetForms(kOldOccitan, 7, verb, false));
    EXPECT_EQ(kernel::GetForms(kOldOccitan, 31, verb, false), kernel::GetForms(kOldOccitan, 21, verb, false));
    for (int tense : {10, 11, 12, 13, 14, 16, 30})
      EXPECT_EQ(kernel::GetForms(kOldOccitan, static_cast<std::uint16_t>(tense), verb, false), "") << tense;
  }
}

// The verb's own literal keys: replacement or added alternative, only for persons with an item.
TEST_F(OldOccitanDb, OwnLiteralKeys) {
  ExpectTexts({
      {FormsAsType(kOldOccitan, "cantar", 3, "1m{can>/tz//}", 0), "cant/cantz/canta/cantám/cantátz/cantan/",
       "1m replaces person 2 with from + item"},
      {FormsAsType(kOldOccitan, "cantar", 3, "1M{>*canc/}", 0), "cant;*canc/cantas/canta/cantám/cantátz/cantan/",
       "1M adds an alternative"},
      {FormsAsType(kOldOccitan, "cantar", 3, "1n{>///*cantem/}", 1), "cant/cantz/cant/*cantem/cantétz/canton/",
       "1n on the subjunctive"},
      {FormsAsType(kOldOccitan, "cantar", 3, "1N{x>/y/}", 1), "cant/cantz;xy/cant/cantém/cantétz/canton/",
       "1N on the subjunctive"},
      {FormsAsType(kOldOccitan, "cantar", 3, "1m{>*x/}", 1), "cant/cantz/cant/cantém/cantétz/canton/",
       "1m leaves the subjunctive alone"},
      {FormsAsType(kOldOccitan, "cantar", 3, "2m{>*chantí/}/2M{>/*chantíst/}", 4),
       "*chantí/cantést;*chantíst/cantét/cantém/cantétz/cantéron/", "2m and 2M on the preterite"},
      {FormsAsType(kOldOccitan, "cantar", 3, "2m{>///*cantém/}", 3),
       "*cantés/*cantésses/*cantés/*cantessém/*cantessétz/*cantésson/",
       "the past subjunctive builds on the own first plural, less its last letter, then 2f"},
      {FormsAsType(kOldOccitan, "cantar", 3, "4a{>*cantatz}/4b{>chantat}", 22), "cant*cantatz;chantat/",
       "own 4a wins, own 4b adds"},
  });
}

// Type keys that no fixture verb shows, on a verb given the type.
TEST_F(OldOccitanDb, PresentKeysOfTheTypes) {
  ExpectTexts({
      {FormsAsType(kOldOccitan, "tener", 65, "", 0), "tenc*;te*ing/tenz/ten/teném/tenétz/tenon/",
       "1c on the first singular, then 1C adds the changed form"},
      {FormsAsType(kOldOccitan, "tener", 65, "", 1),
       "te*i(n)gna;te*nha;ten*ga/te*i(n)gnas;te*nhas;ten*gas/te*i(n)gna;te*nha;ten*ga/"
       "te*i(n)gnám;te*nhám;ten*gám/te*i(n)gnátz;te*nhátz;ten*gátz/te*i(n)gnan;te*nhan;ten*gan/",
       "1d, the 1D slot alternative, then 1E on the stem with the class 2 to 4 subjunctive endings"},
      {FormsAsType(kOldOccitan, "conoiser", 62, "", 0), "cono*sc/conoi*s/conois/conoisém/conoisétz/conoison/",
       "1c and 1h"},
  });
}

// The pronoun rows of the language hold person labels in place of pronouns.
TEST_F(OldOccitanDb, PronounsFollowTheForms) {
  const FormRow rows[] = {
      {"cantar", 0, "1sg/2sg/3sg/1pl/2pl/3pl/", "the rows past the ending list"},
  };
  zendal_test_support::ExpectPronouns(kOldOccitan, rows);
}

// Forms worked out by hand from the type rows for keys no row above reaches: 1i and the 2j of the
// second conditional (beure), 2a, 1i and 3a on one row (type 148), 1g (25) and 1h (5).
TEST_F(OldOccitanDb, HandWorkedForms) {
  const FormRow rows[] = {
      {"beure", 0, "beu/beuz/beu/be*vém/be*vétz/be*von/", "1i on persons 4 to 6 after the endings"},
      {"beure", 4, "be*guí/be*guíst/be*c/be*guem/be*guetz/be*gron/", "2s person list"},
      {"beure", 9, "be*gra/be*gras/be*gra/be*grám/be*grátz/be*gran/", "2j on the first plural less its last letter"},
      {"beure", 3, "be*gues/be*guesses/be*gues/be*guessém/be*guessétz/be*guesson/", "no 2j in the past subjunctive"},
      {"beure", 5, "beurái/beurás/beurá/beurém/beurétz/beurán/", "5a{>r}: the own-stem future"},
      {"beure", 7, "beuría/beurías/beuría/beuriám/beuriátz/beurían/", "5a: the conditional on the imperfect endings"},
      {"beure", 8, "/beu//beuám/be*vétz//", "imperative: indicative 3 and 5, subjunctive 4"},
      {"beure", 21, "beuén/", "gerund, class 4"},
      {"beure", 22, "be*gut/", "4a"},
  };
  zendal_test_support::ExpectForms(kOldOccitan, rows);
  ExpectTexts({
      {FormsAsType(kOldOccitan, "creire", 148, "", 4), "cre*déi/cre*dést/cre*dét/cre*dém/cre*détz/cre*déron/",
       "2a before the class 4 preterite endings"},
      {FormsAsType(kOldOccitan, "creire", 148, "", 0), "crei/creiz/crei/crez*ém/crez*étz/crez*on/", "1i"},
      {FormsAsType(kOldOccitan, "creire", 148, "", 1), "crez*a/crez*as/crez*a/crez*ám/crez*átz/crez*an/", "1d"},
      {FormsAsType(kOldOccitan, "creire", 148, "", 2), "cre*sía/cre*sías/cre*sía/cre*siám/cre*siátz/cre*sían/", "3a"},
      {FormsAsType(kOldOccitan, "creire", 148, "", 3), "cre*dés/cre*désses/cre*dés/cre*déssém/cre*déssétz/cre*désson/",
       "the past subjunctive on the 2a preterite"},
      {FormsAsType(kOldOccitan, "sentir", 25, "", 1), "sent+e/sentas/sent+e/sentám/sentátz/sentan/", "1g on 1 and 3"},
      {FormsAsType(kOldOccitan, "lavar", 5, "", 0), "lav/lavas+e/lava/lavám/lavátz/lavan/", "1h on person 2"},
  });
}

}  // namespace
