// Italian engine: seam rule, analysis, the tense routines on analysed records with and without a
// dictionary, and whole requests with compound tenses and pronouns.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engines/romance/conj_ita.h"
#include "engines/romance/taiv_ita.h"
#include "kernel/engine_kit.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;

namespace {

// ----- helpers -----

// The tenses the rows ask for, by their tense number.
enum class Slot : std::uint16_t {
  Inf = 20,       // infinitive
  Pres = 0,       // present indicative
  Subj = 1,       // present subjunctive
  Impf = 2,       // imperfect indicative
  Remoto = 4,     // passato remoto
  ImpSubj = 3,    // imperfect subjunctive
  Fut = 5,        // future
  Cond = 7,       // conditional
  Ger = 21,       // gerund
  PresPart = 23,  // present participle
  Part = 22,      // past participle
  Imper = 8,      // imperative
};

// An Italian record of the stem, type and class, as an analysis leaves it for a direct call.
TVerbRecord Record(std::string_view stem, int type, int cls) {
  TVerbRecord r;
  r.Language = Conj_ita::kLanguage;
  r.Stem = stem;
  r.VerbType = static_cast<std::uint8_t>(type);
  r.VerbClass = static_cast<std::uint8_t>(cls);
  return r;
}

TVerbRecord Analyse(const std::string& verb) {
  TVerbRecord r;
  r.Language = Conj_ita::kLanguage;
  r.Stem = verb;
  Taiv_Ita::AnalyseVerb(Conj_ita::kLanguage, verb, r);
  return r;
}

// The tense of the analysed record as a request gets it (the tense map sets the selectors).
std::string Conjugate(const TVerbRecord& r, Slot slot) {
  return kernel::InflectRecord(r, static_cast<std::uint16_t>(slot));
}

struct FormCase {
  const char* verb;
  Slot slot;
  const char* want;
};

void ExpectForms(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(static_cast<int>(c.slot)));
    EXPECT_EQ(Conjugate(Analyse(c.verb), c.slot), c.want);
  }
}

// ----- companion routines -----

TEST(ItalianSeam, KeepsTheSoundOfCAndGWhereStemAndEndingMeet) {
  struct Case {
    const char* stem;
    const char* ending;
    int cls;
    const char* want;
  };
  const Case cases[] = {
      {"cerc", "i", 1, "+cerchi"},      {"pag", "erò", 1, "+pagherò"},  {"mangi", "iamo", 1, "+mangiamo"},
      {"cominci", "erò", 1, "+comincerò"}, {"sbagli", "i", 1, "+sbagli"}, {"cerc", "a", 1, "cerca"},
      {"parl", "i", 1, "parli"},        {"cuoc", "o", 2, "+cuocio"},    {"conosc", "uto", 2, "+conosciuto"},
      {"cuc", "a", 3, "+cucia"},        {"cuoc", "e", 2, "cuoce"},      {"vinc", "", 2, "+vinci"},
      {"cerc", "i", 0, "cerci"},        {"cerc", "i", 2, "cerci"},      {"", "i", 1, "i"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stem) + "+" + c.ending);
    EXPECT_EQ(Conj_ita::JoinStemEnding(c.stem, c.ending, static_cast<std::uint8_t>(c.cls)), c.want);
    // The in-place form the tenses use gives the same.
    kernel::Slot115 slot = c.stem;
    Conj_ita::AppendEnding(slot, c.ending, static_cast<std::uint8_t>(c.cls));
    EXPECT_EQ(slot.view(), c.want);
  }
  // A respelled stem that fills the slot keeps the slot's first 115 characters.
  const std::string longStem = std::string(113, 'a') + "c";
  kernel::Slot115 slot = longStem;
  Conj_ita::AppendEnding(slot, "iamo", 1);
  EXPECT_EQ(slot.view(), Conj_ita::JoinStemEnding(longStem, "iamo", 1).substr(0, 115));
}

// A tense is joined from the stem and its six endings in one pass only where AppendEnding would
// append each ending as it is: the test must agree with the slot path for every tense's block.
TEST(ItalianSeam, TakesEndingsAsTheyAreAgreesWithAppendEnding) {
  const char* stems[] = {"parl", "cerc", "pag", "mangi", "sbagli", "cuoc", "fin", "", "ci", "cucii"};
  for (const char* stem : stems) {
    for (int cls = 0; cls <= 3; ++cls) {
      for (std::size_t block = 0; block + 6 <= Suf::SuffixItems(Conj_ita::kLanguage).size(); block += 6) {
        SCOPED_TRACE(std::string(stem) + " class " + std::to_string(cls) + " block " + std::to_string(block));
        const kernel::SixTexts endings = Conj_ita::kItalian.EndingsAfter(static_cast<int>(block));
        bool appended = true;
        for (const std::string_view e : endings) {
          kernel::Slot115 slot = stem;
          Conj_ita::AppendEnding(slot, e, static_cast<std::uint8_t>(cls));
          appended = appended && slot.view() == std::string(stem) + std::string(e);
        }
        EXPECT_EQ(Conj_ita::TakesEndingsAsTheyAre(stem, endings, static_cast<std::uint8_t>(cls)), appended);
        EXPECT_EQ(Conj_ita::TakesEndingsAsTheyAre(stem, static_cast<int>(block), static_cast<std::uint8_t>(cls)), appended);
        // A common seam stem is what each ending follows in the slot path.
        kernel::Slot115 joined;
        if (Conj_ita::CommonSeamStem(stem, endings, static_cast<std::uint8_t>(cls), joined)) {
          for (const std::string_view e : endings) {
            kernel::Slot115 slot = stem;
            Conj_ita::AppendEnding(slot, e, static_cast<std::uint8_t>(cls));
            EXPECT_EQ(slot.view(), std::string(joined.view()) + std::string(e)) << e;
          }
        } else {
          EXPECT_FALSE(appended);
        }
      }
    }
  }
}

