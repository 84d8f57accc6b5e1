// Romanian engine: the seam and class rules, the analysis, every tense routine with and without
// a verb database, the compound forms the engine builds itself, and the placeholder letters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engines/romance/conj_rom.h"
#include "engines/romance/taiv_rom.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "kernel/zendal_unicode.h"
#include "support/dictionary_suite.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;

namespace {

// The tenses the rows ask for, by their tense number. Forms calls the tense's engine routine with
// the selectors the tense map sets for it, so that the rows see the engine's own alternatives
// (a request drops the archaic ones); EveryDirectCallFollowsTheTenseMap keeps the two in step.
enum class Slot : std::uint16_t {
  Infinitive = 20,
  PerfectInfinitive = 30,
  Present = 0,
  Subjunctive = 1,
  Perfect = 10,
  PerfectSubjunctive = 11,
  Imperfect = 2,
  Archaic = 3,
  Pluperfect = 12,
  CompoundArchaic = 13,
  SimplePerfect = 4,
  Future = 5,
  Conditional = 7,
  FuturePerfect = 15,
  PastConditional = 17,
  Gerund = 21,
  Participle = 22,
  Imperative = 8,
};

constexpr Slot kSlots[] = {
    Slot::Infinitive, Slot::PerfectInfinitive, Slot::Present, Slot::Subjunctive, Slot::Perfect,
    Slot::PerfectSubjunctive, Slot::Imperfect, Slot::Archaic, Slot::Pluperfect, Slot::CompoundArchaic,
    Slot::SimplePerfect, Slot::Future, Slot::Conditional, Slot::FuturePerfect, Slot::PastConditional,
    Slot::Gerund, Slot::Participle, Slot::Imperative,
};

TVerbRecord Analyse(const std::string& verb) {
  TVerbRecord r;
  r.Language = Conj_Rom::kLanguage;
  r.Stem = verb;
  Taiv_Rom::AnalyseVerb(Conj_Rom::kLanguage, verb, r);
  return r;
}

std::string Forms(TVerbRecord r, Slot slot) {
  r.Mood = 0;
  r.Compound = 0;
  r.SubTense = 0;
  switch (slot) {
    case Slot::Infinitive: return Taiv_Rom::InfinitiveForm(r);
    case Slot::PerfectInfinitive: r.Compound = 1; return Taiv_Rom::InfinitiveForm(r);
    case Slot::Present: return Taiv_Rom::PresentForms(r);
    case Slot::Subjunctive: r.Mood = 1; return Taiv_Rom::PresentForms(r);
    case Slot::Perfect: r.Compound = 1; return Taiv_Rom::PresentForms(r);
    case Slot::PerfectSubjunctive: r.Mood = 1, r.Compound = 1; return Taiv_Rom::PresentForms(r);
    case Slot::Imperfect: return Taiv_Rom::ImperfectForms(r);
    case Slot::Archaic: r.Mood = 1; return Taiv_Rom::ImperfectForms(r);
    case Slot::Pluperfect: r.Compound = 1; return Taiv_Rom::ImperfectForms(r);
    case Slot::CompoundArchaic: r.Mood = 1, r.Compound = 1; return Taiv_Rom::ImperfectForms(r);
    case Slot::SimplePerfect: return Taiv_Rom::PreteriteForms(r);
    case Slot::Future: r.SubTense = 1; return Taiv_Rom::FutureForms(r);
    case Slot::Conditional: return Taiv_Rom::FutureForms(r);
    case Slot::FuturePerfect: r.SubTense = 1, r.Compound = 1; return Taiv_Rom::FutureForms(r);
    case Slot::PastConditional: r.Compound = 1; return Taiv_Rom::FutureForms(r);
    case Slot::Gerund: return Taiv_Rom::GerundForm(r);
    case Slot::Participle: return Taiv_Rom::ParticipleForm(r);
    case Slot::Imperative: return Taiv_Rom::ImperativeForms(r);
  }
  return {};
}

struct FormCase {
  const char* verb;
  Slot slot;
  const char* want;
};

void ExpectForms(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases)
    EXPECT_EQ(Forms(Analyse(c.verb), c.slot), c.want) << c.verb << " tense " << static_cast<int>(c.slot);
}

