// Old Norse engine: the shared list replacement and ending rows, the "st" middle voice found
// through the plain verb, and the forms of every tense of the layout through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/germanic_celtic/conj_ono.h"
#include "engines/germanic_celtic/nordic.h"
#include "engines/germanic_celtic/taiv_ono.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

TEST(OldNorseReplaceFromList, FirstFittingItemOfParallelLists) {
  struct Case {
    const char* text;
    const char* from;
    const char* to;
    int mode;
    const char* want;
    const char* why;
  } cases[] = {
      {"b*eitt", "tt", "+zt", 1, "b*ei+zt", "parts without / are one item"},
      {"br*astt", "stt/tt/", "+zt/+zt/", 1, "br*a+zt", "stt is tried before tt"},
      {"d*attt", "stt/tt/", "+zt/+zt/", 1, "d*at+zt", "tt without stt: the last tt"},
      {"b*eit", "tt", "+zt", 1, "b*eit", "no item ends the text"},
      {"kall", "/", "a/", 1, "kalla", "an empty item ends every text: the to item is appended"},
      {"t*alðir", "ggð/ðð/lð/", "+gð/+dd/+ld/", 0, "t*a+ldir", "substring mode finds an inner seam"},
      {"t*alðir", "lð", "+ld", 1, "t*alðir", "ending mode does not"},
      {"kall", "/", "a/", 0, "kall", "an empty item occurs nowhere"},
      {"", "tt/", "+zt/", 1, "", "empty text"},
      {"ab", "b/a/", "", 1, "a", "a missing to item reads as empty"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Taiv_ono::ReplaceFromList(c.text, c.from, c.to, c.mode), c.want) << c.why;
}

TEST(OldNorseEndingRows, RowsOfSixAndNoRowBelowOne) {
  const LanguageAccess lang{Conj_ono::kLanguage};
  EXPECT_EQ(Nordic::EndingOfRow(lang, 2, 1), "ek") << "row 2 is the subject pronouns";
  EXPECT_EQ(Nordic::EndingOfRow(lang, 4, 4), "um");
  PersonSlots slots;
  SetPersons(slots, kSixPersons, "bít");
  Nordic::AppendEndingRow(slots, lang, 0);
  Nordic::AppendEndingRow(slots, lang, -1);
  EXPECT_EQ(JoinPersons(slots), "bít/bít/bít/bít/bít/bít/") << "1p0 and an absent key append nothing";
  Nordic::AppendEndingRow(slots, lang, 4);
  EXPECT_EQ(JoinPersons(slots), "bít/bítr/bítr/bítum/bítið/bíta/");
}

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {17, "bíta", 10, ""},
    {17, "gefa", 50, ""},
    {17, "vera", 160, ""},
    {17, "telja", 100, ""},
    {17, "hvetja", 100, ""},
    {17, "vita", 150, ""},
    {17, "kalla", 121, "0b{>kallan}"},
    // Listed in both voices with different types: the middle voice is read as written.
    {17, "minna", 131, ""},
    {17, "minnast", 121, ""},
    // A dictionary rule list longer than the six persons.
    {17, "gala", 121, "1m{>/a/b/c/d/e/f/g/h/i/j/k/}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"old_norse", kernel::lang::kOldNorse, nullptr};

class OldNorse : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(OldNorse, AnalysisLooksUpTheMiddleVoiceAsWrittenThenWithoutSt) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int reflexive;
    const char* why;
  } cases[] = {
      {"bíta", "bít", 10, 0, "the type's 0a removes the infinitive ending"},
      {"bítast", "bít", 10, 1, "not listed with st: found as bíta"},
      {"minnast", "minn", 121, 1, "listed with st: that entry's type"},
      {"minna", "minn", 131, 0, "the plain verb has its own entry"},
      {"st", "", 0, 1, "st alone: nothing left to find"},
      {"bítr", "bítr", 0, 0, "not listed and no guess: no type and no stem key"},
  };
  for (const Case& c : cases) {
    TVerbRecord r;
    r.Stem = "junk";
    r.VerbClass = 9;
    Taiv_ono::AnalyseVerb(Conj_ono::kLanguage, c.verb, r);
    EXPECT_EQ(r.Stem, c.stem) << c.why;
    EXPECT_EQ(r.VerbType, c.type) << c.why;
    EXPECT_EQ(r.Reflexive, c.reflexive) << c.why;
    EXPECT_EQ(r.VerbClass, 0) << c.why;
  }
}

TEST_F(OldNorse, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"bíta", 20, "bíta/", "the infinitive gives back the final a"},
      {"bíta", 0, "bít/bítr/bítr/bítum/bítið/bíta/", "present indicative: row 4"},
      {"bíta", 1, "bíta/bítir/bíti/bítim/bítið/bíti/", "present subjunctive: row 7"},
      {"bíta", 2, "b*eit/b*ei+zt/b*eit/b*itum/b*ituð/b*itu/", "past: 3b, 3c, row 8, then 3E on person 2"},
      {"bíta", 3, "b*ita/b*itir/b*iti/b*itim/b*itið/b*iti/", "past subjunctive: 3h on all persons, row 7"},
      {"bíta", 21, "bítandi/", "present participle"},
      {"bíta", 22, "b*itinn/", "participle: 4a then 4p"},
      {"bíta", 8, "/bít//bítum/bítið//", "imperative: the stem and the present's plurals"},
      {"bítast", 20, "bítast/", "the middle voice keeps its st in the infinitive"},
      {"bítast", 21, "bíta_ndi/", "and marks the present participle as missing"},
      {"bítast", 0, "bít/bítr/bítr/bítum/bítið/bíta/", "finite forms take no middle-voice ending"},
      {"bítast", 22, "b*itinn/", "nor does the participle"},
      {"vera", 0, "*em/*ert;*est/*er;*es/*erum/*eruð/*eru/", "1s replaces every person, so the endings of 1p are not seen"},
      {"vera", 1, "*sjá/*sér/*sé/*sém/*séð/*sé/", "1t in the subjunctive"},
      {"hvetja", 2, "hv*a+tta/hv*a+ttir/hv*a+tti/hv*O+ttum/hv*O+ttuð/hv*O+ttu/", "3F rewrites the seam after the endings"},
      {"hvetja", 22, "hva*+ttr/", "3F on the participle"},
      {"telja", 2, "t*alða/t*alðir/t*alði/t*Olðum/t*Olðuð/t*Olðu/", "no 3F item fits: the seam stays"},
      {"vita", 0, "v*eit/v*ei+zt/v*eit/vitum/vituð/vitu/", "1E rewrites the present's person 2 after its ending"},
      {"vita", 1, "vita/vitir/viti/vitim/vitið/viti/", "but not in the subjunctive"},
      {"kalla", 20, "kalla;kallan/", "the own 0b adds a second infinitive"},
      {"kalla", 21, "kallandi/", "the present participle takes the first alternative"},
      {"gala", 0, "gala/galar;a/galar;b/galum;c/galið;d/gala;e/", "an own list of eleven items is read to the sixth person only"},
      {"bíta", 10, "", "no compound tenses"},
      {"bíta", 11, "", "no compound tenses"},
      {"bíta", 12, "", "no compound tenses"},
      {"bíta", 13, "", "no compound tenses"},
      {"bíta", 30, "", "no compound infinitive"},
      {"bíta", 5, "", "no future"},
      {"bítr", 0, "", "not in the dictionary"},
  };
  zendal_test_support::ExpectForms(Conj_ono::kLanguage, rows);
}

}  // namespace
