// Latin engine: class of a lemma, stress mark and ending list, the analysis, and the forms of
// every tense through the dispatcher as a client sees them (UTF-16: long vowels, combining acute).
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engines/western/conj_lat.h"
#include "engines/western/taiv_lat.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;

namespace {

constexpr std::uint8_t kLatin = Conj_Lat::kLanguage;

// UTF-8 of a UTF-16 text, so that a mismatch prints readably.
std::string Utf8(std::u16string_view text) {
  std::string r;
  for (char16_t c : text) {
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (c >> 6)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xE0 | (c >> 12)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return r;
}

std::u16string AsClientSees(const std::string& list) { return zendal_unicode::ToUnicodeForLanguage(kLatin, list); }

// ----- companion routines -----

TEST(LatinCompanion, ClassOfTheLemmaEnding) {
  struct Case {
    const char* lemma;
    int verbClass;
  };
  const Case cases[] = {{"amo", 1},  {"hortor", 1}, {"moneo", 2}, {"vereor", 2}, {"audio", 4}, {"orior", 4},
                        {"lego", 1}, {"sum", 0},    {"memini", 0}, {"o", 1},     {"eor", 2},   {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Lat::InfinitiveClass(c.lemma), c.verbClass) << c.lemma;
}

TEST(LatinCompanion, StressGoesBeforeTheLastVowel) {
  struct Case {
    const char* text;
    const char* want;
  };
  const Case cases[] = {{"leg", "l\"eg"}, {"hortä", "hort\"ä"}, {"aud", "a\"ud"}, {"d", "d"}, {"", ""}, {"memin", "mem\"in"}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Lat::MarkStress(c.text), c.want) << c.text;
}

TEST(LatinCompanion, EndingsByClassBlockAndPerson) {
  struct Case {
    int verbClass;
    Conj_Lat::Block block;
    int person;
    const char* want;
  };
  const Case cases[] = {
      {1, Conj_Lat::kPresentBlock, 4, "\"ämus"},       {1, Conj_Lat::kPerfectBlock, 2, "äv\"istï"},
      {3, Conj_Lat::kPresentBlock, 6, "unt"},          {3, Conj_Lat::kPresentSubjunctiveBlock, 1, "am"},
      {3, Conj_Lat::kFutureBlock, 2, "ës"},            {4, Conj_Lat::kFuturePerfectBlock, 6, "\"iverint"},
      {0, Conj_Lat::kPresentBlock, 1, ""},             // no class: the bare stem
      {5, Conj_Lat::kPresentBlock, 1, ""},             // past class 4 lie the pronoun rows
  };
  for (const Case& c : cases)
    EXPECT_EQ(Conj_Lat::ClassEnding(c.verbClass, c.block, c.person), c.want) << c.verbClass << " " << c.block;
  EXPECT_EQ(Conj_Lat::Ending(241), "ego");  // the subject pronouns follow the 240 endings
}

TEST(LatinCompanion, AlternativeClassOnlyFromOneToFour) {
  EXPECT_EQ(Conj_Lat::AlternativeClass("1H1"), 1);
  EXPECT_EQ(Conj_Lat::AlternativeClass("4a{g>ct}/1H4"), 4);
  EXPECT_EQ(Conj_Lat::AlternativeClass("1H5"), 0);
  EXPECT_EQ(Conj_Lat::AlternativeClass("1H"), 0);
  EXPECT_EQ(Conj_Lat::AlternativeClass("1H-2"), 0);
  EXPECT_EQ(Conj_Lat::AlternativeClass(""), 0);
}

// ----- the dictionary and whole requests -----

std::string LongLemma() { return std::string(29, 'b') + "o"; }

const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {9, "amo", 2, ""},
    {9, "hortor", 2, ""},
    {9, "moneo", 4, ""},
    {9, "vereor", 4, ""},
    {9, "audio", 4, ""},
    {9, "mitto", 3, ""},
    {9, "lego", 10, "3a{e>*ë}/4a{g>*ct}"},
    {9, "fervo", 10, "1H2"},
    {9, "capio", 9, "3a{a>*ë}/4a{\"ït>*t}"},
    {9, "facio", 13, ""},
    {9, "conficio", 13, ""},
    {9, "eo", 14, ""},
    {9, "sum", 15, ""},
    {9, "possum", 15, "3a{s*fu>*tu}"},
    {9, "fio", 16, "0x{o>ero}"},
    {9, "do", 17, ""},
    {9, "circumdo", 17, ""},
    {9, "memini", 34, "0a{ö>ï}"},
    {9, "fero", 61, ""},
    {9, "volo", 62, ""},
    {9, "nolo", 62, "0x{nol>nöl}"},
    {9, "malo", 62, "0x{mal>mäl}"},
    {9, "orior", 63, ""},
    {9, "lavo", 64, ""},
    {9, "edo", 72, ""},
    {9, "caedo", 73, ""},
    {9, "incido", 73, ""},
    {9, LongLemma(), 2, "1H3"},
    {9, "quaxi", 2, ""},
    {9, "inquio", 9, ""},
    {9, "scio", 84, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"latin", kernel::lang::kLatin, "Latin"};

class LatinDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {
 protected:
  static TVerbRecord Analyse(const std::string& verb) {
    TVerbRecord r;
    r.Language = kLatin;
    Taiv_Lat::AnalyseVerb(kLatin, verb, r);
    return r;
  }
};

// One request and the list the client gets, in UTF-16.
struct Row {
  const char* verb;
  int tense;
  const char16_t* want;
  const char* why;
};

void ExpectRows(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.verb) + " tense " + std::to_string(row.tense) + ": " + row.why);
    zendal_test_support::FillScratchWithJunk();
    const std::string got = kernel::GetForms(kLatin, static_cast<std::uint16_t>(row.tense), row.verb, false);
    EXPECT_EQ(Utf8(AsClientSees(got)), Utf8(row.want));
  }
}

