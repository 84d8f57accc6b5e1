// Old Swedish engine: analysis, every tense of the layout through the dispatcher on a fixture
// dictionary of types with built rows, the person lists of "vara", own lists longer than the six
// persons, and the client's UTF-16.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engines/germanic_celtic/taiv_osw.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

constexpr std::uint8_t kOldSwedish = 18;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {18, "vara", 57, "5g{>var}"}, {18, "bita", 10, ""},   {18, "biuþa", 20, ""},  {18, "kalla", 100, ""},
    {18, "hava", 164, ""},        {18, "kræfia", 110, ""}, {18, "liva", 103, ""},  {18, "sla", 65, ""},
    {18, "vilia", 175, ""},       {18, "dragha", 188, ""}, {18, "hætta", 51, ""},  {18, "bæra", 40, ""},
    {18, "munu", 186, ""},        {18, "geta", 75, ""},
    // Own lists of eight items: read up to the sixth person.
    {18, "talla", 100, "1f{a>1/2/3/4/5/6/7/8/}/3f{ll>*a/*b/*c/*d/*e/*f/*g/*h/}/0b{>tallan}/4b{>*tald}"},
    {18, "falla", 100,
     "1g{a>1/2/3/4/5/6/7/8/}/3g{ll>*a/*b/*c/*d/*e/*f/*g/*h/}/3i{ll>*i/*j/*k/*l/*m/*n/*o/*p/}/"
     "2i{a/a/a/a/a/a/a/a/>1/2/3/4/5/6/7/8/}/0a{>fallan}/4a{>*fallin}/5a{>*fallandi}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"old_swedish", kernel::lang::kOldSwedish, "Old Swedish"};

class OldSwedishEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(OldSwedishEngine, AnalysisSetsStemClassAndType) {
  struct Case {
    const char* verb;
    int type;
    int verbClass;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"kalla", 100, 1, "kall", "the final a goes"},
      {"bita", 10, 1, "bït", "then the type's 0x"},
      {"kræfia", 110, 1, "kræf", "0z{>ia} taken off in reverse"},
      {"sla", 65, 1, "slä", "0z{>} takes nothing off; 0x lengthens the vowel"},
      {"xyz", 0, 0, "xyz", "not recognised: no guess for this language"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Stem.view(), c.stem);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(OldSwedishEngine, PresentAndPast) {
  const FormRow rows[] = {
      {"kalla", 0, "kallar;kalla/kallar;kalla/kallar;kalla/kallom/kallin/kalla/", "set 3, long form first"},
      {"kalla", 1, "kalle/kalle/kalle/kallom/kallin/kallin/", "subjunctive set 5"},
      {"kalla", 2, "kallaþe/kallaþe/kallaþe/kallaþom/kallaþin/kallaþo/", "weak past set 10"},
      {"kalla", 3, "kallaþe/kallaþe/kallaþe/kallaþom/kallaþin/kallaþin/", "past subjunctive set 12"},
      {"bita", 2, "b*ët/b*ëtt/b*ët/b+itum/b+itin/b+itu/", "2a on the stem, 2b on the singular"},
      {"bita", 3, "b+iti/b+iti/b+iti/b+itum/b+itin/b+itin;b+iti/", "the subjunctive never shows 2b"},
      {"kræfia", 0, "kræ+ver/kræ+ver/kræ+ver/kræiom/kræ+vin/kræia/",
       "1c person changes; an empty item takes the from part away"},
      {"kræfia", 1, "kræ+vi/kræ+vi/kræ+vi/kræiom/kræ+vin/kræ+vin;kræ+vi/", "1d serves the subjunctive"},
      {"vilia", 0, "vil/vil;vilt/vil/vilom/vilin/vila/",
       "a slot-alternative item equal to the from part adds nothing"},
      {"dragha", 0, "dr*ä/dr*ä/dr*ä/draghom;droghom/draghin;droghin/dragha;dragho/",
       "1b on the singular; only the items that differ from the from part add"},
      {"dragha", 1, "draghe;droghe/draghe;droghe/draghe;droghe/draghom;droghom/draghin;droghin/draghin;droghin/",
       "1g in the subjunctive"},
      {"hava", 2, "ha+fþe;ha+dhe/ha+fþe;ha+dhe/ha+fþe;ha+dhe/ha+fþom;ha+dhom/ha+fþin;ha+dhin/ha+fþo;ha+dho/",
       "3f slot alternatives in the indicative"},
      {"hava", 3, "ha+fþe;ha+dhe/ha+fþe;ha+dhe/ha+fþe;ha+dhe/ha+fþom;ha+dhom/ha+fþin;ha+dhin/ha+fþin;ha+dhin/",
       "3g in the subjunctive"},
      {"hætta", 2, "h*att/h*atst/h*att/h+ättom/h+ättin/h+ätto/", "2i pairs skip the items with an empty to part"},
      {"munu", 0, "mun;mon/mun;mon/mun;mon/munom;monom/munin;monin/muna;mona/", "1f over all six persons"},
  };
  zendal_test_support::ExpectForms(kOldSwedish, rows);
}

// "vara" lists its present in "1s" and "1t": each person is the from part and its item, in place
// of the endings. Its imperative second singular comes from the entry's own "5g": the first
// singular "æ*m" would leave only "æ*".
TEST_F(OldSwedishEngine, PersonListsAreFromPartAndItem) {
  const FormRow rows[] = {
      {"vara", 0, "æ*m;ær*/æ*st/æ*r/æ*rum/æ*rin/æ*ru;*æra;**aru/", "1s replaces the 1p endings"},
      {"vara", 1,
       "*së;*sëi;*sï;v*æri;*æri/*së;*sëi;*sï;v*æri;*æri/*së;*sëi;sï*;v*æri;*æri/*sëin;*varin;*værin/"
       "*sën;*vari;*værin/*së/",
       "1t replaces the 1q endings; its optional letter expands long first"},
      {"vara", 8, "/var//æ*rum/æ*rin//", "the imperative from the entry's own 5g"},
      {"vara", 20, "vara/", "the infinitive adds a"},
  };
  zendal_test_support::ExpectForms(kOldSwedish, rows);
  EXPECT_EQ(zendal_test_support::FormsAsType(kOldSwedish, "vara", 57, "", 8), "/æ*//æ*rum/æ*rin//");
}

TEST_F(OldSwedishEngine, ImperativeAndNominalForms) {
  const FormRow rows[] = {
      {"kalla", 8, "/kalla//kallom/kallin//", "the first singular loses its last letter"},
      {"kræfia", 8, "/kræ+f//kræiom/kræ+vin//", "5g keeps the whole first alternative, then changes it"},
      {"hava", 8, "/have//havom/havin//", "only the first alternative of the first singular"},
      {"kalla", 20, "kalla/", "stem + a"},
      {"kræfia", 20, "kræfia/", "0z forward gives back the verb"},
      {"sla", 20, "slä/", "0z{>} adds nothing"},
      {"kalla", 22, "kallaþer/", "4a"},
      {"biuþa", 22, "b+uþ*in/", "4a on the 4c stem"},
      {"bæra", 22, "b+or*in;b+ur*in/", "4b's alternative is made from the form"},
      {"kalla", 23, "kallande/", "present participle"},
      {"kræfia", 23, "kræfiande/", "5a"},
      {"talla", 20, "talla;tallan/", "own 0b"},
      {"talla", 22, "tallaþer;*tald/", "own 4b"},
      {"falla", 20, "fallan/", "own 0a replaces the form"},
      {"falla", 22, "*fallin/", "own 4a replaces the form"},
      {"falla", 23, "fall*fallandi/", "own 5a is applied to the stem"},
  };
  zendal_test_support::ExpectForms(kOldSwedish, rows);
}

// An own list of eight items adds to the six persons only, in every key that reads one.
TEST_F(OldSwedishEngine, OwnListsStopAtTheSixthPerson) {
  const FormRow rows[] = {
      {"talla", 0, "tallar;talla;t1ll/tallar;talla;t2ll/tallar;talla;t3ll/tallom;t4ll/tallin;t5ll/talla;t6ll/", "own 1f"},
      {"talla", 2, "tallaþe;ta*a/tallaþe;ta*b/tallaþe;ta*c/tallaþom;ta*d/tallaþin;ta*e/tallaþo;ta*f/", "own 3f"},
      {"falla", 1, "falle;f1ll/falle;f2ll/falle;f3ll/fallom;f4ll/fallin;f5ll/fallin;f6ll/", "own 1g"},
      {"falla", 2, "fall1þe/fall2þe/fall3þe/fall4þom/fall5þin/fall6þo/", "own 2i pairs"},
      {"falla", 3,
       "fallaþe;fa*i;fa*a/fallaþe;fa*j;fa*b/fallaþe;fa*k;fa*c/fallaþom;fa*l;fa*d/fallaþin;fa*m;fa*e/"
       "fallaþin;fa*n;fa*f/",
       "own 3i, then own 3g"},
  };
  zendal_test_support::ExpectForms(kOldSwedish, rows);
}

TEST_F(OldSwedishEngine, ArchaicAlternativesNeedTheOption) {
  const FormRow plain[] = {{"liva", 0, "livar;liva/livar;liva/livar;liva/livom/livin/liva/", "½i dropped"}};
  zendal_test_support::ExpectForms(kOldSwedish, plain);
  kernel::KernelOptions[kernel::OptLAll_archaism] = 1;
  const FormRow archaic[] = {{"liva", 0,
                              "livar;liva;liv½ir;liv½i/livar;liva;liv½ir;liv½i/livar;liva;liv½ir;liv½i/livom/livin/liva/",
                              "the option keeps them"}};
  zendal_test_support::ExpectForms(kOldSwedish, archaic);
}

TEST_F(OldSwedishEngine, TensesTheLayoutLeavesEmpty) {
  const FormRow rows[] = {
      {"kalla", 10, "", "no compound present"}, {"kalla", 12, "", "no compound past"},
      {"kalla", 5, "", "no future"},           {"kalla", 7, "", "no conditional"},
      {"kalla", 21, "", "no gerund"},          {"kalla", 30, "", "no compound infinitive"},
      {"kalla", 32, "", "the dispatcher answers 32 empty"}, {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kOldSwedish, rows);
}

TEST_F(OldSwedishEngine, ClientTextShowsLongVowels) {
  struct Case {
    const char* verb;
    int tense;
    std::u16string want;
  };
  const Case cases[] = {
      {"bita", 0, u"bīter/bīter/bīter/bītom/bītin/bīta/"},
      {"geta", 2, u"g*ǣt/g*ǣst/g*ǣt/g*ǣtom/g*ǣtin/g*ǣto/"},
      {"sla", 1, u"slāe/slāe/slāe/slāom/slāin/slāin/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(c.tense));
    EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(
                  kOldSwedish, kernel::GetForms(kOldSwedish, static_cast<std::uint16_t>(c.tense), c.verb, false)),
              c.want);
  }
}

}  // namespace