TEST(ItalianCompanion, InfinitiveClassByEnding) {
  struct Case {
    const char* verb;
    int cls;
  };
  const Case cases[] = {{"parlare", 1}, {"temere", 2}, {"finire", 3}, {"porre", 2},
                        {"tradurre", 2}, {"re", 0},    {"", 0},       {"parlar", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    EXPECT_EQ(Conj_ita::InfinitiveClass(c.verb), c.cls);
  }
  EXPECT_EQ(Conj_ita::Pronoun(0, 3), "lui");
  EXPECT_EQ(Conj_ita::Pronoun(1, 4), "ci");
}

// ----- without a dictionary -----

class ItalianNoDb : public ::testing::Test {
 protected:
  void SetUp() override {
    Verb_zendal4::CloseVerbDatabase();
    ResetKernelState();
  }
};

TEST_F(ItalianNoDb, AnalysisGuessesTheTypeAndCutsTheEnding) {
  struct Case {
    const char* verb;
    const char* stem;
    int type, cls, flag, reflexive, aux;
  };
  const Case cases[] = {
      {"parlare", "parl", 3, 1, 0, 0, 1},  {"cercare", "cerc", 8, 1, 0, 0, 1}, {"temere", "tem", 4, 2, 0, 0, 1},
      {"finire", "fin", 6, 3, 0, 0, 1},    {"lavarsi", "lav", 3, 1, 0, 1, 2},  {"porre", "po", 4, 2, 1, 0, 1},
      {"porsi", "po", 4, 2, 1, 1, 2},      {"ridursi", "ridu", 4, 2, 1, 1, 2}, {"xyz", "", 0, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem, c.stem);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.cls);
    EXPECT_EQ(r.VerbFlag, c.flag);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.AuxChoice, c.aux);
  }
}

TEST_F(ItalianNoDb, RegularVerbsInEveryTense) {
  ExpectForms({
      {"parlare", Slot::Inf, "parlare/"},
      {"parlare", Slot::Pres, "parlo/parli/parla/parliamo/parlate/parlano/"},
      {"parlare", Slot::Subj, "parli/parli/parli/parliamo/parliate/parlino/"},
      {"parlare", Slot::Impf, "parlavo/parlavi/parlava/parlavamo/parlavate/parlavano/"},
      {"parlare", Slot::Remoto, "parlai/parlasti/parlò/parlammo/parlaste/parlarono/"},
      {"parlare", Slot::ImpSubj, "parlassi/parlassi/parlasse/parlassimo/parlaste/parlassero/"},
      {"parlare", Slot::Fut, "parlerò/parlerai/parlerà/parleremo/parlerete/parleranno/"},
      {"parlare", Slot::Cond, "parlerei/parleresti/parlerebbe/parleremmo/parlereste/parlerebbero/"},
      {"parlare", Slot::Ger, "parlando/"},
      {"parlare", Slot::PresPart, "parlante/"},
      {"parlare", Slot::Part, "parlato/"},
      {"parlare", Slot::Imper, "/parla/parli/parliamo/parlate/parlino/"},
      {"temere", Slot::Pres, "temo/temi/teme/temiamo/temete/temono/"},
      {"temere", Slot::Remoto, "temei;temetti/temesti/temé;temette/tememmo/temeste/temerono;temettero/"},
      {"temere", Slot::Part, "temuto/"},
      {"temere", Slot::Imper, "/temi/tema/temiamo/temete/temano/"},
      {"cercare", Slot::Pres, "cerco/+cerchi/cerca/+cerchiamo/cercate/cercano/"},
      {"cercare", Slot::Subj, "+cerchi/+cerchi/+cerchi/+cerchiamo/+cerchiate/+cerchino/"},
      {"cercare", Slot::Fut, "+cercherò/+cercherai/+cercherà/+cercheremo/+cercherete/+cercheranno/"},
      {"mangiare", Slot::Pres, "mangio/+mangi/mangia/+mangiamo/mangiate/mangiano/"},
      // "1d": the -isc- stem takes its endings without the seam's inserted i.
      {"finire", Slot::Pres, "fin*isco/fin*isci/fin*isce/finiamo/finite/fin*iscono/"},
      {"finire", Slot::Subj, "fin*isca/fin*isca/fin*isca/finiamo/finiate/fin*iscano/"},
      {"finire", Slot::Fut, "finirò/finirai/finirà/finiremo/finirete/finiranno/"},
      {"finire", Slot::Ger, "finendo/"},
      {"finire", Slot::Imper, "/fin*isci/fin*isca/finiamo/finite/fin*iscano/"},
  });
}