TEST(ConjRom, JoinsStemAndEndingWithTheSeamRules) {
  struct Case {
    const char* stem;
    const char* ending;
    std::uint8_t cls;
    const char* want;
  };
  const Case cases[] = {
      {"mânc", "i", 1, "mânc+hi"},  // class 1: "c" keeps its sound before a front vowel
      {"mânc", "e", 1, "mânc+he"},
      {"mânc", "å", 1, "mâncå"},
      {"fac", "i", 3, "faci"},  // the "h" is class 1 only
      {"put", "i", 4, "+puTi"},  // any class: "t" + "i" becomes "Ti", marked in front
      {"cânt", "i", 1, "+cânTi"},
      {"cânt", "åm", 1, "cântåm"},
      {"", "i", 1, "i"},
      {"t", "", 1, "t"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Conj_Rom::JoinStemEnding(c.stem, c.ending, c.cls, "1x"), c.want) << c.stem << "+" << c.ending;
}

TEST(ConjRom, ClassOfAnInfinitiveIsItsLastFittingEnding) {
  struct Case {
    const char* verb;
    std::uint8_t cls;
  };
  const Case cases[] = {{"lucra", 1}, {"urå", 1}, {"vedea", 2}, {"crea", 2}, {"face", 3},
                        {"dormi", 4}, {"coborî", 5}, {"xyz", 0}, {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Rom::InfinitiveClass(c.verb), c.cls) << c.verb;
}

// Without a database every verb takes the default type of its class.
class RomanianWithoutDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    Verb_zendal4::CloseVerbDatabase();
    kernel::ResetKernelState();
  }
};

TEST_F(RomanianWithoutDatabase, AnalysisGivesStemTypeClassAndReflexive) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int cls;
    int reflexive;
  };
  const Case cases[] = {
      {"lucra", "lucr", 7, 1, 0},     {"explica", "explic", 66, 1, 0}, {"vedea", "ved", 13, 2, 0},
      {"face", "fac", 64, 3, 0},      {"dormi", "dorm", 19, 4, 0},     {"coborî", "cobor", 21, 5, 0},
      {"se spåla", "spål", 7, 1, 1},  {"spAla", "spål", 7, 1, 0},      {"spãla", "spål", 7, 1, 0},
      {"späla", "spål", 7, 1, 0},     {"xyz", "xy", 0, 0, 0},          {"se ", "", 0, 0, 1},
      // Texts shorter than the letters to remove lose what they have.
      {"a", "", 7, 1, 0},             {"ea", "", 13, 2, 0},
  };
  for (const Case& c : cases) {
    TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem) << c.verb;
    EXPECT_EQ(r.VerbType, c.type) << c.verb;
    EXPECT_EQ(r.VerbClass, c.cls) << c.verb;
    EXPECT_EQ(r.Reflexive, c.reflexive) << c.verb;
  }
}

TEST_F(RomanianWithoutDatabase, LucraInEveryTense) {
  ExpectForms({
      {"lucra", Slot::Infinitive, "a lucra/"},
      {"lucra", Slot::PerfectInfinitive, "a fi lucrat/"},
      {"lucra", Slot::Present, "lucrez/lucrezi/lucreazå/lucråm/lucraTi/lucreazå/"},
      {"lucra", Slot::Subjunctive, "lucrez/lucrezi/lucreze/lucråm/lucraTi/lucreze/"},
      {"lucra", Slot::Perfect, "am lucrat/ai lucrat/a lucrat/am lucrat/aTi lucrat/au lucrat/"},
      {"lucra", Slot::Imperfect, "lucram/lucrai/lucra/lucram/lucraTi/lucrau/"},
      {"lucra", Slot::Archaic,
       "½lucrare;½lucraru;½lucrarim/½lucrari/½lucrare;½lucrarim/½lucrarem;½lucraremu/½lucraret/"
       "½lucrare;½lucrarim/"},
      {"lucra", Slot::Pluperfect, "lucrasem/lucraseSi/lucrase/lucraseråm/lucraseråTi/lucraserå/"},
      {"lucra", Slot::CompoundArchaic, ""},
      {"lucra", Slot::SimplePerfect, "lucrai/lucraSi/lucrå/lucraråm/lucraråTi/lucrarå/"},
      {"lucra", Slot::Future, "voi lucra/vei lucra/va lucra/vom lucra/veTi lucra/vor lucra/"},
      {"lucra", Slot::Conditional, "aS lucra/ai lucra/ar lucra/am lucra/aTi lucra/ar lucra/"},
      {"lucra", Slot::FuturePerfect,
       "voi fi lucrat/vei fi lucrat/va fi lucrat/vom fi lucrat/veTi fi lucrat/vor fi lucrat/"},
      {"lucra", Slot::PastConditional,
       "aS fi lucrat/ai fi lucrat/ar fi lucrat/am fi lucrat/aTi fi lucrat/ar fi lucrat/"},
      {"lucra", Slot::Gerund, "lucrând/"},
      {"lucra", Slot::Participle, "lucrat/"},
      {"lucra", Slot::Imperative, "/lucreazå///lucraTi//"},
  });
}

