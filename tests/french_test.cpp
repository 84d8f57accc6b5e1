// French engine: seam rule, verb groups, analysis and the forms of every tense routine.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "engines/romance/conj_fra.h"
#include "engines/romance/taiv_fra.h"
#include "kernel/engine_kit.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"
#include "support/dictionary_suite.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;

namespace {

// A record as the analysis leaves it: the whole infinitive, the type and its verb group.
TVerbRecord Rec(const char* infinitive, int type, const char* ownRules = "", int reflexive = 0) {
  TVerbRecord r;
  r.Stem = infinitive;
  r.VerbType = static_cast<std::uint8_t>(type);
  r.VerbClass = Conj_Fra::VerbGroup(type);
  r.Language = 3;
  r.AuxChoice = 1;
  r.Reflexive = static_cast<std::uint8_t>(reflexive);
  r.RuleText = ownRules;
  return r;
}

TVerbRecord WithMood(TVerbRecord r, int mood, int subTense = 0) {
  r.Mood = static_cast<std::uint8_t>(mood);
  r.SubTense = static_cast<std::uint8_t>(subTense);
  return r;
}

std::string GetItemOf(const std::string& list, int n) { return kernel::GetItem(list, n); }

struct FormCase {
  const char* name;
  std::string got;
  std::string want;
};

void ExpectAll(const std::vector<FormCase>& cases) {
  for (const FormCase& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Every form routine of every type, for a verb whose stem takes its endings as they are and one
// the seam rule changes: the whole of what they answer, as one text. (The analysis reads the
// dictionary, which the server's request lock guards, so it is left out.)
std::string EveryRoutineOfEveryType() {
  std::string all;
  for (const char* verb : {"parler", "placer"})
    for (int type = 0; type <= 133; ++type) {
      const TVerbRecord r = Rec(verb, type);
      for (int mood : {0, 1})
        for (int subTense : {0, 1}) {
          const TVerbRecord m = WithMood(r, mood, subTense);
          all += Taiv_Fra::PresentForms(m) + Taiv_Fra::ImperfectForms(m) + Taiv_Fra::PreteriteForms(m) +
                 Taiv_Fra::FutureForms(m);
        }
      all += Taiv_Fra::ImperativeForms(r) + Taiv_Fra::InfinitiveForm(r) + Taiv_Fra::ParticipleForm(r) +
             Taiv_Fra::PresentParticipleForm(r);
    }
  return all;
}

// The first calls of the form routines, which read what each type's rule holds into a table, come
// from several threads at once (ctest runs each test in a process of its own): every thread gets
// what one thread gets after.
TEST(FrenchThreads, FirstCallsFromSeveralThreadsGiveTheOneThreadAnswers) {
  std::vector<std::string> answers(4);
  std::vector<std::thread> threads;
  for (std::string& answer : answers) threads.emplace_back([&answer] { answer = EveryRoutineOfEveryType(); });
  for (std::thread& t : threads) t.join();
  const std::string alone = EveryRoutineOfEveryType();
  for (const std::string& answer : answers) EXPECT_EQ(answer, alone);
}

TEST(FrenchSeam, ChangesOnlyBeforeBackVowelsAndAfterGu) {
  ExpectAll({
      {"c before o", Conj_Fra::JoinStemEnding("commenc", "ons"), "+commençons"},
      {"c before a", Conj_Fra::JoinStemEnding("commenc", "ais"), "+commençais"},
      {"c before e", Conj_Fra::JoinStemEnding("commenc", "e"), "commence"},
      {"c before i", Conj_Fra::JoinStemEnding("commenc", "ions"), "commencions"},
      {"c before è", Conj_Fra::JoinStemEnding("commenc", "èrent"), "commencèrent"},
      {"g before o", Conj_Fra::JoinStemEnding("mang", "ons"), "+mangeons"},
      {"g before â", Conj_Fra::JoinStemEnding("mang", "âmes"), "+mangeâmes"},
      {"g before e", Conj_Fra::JoinStemEnding("mang", "ez"), "mangez"},
      {"gu before e", Conj_Fra::JoinStemEnding("argu", "e"), "+arguë"},
      {"gu before ez", Conj_Fra::JoinStemEnding("argu", "ez"), "+arguëz"},
      {"gu before o", Conj_Fra::JoinStemEnding("argu", "ons"), "arguons"},
      {"u without g", Conj_Fra::JoinStemEnding("tu", "e"), "tue"},
      {"consonant ending", Conj_Fra::JoinStemEnding("commenc", "s"), "commencs"},
      {"mark at the seam", Conj_Fra::JoinStemEnding("pai*", "ons"), "pai*ons"},
      {"empty ending", Conj_Fra::JoinStemEnding("mang", ""), "mang"},
      {"empty stem", Conj_Fra::JoinStemEnding("", "ons"), "ons"},
  });
}

// The slot forms of the join give the same text, cut to the slot's 115 characters.
TEST(FrenchSeam, SlotJoinEqualsTheStringJoin) {
  const std::string longStem(114, 'g');
  const std::pair<std::string, std::string> pairs[] = {
      {"commenc", "ons"}, {"commenc", "e"}, {"mang", "âmes"}, {"argu", "e"}, {"argu", "ons"},
      {"pai*", "ons"},    {"mang", ""},     {"", "ons"},      {longStem, "ons"}, {longStem + "c", "a"},
  };
  for (const auto& [stem, ending] : pairs) {
    const std::string joined = Conj_Fra::JoinStemEnding(stem, ending);
    EXPECT_EQ(Conj_Fra::JoinStemEndingSlot(stem, ending).view(), std::string_view(joined).substr(0, 115))
        << stem << "+" << ending;
    kernel::Slot115 slot(stem);  // joined in place
    Conj_Fra::AppendEnding(slot, ending);
    EXPECT_EQ(slot.view(), std::string_view(joined).substr(0, 115)) << stem << "+" << ending;
  }
}

// The six persons joined through the seam rule in one pass are the slots the seam rule makes,
// joined: stems that end where the seam changes and others, of every length across the slot's
// capacity (each form cut to 115 characters), with endings the seam changes, leaves, or that are empty.
TEST(FrenchSeam, SixPersonsJoinAsTheirSlotsDo) {
  const kernel::SixTexts endings = {"ons", "e", "", "âmes", "ez", "aient"};
  for (const char* last : {"c", "g", "gu", "u", "r"})
    for (std::size_t size = 0; size <= 118; ++size) {
      const std::string stem = std::string(size, 'p') + last;
      kernel::PersonSlots slots;
      for (int p = 1; p <= 6; ++p) slots[p] = Conj_Fra::JoinStemEndingSlot(stem, endings[p - 1]);
      EXPECT_EQ(Conj_Fra::JoinStemAndEndingsAtSeam(stem, endings), kernel::JoinPersons(slots)) << last << " " << size;
    }
}

TEST(FrenchSeam, CircumflexMapsTheFivePlainVowels) {
  const std::string from = "aeiouyéx*";
  const std::string want = "âêîôûyéx*";
  for (std::size_t i = 0; i < from.size(); ++i) EXPECT_EQ(Conj_Fra::CircumflexVowel(from[i]), want[i]) << i;
}

TEST(FrenchGroups, FollowTheTypeRanges) {
  struct Case {
    int type;
    int group;
  };
  const Case cases[] = {{0, 0},   {1, 3},   {2, 3},   {3, 1},   {31, 1},  {32, 2},  {33, 2},  {34, 1},
                        {35, 3},  {41, 1},  {46, 2},  {51, 2},  {57, 4},  {59, 3},  {61, 4},  {69, 4},
                        {90, 3},  {91, 2},  {94, 2},  {119, 2}, {123, 1}, {126, 3}, {127, 0}, {255, 0}};
  for (const Case& c : cases) EXPECT_EQ(Conj_Fra::VerbGroup(c.type), c.group) << c.type;
}

TEST(FrenchPresent, RegularGroupsAndStemKeys) {
  ExpectAll({
      {"parler", Taiv_Fra::PresentForms(Rec("parler", 3)), "parle/parles/parle/parlons/parlez/parlent/"},
      {"parler subj", Taiv_Fra::PresentForms(WithMood(Rec("parler", 3), 1)),
       "parle/parles/parle/parlions/parliez/parlent/"},
      {"manger", Taiv_Fra::PresentForms(Rec("manger", 17)), "mange/manges/mange/+mangeons/mangez/mangent/"},
      {"commencer", Taiv_Fra::PresentForms(Rec("commencer", 16)),
       "commence/commences/commence/+commençons/commencez/commencent/"},
      // Type 3 never changes the seam, even where the stem ends in c or g.
      {"type 3 keeps the seam", Taiv_Fra::PresentForms(Rec("placer", 3)),
       "place/places/place/placons/placez/placent/"},
      {"finir", Taiv_Fra::PresentForms(Rec("finir", 32)), "finis/finis/finit/finissons/finissez/finissent/"},
      {"finir subj", Taiv_Fra::PresentForms(WithMood(Rec("finir", 32), 1)),
       "finisse/finisses/finisse/finissions/finissiez/finissent/"},
      {"rendre", Taiv_Fra::PresentForms(Rec("rendre", 73)), "rends/rends/*rend/rendons/rendez/rendent/"},
      {"lever", Taiv_Fra::PresentForms(Rec("lever", 19)), "lè+ve/lè+ves/lè+ve/levons/levez/lè+vent/"},
      {"avoir", Taiv_Fra::PresentForms(Rec("avoir", 1)), "ai*/as*/a*/avons*/avez*/ont*/"},
      {"avoir subj", Taiv_Fra::PresentForms(WithMood(Rec("avoir", 1), 1)),
       "aie*/aies*/ait*/ayons*/ayez*/aient*/"},
      {"être", Taiv_Fra::PresentForms(Rec("être", 2)), "suis*/es*/est*/sommes*/êtes*/sont*/"},
      {"venir", Taiv_Fra::PresentForms(Rec("venir", 40)),
       "vie*ns/vie*ns/vie*nt/venons/venez/vien*nent/"},
      {"venir subj", Taiv_Fra::PresentForms(WithMood(Rec("venir", 40), 1)),
       "vien*ne/vien*nes/vien*ne/venions/veniez/vien*nent/"},
      {"vouloir (group 4)", Taiv_Fra::PresentForms(Rec("vouloir", 57)),
       "veu*x/veu*x/veu*t/voulons/voulez/veu*lent/"},
      // "1s" without "1t": full indicative from the list, regular subjunctive.
      {"aller", Taiv_Fra::PresentForms(Rec("aller", 31)), "vais*/vas*/va*/allons*/allez*/vont*/"},
      {"aller subj", Taiv_Fra::PresentForms(WithMood(Rec("aller", 31), 1)),
       "aill*e/aill*es/aill*e/allions/alliez/aill*ent/"},
      {"group 0 gives bare stems", Taiv_Fra::PresentForms(Rec("xyzer", 130)), "xyz/xyz/xyz/xyz/xyz/xyz/"},
  });
}

TEST(FrenchPresent, TypeAdjustments) {
  ExpectAll({
      {"8 arguer", Taiv_Fra::PresentForms(Rec("arguer", 8)),
       "argue;+arguë/argues;+arguës/argue;+arguë/arguons/arguez/arguent;+arguënt/"},
      {"11 payer", Taiv_Fra::PresentForms(Rec("payer", 11)),
       "paye;pai*e/payes;pai*es/paye;pai*e/payons/payez/payent;pai*ent/"},
      {"33 haïr", Taiv_Fra::PresentForms(Rec("haïr", 33)), "hais/hais/hait/+haïssons/+haïssez/+haïssent/"},
      {"33 haïr subj", Taiv_Fra::PresentForms(WithMood(Rec("haïr", 33), 1)),
       "+haïsse/+haïsses/+haïsse/+haïssions/+haïssiez/+haïssent/"},
      {"46 faillir", Taiv_Fra::PresentForms(Rec("faillir", 46)),
       "faillis;*faux/faillis;*faux/faillit;*faut/faillissons;*faillons/faillissez;*faillez/"
       "faillissent;*faillent/"},
      {"51 ouïr", Taiv_Fra::PresentForms(Rec("ouïr", 51)),
       "+ouïs;*ois/+ouïs;*ois/+ouït;*oit/+ouïssons;*oyons/+ouïssez;*oyez/+ouïssent;*oient/"},
      {"58 pouvoir", Taiv_Fra::PresentForms(Rec("pouvoir", 58)),
       "peu*x;p*uis/peu*x/peu*t/pouvons/pouvez/peu*vent/"},
      {"65 asseoir", Taiv_Fra::PresentForms(Rec("asseoir", 65)),
       "assied*s;*assoi*s/assied*s;*assoi*s/*assied*;**assoi*t/assey*ons;*assoy*ons/assey*ez;*assoy*ez/"
       "assey*ent;*assoi*ent/"},
      {"68 pleuvoir", GetItemOf(Taiv_Fra::PresentForms(Rec("pleuvoir", 68)), 3), "pleut"},
      {"70 échoir", Taiv_Fra::PresentForms(Rec("échoir", 70)),
       "échoi*s/échoi*s/échoi*t;éche*t/échoy*ons/échoy*ez/échoi*ent;éché*ent/"},
      {"91 connaître", GetItemOf(Taiv_Fra::PresentForms(Rec("connaître", 91)), 3), "conna*ît"},
      {"93 croître", Taiv_Fra::PresentForms(Rec("croître", 93)),
       "cro*îs/cro*îs/cro*ît/cro*issons/cro*issez/cro*issent/"},
      {"102 dire", GetItemOf(Taiv_Fra::PresentForms(Rec("dire", 102)), 5), "*dites"},
      {"109 faire", Taiv_Fra::PresentForms(Rec("faire", 109)),
       "fais/fais/fait/*fais*ons/*fa*ites/*f*ont/"},
      {"113 clore", GetItemOf(Taiv_Fra::PresentForms(Rec("clore", 113)), 3), "clôt"},
      {"113 éclore", GetItemOf(Taiv_Fra::PresentForms(Rec("éclore", 113)), 3), "éclot"},
      {"117 appeler", GetItemOf(Taiv_Fra::PresentForms(Rec("appeler", 117)), 1), "appell*e;+appèle"},
  });
}

TEST(FrenchImperative, TakesPersonsTwoFourAndFive) {
  ExpectAll({
      {"parler", Taiv_Fra::ImperativeForms(Rec("parler", 3)), "/parle//parlons/parlez//"},
      {"avoir from the subjunctive", Taiv_Fra::ImperativeForms(Rec("avoir", 1)), "/aie*//ayons*/ayez*//"},
      {"être from the subjunctive", Taiv_Fra::ImperativeForms(Rec("être", 2)), "/sois*//soyons*/soyez*//"},
      {"savoir drops the i", Taiv_Fra::ImperativeForms(Rec("savoir", 59)), "/sach*e//sach*ons/sach*ez//"},
      {"aller takes person 3", Taiv_Fra::ImperativeForms(Rec("aller", 31)), "/va*//allons*/allez*//"},
      {"pouvoir keeps the first form", Taiv_Fra::ImperativeForms(Rec("pouvoir", 58)),
       "/peu*x//pouvons/pouvez//"},
      {"vouloir adds the subjunctive", Taiv_Fra::ImperativeForms(Rec("vouloir", 57)),
       "/veu*x;*veuil*le//voulons;*veuillons/voulez;*veuillez//"},
  });
}

// The imperative builds only the present persons it reads, on the ground that no type rule puts a
// "/" into a present form: none of the pairs the present reads holds one.
TEST(FrenchImperative, NoPresentRulePairHoldsASlash) {
  const char* keys[] = {"1a", "1b", "1c", "1d", "1e", "1f", "1g", "1h", "1j", "1k", "1s", "1t"};
  for (int type = 1; type <= 255; ++type)
    for (const char* key : keys) {
      const kernel::RulePair pair = kernel::ReadRulePair(key, Conj_Fra::TypeRule(type));
      EXPECT_EQ(pair.from.view().find('/'), std::string_view::npos) << "type " << type << " key " << key;
      EXPECT_EQ(pair.to.view().find('/'), std::string_view::npos) << "type " << type << " key " << key;
    }
}

// The present finds its keys ("1" and a letter) in one pass over the items of the type rule, on the
// ground that HasRuleKey holds a key exactly where an item begins with it: no type rule writes a
// negative number after a present key.
TEST(FrenchPresent, KeyFoundWhereAnItemBeginsWithIt) {
  const char* keys[] = {"1a", "1b", "1c", "1d", "1e", "1f", "1g", "1h", "1i", "1j", "1k", "1s", "1t"};
  for (int type = 1; type <= 255; ++type) {
    const std::string_view rule = Conj_Fra::TypeRule(type);
    for (const char* key : keys) {
      bool begins = false;
      for (std::size_t start = 0; start <= rule.size(); start = rule.find('/', start) + 1) {
        begins = begins || rule.substr(start).starts_with(key);
        if (rule.find('/', start) == std::string_view::npos) break;
      }
      EXPECT_EQ(kernel::HasRuleKey(key, rule), begins) << "type " << type << " key " << key;
    }
  }
}

// Persons 2, 4 and 5 are items 1 (3 for aller), 4 and 5 of the present list, also where a "/" in
// the stem splits each person into two items, so that the items are not the persons. The
// imperative of such a stem builds every person of the present in slots, so that for every type
// the present's regular path is held against its persons built one by one, with stems that end
// where the seam rule changes (c, g, u) among them.
TEST(FrenchImperative, TakesItemsOfThePresentList) {
  for (const char* verb : {"parler", "pa/rler", "fi/nir", "re/cevoir", "com/mencer", "man/ger", "ar/guer", "t/uer"})
    for (int type = 1; type <= 126; ++type) {
      if (type == 57 || type == 58 || type == 59) continue;  // their own steps after the items
      const TVerbRecord r = Rec(verb, type);
      const std::string present = Taiv_Fra::PresentForms(WithMood(r, type == 1 || type == 2 ? 1 : 0));
      const std::string want = "/" + GetItemOf(present, type == 31 ? 3 : 1) + "//" + GetItemOf(present, 4) + "/" +
                               GetItemOf(present, 5) + "//";
      EXPECT_EQ(Taiv_Fra::ImperativeForms(r), want) << verb << " type " << type;
    }
}

// The present participle is the first alternative of the third plural imperfect with "aient" put
// as "ant": its regular path, which makes it from the stem alone, holds that against the imperfect
// for every type without a step of its own, with stems the seam rule changes, a "/" or ";" in the
// stem, and a verb's own "6a". It rests on the sixth imperfect ending being "aient".
TEST(FrenchNominal, PresentParticipleIsTheThirdPluralImperfect) {
  ASSERT_EQ(Conj_Fra::Ending(42), "aient");
  for (const char* verb : {"parler", "placer", "manger", "arguer", "recevoir", "pa/rler", "pa;rler", "er", ""})
    for (int type = 0; type <= 130; ++type) {
      if (type == 1 || type == 46 || type == 51 || type == 59 || type == 65 || (type >= 70 && type <= 72)) continue;
      for (const char* own : {"", "6a{>*parlure}"}) {
        const TVerbRecord r = Rec(verb, type, own);
        const std::string third = kernel::GetVariant(GetItemOf(Taiv_Fra::ImperfectForms(r), 6), 1);
        const std::string want = *own != '\0' ? "*parlure/" : kernel::ReplaceLast(third, "aient", "ant") + "/";
        EXPECT_EQ(Taiv_Fra::PresentParticipleForm(r), want) << verb << " type " << type << " " << own;
      }
    }
}

TEST(FrenchImperfect, StemKeysSeamAndTypeAdjustments) {
  ExpectAll({
      {"parler", Taiv_Fra::ImperfectForms(Rec("parler", 3)), "parlais/parlais/parlait/parlions/parliez/parlaient/"},
      {"avoir drops its third letter", Taiv_Fra::ImperfectForms(Rec("avoir", 1)),
       "avais/avais/avait/avions/aviez/avaient/"},
      {"être", Taiv_Fra::ImperfectForms(Rec("être", 2)), "étais/étais/était/étions/étiez/étaient/"},
      {"manger", Taiv_Fra::ImperfectForms(Rec("manger", 17)),
       "+mangeais/+mangeais/+mangeait/mangions/mangiez/+mangeaient/"},
      {"finir", Taiv_Fra::ImperfectForms(Rec("finir", 32)),
       "finissais/finissais/finissait/finissions/finissiez/finissaient/"},
      {"46 faillir", GetItemOf(Taiv_Fra::ImperfectForms(Rec("faillir", 46)), 1), "faillissais;*faillais"},
      {"65 asseoir", GetItemOf(Taiv_Fra::ImperfectForms(Rec("asseoir", 65)), 6), "assey+aient;+assoyaient"},
  });
}

// The regular imperfect, passé simple and future of a type without rule keys are the stem joined
// with each person's ending through the seam rule: whether the stem ends where the seam changes
// (c, g, u, gu) or not, and for stems of one letter and of thirty.
TEST(FrenchRegularPaths, EveryPersonIsTheStemJoinedWithItsEnding) {
  const std::string longVerb = std::string(28, 'p') + "er";
  for (const std::string& verb : {std::string("placer"), std::string("manger"), std::string("arguer"),
                                  std::string("tuer"), std::string("parler"), std::string("er"), longVerb}) {
    const std::string stem = verb.substr(0, verb.size() - 2);
    auto joined = [&](std::string_view base, int block, bool seam) {
      std::string list;
      for (int p = 1; p <= 6; ++p)
        list += (seam ? Conj_Fra::JoinStemEnding(base, Conj_Fra::Ending(block + p))
                      : std::string(base) + std::string(Conj_Fra::Ending(block + p))) + "/";
      return list;
    };
    const TVerbRecord r = Rec(verb.c_str(), 3);
    EXPECT_EQ(Taiv_Fra::ImperfectForms(r), joined(stem, 36, true)) << verb;
    EXPECT_EQ(Taiv_Fra::PreteriteForms(WithMood(r, 0, 1)), joined(stem, 42, true)) << verb;
    EXPECT_EQ(Taiv_Fra::FutureForms(WithMood(r, 0, 1)), joined(verb, 66, false)) << verb;
    EXPECT_EQ(Taiv_Fra::FutureForms(WithMood(r, 0, 0)), joined(verb, 36, false)) << verb;
    // Type 3 joins its present plainly; type 4, of the same group, through the seam rule.
    EXPECT_EQ(Taiv_Fra::PresentForms(r), joined(stem, 0, false)) << verb;
    EXPECT_EQ(Taiv_Fra::PresentForms(Rec(verb.c_str(), 4)), joined(stem, 0, true)) << verb;
  }
}

TEST(FrenchPreterite, PasseSimpleBySeries) {
  auto ps = [](const char* verb, int type) { return Taiv_Fra::PreteriteForms(WithMood(Rec(verb, type), 0, 1)); };
  ExpectAll({
      {"parler", ps("parler", 3), "parlai/parlas/parla/parlâmes/parlâtes/parlèrent/"},
      {"manger", ps("manger", 17), "+mangeai/+mangeas/+mangea/+mangeâmes/+mangeâtes/mangèrent/"},
      {"commencer", ps("commencer", 16),
       "+commençai/+commenças/+commença/+commençâmes/+commençâtes/commencèrent/"},
      {"avoir", ps("avoir", 1), "**eus/**eus/**eut/**eûmes/**eûtes/**eurent/"},
      {"être", ps("être", 2), "*fus/*fus/*fut/*fûmes/*fûtes/*furent/"},
      {"venir inserts n", ps("venir", 40), "*v*ins/*v*ins/*v*int/*v*înmes/*v*întes/*v*inrent/"},
      {"finir", ps("finir", 32), "finis/finis/finit/finîmes/finîtes/finirent/"},
      {"rendre", ps("rendre", 73), "rendis/rendis/rendit/rendîmes/rendîtes/rendirent/"},
      {"haïr", ps("haïr", 33), "+haïs/+haïs/+haït/+haïmes/+haïtes/+haïrent/"},
      {"croître", ps("croître", 93), "+*cr*ûs/+*cr*ûs/+*cr*ût/+*cr*ûmes/+*cr*ûtes/+*cr*ûrent/"},
      {"119 takes the -i- series", ps("bénir", 119), "bénis/bénis/bénit/bénîmes/bénîtes/bénirent/"},
      {"paroir", ps("paroir", 116), "_*parui;_parus/parus/parut/parûmes/parûtes/parurent/"},
      {"mood 1 with subtense 1 is empty", Taiv_Fra::PreteriteForms(WithMood(Rec("parler", 3), 1, 1)), "//////"},
  });
}

TEST(FrenchPreterite, ImperfectSubjunctiveFromTheThirdPlural) {
  auto is = [](const char* verb, int type) { return Taiv_Fra::PreteriteForms(WithMood(Rec(verb, type), 1, 0)); };
  ExpectAll({
      {"parler", is("parler", 3), "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent/"},
      {"avoir", is("avoir", 1), "**eusse/**eusses/**eût/**eussions/**eussiez/**eussent/"},
      {"être", is("être", 2), "*fusse/*fusses/*fût/*fussions/*fussiez/*fussent/"},
      {"venir", is("venir", 40), "*v*insse/*v*insses/*v*înt+/*v*inssions/*v*inssiez/*v*inssent/"},
      {"manger", is("manger", 17),
       "+mangeasse/+mangeasses/+mangeât/+mangeassions/+mangeassiez/+mangeassent/"},
      {"finir", is("finir", 32), "finisse/finisses/finît/finissions/finissiez/finissent/"},
      {"the seam before the vowel, also its circumflex form", is("commencer", 3),
       "+commençasse/+commençasses/+commençât/+commençassions/+commençassiez/+commençassent/"},
      {"croître", GetItemOf(is("croître", 93), 1), "+*cr*ûsse;*crusse"},
  });
}

// Every type but those with steps of their own (venir's, croître's, 44's, and 49's forms): the
// imperfect subjunctive's persons are the passé simple's third plural without its last five
// characters, joined with the thematic vowel ("è" as "a", circumflex for the third singular) and
// given the person's ending, both on the regular path and on the general one (stems the seam rule
// changes, and types with a stem change).
TEST(FrenchPreterite, ImperfectSubjunctiveOfEveryTypeFollowsTheThirdPlural) {
  // Stems of every length the regular path's join takes, up to the longest a record holds.
  for (const char* verb : {"parler", "placer", "manger", "arguer", "finir", "rendre", "recevoir", "ab", "er",
                           "pppppppppppppper", "pppppppppppppppper", "ppppppppppppppppppppppppppppir"})
    for (int type = 0; type <= 133; ++type) {
      if (type == 40 || type == 44 || type == 49 || type == 93) continue;
      const TVerbRecord r = Rec(verb, type);
      const std::string third = GetItemOf(Taiv_Fra::PreteriteForms(WithMood(r, 0, 0)), 6);
      if (third.size() < 5) continue;
      const std::string base = third.substr(0, third.size() - 5);
      const char vowel = third[third.size() - 5] == "è"[0] ? 'a' : third[third.size() - 5];
      const char circumflex = Conj_Fra::CircumflexVowel(vowel);
      std::string want;
      for (int p = 1; p <= 6; ++p)
        want += Conj_Fra::JoinStemEnding(base, std::string_view(p == 3 ? &circumflex : &vowel, 1)) +
                std::string(Conj_Fra::Ending(60 + p)) + "/";
      EXPECT_EQ(Taiv_Fra::PreteriteForms(WithMood(r, 1, 0)), want) << verb << " type " << type;
    }
}

TEST(FrenchFuture, FutureAndConditional) {
  auto fut = [](const char* verb, int type) { return Taiv_Fra::FutureForms(WithMood(Rec(verb, type), 0, 1)); };
  auto cond = [](const char* verb, int type) { return Taiv_Fra::FutureForms(WithMood(Rec(verb, type), 0, 0)); };
  ExpectAll({
      {"parler", fut("parler", 3), "parlerai/parleras/parlera/parlerons/parlerez/parleront/"},
      {"parler cond", cond("parler", 3), "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient/"},
      {"rendre cond drops the e", cond("rendre", 73),
       "rendrais/rendrais/rendrait/rendrions/rendriez/rendraient/"},
      {"avoir", fut("avoir", 1), "*aurai/*auras/*aura/*aurons/*aurez/*auront/"},
      {"être", fut("être", 2), "*serai/*seras/*sera/*serons/*serez/*seront/"},
      {"venir", GetItemOf(fut("venir", 40), 1), "*viend*rai"},
      {"recevoir", GetItemOf(fut("recevoir", 52), 4), "*recevrons"},
      {"arguer 5x", GetItemOf(fut("arguer", 8), 1), "arguerai;arguë+rai"},
      {"appeler 5a and 5x", GetItemOf(fut("appeler", 117), 1), "*appelle+rai;appèl+erai"},
      {"ouïr", GetItemOf(fut("ouïr", 51), 1), "ouïrai;or*rai;oi*rai"},
      // The mute e that the present of type 19 opens is open in the future too (not leverai).
      {"lever 19 opens its e", fut("lever", 19), "lè+verai/lè+veras/lè+vera/lè+verons/lè+verez/lè+veront/"},
      {"mener 19 cond", GetItemOf(cond("mener", 19), 6), "mè+neraient"},
      {"sevrer 19: the e before the two consonants", GetItemOf(fut("sevrer", 19), 1), "sè+vrerai"},
      {"parler as 19: no e to open", GetItemOf(fut("parler", 19), 1), "parlerai"},
      // -uyer keeps its u before the i (not essoierai); -oyer keeps its o.
      {"essuyer 14", GetItemOf(fut("essuyer", 14), 1), "*essui*erai"},
      {"nettoyer 13", GetItemOf(fut("nettoyer", 13), 1), "*nettoi*erai"},
  });
}

TEST(FrenchNominal, InfinitiveAndParticiples) {
  ExpectAll({
      {"infinitive", Taiv_Fra::InfinitiveForm(Rec("parler", 3)), "parler/"},
      {"infinitive 0a and 0b", Taiv_Fra::InfinitiveForm(Rec("parler", 3, "0a{er>ir}/0b{>parlir}")),
       "parlir;parlir/"},
      {"participle parler", Taiv_Fra::ParticipleForm(Rec("parler", 3)), "parlé/"},
      {"participle finir", Taiv_Fra::ParticipleForm(Rec("finir", 32)), "fini/"},
      {"participle rendre", Taiv_Fra::ParticipleForm(Rec("rendre", 73)), "rendu/"},
      {"participle avoir", Taiv_Fra::ParticipleForm(Rec("avoir", 1)), "*eu/"},
      {"participle être", Taiv_Fra::ParticipleForm(Rec("être", 2)), "*été/"},
      {"participle venir", Taiv_Fra::ParticipleForm(Rec("venir", 40)), "venu*/"},
      {"participle asseoir", Taiv_Fra::ParticipleForm(Rec("asseoir", 65)), "assis*/"},
      {"participle recevoir", Taiv_Fra::ParticipleForm(Rec("recevoir", 52)), "reçu*/"},
      {"participle haïr", Taiv_Fra::ParticipleForm(Rec("haïr", 33)), "haï+/"},
      {"participle without vowel", Taiv_Fra::ParticipleForm(Rec("xyzer", 130)), "xyz/"},
      {"participle own 4a and 4b", Taiv_Fra::ParticipleForm(Rec("prendre", 73, "4a{>*pris}/4b{>prendu}")),
       "*pris;prendu/"},
      {"participle of a reflexive verb", Taiv_Fra::ParticipleForm(Rec("lever", 19, "", 1)), "_levé/"},
      {"present participle parler", Taiv_Fra::PresentParticipleForm(Rec("parler", 3)), "parlant/"},
      {"present participle avoir", Taiv_Fra::PresentParticipleForm(Rec("avoir", 1)), "*ayant/"},
      {"present participle être", Taiv_Fra::PresentParticipleForm(Rec("être", 2)), "étant/"},
      {"present participle savoir", Taiv_Fra::PresentParticipleForm(Rec("savoir", 59)), "sa*chant/"},
      {"present participle finir", Taiv_Fra::PresentParticipleForm(Rec("finir", 32)), "finissant/"},
      {"present participle asseoir", Taiv_Fra::PresentParticipleForm(Rec("asseoir", 65)),
       "assey+ant;assoy+ant/"},
      {"present participle own 6a", Taiv_Fra::PresentParticipleForm(Rec("parler", 3, "6a{>parlant;*parlure}")),
       "parlant;*parlure/"},
      // A "/" in the verb makes more items: the forms still come from the items of the lists.
      {"present participle of a stem with a slash", Taiv_Fra::PresentParticipleForm(Rec("par/ler", 3)), "lait/"},
      {"imperative of a stem with a slash", Taiv_Fra::ImperativeForms(Rec("par/ler", 3)), "/par//les/par//"},
  });
}

// The regular nominal forms, each made on the stack and copied once, hold every stem length a
// record can carry, up to the thirty characters of its stem (a longer verb is cut to them): the
// infinitive as it is, the participle with its type's vowel (or none), the present participle with
// "ant"; the same routines called again for another type give that type's forms.
TEST(FrenchNominal, RegularFormsAtEveryStemLength) {
  for (std::size_t size = 2; size <= 34; ++size) {
    const std::string verb = std::string(size - 2, 'p') + "er";
    const std::string whole = verb.substr(0, kernel::Stem30::kCapacity);
    const std::string stem = whole.substr(0, whole.size() - 2);
    EXPECT_EQ(Taiv_Fra::InfinitiveForm(Rec(verb.c_str(), 3)), whole + "/") << size;
    for (const auto& [type, vowel] : {std::pair{3, "é"}, std::pair{32, "i"}, std::pair{73, "u"}, std::pair{130, ""}})
      EXPECT_EQ(Taiv_Fra::ParticipleForm(Rec(verb.c_str(), type)), stem + vowel + "/") << size << " type " << type;
    EXPECT_EQ(Taiv_Fra::PresentParticipleForm(Rec(verb.c_str(), 3)), stem + "ant/") << size;
  }
}

// Routines build in locals: junk left in the kernel's scratch variables never reaches a result,
// and long forms are not cut.
TEST(FrenchScratch, LeftoverScratchAndLongFormsDoNotChangeResults) {
  const TVerbRecord records[] = {Rec("avoir", 1), Rec("manger", 17), Rec("asseoir", 65), Rec("venir", 40),
                                 WithMood(Rec("parler", 3), 1, 0)};
  using Fn = std::string (*)(TVerbRecord);
  const Fn routines[] = {Taiv_Fra::InfinitiveForm, Taiv_Fra::PresentForms,  Taiv_Fra::ImperativeForms,
                         Taiv_Fra::ImperfectForms, Taiv_Fra::PreteriteForms, Taiv_Fra::FutureForms,
                         Taiv_Fra::ParticipleForm, Taiv_Fra::PresentParticipleForm};
  for (const TVerbRecord& r : records) {
    for (Fn f : routines) {
      kernel::ResetKernelState();
      const std::string clean = f(r);
      for (auto& slot : kernel::FormTable) slot = "junk/";
      kernel::ResultBuffer = "junk;junk/";
      kernel::RuleFrom = kernel::Slot115("a");
      kernel::RuleTo = kernel::Slot115("zz");
      EXPECT_EQ(f(r), clean) << r.Stem.str();
    }
  }
  // A 30-character verb of type 122 gives items of 60 characters in the present.
  const std::string stem(28, 'a');
  const std::string present = Taiv_Fra::PresentForms(Rec((stem + "ir").c_str(), 122));
  EXPECT_EQ(GetItemOf(present, 1), stem + "s;" + stem + "is");
  EXPECT_EQ(GetItemOf(present, 6), stem + "ent;" + stem + "issent");
  // Its imperfect third plural has 36 characters; the present participle comes from all of it.
  EXPECT_EQ(Taiv_Fra::PresentParticipleForm(Rec((stem + "ir").c_str(), 32)), stem + "issant/");
}

// Analysis without a database: the type comes from the ending guess.
TEST(FrenchAnalysis, WithoutDatabaseGuessesTheTypeAndStripsTheParticle) {
  Verb_zendal4::CloseVerbDatabase();
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int reflexive;
    int aux;
  };
  const Case cases[] = {
      {"parler", "parler", 3, 0, 1},      {"manger", "manger", 17, 0, 1},     {"commencer", "commencer", 16, 0, 1},
      {"rendre", "rendre", 73, 0, 1},     {"se lever", "lever", 3, 1, 2},     {"s'asseoir", "asseoir", 32, 1, 2},
      {"xyz", "xyz", 0, 0, 1},
  };
  for (const Case& c : cases) {
    TVerbRecord r;
    r.Language = 3;
    Taiv_Fra::AnalyseVerb(3, c.verb, r);
    EXPECT_EQ(r.Stem.str(), c.stem) << c.verb;
    EXPECT_EQ(r.VerbType, c.type) << c.verb;
    EXPECT_EQ(r.VerbClass, Conj_Fra::VerbGroup(c.type)) << c.verb;
    EXPECT_EQ(r.Reflexive, c.reflexive) << c.verb;
    EXPECT_EQ(r.AuxChoice, c.aux) << c.verb;
  }
  ExpectAll({
      {"manger", kernel::GetForms(3, 0, "manger", false), "mange/manges/mange/+mangeons/mangez/mangent/"},
      {"commencer", kernel::GetForms(3, 2, "commencer", false),
       "+commençais/+commençais/+commençait/commencions/commenciez/+commençaient/"},
      {"rendre", kernel::GetForms(3, 7, "rendre", false), "rendrais/rendrais/rendrait/rendrions/rendriez/rendraient/"},
      {"se lever", kernel::GetForms(3, 22, "se lever", false), "_levé/"},
  });
}

// Every type, with ordinary and with too-short infinitives, gives whole lists in every routine
// (the sanitizers check that no routine reads outside a text or a table).
TEST(FrenchRobustness, EveryTypeAndShortStemGivesWholeLists) {
  using Fn = std::string (*)(TVerbRecord);
  const Fn finite[] = {Taiv_Fra::PresentForms, Taiv_Fra::ImperativeForms, Taiv_Fra::ImperfectForms,
                       Taiv_Fra::PreteriteForms, Taiv_Fra::FutureForms};
  const Fn nominal[] = {Taiv_Fra::InfinitiveForm, Taiv_Fra::ParticipleForm, Taiv_Fra::PresentParticipleForm};
  for (const char* verb : {"", "a", "oir", "recevoir"}) {
    for (int type = 0; type <= 255; ++type) {
      for (int mood = 0; mood <= 1; ++mood) {
        for (int sub = 0; sub <= 1; ++sub) {
          const TVerbRecord r = WithMood(Rec(verb, type, "0a{>x}/4b{>y}"), mood, sub);
          for (Fn f : finite) EXPECT_EQ(kernel::CountSlashes(f(r)), 6) << verb << " " << type;
          for (Fn f : nominal) EXPECT_EQ(kernel::CountSlashes(f(r)), 1) << verb << " " << type;
        }
      }
    }
  }
}

// A small French verb.db shared by the tests that need the dictionary.
const std::vector<zendal_test_support::DbVerb> kVerbs = {
    {3, "aller", 31, ""},     {3, "asseoir", 65, ""},   {3, "avoir", 1, ""},     {3, "convenir", 40, "A"},
    {3, "demeurer", 3, "E"},  {3, "descendre", 73, "I"}, {3, "être", 2, ""},     {3, "finir", 32, ""},
    {3, "lever", 19, ""},     {3, "parler", 3, ""},     {3, "savoir", 59, ""},   {3, "venir", 40, ""},
    {3, "pleuvoir", 68, "I"}, {3, "naître", 92, ""},     {3, "se souvenir", 40, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"french", kernel::lang::kFrench, "Français"};

class FrenchDb : public zendal_test_support::DictionarySuite<kDictionary, kVerbs> {
 protected:
  static TVerbRecord Analyse(const char* verb) {
    TVerbRecord r;
    r.Language = 3;
    Taiv_Fra::AnalyseVerb(3, verb, r);
    return r;
  }
};

TEST_F(FrenchDb, AnalysisChoosesTheAuxiliary) {
  struct Case {
    const char* verb;
    const char* stem;
    int type;
    int reflexive;
    int aux;
    const char* why;
  };
  const Case cases[] = {
      {"parler", "parler", 3, 0, 1, "no key: avoir"},
      {"aller", "aller", 31, 0, 2, "type rule E"},
      {"venir", "venir", 40, 0, 2, "type rule E"},
      {"convenir", "convenir", 40, 0, 1, "own A beats the type rule's E"},
      {"demeurer", "demeurer", 3, 0, 2, "own E"},
      {"descendre", "descendre", 73, 0, 3, "own I: both"},
      {"se lever", "lever", 19, 1, 2, "reflexive takes être"},
      {"s'asseoir", "asseoir", 65, 1, 2, "reflexive with s'"},
      {"se convenir", "convenir", 40, 1, 2, "reflexive overrides own A"},
      {"se souvenir", "souvenir", 40, 1, 2, "found with its particle"},
      {"souvenir", "souvenir", 40, 0, 2, "found as se + verb"},
      {"inconnu", "inconnu", 0, 0, 1, "not found"},
  };
  for (const Case& c : cases) {
    TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.Stem.str(), c.stem) << c.why;
    EXPECT_EQ(r.VerbType, c.type) << c.why;
    EXPECT_EQ(r.Reflexive, c.reflexive) << c.why;
    EXPECT_EQ(r.AuxChoice, c.aux) << c.why;
  }
  EXPECT_EQ(Analyse("descendre").RuleText.str(), "I");
  EXPECT_EQ(Analyse("se lever").VerbClass, 1);
}

// lever's future and conditional through the request path, reflexive too.
TEST_F(FrenchDb, LeverFutureOpensTheMuteE) {
  const zendal_test_support::FormRow rows[] = {
      {"lever", 5, "lè+verai/lè+veras/lè+vera/lè+verons/lè+verez/lè+veront/", "lèverai, not leverai"},
      {"se lever", 7, "lè+verais/lè+verais/lè+verait/lè+verions/lè+veriez/lè+veraient/", "lèverais, not leverais"},
      {"lever", 15, "aurai levé/auras levé/aura levé/aurons levé/aurez levé/auront levé/",
       "the future perfect keeps avoir's future"},
  };
  zendal_test_support::ExpectForms(3, rows);
}

// Requests through the kernel: tense map, role functions, compound tenses with avoir or être, pronouns.
TEST_F(FrenchDb, RequestsGiveSimpleAndCompoundTenses) {
  auto forms = [](int tense, const char* verb) { return kernel::GetForms(3, static_cast<std::uint16_t>(tense), verb, false); };
  ExpectAll({
      {"parler present", forms(0, "parler"), "parle/parles/parle/parlons/parlez/parlent/"},
      {"avoir present subjunctive", forms(1, "avoir"), "aie*/aies*/ait*/ayons*/ayez*/aient*/"},
      {"être imperfect", forms(2, "être"), "étais/étais/était/étions/étiez/étaient/"},
      {"avoir passé simple", forms(4, "avoir"), "**eus/**eus/**eut/**eûmes/**eûtes/**eurent/"},
      {"avoir imperfect subjunctive", forms(3, "avoir"), "**eusse/**eusses/**eût/**eussions/**eussiez/**eussent/"},
      {"parler passé simple", forms(4, "parler"), "parlai/parlas/parla/parlâmes/parlâtes/parlèrent/"},
      {"parler imperfect subjunctive", forms(3, "parler"),
       "parlasse/parlasses/parlât/parlassions/parlassiez/parlassent/"},
      {"venir passé simple", forms(4, "venir"), "*v*ins/*v*ins/*v*int/*v*înmes/*v*întes/*v*inrent/"},
      {"être future", forms(5, "être"), "*serai/*seras/*sera/*serons/*serez/*seront/"},
      {"parler conditional", forms(7, "parler"), "parlerais/parlerais/parlerait/parlerions/parleriez/parleraient/"},
      {"parler imperative", forms(8, "parler"), "/parle//parlons/parlez//"},
      {"parler infinitive", forms(20, "parler"), "parler/"},
      {"parler participle", forms(22, "parler"), "parlé/"},
      {"avoir present participle", forms(23, "avoir"), "*ayant/"},
      {"no future subjunctive", forms(6, "parler"), ""},
      {"no gerund", forms(21, "parler"), ""},
      {"passé composé with avoir", forms(10, "parler"),
       "ai parlé/as parlé/a parlé/avons parlé/avez parlé/ont parlé/"},
      {"passé composé with être agrees", forms(10, "aller"),
       "suis allé/es allé/est allé/sommes allés/êtes allés/sont allés/"},
      {"past subjunctive", forms(11, "venir"), "sois venu/sois venu/soit venu/soyons venus/soyez venus/soient venus/"},
      {"pluperfect", forms(12, "aller"), "étais allé/étais allé/était allé/étions allés/étiez allés/étaient allés/"},
      {"pluperfect subjunctive", forms(13, "parler"),
       "eusse parlé/eusses parlé/eût parlé/eussions parlé/eussiez parlé/eussent parlé/"},
      {"passé antérieur", forms(14, "aller"), "fus allé/fus allé/fut allé/fûmes allés/fûtes allés/furent allés/"},
      {"future perfect", forms(15, "avoir"), "aurai eu/auras eu/aura eu/aurons eu/aurez eu/auront eu/"},
      {"conditional perfect", forms(17, "être"), "aurais été/aurais été/aurait été/aurions été/auriez été/auraient été/"},
      {"compound infinitive", forms(30, "aller"), "être allé/"},
      {"compound present participle", forms(32, "parler"), "ayant parlé/"},
      {"compound present participle with être", forms(32, "venir"), "étant venu/"},
      {"no compound future subjunctive", forms(16, "aller"), ""},
      {"own E takes être", forms(10, "demeurer"),
       "suis demeuré/es demeuré/est demeuré/sommes demeurés/êtes demeurés/sont demeurés/"},
      // Own "I" builds with avoir, without agreement; the same key marks the verb impersonal.
      {"own I builds with avoir", forms(10, "descendre"),
       "_ai descendu/_as descendu/a descendu/_avons descendu/_avez descendu/_ont descendu/"},
      {"own A takes avoir", forms(10, "convenir"), "ai convenu/as convenu/a convenu/avons convenu/avez convenu/ont convenu/"},
      {"reflexive takes être", forms(10, "se lever"), "suis levé/es levé/est levé/sommes levés/êtes levés/sont levés/"},
      {"reflexive participle", forms(22, "s'asseoir"), "_assis*/"},
      {"unknown verb", forms(0, "inconnu"), ""},
  });
}

TEST_F(FrenchDb, PronounListsElideBeforeVowels) {
  auto pronouns = [](int tense, const char* verb) { return kernel::GetForms(3, static_cast<std::uint16_t>(tense), verb, true); };
  ExpectAll({
      {"parler", pronouns(0, "parler"), "je/tu/il/ns/vs/ils/"},
      {"avoir", pronouns(0, "avoir"), "j'/tu/il/ns/vs/ils/"},
      {"compound with avoir", pronouns(10, "parler"), "j'/tu/il/ns/vs/ils/"},
      {"compound with être", pronouns(10, "aller"), "je/tu/il/ns/vs/ils/"},
      {"reflexive", pronouns(0, "se lever"), "me/te/se/ns/vs/se/"},
      {"nominal form", pronouns(22, "parler"), "/"},
  });
}

}  // namespace