// The future respells a stem alike for all six endings; the indicative present does not.
TEST(ItalianSeam, CommonSeamStemOfAWholeTense) {
  kernel::Slot115 joined;
  EXPECT_TRUE(Conj_ita::CommonSeamStem("cerc", Conj_ita::kItalian.EndingsAfter(84), 1, joined));
  EXPECT_EQ(joined.view(), "+cerch");
  EXPECT_TRUE(Conj_ita::CommonSeamStem("mangi", Conj_ita::kItalian.EndingsAfter(18), 1, joined));
  EXPECT_EQ(joined.view(), "+mang");
  joined = "unchanged";
  EXPECT_FALSE(Conj_ita::CommonSeamStem("cerc", Conj_ita::kItalian.EndingsAfter(0), 1, joined));
  EXPECT_EQ(joined.view(), "unchanged");
}

// A regular imperfect subjunctive is joined from the stem and its own endings: the passato
// remoto's second plural ending less its "ste" must be the first letter of each of them.
TEST(ItalianCompanion, SecondPluralEndingLeadsTheImperfectSubjunctiveEndings) {
  for (int cls = 1; cls <= 3; ++cls) {
    SCOPED_TRACE("class " + std::to_string(cls));
    const std::string_view second = Conj_ita::EndingView((cls + 7) * 6 + 5);
    ASSERT_TRUE(second.ends_with("ste"));
    const std::string_view lead = second.substr(0, second.size() - 3);
    ASSERT_EQ(lead.size(), 1u);  // the one letter the subjunctive ending is taken without
    for (int p = 1; p <= 6; ++p) EXPECT_TRUE(Conj_ita::EndingView((cls + 10) * 6 + p).starts_with(lead)) << p;
  }
}

// Stems that end in c, g or i against others, in the tenses joined in one pass where the seam
// leaves the stem alone, and a second call with another verb in between.
TEST_F(ItalianNoDb, TensesJoinedInOnePassMatchTheSeam) {
  ExpectForms({
      {"pagare", Slot::Fut, "+pagherò/+pagherai/+pagherà/+pagheremo/+pagherete/+pagheranno/"},
      {"parlare", Slot::Cond, "parlerei/parleresti/parlerebbe/parleremmo/parlereste/parlerebbero/"},
      {"mangiare", Slot::Fut, "+mangerò/+mangerai/+mangerà/+mangeremo/+mangerete/+mangeranno/"},
      {"cercare", Slot::Remoto, "cercai/cercasti/cercò/cercammo/cercaste/cercarono/"},
      {"cucire", Slot::Remoto, "cucii/cucisti/cucì/cucimmo/cuciste/cucirono/"},
      {"cucire", Slot::Impf, "cucivo/cucivi/cuciva/cucivamo/cucivate/cucivano/"},
      {"cucire", Slot::ImpSubj, "cucissi/cucissi/cucisse/cucissimo/cuciste/cucissero/"},
      {"temere", Slot::ImpSubj, "temessi/temessi/temesse/temessimo/temeste/temessero/"},
      {"cercare", Slot::Cond, "+cercherei/+cercheresti/+cercherebbe/+cercheremmo/+cerchereste/+cercherebbero/"},
  });
}

TEST_F(ItalianNoDb, ReflexiveVerbs) {
  ExpectForms({
      {"lavarsi", Slot::Inf, "lavarsi/"},
      {"lavarsi", Slot::Pres, "lavo/lavi/lava/laviamo/lavate/lavano/"},
      {"lavarsi", Slot::Ger, "lavandosi/"},
      {"lavarsi", Slot::Part, "_lavato/"},
      {"lavarsi", Slot::Imper, "/lavati/lavi/laviamoci/lavatevi/lavino/"},
      {"porre", Slot::Inf, "porre/"},
      {"porsi", Slot::Inf, "porsi/"},
  });
}

// A verb of class 0 takes no ending from any block; reading the numbers the class would give
// lands outside the list or in another tense's block.
TEST_F(ItalianNoDb, AVerbWithoutRegularClassGetsNoEndings) {
  TVerbRecord r = Record("f", 3, 0);
  EXPECT_EQ(Conjugate(r, Slot::Pres), "f/f/f/f/f/f/");
  EXPECT_EQ(Conjugate(r, Slot::Subj), "f/f/f/f/f/f/");
  EXPECT_EQ(Conjugate(r, Slot::Impf), "f/f/f/f/f/f/");
  EXPECT_EQ(Conjugate(r, Slot::Remoto), "f/f/f/f/f/f/");
  EXPECT_EQ(Conjugate(r, Slot::ImpSubj), "//////");
  EXPECT_EQ(Conjugate(r, Slot::Fut), "f/f/f/f/f/f/");
  EXPECT_EQ(Conjugate(r, Slot::Ger), "f/");
  EXPECT_EQ(Conjugate(r, Slot::Part), "f/");
}

// Whatever an earlier call left in the kernel's scratch variables never reaches a result.
TEST_F(ItalianNoDb, ScratchVariablesDoNotLeakIntoResults) {
  const std::vector<std::string> verbs = {"parlare", "finire", "lavarsi", "porre"};
  const Slot slots[] = {Slot::Inf, Slot::Pres, Slot::Subj, Slot::Impf, Slot::Remoto, Slot::ImpSubj,
                        Slot::Fut, Slot::Cond, Slot::Ger,  Slot::PresPart, Slot::Part, Slot::Imper};
  std::vector<std::string> clean;
  for (const std::string& v : verbs)
    for (Slot s : slots) clean.push_back(Conjugate(Analyse(v), s));
  std::size_t i = 0;
  for (const std::string& v : verbs)
    for (Slot s : slots) {
      for (auto& slot : FormTable) slot = "junk;x/";
      RuleFrom = "a";
      RuleTo = "*zz,yy,";
      ResultBuffer = "left/over/";
      EXPECT_EQ(Conjugate(Analyse(v), s), clean[i++]) << v;
    }
}

