// Welsh engine: the vowel-mark pass, the analysis with its final-vowel rule, and whole requests
// by tense number with and without a dictionary, the verb's own rule keys and the seven persons.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engines/germanic_celtic/conj_wel.h"
#include "engines/germanic_celtic/taiv_wel.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

namespace {

constexpr std::uint8_t kWelsh = Conj_wel::kLanguage;

// The finite tenses of the Welsh layout: present and subjunctive, imperfect and its subjunctive,
// past, imperative, pluperfect.
constexpr int kFiniteTenses[] = {0, 1, 2, 3, 4, 8, 9};

TEST(WelshVowelMarks, DiaeresisOnEAndCircumflexOnOElseTheMarkGoes) {
  struct Case {
    const char* text;
    const char* want;
    const char* why;
  };
  const Case cases[] = {
      {"cre%wn/", "crë+wn/", "e before % takes the diaeresis, and the e stays single (crëwn)"},
      {"cre%wn;cre%it/cre%ir/", "crë+wn;crë+it/crë+ir/", "every occurrence in the list"},
      {"can%wn/can%wch/", "canwn/canwch/", "% after another letter disappears"},
      {"tro~n(t)/", "trô+n(t)/", "o before ~ takes the circumflex"},
      {"tra~n/", "tran/", "~ after another letter disappears"},
      {"e~/o%/", "e/o/", "the marks do not cross: e before ~ and o before % stay plain"},
      {"e%%/", "ë+/", "a doubled mark leaves no mark behind"},
      {"%~/", "/", "marks alone"},
      {"", "", "empty text"},
  };
  for (const Case& c : cases) EXPECT_EQ(Conj_wel::VowelMarks(c.text), c.want) << c.why;
}

// The sample dictionary's Welsh verbs, and entries with own rules the engine reads.
const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {29, "bod", 70, ""},
    {29, "mynd", 73, ""},
    {29, "gwneud", 74, ""},
    {29, "dod", 75, ""},
    {29, "canu", 1, ""},
    {29, "creu", 1, ""},
    {29, "troi", 33, ""},
    {29, "glanhau", 30, ""},
    {29, "gadael", 1, "0a{ael>aw}"},
    {29, "chwarae", 1, "0a{>}"},
    {29, "gwneuthur", 74, "0x{gwneuthur>gwneud}"},
    {29, "cysgu", 1, "0b{>cysgaf}/7b{>cysgedig}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"welsh", kernel::lang::kWelsh, "Welsh"};

class WelshEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(WelshEngine, AnalysisDropsAPlainFinalVowelUnlessARuleHandlesIt) {
  struct Case {
    const char* verb;
    int type;
    const char* stem;
    const char* ruleText;
    const char* why;
  };
  const Case cases[] = {
      {"canu", 1, "can", "/0a{u>}", "final u dropped by an appended rule"},
      {"caru", 1, "car", "/0a{u>}", "not in the dictionary: the guess types it 1"},
      {"dechrau", 1, "dechra", "/0a{u>}", "only the last vowel goes"},
      {"berw", 1, "berw", "", "w is not dropped"},
      {"tyfy", 1, "tyfy", "", "y is not dropped"},
      {"CANU", 1, "CANU", "", "a capital vowel is not dropped"},
      {"canû", 1, "canû", "", "an accented vowel is not dropped"},
      {"a", 1, "", "/0a{a>}", "a verb of one vowel leaves an empty stem"},
      {"bod", 70, "bod", "", "a consonant ending keeps the stem whole"},
      {"glanhau", 30, "glan", "", "the type's own 0a rule stops the appended one"},
      {"gadael", 1, "gadaw", "0a{ael>aw}", "the verb's own 0a rule"},
      {"chwarae", 1, "chwarae", "0a{>}", "an own empty 0a rule keeps the final vowel"},
      {"gwneuthur", 74, "gwneud", "0x{gwneuthur>gwneud}", "0x rewrites the stem first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const TVerbRecord r = Analyse(c.verb);
    EXPECT_EQ(r.VerbType, c.type) << c.verb;
    EXPECT_EQ(r.Stem, c.stem) << c.verb;
    EXPECT_EQ(r.RuleText, c.ruleText) << c.verb;
    EXPECT_EQ(r.VerbClass, 0) << c.verb;
  }
}

TEST_F(WelshEngine, TensesOfTheDictionaryVerbs) {
  const FormRow rows[] = {
      {"bod", 0, "bydda(f)/byddi/bydd/byddwn/byddwch/byddan(t)/byddir/", "1a on every person, 1c only on the third singular"},
      {"bod", 1, "bydd/bydd/bydd/bydd/bydd/bydd/bydd/", "type 70 has no 1q: its subjunctive is the bare changed stem"},
      {"bod", 2,
       "byddwn;*oeddwn/byddit;*oeddit;*oeddet/byddai;(yd)oedd*/byddem;oeddem*/byddech;oeddech*/"
       "bydden(t);oeddyn*t;oeddent*/byddid;oeddid*/",
       "type 70 imperfect: the fixed alternatives after each built form"},
      {"bod", 3, "bawn*;byddwn*/bait*;byddit*/b(ydd)ai*/baem*;byddem*/baech*;byddech*/baent*;byddent*/byddid*/",
       "imperfect subjunctive from the 3t list, without the fixed alternatives"},
      {"bod", 4, "bûm*/buost*/bu*/buom*/buoch*/buant*;buont*/buwyd*/", "past from the 2s list, alternatives kept"},
      {"bod", 9, "b*uaswn/b*uasit/b*uasai/b*uasem/b*uasech/b*uasen(t)/b*uasid/", "pluperfect: 4a then ending set 7"},
      {"bod", 8, "/bydd/b*ydded/b*yddwn/b*yddwch/b*ydden(t)/b*ydder/",
       "imperative: no first person, the second is the present third singular"},
      {"bod", 20, "bod/", "verbal noun"},
      {"mynd", 0, "*af/*ei/*â/*awn/*ewch/*ânt/*eir/", "a full list replaces the ending set"},
      {"mynd", 1, "*elwy(f)/*elych/*elo/*elom/*eloch/*elon(t)/*eler/", "subjunctive: 1g on the stem, then set 8"},
      {"mynd", 8, "/*â/*aed/*awn/*awch/*aen(t)/*aer/", "6a changes persons 2 to 7"},
      {"gwneud", 4, "gwn*euthum/gwn*aethost/gwn*aeth/gwn*aethom/gwn*aethoch/gwn*aethont/gwn*aethpwyd/",
       "the full list replaces the pair's from part of the stem"},
      {"dod", 0, "d*eua(f)/d*eui/d*aw/d*euwn/d*euwch/d*euan(t)/d*euir/", "1c changes the third singular"},
      {"canu", 0, "cana(f)/cani/cana/canwn/canwch/canan(t)/canir/", "letters in parentheses pass unchanged"},
      {"canu", 4, "canais/canaist/canodd/canasom/canasoch/canasan(t)/canwyd/", "past, set 6"},
      {"canu", 8, "/cana/caned/canwn/canwch/canen(t)/caner/", "imperative of a regular verb"},
      {"canu", 20, "canu/", "the dropped vowel comes back in the verbal noun"},
      {"canu", 22, "canadwy/", "verbal adjective by the type's 7a"},
      {"creu", 0, "crea(f)/crei/crea/crë+wn/crë+wch/crean(t)/crë+ir/", "e before a %-ending takes the diaeresis"},
      {"troi", 0, "tro(f)/troi/tro/trown/trowch/trô+n(t)/troir/", "o before a ~-ending takes the circumflex"},
      {"troi", 4, "trois/troist/trodd;troes/troesom/troesoch/troesan(t)/trowyd;troed/",
       "the type's 2m adds stem alternatives where its items are not empty"},
      {"glanhau", 20, "glanhau/", "the type's 0a rule undone"},
      {"glanhau", 22, "glanhaol/", "verbal adjective of type 30"},
      {"gadael", 0, "gadawa(f)/gadawi/gadawa/gadawwn/gadawwch/gadawan(t)/gadawir/", "own 0a stem"},
      {"gadael", 20, "gadael/", "own 0a undone"},
      {"chwarae", 0, "chwaraea(f)/chwaraei/chwaraea/chwaraë+wn/chwaraë+wch/chwaraean(t)/chwaraë+ir/",
       "the final e kept, so the %-endings mark it"},
      {"gwneuthur", 0, "gwn*af/gwn*ei/gwn*a/gwn*awn/gwn*ewch/gwn*ânt/gwn*eir/", "conjugated on the rewritten stem"},
      {"cysgu", 20, "cysgu;cysgaf/", "own 0b adds an alternative verbal noun"},
      {"cysgu", 22, "cysgadwy;cysgedig/", "own 7b adds an alternative verbal adjective"},
      {"canu", 5, "", "no future slot"},
      {"canu", 7, "", "no conditional slot"},
      {"canu", 10, "", "no compound tenses"},
      {"canu", 21, "", "no gerund slot"},
  };
  zendal_test_support::ExpectForms(kWelsh, rows);
}

TEST(WelshWithoutDictionary, VerbsAreTypedByTheirEnding) {
  Verb_zendal4::CloseVerbDatabase();
  kernel::ResetKernelState();
  const FormRow rows[] = {
      {"bod", 0, "bydda(f)/byddi/bydd/byddwn/byddwch/byddan(t)/byddir/", "-bod is guessed as type 32"},
      {"bod", 2, "byddwn/byddit/byddai/byddem/byddech/bydden(t)/byddid/", "type 32 has no fixed type-70 alternatives"},
      {"canu", 3, "canwn/canit/canai/canem/canech/canen(t)/canid/", "imperfect subjunctive by set 5"},
      {"creu", 1, "crewy(f)/creych/creo/creom/creoch/creon(t)/creer/", "subjunctive endings without a mark"},
      {"caru", 0, "cara(f)/cari/cara/carwn/carwch/caran(t)/carir/", "any unknown verb conjugates as type 1"},
      {"berw", 20, "berw/", "w kept in the stem and the verbal noun"},
  };
  zendal_test_support::ExpectForms(kWelsh, rows);
}

TEST_F(WelshEngine, OwnRuleKeysOfTheVerb) {
  struct Case {
    int tense;
    const char* ruleText;
    const char* want;
    const char* why;
  };
  // Each rule text is given to canu, stem can, type 1, as a dictionary entry would give it.
  const Case cases[] = {
      {0, "0a{u>}/1m{x>//cân/}", "cana(f)/cani/xcân/canwn/canwch/canan(t)/canir/", "1m replaces by from + item"},
      {0, "0a{u>}/1M{>//cân/}", "cana(f)/cani/cana;cân/canwn/canwch/canan(t)/canir/", "1M adds from + item"},
      {1, "0a{u>}/1C{o>ô}",
       "canwy(f);canwy(f)/canych;canych/cano;canô/canom;canôm/canoch;canôch/canon(t);canôn(t)/caner;caner/",
       "1C adds the slot with the pair applied to every person, changed or not"},
      {1, "0a{u>}/1n{>/cenych/}", "canwy(f)/cenych/cano/canom/canoch/canon(t)/caner/", "1n literal replace"},
      {2, "0a{u>}/3M{>//cânai/}", "canwn/canit/canai;cânai/canem/canech/canen(t)/canid/", "3M own alternative"},
      {3, "0a{u>}/3n{ai>//âi/}", "canwn/canit/canâi/canem/canech/canen(t)/canid/", "3n slot list; empty items change nothing"},
      {4, "0a{u>}/2m{>//cant/}/2M{>//cannodd/}",
       "canais/canaist/canodd;cant;cannodd/canasom/canasoch/canasan(t)/canwyd/", "both 2m and 2M add alternatives"},
      {8, "0a{u>}/1M{>//cân/}", "/cana/caned/canwn/canwch/canen(t)/caner/",
       "the imperative takes the first alternative of the present third singular"},
      {8, "0a{u>}/6b{an>/ân/}/6m{>//////canwr/}", "/cana;cân/caned/canwn/canwch/canen(t)/canwr/",
       "6b on persons 1 to 6 only; 6m reaches the impersonal"},
      {8, "0a{u>}/6b{>x/x/x/x/x/x/x/}", "/cana;canx/caned;canx/canwn;canx/canwch;canx/canen(t);canx/caner/",
       "6b never fills the first person or the impersonal"},
      {22, "0a{u>}/7a{>cannedig}", "cannedig/", "own 7a replaces the verbal adjective"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(zendal_test_support::FormsAsType(kWelsh, "canu", 1, c.ruleText, c.tense), c.want) << c.why;
}

TEST_F(WelshEngine, EveryFiniteTenseAndItsPronounsHaveSevenItems) {
  for (const char* verb : {"bod", "mynd", "canu", "troi", "glanhau"})
    for (int tense : kFiniteTenses) {
      SCOPED_TRACE(std::string(verb) + " tense " + std::to_string(tense));
      zendal_test_support::FillScratchWithJunk();
      EXPECT_EQ(kernel::CountSlashes(kernel::GetForms(kWelsh, static_cast<std::uint16_t>(tense), verb, false)), 7);
    }
  FormRow rows[std::size(kFiniteTenses) + 2];
  std::size_t n = 0;
  for (int tense : kFiniteTenses) rows[n++] = {"canu", tense, "1 sg./2 sg./3 sg./1 pl./2 pl./3 pl./Impers./", "finite"};
  rows[n++] = {"canu", 20, "/", "verbal noun: one empty label"};
  rows[n++] = {"canu", 22, "/", "verbal adjective: one empty label"};
  zendal_test_support::ExpectPronouns(kWelsh, rows);
}

// Every type of the table (and the two numbers past it), with an empty, a one-letter, a short
// and a 30-letter stem, bare and with every own key the engine reads given items long enough to
// overflow a slot: each tense's list is well formed, finite ones have seven items, and no
// rubbish in the scratch variables reaches a result.
TEST_F(WelshEngine, EveryTypeAndStemThroughEveryTense) {
  const std::string item(40, 'x');
  std::string items;
  for (int p = 1; p <= 7; ++p) items += item + ";" + item + "/";
  std::string own = "0a{u>" + item + "}/0b{>" + item + "}";
  for (const char* key : {"1m", "1M", "1n", "1N", "1C", "3m", "3M", "3n", "3C", "2m", "2n", "2M", "4m", "4n",
                          "6b", "6m", "6M", "7a", "7b"})
    own += std::string("/") + key + "{x>" + items + "}";
  const std::string longStem = "cyfarwyddiadurwyrcyfarwyddwyr";
  for (int type = 0; type <= 78; ++type)
    for (const std::string& verb : {std::string(), std::string("a"), std::string("canu"), longStem + "u"})
      for (const std::string& rules : {std::string(), own}) {
        const TVerbRecord record = zendal_test_support::RecordAsType(kWelsh, verb, type, rules);
        for (int tense = 0; tense <= 244; ++tense) {
          SCOPED_TRACE("type " + std::to_string(type) + " verb '" + verb + "' tense " + std::to_string(tense) +
                       (rules.empty() ? "" : " with own keys"));
          kernel::ResetKernelState();
          const std::string clean = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
          zendal_test_support::FillScratchWithJunk();
          ASSERT_EQ(kernel::InflectRecord(record, static_cast<std::uint16_t>(tense)), clean);
          ASSERT_TRUE(clean.empty() || clean.back() == '/');
          const bool finite =
              std::find(std::begin(kFiniteTenses), std::end(kFiniteTenses), tense) != std::end(kFiniteTenses);
          if (type != 0 && finite) {
            ASSERT_EQ(kernel::CountSlashes(clean), 7);
          }
        }
      }
}

}  // namespace
