// Romansh engine: the seam, the analysis (class from the ending or "0j", the auxiliary choice),
// the simple tenses by ending set, the compound tenses with haver or an agreeing participle after
// esser, the analytic future and the conditional tenses 41 to 48, and every type swept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/other/conj_rha.h"
#include "engines/other/taiv_rha.h"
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

constexpr std::uint8_t kRomansh = 56;

struct TextCase {
  std::string got;
  const char* want;
  const char* why;
};

void ExpectTexts(const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) EXPECT_EQ(c.got, c.want) << c.why;
}

TEST(RomanshSeam, SpellingClassAndAgreement) {
  using Conj_rha::JoinStemEnding;
  ExpectTexts({
      {JoinStemEnding("pac", "ein", 1), "pac+hein", "class 1: c before e"},
      {JoinStemEnding("pag", "i", 1), "pag+hi", "class 1: g before i"},
      {JoinStemEnding("pag", "as", 1), "pagas", "before a: plain"},
      {JoinStemEnding("pag", "ein", 2), "pagein", "other classes: plain"},
      {JoinStemEnding("", "ein", 1), "ein", "empty stem"},
      {JoinStemEnding("pac", "", 1), "pac", "empty ending"},
      {Taiv_rha::ParticipleAgreement("cantau"), "cantaus/cantaus/cantaus/cantai/cantai/cantai/",
       "singular + s, plural u made i"},
      {Taiv_rha::ParticipleAgreement("*stau"), "staus/staus/staus/stai/stai/stai/", "marks removed"},
      {Taiv_rha::ParticipleAgreement("vegniu"), "vegnius/vegnius/vegnius/vegnii/vegnii/vegnii/",
       "an -iu participle keeps its i before the plural i"},
      {Taiv_rha::ParticipleAgreement(""), "s/s/s////", "empty participle"},
  });
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"vender", 2}, {"finir", 4}, {"ir", 4}, {"dir", 4}, {"esser", 2}, {"r", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_rha::InfinitiveClass(c.verb), c.cls) << c.verb;
  EXPECT_TRUE(Taiv_rha::IsVowel("e"));
  EXPECT_FALSE(Taiv_rha::IsVowel("ea"));
  EXPECT_FALSE(Taiv_rha::IsVowel(""));
}