// Every type, on stems empty, short, long and of the special spellings some types test, with the
// classes and "si" in turn: each routine gives six items (one for a nominal form).
TEST_F(ItalianNoDb, EveryTypeGivesWellFormedLists) {
  const std::string stems[] = {"", "b", "ng", "possed", "riav", "togli", std::string(27, 'c')};
  const Slot finite[] = {Slot::Pres, Slot::Subj, Slot::Impf, Slot::Remoto, Slot::ImpSubj,
                         Slot::Fut,  Slot::Cond, Slot::Imper};
  const Slot nominal[] = {Slot::Inf, Slot::Ger, Slot::PresPart, Slot::Part};
  for (int type = 0; type <= 163; ++type)
    for (int k = 0; k < static_cast<int>(std::size(stems)); ++k) {
      TVerbRecord r = Record(stems[k], type, (type + k) % 4);
      r.Reflexive = static_cast<std::uint8_t>(type % 2);
      r.RuleText = "0a{x>y}/4b{>z}/5a{e>i}";
      SCOPED_TRACE("type " + std::to_string(type) + " stem " + stems[k]);
      for (Slot s : finite) EXPECT_EQ(CountSlashes(Conjugate(r, s)), 6);
      for (Slot s : nominal) EXPECT_EQ(CountSlashes(Conjugate(r, s)), 1);
    }
}

// The engine reads the type rules on two grounds that every Italian rule keeps. No pair of the
// present holds a "/" (so the imperative builds only the present persons it reads). And every key
// of one or two letters or digits is found alike by HasRuleKey, by ReadRulePair and by looking
// for an item that begins with it: no rule writes a negative number after a key, so the keys a
// rule has, found once per type, tell where a pair is to be read.
TEST(ItalianCompanion, TypeRulesKeepTheGroundsTheirReadersRelyOn) {
  const char* presentKeys[] = {"1a", "1b", "1c", "1e", "1f", "1g", "1h", "1i", "1j", "1k", "1m", "1n", "1s", "1t"};
  std::vector<std::string> keys;
  const std::string_view letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (const char first : letters) {
    keys.emplace_back(1, first);
    for (const char second : letters) keys.push_back({first, second});
  }
  for (int type = 1; type <= 163; ++type) {
    const std::string_view rule = Conj_ita::TypeRuleView(type);
    for (const char* key : presentKeys) {
      const RulePair pair = ReadRulePair(key, rule);
      EXPECT_EQ(pair.from.view().find('/'), std::string_view::npos) << "type " << type << " key " << key;
      EXPECT_EQ(pair.to.view().find('/'), std::string_view::npos) << "type " << type << " key " << key;
    }
    std::vector<std::string> items;
    for (int n = 1; n <= CountSlashes(rule) + 1; ++n) items.push_back(GetItem(std::string(rule) + "/", n));
    for (const std::string& key : keys) {
      const bool beginsAnItem =
          std::any_of(items.begin(), items.end(), [&](const std::string& item) { return item.starts_with(key); });
      EXPECT_EQ(HasRuleKey(key, rule), beginsAnItem) << "type " << type << " key " << key;
      EXPECT_EQ(ReadRulePair(key, rule).present, beginsAnItem) << "type " << type << " key " << key;
    }
  }
}

// Imperative persons 3 and 6 are items 3 and 6 of the present subjunctive, and person 4 item 4 of
// the indicative, for every type that leaves them as they are.
TEST_F(ItalianNoDb, ImperativeTakesItemsOfThePresentLists) {
  const std::string stems[] = {"parl", "b", std::string(27, 'c')};
  for (int type = 1; type <= 163; ++type) {
    if (type == 1 || type == 116 || type == 123) continue;  // their own imperative
    const bool ownFourth = HasRuleKey("7e", Conj_ita::TypeRuleView(type));
    for (const std::string& stem : stems)
      for (std::uint8_t cls = 1; cls <= 3; ++cls) {
        TVerbRecord r = Record(stem, type, cls);
        SCOPED_TRACE("type " + std::to_string(type) + " stem " + stem + " class " + std::to_string(cls));
        const std::string imperative = Conjugate(r, Slot::Imper);
        const std::string subjunctive = Conjugate(r, Slot::Subj);
        EXPECT_EQ(GetItem(imperative, 3), GetItem(subjunctive, 3));
        EXPECT_EQ(GetItem(imperative, 6), GetItem(subjunctive, 6));
        if (!ownFourth) {
          EXPECT_EQ(GetItem(imperative, 4), GetItem(Conjugate(r, Slot::Pres), 4));
        }
      }
  }
}