TEST_F(LatinDb, AnalysisFindsTypeClassStemAndDeponents) {
  struct Case {
    const char* verb;
    int type;
    int verbClass;
    int reflexive;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"amo", 2, 1, 0, "am", "class 1 loses its o"},
      {"hortor", 2, 1, 1, "hort", "a deponent loses r, then o"},
      {"vereor", 4, 2, 1, "ver", "class 2 loses eo after the r"},
      {"audio", 4, 4, 0, "aud", "class 4 loses io"},
      {"lego", 10, 3, 0, "leg", "the type makes an -o lemma consonantal"},
      {"capio", 9, 4, 0, "cap", "an -io type of class 4"},
      {"sum", 15, 3, 0, "es", "sum- becomes es- by the type's 0x"},
      {"possum", 15, 3, 0, "poses", "the type's 0x inside a compound"},
      {"fio", 16, 3, 0, "fier", "the verb's own 0x comes first"},
      {"eo", 14, 3, 0, "", "0x{e>} leaves only the class ending"},
      {"nolo", 62, 3, 0, "nöl", "own 0x writes the long vowel"},
      {"orior", 63, 4, 1, "or", "deponent of class 4"},
      {"memini", 34, 3, 0, "memin", "no lemma class; the type gives 3"},
      {"ambulo", 1, 1, 0, "ambul", "not in the dictionary: the guess types -o as 1"},
      {"xyz", 0, 0, 0, "xyz", "not recognised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type);
    EXPECT_EQ(r.VerbClass, c.verbClass);
    EXPECT_EQ(r.Reflexive, c.reflexive);
    EXPECT_EQ(r.Stem.str(), c.stem);
  }
  EXPECT_EQ(Analyse("lego").RuleText.str(), "3a{e>*ë}/4a{g>*ct}");
}

TEST_F(LatinDb, PresentInfinitiveAndDictionaryForm) {
  const Row rows[] = {
      {"amo", 0, u"amō/amās/amat/amā\u0301mus/amā\u0301tis/amant/", "block 0 of class 1"},
      {"amo", 1, u"amem/amēs/amet/amē\u0301mus/amē\u0301tis/ament/", "block 1 of class 1"},
      {"amo", 10, u"amor/amā\u0301ris/amā\u0301tur/amā\u0301mur/amā\u0301minī/ama\u0301ntur/", "class-1 passive list"},
      {"amo", 11, u"amer/amē\u0301ris/amē\u0301tur/amē\u0301mur/amē\u0301minī/amē\u0301ntur/",
       "the subjunctive list keeps its long e before -ntur"},
      {"lego", 0, u"legō/legis/legit/le\u0301gimus/le\u0301gitis/legunt/", "class 3 stresses the stem in the plural"},
      {"lego", 10, u"legor/le\u0301geris/le\u0301gitur/le\u0301gimur/legi\u0301minī/legu\u0301ntur/", "class-3 passive"},
      {"lego", 1, u"legam/legās/legat/legā\u0301mus/legā\u0301tis/legant/", "class-3 subjunctive"},
      {"audio", 10, u"au\u0301dior/audī\u0301ris/audī\u0301tur/audī\u0301mur/audī\u0301minī/audiu\u0301ntur/",
       "class 4 passive stresses its first person"},
      {"amo", 40, u"amā\u0301re/", "active infinitive"},
      {"amo", 30, u"amā\u0301rī/", "passive infinitive"},
      {"amo", 33, u"amā\u0301re/", "33 to 244 give the active infinitive"},
      {"amo", 244, u"amā\u0301re/", "33 to 244 give the active infinitive"},
      {"lego", 40, u"le\u0301gere/", "class 3 stresses the stem"},
      {"lego", 30, u"le\u0301gī/", "class 3 passive in long i"},
      {"amo", 20, u"amō/", "the dictionary form"},
      {"memini", 20, u"meminī/", "the dictionary form with the verb's own 0a"},
      {"xyz", 0, u"", "not recognised"},
  };
  ExpectRows(rows);
}

TEST_F(LatinDb, DeponentsHaveOnlyPassiveForms) {
  const Row rows[] = {
      {"hortor", 0, u"_hortō/_hortās/_hortat/_hortā\u0301mus/_hortā\u0301tis/_hortant/", "active marked missing"},
      {"hortor", 10, u"hortor/hortā\u0301ris/hortā\u0301tur/hortā\u0301mur/hortā\u0301minī/horta\u0301ntur/",
       "the passive carries the forms"},
      {"hortor", 2, u"_hortā\u0301bam/_hortā\u0301bās/_hortā\u0301bat/_hortābā\u0301mus/_hortābā\u0301tis/_hortā\u0301bant/",
       "active imperfect"},
      {"hortor", 4, u"_hortā\u0301vī/_hortāvi\u0301stī/_hortā\u0301vit/_hortā\u0301vimus/_hortāvi\u0301stis/_hortāvē\u0301runt/",
       "active perfect"},
      {"hortor", 14,
       u"hortā\u0301tus sum/hortā\u0301tus es/hortā\u0301tus est/hortā\u0301tī sumus/hortā\u0301tī estis/hortā\u0301tī sunt/",
       "passive perfect"},
      {"hortor", 20, u"hortor/", "the dictionary form is the passive"},
      {"vereor", 20, u"vereor/", "the dictionary form of class 2"},
      {"hortor", 40, u"_hortā\u0301re/", "active infinitive marked"},
      {"hortor", 30, u"hortā\u0301rī/", "passive infinitive"},
      {"hortor", 8, u"/hortā\u0301re///hortā\u0301minī//", "imperative from the passive"},
      {"hortor", 28, u"/hortā\u0301tor/hortā\u0301tor///horta\u0301ntor/", "future imperative in -or, no person 5"},
      {"orior", 10, u"or*ior/o\u0301reris/o\u0301ritur/o\u0301rimur/ori\u0301minī/*oriu\u0301ntur/", "orior: mixed class"},
      {"orior", 20, u"or*ior/", "orior: dictionary form"},
  };
  ExpectRows(rows);
}

