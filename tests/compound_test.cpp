// Compound tenses and form filters: the joining rules of each language, the auxiliary switch,
// and the defective, impersonal and archaic marks.
#include <gtest/gtest.h>

#include <string>

#include "kernel/compound.h"
#include "kernel/kernel_state.h"
#include "support/fake_engine.h"

using namespace kernel;
using testing_support::FakeEngine;

namespace {

class Compound : public ::testing::Test {
 protected:
  void SetUp() override { ResetKernelState(); }
  void TearDown() override { ResetKernelState(); }
};

struct ComposeCase {
  const char* name;
  const char* a;
  const char* extra;
  const char* p;
  int lang;
  int choice;
  int mood;
  const char* want;
};

TEST_F(Compound, JoinsAuxiliaryAndParticipleByTheLanguageRule) {
  const ComposeCase cases[] = {
      {"French second auxiliary agrees in the plural", "suis/es/est/sommes/êtes/sont/", "", "allé/", 3, 2, 0,
       "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/"},
      {"French first auxiliary", "ai/as/a/avons/avez/ont/", "", "parlé/", 3, 0, 0,
       "ai parlé/as parlé/a parlé/avons parlé/avez parlé/ont parlé/"},
      {"Occitan second auxiliary", "soi/ès/es/sèm/sètz/son/", "", "anat/", 8, 2, 0,
       "soi anat/ès anat/es anat/sèm anats/sètz anats/son anats/"},
      {"Italian plural ending with the second auxiliary", "sono/sei/è/siamo/siete/sono/", "", "andato/", 4, 2, 0,
       "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/"},
      {"Italian first auxiliary", "abbiamo/", "", "parlato/", 4, 3, 0, "abbiamo parlato/"},
      {"Italian empty participle", "a/b/c/siamo/", "", "/", 4, 2, 0, "a /b /c /siamo /"},
      {"Finnish plural participle", "olen/olet/on/olemme/olette/ovat/", "", "puhunut/", 10, 0, 0,
       "olen puhunut/olet puhunut/on puhunut/olemme puhuneet/olette puhuneet/ovat puhuneet/"},
      {"Finnish imperative fills the third persons", "ole/olkoon/olkoon/olkaamme/olkaa/olkoot/", "36", "puhunut/",
       10, 0, 0, "//olkoon puhunut///olkoot puhuneet/"},
      {"Finnish passive keeps two persons", "a/b/c/d/e/f/", "", "p/", 10, 0, 1, "a p/b p/////"},
      {"Finnish one-letter and slashless participle", "a/b/c/d/", "", "u;puhunut", 10, 0, 0,
       "a u;a puhunut/b u;b puhunut/c u;c puhunut/d u;d puhuneet/"},
      {"German infinitive moves behind the participle", "haben/", "x", "gemacht/", 22, 0, 0, "gemacht haben/"},
      {"German infinitive with sein", "sein/", "x", "gegangen/", 22, 0, 0, "gegangen sein/"},
      {"German future", "werde haben/wirst haben/", "x", "gemacht/", 22, 0, 0,
       "werde gemacht haben/wirst gemacht haben/"},
      {"German perfect", "habe/hast/", "", "gemacht/", 22, 0, 0, "habe gemacht/hast gemacht/"},
      {"German alternatives are whole forms", "haben/", "x", "gemacht;gemachet/", 22, 0, 0,
       "gemacht haben;gemachet haben/"},
      {"Dutch infinitive", "zijn/", "x", "gegaan/", 24, 0, 0, "gegaan zijn/"},
      {"Afrikaans infinitive", "hê/", "x", "gedoen/", 67, 0, 0, "gedoen hê/"},
      {"Spanish participle alternatives", "he/has/", "", "imprimido;impreso/", 1, 0, 0,
       "he imprimido;he impreso/has imprimido;has impreso/"},
      {"auxiliary alternatives", "hube;hubiera/", "", "p/", 1, 0, 0, "hube p;hubiera p/"},
      {"marks are removed", "*he/", "", "+he*cho/", 1, 0, 0, "he hecho/"},
      {"archaic participles are dropped", "he/", "", "imprimido;½impreso/", 1, 0, 0, "he imprimido/"},
      {"an inner slash of the participle separates alternatives", "he/", "", "a/b/", 1, 0, 0, "he a;he b/"},
      {"a language without a rule", "am/", "", "p/", 5, 0, 0, ""},
  };
  for (const ComposeCase& c : cases) {
    ResultBuffer = "left over";
    EXPECT_EQ(ComposeCompound(c.a, c.extra, c.p, static_cast<std::uint8_t>(c.lang),
                              static_cast<std::uint8_t>(c.choice), static_cast<std::uint8_t>(c.mood)),
              c.want)
        << c.name;
  }
}

TEST_F(Compound, ArchaicParticiplesAndThePortugueseSecondPluralFollowTheirOptions) {
  KernelOptions[OptLAll_ArchaicParticiples] = 1;
  EXPECT_EQ(ComposeCompound("he/", "", "imprimido;½impreso/", 1, 0, 0), "he imprimido;he impreso/");
  EXPECT_EQ(ComposeCompound("he/", "", "a/b/", 1, 0, 0), "he a/b/");
  KernelOptions[OptLAll_ArchaicParticiples] = 0;

  KernelOptions[optLPor_archaic] = 1;
  const std::string composed = ComposeCompound("tenho/tens/tem/temos/tendes/têm/", "", "falado/", 2, 0, 0);
  EXPECT_EQ(composed, "tenho falado/tens falado/tem falado/temos falado/½tendes falado/têm falado/");
  EXPECT_EQ(FilterArchaic(composed), "tenho falado/tens falado/tem falado/temos falado//têm falado/");
  KernelOptions[OptLAll_archaism] = 1;
  EXPECT_EQ(FilterArchaic(composed), composed);
}

struct ListCase {
  const char* name;
  std::string got;
  const char* want;
};

TEST_F(Compound, MarkImpersonalKeepsTheThirdPersons) {
  const ListCase cases[] = {
      {"U in the type rule", MarkImpersonal("1a/U", "", "a/b/c/d/e/f/"), "_a/_b/c/_d/_e/f/"},
      {"I in the rule text", MarkImpersonal("", "I", "a/b/c/d/e/f/"), "_a/_b/c/_d/_e/_f/"},
      {"U wins over I", MarkImpersonal("I", "x/U2", "a/b/c/d/e/f/"), "_a/_b/c/_d/_e/f/"},
      {"neither", MarkImpersonal("1a", "x", "a/b/c/"), "a/b/c/"},
      {"alternatives", MarkImpersonal("I", "", "a;b/c/d/"), "_a;_b/_c/d/"},
      {"longer than eight items", MarkImpersonal("I", "", "1/2/3/4/5/6/7/8/9/"), "_1/_2/3/_4/_5/_6/_7/_8/_9/"},
      {"empty list", MarkImpersonal("I", "", ""), ""},
  };
  for (const ListCase& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(Compound, MarkDefectiveTenseMasksThePersonsTheVerbLacks) {
  const std::string six = "a/b/c/d/e/f/";
  const ListCase cases[] = {
      {"y marks every person", MarkDefectiveTense("1a/y05", 5, six), "_a/_b/_c/_d/_e/_f/"},
      {"z gives a mask", MarkDefectiveTense("z05{>101100}", 5, six), "a/_b/c/d/_e/_f/"},
      {"z of another key", MarkDefectiveTense("z06{>000000}", 5, six), six.c_str()},
      {"only Y05: key 5 unchanged", MarkDefectiveTense("Y05", 5, six), six.c_str()},
      {"only Y05: key 6 all missing", MarkDefectiveTense("Y05", 6, six), "_a/_b/_c/_d/_e/_f/"},
      {"no mask", MarkDefectiveTense("1a/F12", 5, six), six.c_str()},
      {"empty list", MarkDefectiveTense("y05", 5, ""), ""},
      {"fewer items become empty items", MarkDefectiveTense("y01", 1, "a/b/"), "_a/_b/////"},
      {"a seventh person survives", MarkDefectiveTense("y01", 1, "a/b/c/d/e/f/g/"), "_a/_b/_c/_d/_e/_f/g/"},
      {"duals survive", MarkDefectiveTense("z01{>011111}", 1, "a/b/c/d/e/f/g/h/"), "_a/b/c/d/e/f/g/h/"},
      {"a nominal key masks one item", MarkDefectiveTense("y23", 23, "a;b/"), "_a;_b/"},
      {"a nominal key keeps later items", MarkDefectiveTense("y23", 23, "a/b/"), "_a/b/"},
      {"a short mask leaves later persons", MarkDefectiveTense("z05{>0}", 5, six), "_a/b/c/d/e/f/"},
      {"alternatives", MarkDefectiveTense("y05", 5, "a;b/"), "_a;_b//////"},
  };
  for (const ListCase& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(Compound, ArchaicFilterAndMark) {
  EXPECT_EQ(FilterArchaic("a;½b/½c/"), "a//");
  EXPECT_EQ(FilterArchaic("½a;b;c½/d/"), "b/d/");
  EXPECT_EQ(FilterArchaic(""), "");
  EXPECT_EQ(MarkAllArchaic("a;b/\\\\c/"), "½a;½b/½\\\\c/");
  EXPECT_EQ(FilterArchaic(MarkAllArchaic("a;b/c/")), "//");
  // Lists without the mark: text after the last "/" is no item, empty items and alternatives stay.
  EXPECT_EQ(FilterArchaic("a;;b//c;/tail"), "a;;b//c;/");
  EXPECT_EQ(FilterArchaic("no item"), "");
  // The filter in place gives what FilterArchaic gives, whether or not the list ends with its "/"
  // or holds the mark, with archaic forms dropped or shown.
  for (const std::uint8_t shown : {0, 1}) {
    KernelOptions[OptLAll_archaism] = shown;
    for (const char* list : {"a;½b/½c/", "a;½b/½c/d", "½", "a;;b//c;/tail", "a/b/", "/", "no item", ""}) {
      std::string in_place = list;
      FilterArchaicIn(in_place);
      EXPECT_EQ(in_place, FilterArchaic(list)) << list << " shown " << int{shown};
    }
  }
  KernelOptions[OptLAll_archaism] = 0;
  ResultBuffer = "x/y/z";
  EXPECT_EQ(FilterArchaic(ResultBuffer), "x/y/");
  ResultBuffer = "x/y/z/";
  EXPECT_EQ(FilterArchaic(std::string_view(ResultBuffer).substr(2)), "y/z/");
  KernelOptions[OptLAll_archaism] = 1;
  EXPECT_EQ(FilterArchaic("a;½b/½c/"), "a;½b/½c/");
  EXPECT_EQ(FilterArchaic("a;½b/½c/d"), "a;½b/½c/");
}

TEST_F(Compound, ArchaicPassesReadTheirOwnScratchAsInput) {
  // Engines filter a list they have just built in ResultBuffer.
  ResultBuffer = "a;½b/c/";
  EXPECT_EQ(FilterArchaic(ResultBuffer), "a/c/");
  ResultBuffer = "a;b/c/";
  EXPECT_EQ(MarkAllArchaic(ResultBuffer), "½a;½b/½c/");
}

// Analysis that notes the Reflexive it was handed.
std::uint8_t g_seenReflexive = 99;
void AnalyseNotingReflexive(std::uint8_t, std::string_view verb, TVerbRecord& r) {
  g_seenReflexive = r.Reflexive;
  r.Stem = verb;
  r.VerbType = 2;
  r.Reflexive = 7;
}

TEST_F(Compound, SwitchToAuxiliaryAnalysesTheLanguagesAuxiliary) {
  {
    TEngine e;
    e.AnalyseVerb = &AnalyseNotingReflexive;
    ScopedEngine scoped(21, e);
    TVerbRecord r;
    r.Language = 21;
    r.Stem = "tvätta";
    r.Reflexive = 1;
    SwitchToAuxiliary(r);
    EXPECT_EQ(r.Stem, "ha");
    EXPECT_EQ(g_seenReflexive, 0);
    EXPECT_EQ(r.Reflexive, 1);
  }

  struct SwitchCase {
    int lang;
    int auxChoice;
    int porTer;
    const char* stem;
    int verbFlag;  // after the switch; the verb's own was 7, the analysis gives 0
  };
  const SwitchCase cases[] = {
      {3, 2, 0, "être", 7}, {3, 3, 0, "avoir", 7}, {22, 0, 0, "haben", 7}, {67, 2, 0, "wees", 7},
      {4, 2, 0, "essere", 0}, {1, 2, 0, "haber", 0}, {2, 0, 0, "haver", 0}, {2, 0, 1, "ter", 0},
      {9, 0, 0, "v", 7},  // Latin builds no compound from an auxiliary
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE("language " + std::to_string(c.lang));
    FakeEngine fake(static_cast<std::uint8_t>(c.lang));
    KernelOptions[optLPor_ter] = static_cast<std::uint8_t>(c.porTer);
    TVerbRecord r;
    r.Language = static_cast<std::uint8_t>(c.lang);
    r.Stem = "v";
    r.VerbType = 5;
    r.AuxChoice = static_cast<std::uint8_t>(c.auxChoice);
    r.VerbFlag = 7;
    r.Mood = 1;
    r.Compound = 1;
    r.SubTense = 1;
    SwitchToAuxiliary(r);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbFlag, c.verbFlag);
    EXPECT_EQ(r.Mood, 1);
    EXPECT_EQ(r.Compound, 1);
    EXPECT_EQ(r.SubTense, 1);
  }

  // An empty entry leaves a record that is not recognised.
  FakeEngine fake(30);
  TVerbRecord r;
  r.Language = 30;
  r.VerbType = 5;
  SwitchToAuxiliary(r);
  EXPECT_EQ(r.VerbType, 0);
}

}  // namespace