// A "/" in the stem splits each present person into two items: the imperative still takes the
// items of the lists by number (here the regular types, and avere's persons 2 and 5 from the
// subjunctive), not the persons.
TEST_F(ItalianNoDb, ImperativeCountsItemsWhereTheStemHoldsASlash) {
  for (const int type : {2, 3, 4, 5})
    for (std::uint8_t cls = 1; cls <= 3; ++cls) {
      TVerbRecord r = Record("pa/rl", type, cls);
      SCOPED_TRACE("type " + std::to_string(type) + " class " + std::to_string(cls));
      const std::string ind = Conjugate(r, Slot::Pres);
      const std::string subj = Conjugate(r, Slot::Subj);
      std::string second = GetItem(ind, cls == 1 ? 3 : 2);
      std::string fifth = GetItem(ind, 5);
      if (type == 2) {
        second = MarkIrregular(DropLast(GetItem(subj, 2), 1));
        fifth = MarkIrregular(GetItem(subj, 5));
      }
      EXPECT_EQ(Conjugate(r, Slot::Imper),
                Concat({"/", second, "/", GetItem(subj, 3), "/", GetItem(ind, 4), "/", fifth, "/", GetItem(subj, 6), "/"}));
    }
}

// The imperative reads the two present moods PresentForms kept on the thread when both were built
// for its verb's type, class and stem, else builds the persons it reads: either way it gives the
// same list, also where only one mood, or a verb differing in one of the three, was kept.
TEST_F(ItalianNoDb, ImperativeFromTheKeptPresentIsTheImperativeBuiltAnew) {
  const std::string stems[] = {"parl", "cerc", "pa/rl", "", std::string(27, 'c')};
  TVerbRecord other = Record("zzz", 3, 1);
  // The imperative after a present of another verb: built anew.
  auto built = [&](const TVerbRecord& r) {
    Conjugate(other, Slot::Pres);
    Conjugate(other, Slot::Subj);
    return Conjugate(r, Slot::Imper);
  };
  for (int type = 0; type <= 163; ++type)
    for (const std::string& stem : stems)
      for (std::uint8_t cls = 0; cls <= 3; ++cls) {
        TVerbRecord r = Record(stem, type, cls);
        r.Reflexive = static_cast<std::uint8_t>((type + cls) % 2);
        SCOPED_TRACE("type " + std::to_string(type) + " stem " + stem + " class " + std::to_string(cls));
        const std::string want = built(r);
        Conjugate(r, Slot::Pres);
        Conjugate(r, Slot::Subj);
        EXPECT_EQ(Conjugate(r, Slot::Imper), want);
        EXPECT_EQ(Conjugate(r, Slot::Imper), want);  // read again, the kept present unchanged

        TVerbRecord longerStem = r, otherClass = r, otherType = r;
        longerStem.Stem = stem + "a";
        otherClass.VerbClass = static_cast<std::uint8_t>((cls + 1) % 4);
        otherType.VerbType = static_cast<std::uint8_t>((type + 1) % 164);
        for (const TVerbRecord& next : {longerStem, otherClass, otherType}) {
          const std::string nextWant = built(next);
          Conjugate(r, Slot::Pres);
          Conjugate(r, Slot::Subj);
          EXPECT_EQ(Conjugate(next, Slot::Imper), nextWant);
          Conjugate(r, Slot::Pres);
          Conjugate(next, Slot::Subj);  // one mood of each verb kept
          EXPECT_EQ(Conjugate(r, Slot::Imper), want);
          EXPECT_EQ(Conjugate(next, Slot::Imper), nextWant);
        }
      }
}

// Threads that conjugate at once keep their own present and share only the keys of the type
// rules, which the first of them to meet a type finds: every thread gets the lists one thread
// alone gets. The engine's routines are called straight, as the kernel's own scratch is shared
// (the server calls the kernel under its process-wide lock).
TEST_F(ItalianNoDb, ThreadsKeepTheirOwnPresent) {
  std::vector<TVerbRecord> records;
  for (const char* verb : {"parlare", "cercare", "mangiare", "temere", "finire", "lavarsi", "porre"})
    records.push_back(Analyse(verb));
  for (int type = 1; type <= 163; type += 7) {
    TVerbRecord r = records[static_cast<std::size_t>(type) % records.size()];
    r.VerbType = static_cast<std::uint8_t>(type);
    records.push_back(r);
  }
  // The routine of a tense with the selectors the tense map gives it.
  struct Tense {
    std::string (*routine)(TVerbRecord);
    std::uint8_t mood, subTense;
  };
  const Tense tenses[] = {{Taiv_Ita::PresentForms, 0, 0},   {Taiv_Ita::PresentForms, 1, 0},
                          {Taiv_Ita::ImperativeForms, 0, 0}, {Taiv_Ita::PreteriteForms, 0, 0},
                          {Taiv_Ita::FutureForms, 0, 1},     {Taiv_Ita::ParticipleForm, 0, 0}};
  auto forms = [&](int t, std::size_t i, const Tense& tense) {
    // Each thread takes the verbs in its own order, so that their tenses interleave.
    TVerbRecord r = records[(i * static_cast<std::size_t>(2 * t + 1) + static_cast<std::size_t>(t)) % records.size()];
    r.Mood = tense.mood;
    r.SubTense = tense.subTense;
    return tense.routine(r);
  };
  constexpr int kThreads = 4, kRounds = 20;
  std::vector<std::vector<std::string>> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round)
        for (std::size_t i = 0; i < records.size(); ++i)
          for (const Tense& tense : tenses) got[t].push_back(forms(t, i, tense));
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    std::size_t at = 0;
    for (int round = 0; round < kRounds; ++round)
      for (std::size_t i = 0; i < records.size(); ++i)
        for (const Tense& tense : tenses) ASSERT_EQ(got[t][at++], forms(t, i, tense)) << "thread " << t;
  }
}

