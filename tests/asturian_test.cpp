// Asturian engine: classes, analysis from the dictionary only, every tense slot through the
// dispatcher with the compound tenses on "tener", the synthetic pluperfect, the type rules and
// the verb's own rules, and a sweep over every type of the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/western/conj_ast.h"
#include "engines/western/taiv_ast.h"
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

constexpr std::uint8_t kAsturian = 16;

TEST(AsturianClasses, ByTheLastTwoLetters) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"cantar", 1}, {"comer", 2}, {"vivir", 3}, {"ir", 3}, {"xyz", 0}, {"r", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_ast::InfinitiveClass(c.verb), c.cls) << c.verb;
}

TEST(AsturianNoDb, EveryVerbMustBeInTheDictionary) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"cantar", 0, "", "no ending guess: unknown verbs give nothing"},
      {"tener", 20, "", "not even the auxiliary"},
  };
  zendal_test_support::ExpectForms(kAsturian, rows);
}

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {16, "cantar", 1, ""}, {16, "comer", 2, ""},  {16, "vivir", 3, ""},
    {16, "tener", 10, ""}, {16, "xyzzo", 4, ""},  {16, "facer", 4, "0b{>far}/2a{ac>ix}/8a{ac>ix}/4a{ac>echu}"},
    {16, "dicir", 4, "0x{ic>ec}"},
    {16, "abrir", 4, "4a{r>iertu}/4b{>abríu}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"asturian", kernel::lang::kAsturian, "Asturian"};

class AsturianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(AsturianDb, Analysis) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls;
    const char* why;
  };
  const Case cases[] = {
      {"cantar", "cant", 1, 1, "class 1"},
      {"tener", "ten", 10, 2, "the auxiliary"},
      {"vivir", "viv", 3, 3, "class 3"},
      {"dicir", "dec", 4, 3, "own 0x on the verb before the ending is cut"},
      {"xyzzo", "xyz", 4, 0, "class 0 still loses two letters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    TVerbRecord r;
    r.Language = kAsturian;
    r.Stem = c.verb;
    kernel::AnalyseVerbRecord(c.verb, r);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.Reflexive, 0);
  }
}

TEST_F(AsturianDb, RegularTenses) {
  const FormRow rows[] = {
      {"cantar", 0, "canto/cantes/canta/cantamos/cantáis/canten/", "present, row 1"},
      {"cantar", 1, "cante/cantes/cante/cantemos/canteis/canten/", "subjunctive, row 4"},
      {"cantar", 2, "cantaba/cantabas/cantaba/cantábemos/cantábeis/cantaben/", "imperfect, row 7"},
      {"cantar", 3, "cantare/cantares/cantare/cantáremos/cantareis/cantaren/", "past subjunctive, row 9"},
      {"cantar", 4, "canté/cantasti/cantó/cantemos/cantastis/cantaron/", "preterite, row 17"},
      {"cantar", 5, "cantaré/cantarás/cantará/cantaremos/cantaréis/cantarán/", "future on the infinitive"},
      {"cantar", 7, "cantaría/cantaríes/cantaría/cantaríemos/cantaríeis/cantaríen/", "conditional"},
      {"cantar", 9, "cantara/cantaras/cantar/cantáramos/cantarais/cantaran/", "pluperfect: 3sg in -ar"},
      {"cantar", 8, "/canta///cantái//", "imperative: 7c drops the s (cantáis gives cantái)"},
      {"cantar", 20, "cantar/", "infinitive"},
      {"cantar", 21, "cantando;cantendo/", "gerund with the 6m alternative"},
      {"cantar", 22, "cantao/", "participle"},
      {"cantar", 18, "", "no inflected infinitive"},
      {"comer", 4, "comí/comisti/comió/comimos/comitis/comiron/", "class 2 preterite, row 18"},
      {"comer", 9, "comiera/comieras/comiera/comiéramos/comierais/comieran/", "class 2 pluperfect, row 12"},
      {"comer", 8, "/comi///coméi//", "7b{e>i} on the second singular"},
      {"comer", 21, "comiendo/", "gerund in -iendo"},
      {"vivir", 22, "vivío/", "participle in -ío"},
      {"xyzzo", 21, "xyz/", "class 0: the bare stem"},
      {"xyzzo", 22, "xyz/", "class 0 participle"},
      {"xyzzo", 0, "xyz/xyz/xyz/xyz/xyz/xyz/", "class 0: no endings"},
  };
  zendal_test_support::ExpectForms(kAsturian, rows);
}