TEST_F(RomanianWithoutDatabase, CompoundFormsOfCantaAndTheReflexiveSpala) {
  ExpectForms({
      {"cânta", Slot::Perfect, "am cântat/ai cântat/a cântat/am cântat/aTi cântat/au cântat/"},
      {"cânta", Slot::PerfectSubjunctive, "fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/fi cântat/"},
      {"se spåla", Slot::Infinitive, "a se spåla/"},
      {"se spåla", Slot::PerfectInfinitive, "a se fi spålat/"},
      {"se spåla", Slot::Future, "voi spåla/vei spåla/va spåla/vom spåla/veTi spåla/vor spåla/"},
      {"se spåla", Slot::Imperative, "/spåleazå-te///spålaTi-vå//"},
      {"se spAla", Slot::Imperative, "/spåleazå-te///spålaTi-vå//"},
  });
}

TEST_F(RomanianWithoutDatabase, NothingLeftInTheKernelScratchReachesAResult) {
  const TVerbRecord r = Analyse("lucra");
  std::vector<std::string> clean;
  for (int s = 0; s <= static_cast<int>(Slot::Imperative); ++s) clean.push_back(Forms(r, static_cast<Slot>(s)));
  for (auto& slot : kernel::FormTable) slot = "junk;*x";
  kernel::ResultBuffer = "stale/list/";
  kernel::RuleFrom = "r";
  kernel::RuleTo = "zz";
  for (int s = 0; s <= static_cast<int>(Slot::Imperative); ++s)
    EXPECT_EQ(Forms(r, static_cast<Slot>(s)), clean[static_cast<std::size_t>(s)]) << "slot " << s;
}

struct TenseCase {
  const char* verb;
  std::uint16_t tense;
  const char* want;
};

void ExpectTenses(const std::vector<TenseCase>& cases) {
  for (const TenseCase& c : cases)
    EXPECT_EQ(kernel::GetForms(Conj_Rom::kLanguage, c.tense, c.verb, false), c.want)
        << c.verb << " tense " << c.tense;
}

TEST_F(RomanianWithoutDatabase, RequestPathServesEveryTenseOfTheLayout) {
  ExpectTenses({
      {"lucra", 0, "lucrez/lucrezi/lucreazå/lucråm/lucraTi/lucreazå/"},
      {"lucra", 1, "lucrez/lucrezi/lucreze/lucråm/lucraTi/lucreze/"},
      {"lucra", 2, "lucram/lucrai/lucra/lucram/lucraTi/lucrau/"},
      {"lucra", 3, "//////"},  // archaic forms only with the archaism option
      {"lucra", 4, "lucrai/lucraSi/lucrå/lucraråm/lucraråTi/lucrarå/"},
      {"lucra", 5, "voi lucra/vei lucra/va lucra/vom lucra/veTi lucra/vor lucra/"},
      {"lucra", 7, "aS lucra/ai lucra/ar lucra/am lucra/aTi lucra/ar lucra/"},
      {"lucra", 8, "/lucreazå///lucraTi//"},
      {"lucra", 9, ""},
      {"lucra", 10, "am lucrat/ai lucrat/a lucrat/am lucrat/aTi lucrat/au lucrat/"},
      {"lucra", 11, "fi lucrat/fi lucrat/fi lucrat/fi lucrat/fi lucrat/fi lucrat/"},
      {"lucra", 12, "lucrasem/lucraseSi/lucrase/lucraseråm/lucraseråTi/lucraserå/"},
      {"lucra", 13, ""},
      {"lucra", 15, "voi fi lucrat/vei fi lucrat/va fi lucrat/vom fi lucrat/veTi fi lucrat/vor fi lucrat/"},
      {"lucra", 17, "aS fi lucrat/ai fi lucrat/ar fi lucrat/am fi lucrat/aTi fi lucrat/ar fi lucrat/"},
      {"lucra", 19, ""},
      {"lucra", 20, "a lucra/"},
      {"lucra", 21, "lucrând/"},
      {"lucra", 22, "lucrat/"},
      {"lucra", 25, "o så lucrez/o så lucrezi/o så lucreze/o så lucråm/o så lucraTi/o så lucreze/"},
      {"lucra", 26,
       "am så fi lucrat/ai så fi lucrat/are så fi lucrat/avem så fi lucrat/aveTi så fi lucrat/"
       "au så fi lucrat/"},
      {"lucra", 27, "oi lucra/îi lucra/a lucra/om lucra/îTi lucra/or lucra/"},
      {"lucra", 30, "a fi lucrat/"},
      {"se spåla", 20, "a se spåla/"},
      {"se spåla", 27, "oi spåla/îi spåla/a spåla/om spåla/îTi spåla/or spåla/"},
      {"se spåla", 30, "a se fi spålat/"},
      {"se spåla", 8, "/spåleazå-te///spålaTi-vå//"},
      {"xyz", 0, ""},
  });
  EXPECT_EQ(kernel::GetForms(Conj_Rom::kLanguage, 0, "se spåla", true), "må/te/se/ne/vå/se/");
}