// ----- with a dictionary -----

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {4, "andare", 62, "E"},
    {4, "apparire", 64, ""},
    {4, "applaudire", 7, ""},
    {4, "aprire", 5, "4a{>*aperto}"},
    {4, "avere", 2, ""},
    {4, "bere", 72, ""},
    {4, "cocere", 109, "0a{coc>cuoc}/0b{>cuocere}"},
    {4, "correre", 80, "2"},
    {4, "dare", 84, ""},
    {4, "dire", 85, ""},
    {4, "divertire", 7, ""},
    {4, "dormire", 5, "5a{ente>iente}"},
    {4, "essere", 1, "E"},
    {4, "fare", 22, ""},
    {4, "porre", 122, ""},
    {4, "ribevere", 72, ""},
    {4, "sapere", 134, ""},
    {4, "seppellire", 6, "4b{>sepolto}"},
    {4, "stare", 142, ""},
    {4, "tradurre", 125, ""},
    {4, "ubbidire", 6, "5b{>obbediente}"},
    {4, "vedere", 152, ""},
    {4, "vestire", 5, "A"},
    {4, "xyzz", 3, ""},
    // 27 letters of stem: a present form with its -isc- alternative is longer than 36 characters.
    {4, std::string(27, 'a') + "ire", 7, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"italian", kernel::lang::kItalian, "Italiano"};

class ItalianDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(ItalianDb, AuxiliaryChoice) {
  struct Case {
    const char* verb;
    int aux;
  };
  // Reflexive gives essere unless the own rules say "A" (avere) or hold an item beginning with "2" (both).
  const Case cases[] = {{"parlare", 1}, {"andare", 2}, {"lavarsi", 2}, {"vestirsi", 1},
                        {"correre", 3}, {"corrersi", 3}, {"essere", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verb);
    EXPECT_EQ(Analyse(c.verb).AuxChoice, c.aux);
  }
}

TEST_F(ItalianDb, EssereAndAvere) {
  ExpectForms({
      {"essere", Slot::Pres, "*sono/*sei/*è/*siamo/*siete/*sono/"},
      {"essere", Slot::Subj, "*sia/*sia/*sia/*siamo/*siate/*siano/"},
      {"essere", Slot::Impf, "*ero/*eri/*era/*eravamo/*eravate/*erano/"},
      {"essere", Slot::Remoto, "*fui/*fosti/*fu/*fummo/*foste/*furono/"},
      {"essere", Slot::ImpSubj, "*fossi/*fossi/*fosse/*fossimo/*foste/*fossero/"},
      {"essere", Slot::Fut, "*sa*rò/*sa*rai/*sa*rà/*sa*remo/*sa*rete/*sa*ranno/"},
      {"essere", Slot::Part, "*stato/"},
      {"essere", Slot::Imper, "/*sii/*sia/*siamo/*siate/*siano/"},
      {"avere", Slot::Pres, "*ho/*hai/*ha/*abbiamo/*avete/*hanno/"},
      {"avere", Slot::Remoto, "*ebbi/avesti/*ebbe/avemmo/aveste/*ebbero/"},
      {"avere", Slot::ImpSubj, "avessi/avessi/avesse/avessimo/aveste/avessero/"},
      {"avere", Slot::Fut, "av*rò/av*rai/av*rà/av*remo/av*rete/av*ranno/"},
      {"avere", Slot::Cond, "av*rei/av*resti/av*rebbe/av*remmo/av*reste/av*rebbero/"},
      {"avere", Slot::Part, "avuto/"},
      // A form taken from the subjunctive keeps a single "*".
      {"avere", Slot::Imper, "/*abbi/*abbia/*abbiamo/*abbiate/*abbiano/"},
  });
}