TEST_F(LatinDb, IrregularPresents) {
  const Row rows[] = {
      {"sum", 0, u"*sum/es*/es*t/*sumus/e\u0301s*tis/*sunt/", "the type's 1q list"},
      {"sum", 1, u"*sim;_fuam/*sīs;_fuas/*sit;_fuat/*sīmus/*sītis/*sint/", "1t and the missing fuam"},
      {"sum", 40, u"es*se/", "esse"},
      {"possum", 0, u"pos*sum/potes*/potes*t/pos*sumus/pote\u0301s*tis/pos*sunt/", "pos- and pot-"},
      {"possum", 40, u"pos*se/", "posse"},
      {"volo", 0, u"volō/v*īs/v*ult/vo\u0301l*umus/v*\u0301ultis/volunt/", "the stress mark stays in front of the mark"},
      {"volo", 1, u"v*elim/v*elīs/v*elit/v*elī\u0301mus/v*elī\u0301tis/v*elint/", "velim"},
      {"volo", 40, u"vel*le/", "velle"},
      {"volo", 30, u"vel*l_ī/", "the passive infinitive marked inside the form"},
      {"nolo", 0, u"nōlō/nōn *vīs/nōn *vult/nō\u0301l*umus/n*ōn vultis/nōlunt/", "non vis, non vult"},
      {"malo", 0, u"mālō/mā*vīs/mā*vult/mā\u0301l*umus/māv*u\u0301ltis/mālunt/", "mavis, mavult"},
      {"fio", 0, u"f*īō/f*īs/f*it/f*īmus/f*ītis/f*iunt/", "the type's 1s list on the stem"},
      {"fio", 1, u"f*īam/f*īās/f*īat/f*īā\u0301mus/f*īā\u0301tis/f*īant/", "the type's 1t list"},
      {"capio", 0, u"c+a\u0301piō/capīs/capit/c+a\u0301pimus/c+a\u0301pitis/c+a\u0301piunt/", "capio: short i"},
      {"capio", 10, u"ca\u0301pior/c+a\u0301peris/c+a\u0301pitur/c+a\u0301pimur/capī\u0301minī/capiu\u0301ntur/",
       "capio: passive"},
      {"facio", 0, u"f+a\u0301ciō/facīs/facit/f+a\u0301cimus/f+a\u0301citis/f+a\u0301ciunt/", "facio"},
      {"facio", 10, u"f*iō/f*is/f*it/f*imus/f*itis/f*iunt/", "the passive of facio is fio"},
      {"conficio", 10, u"confi\u0301cior/conf+i\u0301ceris/conf+i\u0301citur/conf+i\u0301cimur/conficī\u0301minī/conficiu\u0301ntur/",
       "a compound keeps its own passive"},
      {"eo", 0, u"*eō/īs/it/ī\u0301mus/ī\u0301tis/*eunt/", "eo"},
      {"do", 40, u"dare/", "short a in dare"},
      {"circumdo", 40, u"circumdare/", "the stress mark is removed"},
      {"fero", 0, u"ferō/fer*s/fer*t/fe\u0301rimus/fe\u0301r*tis/ferunt/", "fers, fert, fertis"},
      {"fero", 10, u"feror/fe\u0301r*ris/fe\u0301r*tur/fe\u0301rimur/feri\u0301minī/feru\u0301ntur/", "ferris, fertur"},
      {"fero", 40, u"fer*re/", "ferre"},
      {"edo", 0, u"edō/edis;*es/edit;*est/e\u0301dimus/e\u0301ditis;*estis/edunt/", "es, est, estis beside"},
      {"edo", 40, u"e\u0301dere;*esse/", "esse beside"},
      {"incido", 0, u"incīdō;incidō/incīdis;incidis/incīdit;incidit/incī\u0301dimus;inci\u0301dimus/"
                    u"incī\u0301ditis;inci\u0301ditis/incīdunt;incidunt/",
       "short and long i"},
      {"incido", 40, u"incī\u0301dere;inci\u0301dere/", "the type's 0b alternative"},
      {"caedo", 40, u"cae\u0301dere/", "caedo: only the first alternative"},
  };
  ExpectRows(rows);
}