// Every type of the table with empty, short and 30-letter stems, every class, auxiliary and
// selector, and every sub-tense the dispatcher can pass (tenses 0 to 244 less 40): whole lists,
// nothing read outside a text; sub-tenses outside 1 to 8 give "".
TEST(RomanshRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_rha::PresentForms, Taiv_rha::ImperfectForms, Taiv_rha::FutureForms,
                       Taiv_rha::ImperativeForms};
  const Fn nominal[] = {Taiv_rha::InfinitiveForm, Taiv_rha::GerundForm, Taiv_rha::ParticipleForm};
  const std::string stems[] = {"", "c", "u", std::string(30, "u"[0])};
  const char* ownRules[] = {"", "0a{>x}/0b{>y}/3M{>/a//}/3N{u>b/}/4a{>u}/4b{>c}"};
  for (int type = 0; type <= 62; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 4; ++cls) {
        for (const char* own : ownRules) {
          TVerbRecord r;
          r.Language = kRomansh;
          r.VerbType = static_cast<std::uint8_t>(type);
          r.VerbClass = static_cast<std::uint8_t>(cls);
          r.AuxChoice = static_cast<std::uint8_t>(cls % 4);
          r.Stem = stem;
          r.RuleText = own;
          for (int sel = 0; sel < 4; ++sel) {
            r.Mood = static_cast<std::uint8_t>(sel & 1);
            r.Compound = static_cast<std::uint8_t>((sel >> 1) & 1);
            for (Fn f : finite) ASSERT_EQ(kernel::CountSlashes(f(r)), 6) << type << " " << stem << " " << cls;
            for (Fn f : nominal) ASSERT_EQ(kernel::CountSlashes(f(r)), 1) << type << " " << stem << " " << cls;
          }
          for (int sub = -40; sub <= 204; ++sub) {
            const std::string forms = Taiv_rha::TenseForms(r, sub);
            ASSERT_EQ(kernel::CountSlashes(forms), sub >= 1 && sub <= 8 ? 6 : 0) << type << " " << stem << " " << sub;
          }
        }
      }
    }
  }
}

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {56, "haver", 10, ""}, {56, "esser", 11, "E"}, {56, "cantar", 1, ""},  {56, "turnar", 1, "E"},
    {56, "nevar", 1, "I"}, {56, "pagar", 1, ""},   {56, "finir", 4, ""},   {56, "vegnir", 5, "E"},
    {56, "ir", 19, "E/0a{ar>ir}"},   {56, "dir", 15, ""},    {56, "udir", 5, "A"},   {56, "vender", 2, "0x{end>ent}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"romansh", kernel::lang::kRomansh, "Romansh"};

class RomanshDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(RomanshDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, aux;
    const char* why;
  };
  const Case cases[] = {
      {"cantar", "cant", 1, 1, 1, "-ar, haver"},
      {"turnar", "turn", 1, 1, 2, "own E: esser"},
      {"nevar", "nev", 1, 1, 3, "own I"},
      {"udir", "ud", 5, 4, 1, "own A"},
      {"dir", "d", 15, 2, 1, "0j2 overrides the -ir class"},
      {"ir", "", 19, 1, 2, "0j1, an empty stem"},
      {"vender", "vent", 2, 2, 1, "own 0x before the cut"},
      {"scriver", "scriv", 2, 2, 1, "guessed by the ending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.AuxChoice, c.aux);
    EXPECT_EQ(r.Reflexive, 0);
  }
  EXPECT_EQ(Analyse("zzzq").VerbType, 0);
  EXPECT_EQ(Analyse("").VerbType, 0);
}

TEST_F(RomanshDb, SimpleTenses) {
  const FormRow rows[] = {
      {"cantar", 0, "cantel/cantas/canta/cantein/canteis/cantan/", "ending set 1"},
      {"cantar", 1, "canti/canties/canti/canteien/canteies/cantien/", "ending set 4"},
      {"cantar", 2, "cantavel/cantavas/cantava/cantavan/cantavas/cantavan/", "set 7"},
      {"cantar", 3, "cantavi/cantavies/cantavi/cantavien/cantavies/cantavien/", "set 13"},
      {"cantar", 8, "/canta///cantei//", "imperative: present second persons less their last s"},
      {"cantar", 20, "cantar/", "infinitive"},
      {"cantar", 30, "cantar/", "tense 30: the plain infinitive"},
      {"cantar", 21, "cantond/", "gerund by 7a"},
      {"cantar", 22, "cantau/", "participle by 4a"},
      {"cantar", 4, "", "no preterite"},
      {"cantar", 7, "", "no conditional slot 7"},
      {"cantar", 9, "", "no pluperfect slot"},
      {"pagar", 0, "pag+hel/pagas/paga/pag+hein/pag+heis/pagan/", "+h before e in class 1"},
      {"finir", 0, "fineschel/fineschas/finescha/finin/finis/fineschan/", "the -esch- set"},
      {"finir", 22, "finiu/", "the label [4a] does not hide the 4a pair"},
      {"haver", 0, "*hai;*vai/*has/*ha/havein;*vein/haveis;*veis/*han/", "1s person list"},
      {"haver", 2, "(ha)vevel/(ha)vevas/(ha)veva/(ha)vevan/(ha)vevas/(ha)vevan/", "3a on the slots"},
      {"haver", 8, "/ha*gies///(ha)v*eies//", "8a and 8b"},
      {"esser", 1, "*seigi/*seigies/*seigi/*seigien/*seigies/*seigien/", "1c then set 17"},
      {"esser", 3, "e*ri/e*ries/e*ri/e*rien/e*ries/e*rien/", "3t person list"},
      {"dir", 0, "*ditgel/*dias/*di/*schein/*scheis/*dian/", "1s"},
      {"ir", 0, "*mon/*vas/*va/*mein/*meis/*van/", "an empty stem"},
      {"vender", 20, "venter/", "own 0x"},
  };
  zendal_test_support::ExpectForms(kRomansh, rows);
  ExpectTexts({
      {FormsAsType(kRomansh, "cantar", 1, "3M{x>/a///b/}", 2),
       "cantavel/cantavas;xa/cantava/cantavan/cantavas;xb/cantavan/", "own 3M: from + item after the persons with one"},
      {FormsAsType(kRomansh, "cantar", 1, "3N{>*cantass/}/3M{>y}", 3),
       "cantavi;*cantass/cantavies/cantavi/cantavien/cantavies/cantavien/", "own 3N in the subjunctive only"},
      {FormsAsType(kRomansh, "cantar", 1, "0a{ar>à}/0b{>chantar}", 20), "cantà;chantar/", "own 0a and 0b"},
      {FormsAsType(kRomansh, "cantar", 61, "", 21), "cant/", "a type without 7a: the bare stem, no scratch"},
      {FormsAsType(kRomansh, "cantar", 61, "", 0), "cant/cant/cant/cant/cant/cant/", "no set key: bare stems"},
  });
}

TEST_F(RomanshDb, CompoundTenses) {
  const FormRow rows[] = {
      {"cantar", 10, "hai cantau/has cantau/ha cantau/(ha)vein cantau/(ha)veis cantau/han cantau/", "haver"},
      {"cantar", 11, "hagi cantau/hagies cantau/hagi cantau/(ha)veien cantau/(ha)veies cantau/hagien cantau/",
       "perfect subjunctive"},
      {"cantar", 12, "(ha)vevel cantau/(ha)vevas cantau/(ha)veva cantau/(ha)vevan cantau/(ha)vevas cantau/"
                     "(ha)vevan cantau/", "pluperfect"},
      {"cantar", 13, "(ha)vevi cantau/(ha)vevies cantau/(ha)vevi cantau/(ha)vevien cantau/(ha)vevies cantau/"
                     "(ha)vevien cantau/", "pluperfect subjunctive"},
      {"turnar", 10, "sun turnaus/eis turnaus/ei turnaus/essan turnai/essas turnai/ein turnai/",
       "esser: the participle agrees"},
      {"turnar", 13, "eri turnaus/eries turnaus/eri turnaus/erien turnai/eries turnai/erien turnai/",
       "esser pluperfect subjunctive"},
      {"esser", 10, "sun staus/eis staus/ei staus/essan stai/essas stai/ein stai/", "marks stripped"},
      {"haver", 10, "hai giu/has giu/ha giu/(ha)vein giu/(ha)veis giu/han giu/", "haver with haver"},
      {"vegnir", 10, "sun vegnius/eis vegnius/ei vegnius/essan vegnii/essas vegnii/ein vegnii/",
       "an -iu participle: vegnii"},
      {"nevar", 10, "_sun nevaus/_eis nevaus/ei nevaus/_essan nevai/_essas nevai/_ein nevai/",
       "own I: esser, and the kernel's impersonal marks"},
      {"nevar", 15, "_vegnel ad esser nevaus/_vegns ad esser nevaus/vegn ad esser nevaus/_vegnin ad esser nevai/"
                    "_vegnis ad esser nevai/_vegnan ad esser nevai/", "own I: the future perfect with esser"},
      {"nevar", 46, "vegness ad esser nevaus/vegnesses ad esser nevaus/vegness ad esser nevaus/"
                    "vegnessen ad esser nevai/vegnesses ad esser nevai/vegnessen ad esser nevai/",
       "own I in a conditional: esser, and no kernel marks on tenses 41 to 48"},
      {"udir", 10, "hai udiu/has udiu/ha udiu/(ha)vein udiu/(ha)veis udiu/han udiu/", "own A: haver"},
      {"cantar", 21, "cantond/", "gerund"},
      {"cantar", 31, "", "no compound gerund"},
  };
  zendal_test_support::ExpectForms(kRomansh, rows);
}

TEST_F(RomanshDb, AnalyticFutureAndConditionals) {
  const FormRow rows[] = {
      {"cantar", 5, "vegnel a cantar/vegns a cantar/vegn a cantar/vegnin a cantar/vegnis a cantar/vegnan a cantar/",
       "a before a consonant"},
      {"udir", 6, "vegni ad udir/vegnies ad udir/vegni ad udir/vegnîen ad udir/vegnîes ad udir/vegnien ad udir/",
       "ad before a vowel, subjunctive"},
      {"cantar", 15, "vegnel ad haver cantau/vegns ad haver cantau/vegn ad haver cantau/vegnin ad haver cantau/"
                     "vegnis ad haver cantau/vegnan ad haver cantau/", "future perfect with haver"},
      {"turnar", 16, "vegni ad esser turnaus/vegnies ad esser turnaus/vegni ad esser turnaus/"
                     "vegnîen ad esser turnai/vegnîes ad esser turnai/vegnien ad esser turnai/",
       "future perfect subjunctive with esser"},
      {"cantar", 41, "cantass/cantasses/cantass/cantassen/cantasses/cantassen/",
       "conditional: the first plural present less the set-1 ending ein"},
      {"cantar", 43, "cantassi/cantassies/cantassi/cantassien/cantassies/cantassien/", "conditional subjunctive"},
      {"finir", 41, "finess/finesses/finess/finessen/finesses/finessen/", "set 2: finin less in"},
      {"pagar", 41, "pag+hass/pag+hasses/pag+hass/pag+hassen/pag+hasses/pag+hassen/", "the seam mark stays"},
      {"haver", 41, "(ha)vess/(ha)vesses/(ha)vess/(ha)vessen/(ha)vesses/(ha)vessen/", "6a"},
      {"esser", 43, "*fussi/*fussies/*fussi/*fussien/*fussies/*fussien/", "6a and set 19"},
      {"cantar", 42, "(ha)vess cantau/(ha)vesses cantau/(ha)vess cantau/(ha)vessen cantau/(ha)vesses cantau/"
                     "(ha)vessen cantau/", "conditional perfect"},
      {"turnar", 44, "fussi turnaus/fussies turnaus/fussi turnaus/fussien turnai/fussies turnai/fussien turnai/",
       "conditional perfect subjunctive with esser"},
      {"cantar", 45, "vegness a cantar/vegnesses a cantar/vegness a cantar/vegnessen a cantar/vegnesses a cantar/"
                     "vegnessen a cantar/", "conditional future"},
      {"turnar", 46, "vegness ad esser turnaus/vegnesses ad esser turnaus/vegness ad esser turnaus/"
                     "vegnessen ad esser turnai/vegnesses ad esser turnai/vegnessen ad esser turnai/",
       "conditional future perfect"},
      {"ir", 47, "vegnessi ad ir/vegnessies ad ir/vegnessi ad ir/vegnessien ad ir/vegnessies ad ir/vegnessien ad ir/",
       "conditional future subjunctive; type 19 makes class 1, so the entry spells its -ir with 0a"},
      {"cantar", 48, "vegnessi ad haver cantau/vegnessies ad haver cantau/vegnessi ad haver cantau/"
                     "vegnessien ad haver cantau/vegnessies ad haver cantau/vegnessien ad haver cantau/",
       "conditional future perfect subjunctive"},
  };
  zendal_test_support::ExpectForms(kRomansh, rows);
  ExpectTexts({
      {FormsAsType(kRomansh, "trer", 12, "", 41), "t*artess/t*artesses/t*artess/t*artessen/t*artesses/t*artessen/",
       "without 1p or 6a: a class-2 first plural less three letters"},
  });
}

// Only the conditional tenses 41 to 48 are the language's own: every other number from 33 on
// answers nothing, and so gets no pronouns.
TEST_F(RomanshDb, OwnNumbersOutsideTheConditionalsAreEmpty) {
  for (int tense : {33, 40, 49, 50, 99, 100, 140, 244}) {
    SCOPED_TRACE(tense);
    zendal_test_support::FillScratchWithJunk();
    EXPECT_EQ(kernel::GetForms(kRomansh, static_cast<std::uint16_t>(tense), "cantar", false), "");
    EXPECT_EQ(kernel::GetForms(kRomansh, static_cast<std::uint16_t>(tense), "cantar", true), "");
  }
}

TEST_F(RomanshDb, PronounsFollowTheForms) {
  const FormRow rows[] = {
      {"cantar", 0, "jeu/ti/el/nus/vus/els/", "subject pronouns"},
      {"cantar", 41, "jeu/ti/el/nus/vus/els/", "the conditionals too"},
  };
  zendal_test_support::ExpectPronouns(kRomansh, rows);
}

// Forms worked out by hand from the type rows for keys no row above reaches: the 1e/1f pair of
// pattern B (type 22), 1b with 1f and set 6 (type 13), 8a alone and a conditional stem from a
// person list without 1p (type 14).
TEST_F(RomanshDb, HandWorkedForms) {
  ExpectTexts({
      {FormsAsType(kRomansh, "morder", 22, "", 0), "mordel/mordas/morda/m*urdein/m*urdeis/mordan/", "1e on 4 and 5"},
      {FormsAsType(kRomansh, "morder", 22, "", 1), "mordi/mordies/mordi/m*urdeien/m*urdeies/mordien/", "1f on 4 and 5"},
      {FormsAsType(kRomansh, "morder", 22, "", 41), "m*urdess/m*urdesses/m*urdess/m*urdessen/m*urdesses/m*urdessen/",
       "the conditional stem keeps the 1e change"},
      {FormsAsType(kRomansh, "morder", 22, "", 22), "mordiu/", "participle"},
      {FormsAsType(kRomansh, "morder", 22, "", 21), "mordend/", "gerund"},
      {FormsAsType(kRomansh, "dar", 14, "", 8), "/d*ai///dei//", "8a sets person 2; person 5 from the list"},
      {FormsAsType(kRomansh, "dar", 14, "", 41), "dass/dasses/dass/dassen/dasses/dassen/",
       "no 1p: the class 1 first plural less three letters"},
      {FormsAsType(kRomansh, "duer", 13, "", 1), "d*oigi/d*oigies/d*oigi/du*gîen/du*gîes/d*oigien/",
       "1b on 1, 2, 3 and 6, then 1f{>*g} on 4 and 5, set 6"},
  });
}

}  // namespace
