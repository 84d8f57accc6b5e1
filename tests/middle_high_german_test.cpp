// Middle High German engine: analysis with the kernel's prefix items and type 150's appended
// items, every tense of the layout through the dispatcher on a fixture dictionary, and own lists
// longer than the six persons.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engines/germanic_celtic/taiv_mge.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

constexpr std::uint8_t kMiddleHighGerman = 27;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {27, "gëben", 50, ""},      {27, "vergëben", 50, ""}, {27, "geben", 50, ""},   {27, "gerwen", 144, "N"},
    {27, "machen", 140, ""},    {27, "sagen", 141, ""},   {27, "brennen", 111, ""}, {27, "wandellen", 150, ""},
    {27, "zwîveln", 150, ""},   {27, "sîn", 91, ""},      {27, "gân", 93, ""},     {27, "wißßen", 2, ""},
    {27, "vâhen", 73, ""},      {27, "bügen", 3, ""},     {27, "haben", 151, ""},  {27, "graben", 60, ""},
    {27, "klagen", 104, "2f{t>d}/2g{t>tt}"},
    // Own lists of eight items, and a prefix longer than the stem.
    {27, "loben", 104,
     "3i{b>1/2/3/4/5/6/7/8/}/3g{b>a/b/c/d/e/f/g/h/}/0b{>lobn}/4a{>*lobt}/4b{>*lopt}/5g{>lop}/0d{>lobenlobenloben}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"middle_high_german", kernel::lang::kMiddleHighGerman, "Middle High German"};

class MiddleHighGermanEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(MiddleHighGermanEngine, AnalysisSetsStemRuleTextAndClass) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    const char* ruleText;
    const char* why;
  };
  const Case cases[] = {
      {"gëben", 50, "gëb", "", "the ending en goes"},
      {"vergëben", 50, "vergëb", "/0d{>ver}", "the kernel appends the inseparable prefix"},
      {"gerwen", 144, "gerw", "N", "N keeps the kernel from reading ge as a prefix"},
      {"wandellen", 150, "wandel", "/0x{le>}/3f{el>*al}", "-llen: le goes before 0z is taken off in reverse"},
      {"zwîveln", 150, "zwîvel", "/3f{el>*al}", "type 150 otherwise"},
      {"sîn", 91, "sî", "", "0z{>n} in reverse"},
      {"lachen", 140, "lach", "", "not in the dictionary: the guess by ending"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, 1);
    EXPECT_EQ(r.Stem.view(), c.stem);
    EXPECT_EQ(r.RuleText.view(), c.ruleText);
    EXPECT_EQ(r.Reflexive, 0);
  }
  const TVerbRecord unknown = Analyse("xyz");
  EXPECT_EQ(unknown.VerbType, 0);
  EXPECT_EQ(unknown.VerbClass, 0);
}