TEST_F(LatinDb, ImperfectPerfectSystemAndFuture) {
  const Row rows[] = {
      {"amo", 2, u"amā\u0301bam/amā\u0301bās/amā\u0301bat/amābā\u0301mus/amābā\u0301tis/amā\u0301bant/", "imperfect"},
      {"amo", 12, u"amā\u0301bar/amābā\u0301ris/amābā\u0301tur/amābā\u0301mur/amābā\u0301minī/amāba\u0301ntur/",
       "the stress moves to the passive ending"},
      {"amo", 13, u"amā\u0301rer/amārē\u0301ris/amārē\u0301tur/amārē\u0301mur/amārē\u0301minī/amārē\u0301ntur/",
       "imperfect subjunctive passive"},
      {"amo", 4, u"amā\u0301vī/amāvi\u0301stī/amā\u0301vit/amā\u0301vimus/amāvi\u0301stis/amāvē\u0301runt/", "block 4"},
      {"amo", 24, u"amā\u0301verim/amā\u0301veris/amā\u0301verit/amāve\u0301rimus/amāve\u0301ritis/amā\u0301verint/",
       "perfect subjunctive"},
      {"amo", 14, u"amā\u0301tus sum/amā\u0301tus es/amā\u0301tus est/amā\u0301tī sumus/amā\u0301tī estis/amā\u0301tī sunt/",
       "participle and sum, the plural in -i"},
      {"amo", 26, u"amā\u0301tus sim/amā\u0301tus sīs/amā\u0301tus sit/amā\u0301tī sīmus/amā\u0301tī sītis/amā\u0301tī sint/",
       "perfect subjunctive passive"},
      {"amo", 9, u"amā\u0301veram/amā\u0301verās/amā\u0301verat/amāverā\u0301mus/amāverā\u0301tis/amā\u0301verant/", "pluperfect"},
      {"amo", 19, u"amā\u0301tus eram/amā\u0301tus erās/amā\u0301tus erat/amā\u0301tī erāmus/amā\u0301tī erātis/amā\u0301tī erant/",
       "pluperfect passive"},
      {"amo", 27,
       u"amā\u0301tus essem/amā\u0301tus essēs/amā\u0301tus esset/amā\u0301tī essēmus/amā\u0301tī essētis/amā\u0301tī essent/",
       "pluperfect subjunctive passive"},
      {"amo", 5, u"amā\u0301bō/amā\u0301bis/amā\u0301bit/amā\u0301bimus/amā\u0301bitis/amā\u0301bunt/", "future"},
      {"amo", 15, u"amā\u0301bor/amā\u0301beris/amā\u0301bitur/amā\u0301bimur/amābi\u0301minī/amābu\u0301ntur/", "future passive"},
      {"amo", 6, u"amā\u0301verō/amā\u0301veris/amā\u0301verit/amāve\u0301rimus/amāve\u0301ritis/amā\u0301verint/", "future perfect"},
      {"amo", 16, u"amā\u0301tus erō/amā\u0301tus eris/amā\u0301tus erit/amā\u0301tī erimus/amā\u0301tī eritis/amā\u0301tī erunt/",
       "future perfect passive"},
      {"lego", 4, u"l*ēgī/l*ēgi\u0301stī/l*ēgit/l*ēgimus/l*ēgi\u0301stis/l*ēgē\u0301runt/", "the verb's own perfect stem"},
      {"lego", 9, u"l*ē\u0301geram/l*ē\u0301gerās/l*ē\u0301gerat/l*ēgerā\u0301mus/l*ēgerā\u0301tis/l*ē\u0301gerant/",
       "class 3 stresses the perfect stem"},
      {"lego", 6, u"+l*ē\u0301gerō/+l*ē\u0301geris/+l*ē\u0301gerit/l*ēge\u0301rimus/l*ēge\u0301ritis/+l*ē\u0301gerint/",
       "future perfect of class 3"},
      {"lego", 14, u"lectus sum/lectus es/lectus est/lectī sumus/lectī estis/lectī sunt/", "participle without its marks"},
      {"lego", 5, u"legam/legēs/leget/legē\u0301mus/legē\u0301tis/legent/", "the future of class 3"},
      {"lego", 15, u"legar/legē\u0301ris/legē\u0301tur/legē\u0301mur/legē\u0301minī/lege\u0301ntur/", "its passive"},
      {"capio", 3, u"+ca\u0301perem/+ca\u0301perēs/+ca\u0301peret/caperē\u0301mus/caperē\u0301tis/+ca\u0301perent/",
       "an -io verb takes class 3 in the imperfect subjunctive"},
      {"capio", 4, u"c*ēpī/c*ēpi\u0301stī/c*ēpit/c*ēpimus/c*ēpi\u0301stis/c*ēpē\u0301runt/", "perfect-stem class 3"},
      {"facio", 12, u"f*iē\u0301bam/f*iē\u0301bās/f*iē\u0301bat/f*iēbā\u0301mus/f*iēbā\u0301tis/f*iē\u0301bant/",
       "the imperfect passive of facio is fiebam"},
      {"volo", 4, u"voluī/volui\u0301stī/volu\u0301it/volu\u0301imus/volui\u0301stis/voluē\u0301runt/",
       "perfect-stem class 2"},
      {"volo", 3, u"v*ellem/v*ellēs/v*ellet/v*ellē\u0301mus/v*ellē\u0301tis/v*ellent/", "vellem"},
      {"nolo", 3, u"nō*llem/nō*llēs/nō*llet/nō*llē\u0301mus/nō*llē\u0301tis/nō*llent/", "nollem"},
      {"sum", 2, u"e*ram/e*rās/e*rat/e*rā\u0301mus/e*rā\u0301tis/e*rant/", "the type's two-item 2c key"},
      {"sum", 3, u"es*sem;*forem/es*sēs;*forēs/es*set;*foret/es*sē\u0301mus/es*sē\u0301tis/es*sent;*forent/",
       "forem beside essem in persons 1, 2, 3 and 6"},
      {"sum", 4, u"*fuī/*fui\u0301stī/*fuit/*fu\u0301imus/*fui\u0301stis/*fuē\u0301runt/", "fuimus stressed on its u"},
      {"sum", 5, u"e*rō/e*ris/e*rit/e\u0301*rimus/e\u0301*ritis/e*runt/", "the future by the type's 5a pair"},
      {"possum", 2, u"po\u0301te*ram/po\u0301te*rās/po\u0301te*rat/pote*rā\u0301mus/pote*rā\u0301tis/po\u0301te*rant/", "poteram"},
      {"possum", 4, u"po*tuī/po*tui\u0301stī/po*tuit/po*tuimus/po*tui\u0301stis/po*tuē\u0301runt/", "own 3a after the type's"},
      {"fio", 2, u"f*īē\u0301bam/f*īē\u0301bās/f*īē\u0301bat/f*īēbā\u0301mus/f*īēbā\u0301tis/f*īē\u0301bant/", "the type's 2a"},
      {"fio", 3, u"f*ierem/f*ierēs/f*ieret/f*ierē\u0301mus/f*ierē\u0301tis/f*ierent/", "the type's 2b"},
      {"fio", 5, u"f*īam/f*īēs/f*īet/f*īē\u0301mus/f*īē\u0301tis/f*īent/", "the type's 5a"},
      {"fio", 14, u"factus sum/factus es/factus est/factī sumus/factī estis/factī sunt/", "the participle of type 16"},
      {"edo", 3, u"ederem;*essem/ederēs;*essēs/ederet;*esset/ederē\u0301mus;*essē\u0301mus/ederē\u0301tis;*essē\u0301tis/"
                 u"ederent;*essent/",
       "essem beside ederem"},
  };
  ExpectRows(rows);
}