TEST_F(ItalianDb, IrregularTypes) {
  ExpectForms({
      // "1b": an alternative stem with its own ending.
      {"applaudire", Slot::Pres,
       "applaudo;applaud*isco/applaudi;applaud*isci/applaude;applaud*isce/applaudiamo/applaudite/"
       "applaudono;applaud*iscono/"},
      {"andare", Slot::Pres, "*vado;v*o/*vai/*va/andiamo/andate/*vanno/"},
      {"andare", Slot::Subj, "*vada/*vada/*vada/andiamo/andiate/*vadano/"},
      {"andare", Slot::Fut, "and*rò/and*rai/and*rà/and*remo/and*rete/and*ranno/"},
      {"andare", Slot::Imper, "/*vai;va'*/*vada/andiamo/andate/*vadano/"},
      {"fare", Slot::Inf, "fare/"},
      {"fare", Slot::Pres, "fo;+f*accio/*fai/fa/f*acciamo/fate/*+f*anno/"},
      {"fare", Slot::Impf, "f*acevo/f*acevi/f*aceva/f*acevamo/f*acevate/f*acevano/"},
      {"fare", Slot::Ger, "f*acendo/"},
      {"fare", Slot::Part, "f*atto/"},
      {"dare", Slot::Pres, "do/d*ai/d*à/diamo/date/d*ànno/"},
      {"dare", Slot::Subj, "d*ia/d*ia/d*ia/diamo/diate/d*iano/"},
      {"sapere", Slot::Pres, "*so/*sai/*sa/sa*ppiamo/sapete/*sanno/"},
      {"sapere", Slot::PresPart, "sap*iente/"},
      {"porre", Slot::Pres, "po*ngo/po*ni/po*ne/po*niamo/po*nete/po*ngono/"},
      {"porre", Slot::Impf, "po*nevo/po*nevi/po*neva/po*nevamo/po*nevate/po*nevano/"},
      {"porre", Slot::Part, "po*sto/"},
      {"porsi", Slot::Inf, "porsi/"},
      // Type 125 builds its gerund on the stem with "*c", like its imperfect.
      {"tradurre", Slot::Pres, "tradu*co/tradu*ci/tradu*ce/tradu*ciamo/tradu*cete/tradu*cono/"},
      {"tradurre", Slot::Impf, "tradu*cevo/tradu*cevi/tradu*ceva/tradu*cevamo/tradu*cevate/tradu*cevano/"},
      {"tradurre", Slot::Ger, "tradu*cendo/"},
      {"tradurre", Slot::Remoto, "tradu**ssi/tradu*cesti/tradu**sse/tradu*cemmo/tradu*ceste/tradu**ssero/"},
      {"tradurre", Slot::Fut, "tradu*r*rò/tradu*r*rai/tradu*r*rà/tradu*r*remo/tradu*r*rete/tradu*r*ranno/"},
      {"tradurre", Slot::Part, "trad*otto/"},
      // Type 72: the conditional of a verb other than bere adds the form on the unextended stem.
      {"bere", Slot::Cond, "b*er*rei/b*er*resti/b*er*rebbe/b*er*remmo/b*er*reste/b*er*rebbero/"},
      {"ribevere", Slot::Fut, "rib*er*rò/rib*er*rai/rib*er*rà/rib*er*remo/rib*er*rete/rib*er*ranno/"},
      {"ribevere", Slot::Cond,
       "ribeverei;rib*er*rei/ribeveresti;rib*er*resti/ribeverebbe;rib*er*rebbe/ribeveremmo;rib*er*remmo/"
       "ribevereste;rib*er*reste/ribeverebbero;rib*er*rebbero/"},
      {"bere", Slot::Pres, "b*evo/b*evi/b*eve/b*eviamo/b*evete/b*evono/"},
      // Type 72 in the passato remoto: bere keeps its "*ev" stem; any other verb drops "ev" from each
      // form, and both add the -etti alternative on the stem.
      {"bere", Slot::Remoto, "b*e*vvi;b*evetti/b*evesti/b*e*vve;b*evette/b*evemmo/b*eveste/b*e*vvero;b*evettero/"},
      {"ribevere", Slot::Remoto,
       "*ribevvi;ribev*etti/ribevesti/*ribevve;ribev*ette/ribevemmo/ribeveste/*ribevvero;ribev*ettero/"},
      // Strong forms in -v- and -s- beside the regular ones.
      {"apparire", Slot::Remoto,
       "apparii;appar*vi;appar*si/apparisti/apparì;appar*ve;appar*se/apparimmo/appariste/"
       "apparirono;appar*vero;appar*sero/"},
      // An unmarked strong list, regular persons 2, 4 and 5 in class 2, then "*" on every form.
      {"stare", Slot::Remoto, "*stetti/*stesti/*stette/*stemmo/*steste/*stettero/"},
      {"stare", Slot::Imper, "/st*ai;sta'*/st*ia/stiamo/state/st*iano/"},
      // "7d" replaces person 2 of the imperative.
      {"dire", Slot::Imper, "/di'*/d*ica/d*iciamo/dite/d*icano/"},
      // The type's "4b" adds an alternative built on the regular participle.
      {"vedere", Slot::Part, "veduto;v*isto/"},
      {"ribevere", Slot::Pres, "ribevo/ribevi/ribeve/ribeviamo/ribevete/ribevono/"},
      // Own rules: "0a" rewrites the infinitive for conjugation only, "0b" adds one.
      {"cocere", Slot::Inf, "cocere;cuocere/"},
      {"cocere", Slot::Pres, "cuoco;+cuocio/cuoci/cuoce/cuociamo/cuocete/cuocono/"},
      {"aprire", Slot::Part, "*aperto/"},
      {"seppellire", Slot::Part, "seppellito;*sepolto/"},
      {"dormire", Slot::PresPart, "dormiente/"},
      {"ubbidire", Slot::PresPart, "ubbidente;obbediente/"},
      // The reflexive pronoun follows every alternative.
      {"divertirsi", Slot::Imper,
       "/divertiti;divert*isciti/diverta;divert*isca/divertiamoci/divertitevi/divertano;divert*iscano/"},
  });
}

TEST_F(ItalianDb, LongFormsAreNotCut) {
  const std::string stem(27, 'a');
  TVerbRecord r = Analyse(stem + "ire");
  ASSERT_EQ(r.VerbType, 7);
  const std::string forms = Conjugate(r, Slot::Pres);
  EXPECT_EQ(GetItem(forms, 1), stem + "o;" + stem + "*isco");
  EXPECT_EQ(GetItem(forms, 6), stem + "ono;" + stem + "*iscono");
  // The strong persons' second forms (temei;temetti) on the longest stem a record holds.
  TVerbRecord e = Analyse(stem + "ere");
  ASSERT_EQ(e.VerbType, 4);
  const std::string remoto = Conjugate(e, Slot::Remoto);
  EXPECT_EQ(GetItem(remoto, 1), stem + "ei;" + stem + "etti");
  EXPECT_EQ(GetItem(remoto, 3), stem + "é;" + stem + "ette");
  EXPECT_EQ(GetItem(remoto, 6), stem + "erono;" + stem + "ettero");
}

