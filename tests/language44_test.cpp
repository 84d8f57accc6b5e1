// Language 44 engine: class and type of the analysis, the finite scheme by paradigm key through
// every tense number, the stem change of the present, nominal forms, imperative and pronouns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engines/other/conj_vla.h"
#include "engines/other/taiv_vla.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"
#include "typetables/type_rules.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

constexpr std::uint8_t kLanguage = Conj_vla::kLanguage;

const std::vector<DbVerb> kVerbs = {
    {44, "amare", 1, ""},
    {44, "debere", 2, ""},
    {44, "vendere", 3, ""},
    {44, "dormire", 4, ""},
    {44, "finire", 5, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"lang44", kernel::lang::kLanguage44, "L44"};

class Language44Db : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(Language44Db, ClassTypeAndStem) {
  struct Case {
    const char* verb;
    int type;
    int verbClass;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"amare", 1, 1, "am", "dictionary"},
      {"vendere", 3, 2, "vend", "type from the dictionary, class from the ending"},
      {"cantare", 1, 1, "cant", "unknown -are: its class as type"},
      {"audire", 4, 4, "aud", "unknown -ire"},
      {"scribere", 2, 2, "scrib", "unknown -ere"},
      {"esse", 0, 0, "e", "no infinitive ending: not recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    kernel::TVerbRecord r;
    r.Language = kLanguage;
    r.VerbFlag = 7;
    r.Reflexive = 7;
    Taiv_vla::AnalyseVerb(kLanguage, c.verb, r);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Stem.str(), c.stem);
    EXPECT_EQ(r.VerbFlag, 0);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(Language44Db, EveryTenseOfTypeOne) {
  const FormRow rows[] = {
      {"amare", 0, "amo/amas/ama(t)/amamos/amates/aman(t)/", "present from paradigm 1, parentheses kept"},
      {"amare", 1, "ame/ames/ame(t)/amemos/ametes/amen(t)/", "present subjunctive, paradigm 5"},
      {"amare", 2, "amava/amavas/amava(t)/amavamos/amavates/amavan(t)/", "imperfect, paradigm 9"},
      {"amare", 3, "amare/amares/amare(t)/amaremos/amaretes/amaren(t)/", "imperfect subjunctive"},
      {"amare", 4, "amai/amasti/amaut/amam(m)os/amastes/amaron(t)/", "perfect, paradigm 17"},
      {"amare", 5, "amaro/amares/amare(t)/amâremos/amâretes/amaren(t)/", "future perfect, paradigm 29"},
      {"amare", 6, "amasse/amasses/amasse(t)/amassemos/amassetes/amassen(t)/", "pluperfect subjunctive"},
      {"amare", 9, "amara/amaras/amara(t)/amaramos/amarates/amaran(t)/", "pluperfect indicative"},
      {"amare", 8, "/ama///amate(s)//", "imperative: persons 2 and 5"},
      {"amare", 20, "amare/", "infinitive"},
      {"amare", 21, "amando/", "gerund"},
      {"amare", 22, "amatus/", "participle"},
      {"amare", 10, "", "no compound present"},
      {"amare", 15, "", "the future slot with Compound is empty"},
      {"amare", 16, "", "the future slot with Compound and Mood is empty"},
      {"amare", 7, "", "no conditional"},
      {"cantare", 0, "canto/cantas/canta(t)/cantamos/cantates/cantan(t)/", "unknown verb typed by class"},
      {"esse", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
}

TEST_F(Language44Db, OtherTypesByTenseNumber) {
  const FormRow rows[] = {
      {"debere", 0, "debyo/debes/debe(t)/debemos/debetes/deben(t)/", "paradigm 2"},
      {"debere", 21, "debendo/", "gerund of class 2"},
      {"debere", 22, "debutus/", "participle of class 2"},
      {"vendere", 0, "vendo/vendes/vende(t)/vendémos/vendétes/vendon(t)/", "type 3, class 2"},
      {"vendere", 20, "vendere/", "class 2 infinitive"},
      {"dormire", 0, "dormo/dormis/dorme(t)/dormimos/dormites/dormon(t)/", "paradigm 4"},
      {"dormire", 8, "/dormi///dormite(s)//", "imperative of class 4"},
      {"dormire", 21, "dormindo/", "gerund of class 4"},
      {"dormire", 22, "dormitus/", "participle of class 4"},
      {"dormire", 5, "dormiro/dormires/dormire(t)/dormíremos/dormíretes/dormiren(t)/", "paradigm 32"},
      {"finire", 0, "finesco/finescis/finesce(t)/finescimos/finescites/finescon(t)/", "1b adds esc"},
      {"finire", 1, "finesc(y)a/finesc(y)as/finesc(y)a(t)/finesc(y)amos/finesc(y)ates/finesc(y)an(t)/",
       "1c adds esc in the subjunctive"},
      {"finire", 2, "fini(v)a/fini(v)as/fini(v)a(t)/fini(v)amos/fini(v)ates/fini(v)an(t)/", "no esc outside the present"},
      // Type 5 names its future perfect like type 4: the list has no row 33.
      {"finire", 5, "finiro/finires/finire(t)/finíremos/finíretes/finiren(t)/", "type 5 future perfect"},
  };
  zendal_test_support::ExpectForms(kLanguage, rows);
}

TEST_F(Language44Db, PronounsOfTheFiniteTenses) {
  const FormRow rows[] = {{"amare", 0, "eo/tu/ille/nos/vos/illi/", "the pronoun rows of the ending list"}};
  zendal_test_support::ExpectPronouns(kLanguage, rows);
}

// Every paradigm a type names lies inside the ending list of 192 items.
TEST(Language44, EveryParadigmKeyNamesARowOfTheList) {
  for (int type = 1; type <= 8; ++type) {
    std::string rule;
    typetables::GetTypeRules(kLanguage, static_cast<std::uint16_t>(type), rule);
    for (const char* key : {"1p", "1q", "2p", "3p", "3q", "5p", "6p", "6q"}) {
      const int n = kernel::GetRuleNumber(key, rule);
      if (n <= 0) continue;
      SCOPED_TRACE(std::to_string(type) + " " + key);
      EXPECT_LE(6 * n, 192);
      EXPECT_FALSE(Conj_vla::Ending(6 * n - 5).empty());
    }
  }
}

TEST(Language44, PresentSlotsHoldThirtySixCharacters) {
  kernel::TVerbRecord r;
  r.Language = kLanguage;
  r.VerbType = 5;
  r.VerbClass = 4;
  r.Stem = std::string(30, 'b');
  r.Mood = 1;
  // Stem, "esc" and "(y)an(t)" are 41 characters: the present keeps 36.
  EXPECT_EQ(kernel::GetItem(Taiv_vla::PresentForms(r), 6), std::string(30, 'b') + "esc(y)");
  // The other tenses use the wider slots.
  EXPECT_EQ(kernel::GetItem(Taiv_vla::ImperfectForms(r), 6), std::string(30, 'b') + "iren(t)");
}

}  // namespace