// Steps of the special types and of the type rules' person-list keys that the tables above do
// not reach: inquam, the alternatives of orior's imperfect subjunctive, the "3q" lists of eo,
// facio's future passive, possum's future, and "3q", "3r", "5a" and "5b" of a type that has all four.
TEST_F(LatinDb, SpecialTypeStepsAndPersonListKeys) {
  const Row rows[] = {
      {"inquio", 0, u"inqu*am/inquīs/inquit/inquī\u0301mus/inquī\u0301tis/inquiunt/", "inquam"},
      {"orior", 3,
       u"_orī\u0301rem;_*o\u0301rerem/_orī\u0301rēs;_*o\u0301rerēs/_orī\u0301ret;_*o\u0301reret/"
       u"_orīrē\u0301mus;_o*rerē\u0301mus/_orīrē\u0301tis;_o*rerē\u0301tis/_orī\u0301rent;_*o\u0301rerent/",
       "63: the alternatives in -ere-, marked with the deponent's active"},
      {"orior", 13,
       u"orī\u0301rer;*o\u0301rerer/orīrē\u0301ris;o*rerē\u0301ris/orīrē\u0301tur;o*rerē\u0301tur/"
       u"orīrē\u0301mur;o*rerē\u0301mur/orīrē\u0301minī;o*rerē\u0301minī/orīrē\u0301ntur;o*rerē\u0301ntur/",
       "63: the passive alternatives"},
      {"eo", 4, u"*iī/*īstī/*iit/*i\u0301imus/*īstis/*iē\u0301runt/", "the type's 3q person lists"},
      {"facio", 15, u"f*iam/f*iēs/f*iet/f*iē\u0301mus/f*iē\u0301tis/f*ient/", "the future passive of facio is fiam"},
      {"possum", 5, u"po\u0301te*rō/po\u0301te*ris/po\u0301te*rit/pote\u0301*rimus/pote\u0301*ritis/po\u0301te*runt/",
       "15: stressed e in the plural, pot- for pos-, then the type's 5a pair"},
      {"scio", 4, u"sc+ī/scī\u0301+stī/scī\u0301+t/scī\u0301+mus/scī\u0301+stis/scīvē\u0301runt/", "3q in the indicative"},
      {"scio", 24, u"scī\u0301+rim/scī\u0301+ris/scī\u0301+rit/scī\u0301+rimus/scī\u0301+ritis/scī\u0301+rint/",
       "the type's 3r as person lists in the subjunctive"},
      {"scio", 9, u"sc+\u0301ēram/sc+\u0301ērās/sc+\u0301ērat/sc+ērā\u0301mus/sc+ērā\u0301tis/sc+\u0301ērant/",
       "5a: a list of two to-items"},
      {"scio", 25, u"scī\u0301+ssem/scī\u0301+ssēs/scī\u0301+sset/scī+ssē\u0301mus/scī+ssē\u0301tis/scī\u0301+ssent/",
       "5b: both parts lists of two items"},
  };
  ExpectRows(rows);
}

// The verb's own perfect keys: "3r" alternatives in persons 1, 3, 4 and 6 only, "3h" an
// alternative in every person, "1H" the perfect of another class (active only).
TEST_F(LatinDb, OwnPerfectKeys) {
  using zendal_test_support::FormsAsType;
  EXPECT_EQ(FormsAsType(kLatin, "amo", 2, "3r{>ï/istï/it/imus/istis/ërunt/}", 4),
            "am\"ävï;amï/amäv\"istï/am\"ävit;amit/am\"ävimus;amimus/amäv\"istis/amäv\"ërunt;amërunt/");
  EXPECT_EQ(FormsAsType(kLatin, "amo", 2, "3h{äv>u}", 9),
            "am\"äveram;am\"ueram/am\"äveräs;am\"ueräs/am\"äverat;am\"uerat/"
            "amäver\"ämus;amuer\"ämus/amäver\"ätis;amuer\"ätis/am\"äverant;am\"uerant/");
  EXPECT_EQ(kernel::GetItem(FormsAsType(kLatin, "amo", 2, "1H3", 4), 2), "amäv\"istï;am\"istï");
  EXPECT_EQ(kernel::GetItem(FormsAsType(kLatin, "amo", 2, "1H3", 14), 4), "am\"ätï sumus;amï sumus");
}