TEST_F(ItalianDb, DictionaryVerbWithoutInfinitiveEnding) {
  TVerbRecord r = Analyse("xyzz");
  EXPECT_EQ(r.VerbType, 3);
  EXPECT_EQ(r.VerbClass, 0);
  EXPECT_EQ(Conjugate(r, Slot::Pres), "x/x/x/x/x/x/");
  EXPECT_EQ(Conjugate(r, Slot::Impf), "x/x/x/x/x/x/");
}

// Whole requests: the tense map routes each tense to the engine, compound tenses take avere or
// essere by AuxChoice (marks stripped), and essere puts the participle of the plural persons in -i.
TEST_F(ItalianDb, RequestsWithCompoundTenses) {
  const zendal_test_support::FormRow rows[] = {
      {"andare", 0, "*vado;v*o/*vai/*va/andiamo/andate/*vanno/", "the plain present"},
      {"andare", 10, "sono andato/sei andato/è andato/siamo andati/siete andati/sono andati/", "essere; plural persons in -i"},
      {"andare", 11, "sia andato/sia andato/sia andato/siamo andati/siate andati/siano andati/", "essere; plural persons in -i"},
      {"andare", 12, "ero andato/eri andato/era andato/eravamo andati/eravate andati/erano andati/", "essere; plural persons in -i"},
      {"andare", 13, "fossi andato/fossi andato/fosse andato/fossimo andati/foste andati/fossero andati/", "essere; plural persons in -i"},
      {"andare", 14, "fui andato/fosti andato/fu andato/fummo andati/foste andati/furono andati/", "essere; plural persons in -i"},
      {"andare", 15, "sarò andato/sarai andato/sarà andato/saremo andati/sarete andati/saranno andati/", "essere; plural persons in -i"},
      {"andare", 17, "sarei andato/saresti andato/sarebbe andato/saremmo andati/sareste andati/sarebbero andati/", "essere; plural persons in -i"},
      {"andare", 30, "essere andato/", "the compound nominal form with essere"},
      {"andare", 31, "essendo andato/", "the compound nominal form with essere"},
      {"parlare", 10, "ho parlato/hai parlato/ha parlato/abbiamo parlato/avete parlato/hanno parlato/", "avere"},
      {"parlare", 15, "avrò parlato/avrai parlato/avrà parlato/avremo parlato/avrete parlato/avranno parlato/", "avere"},
      {"parlare", 30, "avere parlato/", "avere infinitive"},
      {"correre", 10, "ho corso/hai corso/ha corso/abbiamo corso/avete corso/hanno corso/", "both auxiliaries: avere"},
      {"lavarsi", 10, "sono lavato/sei lavato/è lavato/siamo lavati/siete lavati/sono lavati/", "reflexive with essere"},
      {"lavarsi", 30, "essersi lavato/", "the reflexive pronoun on the auxiliary"},
      {"lavarsi", 22, "_lavato/", "a reflexive participle is marked"},
      {"cocere", 20, "cocere;cuocere/", "the verb's own alternative infinitive"},
      {"parlare", 6, "", "no future subjunctive"},
      {"parlare", 9, "", "no pluperfect slot"},
      {"parlare", 18, "", "no inflected infinitive"},
      {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(Conj_ita::kLanguage, rows);
}

// sapere: the persons that its subjunctive stem sapp- does not reach.
TEST_F(ItalianDb, SapereKeepsItsOwnThirdPluralAndTakesTheSubjunctiveImperative) {
  const zendal_test_support::FormRow rows[] = {
      {"sapere", 0, "*so/*sai/*sa/sa*ppiamo/sapete/*sanno/", "present 3pl sanno, not sappiono"},
      {"sapere", 8, "/*sa*ppi/sa*ppia/sa*ppiamo/*sa*ppiate/sa*ppiano/", "imperative 2pl sappiate, not sapete"},
      {"sapere", 1, "sa*ppia/sa*ppia/sa*ppia/sa*ppiamo/sa*ppiate/sa*ppiano/", "the subjunctive is unchanged"},
  };
  zendal_test_support::ExpectForms(Conj_ita::kLanguage, rows);
}

// bere builds its participle on bev-, as its imperfect and gerund do; ribevere already has it.
TEST_F(ItalianDb, BereParticipleTakesTheStemOfItsImperfect) {
  const zendal_test_support::FormRow rows[] = {
      {"bere", 22, "b*evuto/", "participle bevuto, not buto"},
      {"bere", 10, "ho bevuto/hai bevuto/ha bevuto/abbiamo bevuto/avete bevuto/hanno bevuto/",
       "the compound tenses take it without its mark"},
      {"ribevere", 22, "ribevuto/", "the long infinitive has the stem already"},
  };
  zendal_test_support::ExpectForms(Conj_ita::kLanguage, rows);
}

TEST_F(ItalianDb, PronounLists) {
  EXPECT_EQ(GetForms(4, 0, "parlare", true), "io/tu/lui/noi/voi/loro/");
  EXPECT_EQ(GetForms(4, 10, "lavarsi", true), "mi/ti/si/ci/vi/si/");
  EXPECT_EQ(GetForms(4, 20, "parlare", true), "/");
}

}  // namespace