TEST_F(RomanianWithoutDatabase, WideTextTurnsThePlaceholdersIntoLetters) {
  const std::string present = kernel::GetForms(Conj_Rom::kLanguage, 0, "lucra", false);
  EXPECT_EQ(kernel::GetItem(present, 3), "lucreazå");  // the 8-bit text keeps the placeholders
  EXPECT_EQ(kernel::GetItem(present, 5), "lucraTi");
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(5, kernel::GetItem(present, 3)), u"lucreaz\u0103");
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(5, kernel::GetItem(present, 5)), u"lucra\u0163i");
  EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(5, kernel::GetItem(present, 2)), u"lucrezi");
}

// A fixture database with the verbs of the types the engine treats by number and a few
// invented own rule texts that exercise every key the engine reads from them.
const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {5, "ascunde", 85, ""},
    {5, "auzi", 108, ""},
    {5, "avea", 26, ""},
    {5, "bate", 14, ""},
    {5, "cânta", 1, ""},
    {5, "coborî", 21, ""},
    {5, "coace", 38, ""},
    {5, "crea", 7, ""},
    {5, "cunoaSte", 56, ""},
    {5, "da", 29, ""},
    {5, "face", 40, ""},
    {5, "fi", 25, ""},
    {5, "hotårî", 22, ""},
    {5, "întoarce", 35, ""},
    {5, "înota", 112, ""},
    {5, "lega", 17, ""},
    {5, "legåna", 119, ""},
    {5, "lua", 30, ""},
    {5, "mânea", 31, ""},
    {5, "roade", 81, ""},
    {5, "naSte", 73, ""},
    {5, "scåpa", 47, ""},
    {5, "scoate", 35, ""},
    {5, "Sedea", 48, ""},
    {5, "sfârSi", 115, ""},
    {5, "spåla", 98, ""},
    {5, "sta", 32, ""},
    {5, "Sti", 63, ""},
    {5, "studia", 8, ""},
    {5, "tåia", 114, ""},
    {5, "sufla", 1, "0x{sufla>sofla}/4a{>suflut}"},
    {5, "vedea", 23, ""},
    {5, "veghea", 10, ""},
    {5, "voi", 20, ""},
    {5, "vrea", 27, ""},
    {5, "zbura", 1, "0b{>zbura2}/4b{>zburat2}/1a{>x}/2b{i>y}/1i{>q}/1n{>n}/1l{>l}/1h{>h}/1j{>j}/1k{>k}/1o{>o}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"romanian", kernel::lang::kRomanian, "Romanian"};

class RomanianWithDatabase : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {};

TEST_F(RomanianWithDatabase, EveryDirectCallFollowsTheTenseMap) {
  const TVerbRecord records[] = {Analyse("cânta"), Analyse("avea"), Analyse("face"), Analyse("coborî"),
                                 Analyse("lucra")};
  zendal_test_support::ExpectDirectCallsFollowTheTenseMap<Slot>(records, kSlots, Forms);
}

TEST_F(RomanianWithDatabase, AnalysisReadsTypeAndOwnRules) {
  TVerbRecord crea = Analyse("crea");  // type 7 moves "crea" to class 1
  EXPECT_EQ(crea.VerbType, 7);
  EXPECT_EQ(crea.VerbClass, 1);
  EXPECT_EQ(crea.Stem.str(), "cre");
  TVerbRecord veghea = Analyse("veghea");  // type 10 is class 1
  EXPECT_EQ(veghea.VerbClass, 1);
  EXPECT_EQ(veghea.Stem.str(), "veghe");
  TVerbRecord sufla = Analyse("sufla");  // own respelling before the class is read
  EXPECT_EQ(sufla.Stem.str(), "sofl");
  EXPECT_EQ(sufla.RuleText.str(), "0x{sufla>sofla}/4a{>suflut}");
  TVerbRecord refl = Analyse("se hotårî");
  EXPECT_EQ(refl.VerbType, 22);
  EXPECT_EQ(refl.Reflexive, 1);
  EXPECT_EQ(Analyse("hotãrî").VerbType, 22);
}

TEST_F(RomanianWithDatabase, PresentOfTheTypesTreatedByNumberAndByKey) {
  ExpectForms({
      {"studia", Slot::Present, "studiez/studiezi/studi+azå/studi*em/studiaTi/studi+azå/"},
      {"studia", Slot::Subjunctive, "studiez/studiezi/studieze/studi*em/studiaTi/studieze/"},
      {"cânta", Slot::Present, "cânt/+cânTi/cântå/cântåm/cântaTi/cântå/"},
      {"cânta", Slot::Subjunctive, "cânt/+cânTi/cânte/cântåm/cântaTi/cânte/"},
      {"crea", Slot::Present, "creez/creezi/creeazå/creåm/creaTi/creeazå/"},
      {"veghea", Slot::Present, "vegh+ez/vegh+ezi/vegh+eazå/vegh+em/vegh+eaTi/vegh+eazå/"},
      {"hotårî", Slot::Present, "hotåråsc/hotåråSti/hotåråSte/hotårâm/hotårâTi/hotåråsc/"},
      {"hotårî", Slot::Subjunctive, "hotåråsc/hotåråSti/hotårascå/hotårâm/hotårâTi/hotårascå/"},
      {"coborî", Slot::Present, "cobor/cobori/cob*oarå/coborâm/coborâTi/cob*oarå/"},
      {"coborî", Slot::Subjunctive, "cobor/cobori/cob*oare/coborâm/coborâTi/cob*oare/"},
      {"fi", Slot::Present, "*sunt;*sînt/*eSti/*este;*e/*suntem/*sunteTi/*sunt;*sînt/"},
      {"fi", Slot::Subjunctive, "*fiu/*fii/*fie/*fim/*fiTi/*fie/"},
      {"avea", Slot::Present, "a*m/a*i/a*re;*a/avem;a*m/aveTi;a*Ti/a*u/"},
      {"avea", Slot::Subjunctive, "a*m/a*i/a*ibå/avem/aveTi/a*ibå/"},
      {"vrea", Slot::Present, "v*reau/v*rei/v*rea/vrem/vreTi/v*or/"},
      {"da", Slot::Present, "*dau/*dai/*då/dåm/daTi/*dau/"},
      {"da", Slot::Subjunctive, "*dau/*dai/d*ea;d*eie/dåm/daTi/d*ea;d*eie/"},
      {"lua", Slot::Present, "*iau/*iei/*ia/luåm/luaTi/*iau/"},
      {"Sti", Slot::Present, "S*tiu/S*tii/S*tie/Stim/StiTi/S*tiu/"},
      {"Sti", Slot::Subjunctive, "S*tiu/S*tii/St*ie/Stim/StiTi/St*ie/"},
      {"scåpa", Slot::Present, "sc+ap/sc+api/sc+apå/scåpåm/scåpaTi/sc+apå/"},
      {"scåpa", Slot::Subjunctive, "sc+ap/sc+api/sc+ape/scåpåm/scåpaTi/sc+ape/"},
      {"sta", Slot::Subjunctive, "s*tau/s*tai/st*ea;st*eie/ståm/staTi/st*ea;st*eie/"},
      {"vedea", Slot::Present, "v*åd/ve*zi/vede/vedem/vedeTi/v*åd/"},
      {"vedea", Slot::Subjunctive, "v*åd/ve*zi/v*adå/vedem/vedeTi/v*adå/"},
      {"voi", Slot::Present, "vo+iesc;*voi/vo+ieSti;*vei/vo+ieSte;*va/voim;*vom/voiTi;*veTi/vo+iesc;*vor/"},
      {"voi", Slot::Subjunctive, "vo+iesc/vo+ieSti/vo+iascå/voim/voiTi/vo+iascå/"},
      {"coace", Slot::Present, "c*oc/co*ci/coace/coacem/coaceTi/c*oc/"},
      // Stem changes of the first and third singular by their own keys.
      {"auzi", Slot::Present, "au*d/auzi/au*de/auzim/auziTi/au*d/"},
      {"auzi", Slot::Subjunctive, "au*d/auzi/au*då/auzim/auziTi/au*då/"},
      // The third persons of these types take "*å" for their last "e".
      {"lega", Slot::Present, "l*åg/legi/l*ågå/legåm/legaTi/l*ågå/"},
      {"lega", Slot::Subjunctive, "l*åg/legi/leg*e/legåm/legaTi/leg*e/"},
      {"Sedea", Slot::Present, "Sed/Sedi/S*eade/Sedem/SedeTi/S*ead/"},
      {"Sedea", Slot::Subjunctive, "Sed/Sedi/Sedå/Sedem/SedeTi/Sedå/"},
      // The last two letters are out of reach of the vowel change of the stem.
      {"spåla", Slot::Present, "spål/spåli/spålå/spålåm/spålaTi/spålå/"},
      // Second sets of endings, and the first singular with "ea".
      {"înota", Slot::Present, "înot;înotez/+înoTi;înotezi/înotå;înoteazå/înotåm/înotaTi/înotå;înoteazå/"},
      {"înota", Slot::Subjunctive, "înot;înotez/+înoTi;înotezi/înote;înoteze/înotåm/înotaTi/înote;înoteze/"},
      {"tåia", Slot::Present, "tåi*i;tåi+iesc/tåii;tåi+ieSti/tåi*aie;tåi+ieSte/tåiåm/tåiaTi/tåi*aie;tåi+iesc/"},
      {"tåia", Slot::Subjunctive,
       "tåi*i;tåi+iesc/tåii;tåi+ieSti/tåi*aie;tåi+iascå/tåiåm/tåiaTi/tåi*aie;tåi+iascå/"},
      {"sfârSi", Slot::Present,
       "sfârS;sfârSesc/sfârSi;sfârSeSti/sfârSe;sfârSeSte/sfârSim/sfârSiTi/sfârS;sfârSesc/"},
      {"sfârSi", Slot::Subjunctive,
       "sfârS;sfârSesc/sfârSi;sfârSeSti/sfârSå;sfârSeascå/sfârSim/sfârSiTi/sfârSå;sfârSeascå/"},
      {"legåna", Slot::Present, "l*eagån;legån/leg*eni/*leagånå/legånåm/legånaTi/*leagånå/"},
      // An archaic alternative without the inserted "ån".
      {"mânea", Slot::Present, "m*ånân;½m*ân/m*ånâni;½m*âni/m*ånâne;½m*âne/mânem/mâneTi/m*ånân;½m*ân/"},
      {"mânea", Slot::Subjunctive,
       "m*ånân;½m*ân/m*ånâni;½m*âni/m*ånânå;½m*ânå/mânem/mâneTi/m*ånânå;½m*ânå/"},
  });
}

TEST_F(RomanianWithDatabase, PastTensesOnTheParticipleAndTheImperfect) {
  ExpectForms({
      {"fi", Slot::Participle, "f*ost/"},
      {"fi", Slot::Imperfect, "*eram/*erai/*era/*eram/*eraTi/*erau/"},
      {"fi", Slot::SimplePerfect,
       "f**usei;f**ui/f**useSi;f**uSi/f**use;f**u/f**useråm;f**uråm/f**useråTi;f**uråTi/f**userå;f**urå/"},
      {"fi", Slot::Perfect, "am fost/ai fost/a fost/am fost/aTi fost/au fost/"},
      {"studia", Slot::SimplePerfect, "studiai/studiaSi/studi+e/studiaråm/studiaråTi/studiarå/"},
      {"avea", Slot::SimplePerfect,
       "*avusei;avui/*avuseSi;avuSi/*avuse;avu/*avuseråm;avuråm/*avuseråTi;avuråTi/*avuserå;avurå/"},
      {"da", Slot::Imperfect, "d*ådeam/d*ådeai/d*ådea/d*ådeam/d*ådeaTi/d*ådeau/"},
      {"da", Slot::SimplePerfect, "d*ådui/d*åduSi/d*ådu/d*åduråm/d*åduråTi/d*ådurå/"},
      {"face", Slot::Imperfect, "+fåceam/+fåceai/+fåcea/+fåceam/+fåceaTi/+fåceau/"},
      {"face", Slot::Archaic,
       "½f+åcere;½f+åceru;½f+åcerim/½f+åceri/½f+åcere;½f+åcerim/½f+åcerem;½f+åceremu/½f+åceret/"
       "½f+åcere;½f+åcerim/"},
      {"veghea", Slot::SimplePerfect, "vegheai/vegheaSi/veghe+/veghearåm/veghearåTi/veghearå/"},
      {"sta", Slot::Imperfect, "st*åteam/st*åteai/st*åtea/st*åteam/st*åteaTi/st*åteau/"},
      {"sta", Slot::SimplePerfect, "st*åtui/st*åtuSi/st*åtu/st*åturåm/st*åturåTi/st*åturå/"},
      {"vrea", Slot::SimplePerfect, "vrui/vruSi/vru/vruråm/vruråTi/vrurå/"},
      {"coace", Slot::Participle, "*c*opt/"},
      {"coace", Slot::SimplePerfect, "*c*opsei/*c*opseSi/*c*oapse/*c*opseråm/*c*opseråTi/*c*opserå/"},
      {"Sti", Slot::Imperfect, "St+iam/St+iai/St+ia/St+iam/St+iaTi/St+iau/"},
      {"hotårî", Slot::SimplePerfect, "hotårâi/hotårâSi/hotår+î/hotårâråm/hotårâråTi/hotårârå/"},
  });
}

TEST_F(RomanianWithDatabase, NominalFormsAndImperative) {
  ExpectForms({
      {"fi", Slot::Gerund, "f*iind/"},
      {"veghea", Slot::Gerund, "vegh+ind/"},
      {"studia", Slot::Gerund, "studiind/"},
      {"fi", Slot::Imperative, "/*fii///*fiTi//"},
      {"face", Slot::Imperative, "/få///faceTi//"},
      {"vrea", Slot::Imperative, "/vr_*rei///vreTi//"},
      {"lua", Slot::Imperative, "/*ia///luaTi//"},
      {"sta", Slot::Imperative, "/st*ai;st*åi///staTi//"},
      // A reflexive imperative puts its pronoun after every alternative.
      {"se ascunde", Slot::Imperative, "/ascunde-te;ascun*zi-te///ascundeTi-vå//"},
      {"vedea", Slot::Imperative, "/ve*zi///vedeTi//"},
      {"vedea", Slot::Gerund, "v*åzând/"},
      {"vedea", Slot::Participle, "v*åzut/"},
      {"fi", Slot::PerfectInfinitive, "a fi fost/"},
      {"sufla", Slot::Participle, "*suflut/"},
      {"sufla", Slot::Infinitive, "a sofla/"},
  });
}

TEST_F(RomanianWithDatabase, OwnRulesAddAlternatives) {
  ExpectForms({
      {"zbura", Slot::Infinitive, "a zbura;zbura2/"},
      {"zbura", Slot::Participle, "zburat;*zburat2/"},
      {"zbura", Slot::Present, "zbur;zburx/zbury/zburå/zburåm/zburaTi/zburå/"},
      {"zbura", Slot::Subjunctive, "zbur;zburx/zburi/zbure/zburåm/zburaTi/zbure/"},
      {"zbura", Slot::Imperfect,
       "zburam;zburamq/zburai;zburaiq/zbura;zburaq/zburam;zburamq/zburaTi;zburaTiq/zburau;zburauq/"},
      {"zbura", Slot::Pluperfect,
       "zburasem;zburasemn/zburaseSi;zburaseSin/zburase;zburasen/zburaseråm;zburaseråmn/"
       "zburaseråTi;zburaseråTin/zburaserå;zburaserån/"},
      {"zbura", Slot::SimplePerfect,
       "zburai;zburaij/zburaSi;zburaSio/zburå;zburåk/zburaråm;zburaråmo/zburaråTi;zburaråTio/zburarå;zburaråo/"},
      {"zbura", Slot::Gerund, "zburând;zburândl/"},
      {"zbura", Slot::Imperative, "/zburå;zburåh///zburaTi//"},
  });
}

// Every alternative of a participle or infinitive gets the auxiliary of a compound form.
TEST_F(RomanianWithDatabase, CompoundFormsPutTheAuxiliaryBeforeEveryAlternative) {
  ExpectForms({
      {"zbura", Slot::Perfect,
       "am zburat;am zburat2/ai zburat;ai zburat2/a zburat;a zburat2/am zburat;am zburat2/"
       "aTi zburat;aTi zburat2/au zburat;au zburat2/"},
      {"zbura", Slot::PerfectSubjunctive,
       "fi zburat;fi zburat2/fi zburat;fi zburat2/fi zburat;fi zburat2/fi zburat;fi zburat2/"
       "fi zburat;fi zburat2/fi zburat;fi zburat2/"},
      {"zbura", Slot::PerfectInfinitive, "a fi zburat;a fi zburat2/"},
      {"zbura", Slot::PastConditional,
       "aS fi zburat;aS fi zburat2/ai fi zburat;ai fi zburat2/ar fi zburat;ar fi zburat2/"
       "am fi zburat;am fi zburat2/aTi fi zburat;aTi fi zburat2/ar fi zburat;ar fi zburat2/"},
      {"zbura", Slot::Future,
       "voi zbura;voi zbura2/vei zbura;vei zbura2/va zbura;va zbura2/vom zbura;vom zbura2/"
       "veTi zbura;veTi zbura2/vor zbura;vor zbura2/"},
  });
}

// Stem changes that a type makes elsewhere and these tenses lacked.
TEST_F(RomanianWithDatabase, StemChangesThatSingleTensesLacked) {
  const zendal_test_support::FormRow rows[] = {
      {"avea", 12, "*avusesem/*avuseseSi/*avusese/*avuseseråm/*avuseseråTi/*avuseserå/",
       "pluperfect on the long perfect stem: avusesem, not avusem"},
      {"face", 21, "+fåcând/", "gerund fåcând, not facând, as the imperfect fåceam"},
      {"vrea", 2, "v*oiam/v*oiai/v*oia/v*oiam/v*oiaTi/v*oiau/", "imperfect voiam, not vream"},
      {"cunoaSte", 2, "cuno*Steam/cuno*Steai/cuno*Stea/cuno*Steam/cuno*SteaTi/cuno*Steau/",
       "imperfect cunoSteam, not cunoaSteam"},
      {"cunoaSte", 21, "cuno*scând/", "the gerund keeps its own change"},
      {"naSte", 2, "n*åSteam/n*åSteai/n*åStea/n*åSteam/n*åSteaTi/n*åSteau/", "imperfect nåSteam, not naSteam"},
      {"scoate", 21, "sc*oTând/", "gerund scoTând, not scotând"},
      {"scoate", 2, "sc*oteam/sc*oteai/sc*otea/sc*oteam/sc*oteaTi/sc*oteau/", "the imperfect keeps its t"},
      {"întoarce", 21, "înt*orcând/", "a stem without the t keeps its gerund"},
      {"scoate", 4, "*sc*osei/*sc*oseSi/*sc*oase/*sc*oseråm/*sc*oseråTi/*sc*oserå/",
       "simple perfect 3sg scoase, not scose, as coace gives coapse"},
      {"întoarce", 4, "*înt*orsei/*înt*orseSi/*înt*oarse/*înt*orseråm/*înt*orseråTi/*înt*orserå/",
       "întoarse, not întorse"},
      {"roade", 4, "*r*osei/*r*oseSi/*r*oase/*r*oseråm/*r*oseråTi/*r*oserå/", "roase, not rose"},
      {"bate", 2, "b+åteam/b+åteai/b+åtea/b+åteam/b+åteaTi/b+åteau/",
       "imperfect båteam, not bateam, as the gerund båtând and participle båtut"},
      {"vrea", 12, "vr*usesem/vr*useseSi/vr*usese/vr*useseråm/vr*useseråTi/vr*useserå/",
       "vrea's pluperfect was already on the long stem"},
      {"veghea", 0, "vegh+ez/vegh+ezi/vegh+eazå/vegh+em/vegh+eaTi/vegh+eazå/",
       "gh keeps the e before a back vowel: veghem, vegheaTi, not veghåm, veghaTi"},
      {"veghea", 8, "/vegh+eazå///vegh+eaTi//", "the imperative 2pl is the present's: vegheaTi"},
      {"veghea", 25, "o så veghez/o så veghezi/o så vegheze/o så veghem/o så vegheaTi/o så vegheze/",
       "the subjunctive shares persons 4 and 5"},
  };
  zendal_test_support::ExpectForms(Conj_Rom::kLanguage, rows);
}

TEST_F(RomanianWithDatabase, RequestPathAssemblesTheTensesBuiltFromEngineForms) {
  ExpectTenses({
      {"fi", 0, "*sunt;*sînt/*eSti/*este;*e/*suntem/*sunteTi/*sunt;*sînt/"},
      {"fi", 10, "am fost/ai fost/a fost/am fost/aTi fost/au fost/"},
      {"fi", 25, "o så fiu/o så fii/o så fie/o så fim/o så fiTi/o så fie/"},
      {"fi", 27, "oi fi/îi fi/a fi/om fi/îTi fi/or fi/"},
      {"cânta", 25, "o så cânt/o så cânTi/o så cânte/o så cântåm/o så cântaTi/o så cânte/"},
      {"studia", 0, "studiez/studiezi/studi+azå/studi*em/studiaTi/studi+azå/"},
      {"studia", 25, "o så studiez/o så studiezi/o så studieze/o så studiem/o så studiaTi/o så studieze/"},
      {"zbura", 10,
       "am zburat;am zburat2/ai zburat;ai zburat2/a zburat;a zburat2/am zburat;am zburat2/"
       "aTi zburat;aTi zburat2/au zburat;au zburat2/"},
      // Every alternative of the participle or infinitive gets the auxiliary.
      {"zbura", 26,
       "am så fi zburat;am så fi *zburat2/ai så fi zburat;ai så fi *zburat2/are så fi zburat;are så fi *zburat2/"
       "avem så fi zburat;avem så fi *zburat2/aveTi så fi zburat;aveTi så fi *zburat2/"
       "au så fi zburat;au så fi *zburat2/"},
      {"zbura", 27,
       "oi zbura;oi zbura2/îi zbura;îi zbura2/a zbura;a zbura2/om zbura;om zbura2/îTi zbura;îTi zbura2/"
       "or zbura;or zbura2/"},
  });
}

}  // namespace