// A verb whose lemma and type give no class keeps its bare stem.
TEST_F(LatinDb, VerbWithoutClassGivesBareStems) {
  const Row rows[] = {
      {"quaxi", 0, u"quaxi/quaxi/quaxi/quaxi/quaxi/quaxi/", "present"},
      {"quaxi", 10, u"quaxi/quaxi/quaxi/quaxi/quaxi/quaxi/", "no passive list to convert with"},
      {"quaxi", 4, u"quaxi/quaxi/quaxi/quaxi/quaxi/quaxi/", "perfect"},
      {"quaxi", 40, u"quaxi/", "infinitive"},
      {"quaxi", 22, u"quaxi/", "present participle"},
      {"quaxi", 14, u"quaxi sum/quaxi es/quaxi est/quaxi sumus/quaxi estis/quaxi sunt/", "the bare participle"},
  };
  ExpectRows(rows);
}

// Types without a passive, or without some tenses, mark every person "_".
TEST_F(LatinDb, MissingTensesAreMarked) {
  const Row rows[] = {
      {"sum", 12, u"_e*rar/_e*rā\u0301ris/_e*rā\u0301tur/_e*rā\u0301mur/_e*rā\u0301minī/_e*ra\u0301ntur/", "15: passive imperfect"},
      {"sum", 14, u"_esus sum/_esus es/_esus est/_esī sumus/_esī estis/_esī sunt/", "15: passive perfect"},
      {"volo", 19, u"_volus eram/_volus erās/_volus erat/_volī erāmus/_volī erātis/_volī erant/", "62: passive pluperfect"},
      {"volo", 15, u"_volar/_volē\u0301ris/_volē\u0301tur/_volē\u0301mur/_volē\u0301minī/_vole\u0301ntur/", "62: passive future"},
      {"volo", 13, u"_v*eller/_v*ellē\u0301ris/_v*ellē\u0301tur/_v*ellē\u0301mur/_v*ellē\u0301minī/_v*ellē\u0301ntur/",
       "62: passive imperfect subjunctive"},
      {"fio", 12, u"_f*īē\u0301bar/_f*īēbā\u0301ris/_f*īēbā\u0301tur/_f*īēbā\u0301mur/_f*īēbā\u0301minī/_f*īēba\u0301ntur/",
       "16: passive imperfect"},
      {"fio", 15, u"_f*īar/_f*īē\u0301ris/_f*īē\u0301tur/_f*īē\u0301mur/_f*īē\u0301minī/_f*īe\u0301ntur/", "16: passive future"},
      {"fio", 6, u"_+f*i\u0301erō/_+f*i\u0301eris/_+f*i\u0301erit/_f*ie\u0301rimus/_f*ie\u0301ritis/_+f*i\u0301erint/",
       "16: active future perfect"},
      {"fio", 16, u"factus erō/factus eris/factus erit/factī erimus/factī eritis/factī erunt/",
       "16: the passive future perfect exists"},
      {"fio", 22, u"fierēns_;fiere\u0301ntis_/", "16: the present participle, each alternative"},
      {"fio", 21, u"fiere\u0301ndum_/", "16: the gerund"},
      // Types 15 and 62 have no passive present, as type 1 (the guess for an unknown verb in -o).
      {"volo", 10, u"_volor/_v*\u0301īs/_v*\u0301ult/_vo\u0301l*umur/_v*ultis/_volu\u0301ntur/",
       "62: passive present marked (was volor, volumur unmarked)"},
      {"volo", 11, u"_v*elir/_v*elīs/_v*elit/_v*elī\u0301mur/_v*elī\u0301minī/_v*elint/", "62: passive subjunctive (was velir)"},
      {"sum", 10, u"_esor/_e\u0301ser*/_e\u0301s*tur/_*sumur/_esi\u0301minī/_*su\u0301ntur/", "15: no passive (was esor, sumur)"},
      {"sum", 11, u"_*sir/_*sīs/_*sit/_*sīmur/_*sīminī/_*sint/", "15: no passive subjunctive (was sir)"},
      {"ambulo", 10, u"_ambulor/_ambulā\u0301ris/_ambulā\u0301tur/_ambulā\u0301mur/_ambulā\u0301minī/_ambula\u0301ntur/",
       "1: no passive"},
  };
  ExpectRows(rows);
}

// A deponent of type 16 keeps its active imperfect, present and future unmarked; its perfect is marked.
TEST_F(LatinDb, DeponentMarkSparesType16WhereTheRoutinesSaySo) {
  auto allMarked = [](const std::string& list) {
    for (int p = 1; p <= 6; ++p)
      if (!kernel::GetItem(list, p).starts_with("_")) return false;
    return true;
  };
  auto noneMarked = [](const std::string& list) { return list.find('_') == std::string::npos; };
  for (int tense : {0, 2, 3, 5}) {
    const std::string forms = zendal_test_support::FormsAsType(kLatin, "hortor", 16, "", tense);
    EXPECT_EQ(kernel::CountSlashes(forms), 6) << tense;
    EXPECT_TRUE(noneMarked(forms)) << tense << ": " << forms;
  }
  for (int tense : {4, 9, 24}) EXPECT_TRUE(allMarked(zendal_test_support::FormsAsType(kLatin, "hortor", 16, "", tense))) << tense;
  for (int tense : {0, 2, 4, 5, 6, 9}) EXPECT_TRUE(allMarked(zendal_test_support::FormsAsType(kLatin, "hortor", 2, "", tense))) << tense;
}