TEST_F(MiddleHighGermanEngine, Present) {
  const FormRow rows[] = {
      {"gëben", 0, "g*ibe/g*ibest/g*ibet/gëben/gëbet/gëbent/", "1l on the singular, set 5"},
      {"gëben", 1, "gëbe/gëbest/gëbet/gëben/gëbet/gëben/", "set 6; 1l is indicative only"},
      {"graben", 0, "grabe/gr*ebest/gr*ebet/graben/grabet/grabent/", "1k on the second and third singular"},
      {"graben", 1, "grabe/grabest/grabet/graben/grabet/graben/", "the subjunctive starts again from the stem"},
      {"wißßen", 0, "w*eiß/w*ei+st/w*eiß/wißßen/wißßet/wißßen/", "1l, then 1d after the endings"},
      {"bügen", 0, "b*ouc/b*ou_gst/b*ouc/bügen;b+ugen/büget;b+uget/bügen;b+ugen/", "1h adds to the plural"},
      {"sîn", 0, "*bin/*bist/*ist/*birn;*sînt;*sîn/*birt;sît/*sint/", "1s: a person list from the stem"},
      {"sîn", 1, "sî*e;sî*;*wëse/sî*est;sî*st;*wësest/sî*e;sî*;*wëse/sî*en;sî*n;*wësen/sî*et;sî*t;*wëset/"
                 "sî*en;sî*n;*wësen/",
       "1t"},
      {"gân", 0, "gân;gên*/gâst;gêst*/gât;gêt*/gân;gên*/gât;gêt*/gânt;gênt*/", "1s with an empty from part"},
      {"haben", 0, "habe;hân*/habest;hâst*/habet;hât*/haben;hân*/habet;hât*/habent;hânt*/", "1s after set 5"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

TEST_F(MiddleHighGermanEngine, Past) {
  const FormRow rows[] = {
      {"gëben", 2, "g*ab/g*æbe/g*ab/g*âben/g*âbet/g*âben/", "2v, 2c on 1 and 3, 2e on the plural; set 11"},
      {"gëben", 3, "g*æbe/g*æbest/g*æbe/g*æben/g*æbet/g*æben/", "the subjunctive never shows 2c and 2e"},
      {"machen", 2, "machete;machte/machetest;machtest/machete;machte/macheten;machten/machetet;machtet/"
                    "macheten;machten/",
       "set 10 expands long first"},
      {"sagen", 2, "sagete;sa+cte/sagetest;sa+ctest/sagete;sa+cte/sageten;sa+cten/sagetet;sa+ctet/sageten;sa+cten/",
       "3o acts on each expanded item"},
      {"brennen", 2, "+br*ante/+br*antest/+br*ante/+br*anten/+br*anten/+br*anten/",
       "2u cuts after 2v and puts + in front"},
      {"vâhen", 2, "v*ienc;v*ie*/v*ienge/v*ienc;v*ie*/v*iengen/v*ienget/v*iengen/", "2g: indicative only"},
      {"vâhen", 3, "v*ienge/v*iengest/v*ienge/v*iengen/v*ienget/v*iengen/", "no 2g in the subjunctive"},
      {"bügen", 2, "b*ohte/b*ohtest/b*ohte/b*ohten/b*ohten/b*ohten/", "2w rebuilds the stem in the indicative"},
      {"bügen", 3, "b*öhte/b*öhtest/b*öhte/b*öhten/b*öhten/b*öhten/", "2w is ignored in the subjunctive"},
      {"wißßen", 3, "wi+sse;wë+sse/wi+ssest;wë+ssest/wi+sse;wë+sse/wi+ssen;wë+ssen/wi+ssen;wë+ssen/"
                    "wi+ssen;wë+ssen/",
       "3h and 3f act in both moods"},
      {"klagen", 2, "klagte;klagtte/klagtest/klagte;klagtte/klagten;klagden/klagten;klagden/klagten;klagden/",
       "own 2g on 1 and 3, own 2f on the plural"},
      {"klagen", 3, "klagte/klagtest/klagte/klagten/klagten/klagten/", "neither in the subjunctive"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

// Type 150: the appended "3f{el>*al}" gives every past item a second alternative, in both moods.
TEST_F(MiddleHighGermanEngine, TypeOneHundredFiftyAppendsItsItems) {
  const FormRow rows[] = {
      {"wandellen", 2, "wandelte;wand*alte/wandeltest;wand*altest/wandelte;wand*alte/wandelten;wand*alten/"
                       "wandelten;wand*alten/wandelten;wand*alten/",
       "indicative"},
      {"wandellen", 3, "wandelte;wand*alte/wandeltest;wand*altest/wandelte;wand*alte/wandelten;wand*alten/"
                       "wandelten;wand*alten/wandelten;wand*alten/",
       "subjunctive"},
      {"wandellen", 0, "wandel/wandelst/wandelt/wandeln/wandelt/wandelnt/", "set 3 on the stem without le"},
      {"wandellen", 20, "wandeln;wandellen/", "0z, then the type's 0b"},
      {"wandellen", 22, "gewandellet;gewandelt/", "4a with its optional letters"},
      {"wandellen", 23, "wandelnde/", "0z gives the present participle n + de"},
      {"zwîveln", 2, "zwîvelte;zwîv*alte/zwîveltest;zwîv*altest/zwîvelte;zwîv*alte/zwîvelten;zwîv*alten/"
                     "zwîvelten;zwîv*alten/zwîvelten;zwîv*alten/",
       "without -llen the 3f item alone"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

TEST_F(MiddleHighGermanEngine, ParticipleTakesThePrefixInPlaceOfGe) {
  const FormRow rows[] = {
      {"gëben", 22, "gegëb*en/", "ge + stem + 4a"},
      {"vergëben", 22, "vergëb*en/", "the kernel's 0d prefix stands in place of ge, not doubled"},
      {"geben", 22, "geb*en/", "geben is read as prefixed by ge"},
      {"gerwen", 22, "gegerwet;gegert/", "with N it is not: ge + gerwet, and 4b"},
      {"machen", 22, "gemachet;gemacht/", "4a expands long first"},
      {"vâhen", 22, "gev*ang*en/", "4c changes the stem that 4a reads"},
      {"loben", 22, "lobenlobenloben*lobt;*lopt/", "an own prefix longer than the stem leaves it empty"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

TEST_F(MiddleHighGermanEngine, ImperativeAndOtherNominalForms) {
  const FormRow rows[] = {
      {"gëben", 8, "/g*ib//gëben/gëbet//", "the first singular without its last letter"},
      {"haben", 8, "/habe;hân//haben;hân*/habet;hât*//", "with alternatives only the last loses a letter"},
      {"sîn", 8, "/*bis*;wis*//*birn;*sînt;*sîn/*birt;sît;wëset*//", "5g and 5i"},
      {"loben", 8, "/lop//loben/lobet//", "own 5g replaces the second singular"},
      {"gëben", 20, "gëben/", "stem + en"},
      {"loben", 20, "loben;lobn/", "own 0b"},
      {"gëben", 23, "gëbende/", "stem + ende"},
      {"sîn", 23, "sînde/", "0z: stem + n + de"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

// Own lists of eight items add to the six persons only.
TEST_F(MiddleHighGermanEngine, OwnListsStopAtTheSixthPerson) {
  const FormRow rows[] = {
      {"loben", 2, "lobte;loa/lobtest;lob/lobte;loc/lobten;lod/lobten;loe/lobten;lof/", "own 3g in the indicative"},
      {"loben", 3, "lobte;lo1;loa/lobtest;lo2;lob/lobte;lo3;loc/lobten;lo4;lod/lobten;lo5;loe/lobten;lo6;lof/",
       "own 3i, then own 3g, in the subjunctive"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

TEST_F(MiddleHighGermanEngine, TensesTheLayoutLeavesEmpty) {
  const FormRow rows[] = {
      {"gëben", 10, "", "no compound present"}, {"gëben", 12, "", "no compound past"},
      {"gëben", 5, "", "no future"},           {"gëben", 21, "", "no gerund"},
      {"gëben", 32, "", "answered empty"},     {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kMiddleHighGerman, rows);
}

}  // namespace