TEST_F(AsturianDb, TheAuxiliaryAndCompoundTenses) {
  const FormRow rows[] = {
      {"tener", 0, "ten*go/t*ienes/t*iene/tenemos/tenéis/t*ienen/", "1b on 1sg, 1c on 2, 3, 6"},
      {"tener", 1, "ten*ga/ten*gas/ten*ga/ten*gamos/ten*gais/ten*gan/", "1b on every subjunctive person"},
      {"tener", 2, "tenia/tenies/tenia/teníemos/teníeis/tenien/", "no 8a in the imperfect"},
      {"tener", 3, "t*uviere/t*uvieres/t*uviere/t*uviéremos/t*uviereis/t*uvieren/", "8a before the endings"},
      {"tener", 4, "t*uve/t*uviste/t*uvo/t*uvimos/t*uvistis/t*uvieron/", "2s list"},
      {"tener", 5, "ten*dré/ten*drás/ten*drá/ten*dremos/ten*dréis/ten*drán/", "5a on the infinitive"},
      {"tener", 9, "t*uviera/t*uvieras/t*uviera/t*uviéramos/t*uvierais/t*uvieran/", "type 8a in the pluperfect"},
      {"tener", 8, "/t*iene///tenéis//", "imperative: the present's 3sg and 2pl"},
      {"cantar", 10, "tengo cantao/tienes cantao/tiene cantao/tenemos cantao/tenéis cantao/tienen cantao/",
       "compound present"},
      {"cantar", 14, "tuve cantao/tuviste cantao/tuvo cantao/tuvimos cantao/tuvistis cantao/tuvieron cantao/",
       "compound preterite"},
      {"comer", 17,
       "tendría comío/tendríes comío/tendría comío/tendríemos comío/tendríeis comío/tendríen comío/",
       "compound conditional"},
      {"cantar", 19, "", "no compound pluperfect"},
  };
  zendal_test_support::ExpectForms(kAsturian, rows);
}

TEST_F(AsturianDb, OwnRules) {
  const FormRow rows[] = {
      {"facer", 20, "facer;far/", "own 0b"},
      {"facer", 5, "faceré;faré/facerás;farás/facerá;fará/faceremos;faremos/faceréis;faréis/facerán;farán/",
       "each infinitive takes the future ending"},
      {"facer", 22, "fechu/", "own 4a"},
      {"facer", 4, "fixí/fixisti/fixió/fiximos/fixitis/fixiron/", "own 2a on the preterite stem"},
      {"facer", 9, "fixiera/fixieras/fixiera/fixiéramos/fixierais/fixieran/", "own 8a in the pluperfect"},
      {"facer", 3, "faciere/facieres/faciere/faciéremos/faciereis/facieren/", "own 8a is not read by the past subjunctive"},
      {"dicir", 20, "decir/", "the infinitive of the changed verb"},
      {"abrir", 22, "abiertu;abríu/", "own 4a, own 4b"},
  };
  zendal_test_support::ExpectForms(kAsturian, rows);
}

TEST(AsturianRobustness, EveryTypeStemAndSelectorGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_ast::PresentForms, Taiv_ast::ImperfectForms, Taiv_ast::PreteriteForms,
                       Taiv_ast::FutureForms, Taiv_ast::PluperfectForms, Taiv_ast::ImperativeForms};
  const Fn nominal[] = {Taiv_ast::InfinitiveForm, Taiv_ast::GerundForm, Taiv_ast::ParticipleForm};
  const std::string stems[] = {"", "e", std::string(30, "é"[0])};
  for (int type = 0; type <= 12; ++type) {
    for (const std::string& stem : stems) {
      for (int cls = 0; cls <= 4; ++cls) {
        TVerbRecord r;
        r.Language = kAsturian;
        r.VerbType = static_cast<std::uint8_t>(type);
        r.VerbClass = static_cast<std::uint8_t>(cls);
        r.Stem = stem;
        r.RuleText = "0a{>x}/0b{>y}/2a{>z}/8a{e>w}/4a{>v}/4b{>u}";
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

}  // namespace