TEST_F(LatinDb, NominalFormsAndImperative) {
  const Row rows[] = {
      {"amo", 22, u"amāns;ama\u0301ntis/", "present participle: nominative;genitive"},
      {"amo", 32, u"amā\u0301tum/", "supine from the perfect participle"},
      {"amo", 21, u"ama\u0301ndum/", "gerund"},
      {"amo", 23, u"ama\u0301ndus/", "gerundive"},
      {"moneo", 32, u"mo\u0301nitum/", "class 2 stresses the stem"},
      {"audio", 22, u"audiēns;audie\u0301ntis/", "class 4"},
      {"lego", 32, u"le*ctum/", "the participle's own 4a, marks kept"},
      {"capio", 32, u"cap*tum/", "own 4a after the class ending"},
      {"lavo", 32, u"l+*āutum;lavā\u0301tum/", "the type's 4b alternative"},
      {"sum", 22, u"*sēns;*se\u0301ntis/", "type 15"},
      {"possum", 22, u"po*tēns;po*te\u0301ntis/", "potens"},
      {"possum", 21, u"_po*te\u0301ndum/", "type 15 poses, marked: no gerund (was potendum)"},
      {"sum", 21, u"_ese\u0301ndum/", "no gerund of sum (was esendum)"},
      {"sum", 23, u"_ese\u0301ndus/", "nor gerundive"},
      {"sum", 32, u"_esum/", "nor supine"},
      {"sum", 30, u"_es*sī/", "nor passive infinitive (was essi)"},
      {"possum", 30, u"_pos*sī/", "nor of possum (was possi)"},
      {"volo", 21, u"vole\u0301ndum/", "volo's gerund exists: unmarked"},
      {"sum", 28, u"/e\u0301s*tō/e\u0301s*tō//es*tō\u0301te/*su\u0301ntō/", "esto, from the unmarked passive"},
      {"possum", 28, u"/_pose\u0301s*tō/_pose\u0301s*tō//_poses*tō\u0301te/_pos*su\u0301ntō/",
       "possum has no imperative (was posesto)"},
      {"possum", 8, u"/_potes*///_pote\u0301s*te//", "nor a present one (was potes, poteste)"},
      {"volo", 28, u"/vol_ī\u0301tō/vol_ī\u0301tō//vol_ītō\u0301te/_volu\u0301ntō/", "velle has none (was volunto)"},
      {"facio", 28, u"/f+a\u0301citō/f+a\u0301citō//f+acitō\u0301te/faciu\u0301ntō/",
       "facito, faciunto, not from the passive fio (was fit, fiunt)"},
      {"do", 22, u"d*āns;d*a\u0301ntis/", "dans"},
      {"do", 21, u"da\u0301*ndum/", "dandum"},
      {"eo", 21, u"*eu\u0301ndum/", "eundum"},
      {"eo", 23, u"*eu\u0301ndus/", "eundus"},
      {"incido", 22, u"incīdēns;incīde\u0301ntis;incidēns;incide\u0301ntis/", "type 73 short-i alternatives"},
      {"amo", 8, u"/amā///amā\u0301te//", "present imperative: persons 2 and 5"},
      {"lego", 8, u"/lege///le\u0301gite//", "class 3: -is becomes -e"},
      {"amo", 28, u"/amā\u0301tō/amā\u0301tō//amātō\u0301te/ama\u0301ntō/", "future imperative from the passive"},
      {"capio", 8, u"/cape///c+a\u0301pite//", "cape"},
      {"facio", 8, u"/fac*///f+a\u0301cite//", "fac"},
      {"eo", 8, u"/ī///ī\u0301te//", "i, ite"},
      {"do", 8, u"/d*ā*///d*ate//", "da, date"},
      {"fio", 8, u"/f*ī///f*īte//", "fi, fite"},
      {"sum", 8, u"/es*///e\u0301s*te//", "es, este"},
      {"nolo", 8, u"/nōlī///nōlī\u0301te//", "noli, nolite"},
      {"nolo", 28, u"/nōl*ī\u0301tō/nōl*ī\u0301tō//nōl*ītō\u0301te/nōlu\u0301ntō/", "nolito"},
      {"volo", 8, u"/vol_ī///vol_\u0301īte//", "no imperative of velle"},
      {"memini", 28, u"/meme\u0301*ntō///meme*ntō\u0301te//", "memento, mementote"},
      {"edo", 28, u"/e\u0301ditō;*esto/e\u0301ditō;*esto//editō\u0301te;*esto\u0301te/edu\u0301ntō/", "esto beside"},
  };
  ExpectRows(rows);
}

// The perfect-system passive puts the auxiliary after every alternative of the participle.
TEST_F(LatinDb, AuxiliaryFollowsEveryParticipleAlternative) {
  const Row rows[] = {
      {"lavo", 14, u"lāutus sum;lavā\u0301tus sum/lāutus es;lavā\u0301tus es/lāutus est;lavā\u0301tus est/"
                   u"lāutī sumus;lavā\u0301tī sumus/lāutī estis;lavā\u0301tī estis/lāutī sunt;lavā\u0301tī sunt/",
       "perfect"},
      {"lavo", 16, u"lāutus erō;lavā\u0301tus erō/lāutus eris;lavā\u0301tus eris/lāutus erit;lavā\u0301tus erit/"
                   u"lāutī erimus;lavā\u0301tī erimus/lāutī eritis;lavā\u0301tī eritis/lāutī erunt;lavā\u0301tī erunt/",
       "future perfect"},
  };
  ExpectRows(rows);
}

// A "1H" number outside 1 to 4 counts as absent: the ending formula would read the pronoun rows.
TEST_F(LatinDb, AlternativeClassOutsideOneToFourIsIgnored) {
  for (int tense = 0; tense <= 32; ++tense) {
    SCOPED_TRACE(tense);
    const std::string plain = zendal_test_support::FormsAsType(kLatin, "amo", 2, "", tense);
    EXPECT_EQ(zendal_test_support::FormsAsType(kLatin, "amo", 2, "1H5", tense), plain);
    EXPECT_EQ(zendal_test_support::FormsAsType(kLatin, "amo", 2, "1H9", tense), plain);
  }
  EXPECT_EQ(zendal_test_support::FormsAsType(kLatin, "amo", 2, "1H4", 1),
            "amem;amiam/amës;amiäs/amet;amiat/am\"ëmus;ami\"ämus/am\"ëtis;ami\"ätis/ament;amiant/");
}

TEST_F(LatinDb, AlternativeClassForms) {
  const Row rows[] = {
      {"fervo", 0, u"fervō/fervis;fervēs/fervit;fervet/fe\u0301rvimus;fervē\u0301mus/fe\u0301rvitis;fervē\u0301tis/fervunt;fervent/",
       "no alternative in the first person"},
      {"fervo", 1, u"fervam;ferveam/fervās;ferveās/fervat;ferveat/fervā\u0301mus;ferveā\u0301mus/fervā\u0301tis;ferveā\u0301tis/"
                   u"fervant;ferveant/",
       "every person of the subjunctive"},
      // The alternative of class 2 is made passive by the class-2 list.
      {"fervo", 10, u"fervor/fe\u0301rveris;fervē\u0301ris/fe\u0301rvitur;fervē\u0301tur/fe\u0301rvimur;fervē\u0301mur/"
                    u"fervi\u0301minī;fervē\u0301minī/fervu\u0301ntur;ferve\u0301ntur/",
       "passive present"},
      // Only the appended alternative is made passive: the stem of the first keeps its e.
      {"fervo", 30, u"fe\u0301rvī;fervē\u0301rī/", "passive infinitive"},
      {"fervo", 40, u"fe\u0301rvere;fervē\u0301re/", "active infinitive"},
      {"fervo", 22, u"fervēns;ferve\u0301ntis;fervēns;ferve\u0301ntis/", "present participle"},
  };
  ExpectRows(rows);
}

// A present person of a long stem with an alternative is longer than 36 characters, and is not cut.
TEST_F(LatinDb, PresentFormsAreNotCutAtThirtySixCharacters) {
  const std::string stem(29, 'b');
  const std::string subjunctive = kernel::GetForms(kLatin, 1, LongLemma(), false);
  EXPECT_EQ(kernel::GetItem(subjunctive, 1), stem + "em;" + stem + "am");
  EXPECT_EQ(kernel::GetItem(subjunctive, 4), stem + "\"ëmus;" + stem + "\"ämus");
  EXPECT_EQ(kernel::GetItem(kernel::GetForms(kLatin, 10, LongLemma(), false), 5), stem + "\"äminï;" + stem + "\"iminï");
}

// Every type with empty, short and long stems (and the stems that types single out), each class,
// both voices and the verb's own keys, through every tense (the sanitizers watch for reads outside
// a text): finite tenses give six items, nominal ones one, the rest none.
TEST_F(LatinDb, EveryTypeAndStemGivesWholeLists) {
  const std::string longStem(30, 'b');
  const char* const ownRules[] = {
      "", "0a{a>b}/0b{>c}/1g{a>e}/1z{e>a}/1H3/3a{>u}/3h{u>v}/3r{>a/b/c/d/e/f/}/3z{a>b}/4a{s>m}/4b{>t}"};
  // The stems that the routines compare, with the type that names each.
  struct Named {
    const char* stem;
    int type;
  };
  const Named named[] = {{"or", 63},  {"es", 15},    {"poses", 15}, {"prödes", 15}, {"vol", 62},  {"nöl", 62},
                         {"fac", 13}, {"confic", 13}, {"ed", 72},    {"memin", 34},  {"d", 17},    {"inqu", 9},
                         {"caed", 73}, {"incïd", 73}, {"fier", 16}};
  auto items = [](int tense) {
    if (tense == 7 || tense == 17 || tense == 18 || tense == 29 || tense == 31) return 0;
    if ((tense >= 20 && tense <= 23) || tense >= 30) return 1;
    return 6;
  };
  int findings = 0;
  auto sweep = [&](int type, std::string_view stem, int verbClass, int reflexive, const char* own, int lastTense) {
    TVerbRecord r;
    r.Language = kLatin;
    r.Stem = stem;
    r.VerbType = static_cast<std::uint8_t>(type);
    r.VerbClass = static_cast<std::uint8_t>(verbClass);
    r.Reflexive = static_cast<std::uint8_t>(reflexive);
    r.RuleText = own;
    for (int tense = 0; tense <= lastTense && findings < 5; ++tense) {
      const std::string list = kernel::InflectRecord(r, static_cast<std::uint16_t>(tense));
      if (kernel::CountSlashes(list) != items(tense) || list.find('\0') != std::string::npos) {
        ADD_FAILURE() << "type " << type << " stem '" << stem << "' class " << verbClass << " reflexive "
                      << reflexive << " own '" << own << "' tense " << tense << ": '" << list << "'";
        ++findings;
      }
    }
  };
  for (int type = 0; type <= 86; ++type) {
    for (int verbClass = 0; verbClass <= 4; ++verbClass)
      for (int reflexive = 0; reflexive <= 1; ++reflexive) {
        for (std::string_view stem : {std::string_view(), std::string_view("a"), std::string_view(longStem)})
          sweep(type, stem, verbClass, reflexive, ownRules[1], 33);
      }
    // Every number from 33 to 244 is the active infinitive.
    sweep(type, longStem, type % 5, type % 2, ownRules[1], 244);
  }
  for (const Named& n : named)
    for (int verbClass = 0; verbClass <= 4; ++verbClass)
      for (int reflexive = 0; reflexive <= 1; ++reflexive)
        for (const char* own : ownRules) sweep(n.type, n.stem, verbClass, reflexive, own, 33);
}

}  // namespace
