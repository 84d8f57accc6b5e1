// Old English engine: analysis, the vowel key "1o", the ending-set formulas, every tense of the
// layout through the dispatcher on a fixture dictionary, and the client's UTF-16.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engines/germanic_celtic/taiv_oen.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

namespace {

using kernel::TVerbRecord;
using zendal_test_support::FormRow;

constexpr std::uint8_t kOldEnglish = 23;

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {23, "bindan", 25, ""},  {23, "onbindan", 25, "0d{>on}"}, {23, "sëon", 18, ""},  {23, "dön", 101, ""},
    {23, "gän", 102, ""},    {23, "habban", 75, ""},          {23, "lufian", 1, ""}, {23, "bün", 8, ""},
    {23, "stigan", 13, ""},  {23, "hieran", 89, ""},          {23, "witan", 79, ""}, {23, "cunnan", 81, ""},
    {23, "dugan", 80, ""},   {23, "willan", 103, ""},
    {23, "wrecan", 5, "0b{>wreccan}/2v{e>*æ}/4a{e>*ec}/4b{>*wræcen}/0d{>wrecanwrecanwrecan}"},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"old_english", kernel::lang::kOldEnglish, "Old English"};

class OldEnglishEngine : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(OldEnglishEngine, AnalysisSetsStemClassAndType) {
  struct Case {
    const char* verb;
    int type;
    int verbClass;
    const char* stem;
    const char* why;
  };
  const Case cases[] = {
      {"bindan", 25, 1, "bind", "the ending an goes"},
      {"sëon", 18, 1, "së", "on goes too: two letters, then the type's 0x"},
      {"bün", 8, 1, "bü", "a bare 0z: only the final n goes"},
      {"nerian", 1, 1, "neri", "not in the dictionary: the guess by ending"},
      {"xyz", 0, 0, "xyz", "no ending the guess knows"},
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

TEST_F(OldEnglishEngine, PresentSets) {
  const FormRow rows[] = {
      {"lufian", 0, "lufie/luf+s;luf+st/luf+eþ/lufiaþ/lufiaþ/lufiaþ/",
       "1k puts + in place of the stem's last letter; s(t) expands short first"},
      {"lufian", 1, "lufie/lufie/lufie/lufien/lufien/lufien/", "the subjunctive set 37-42, without the 1k mark"},
      {"bindan", 0, "binde/bin+tst/bin+t/bindaþ/bindaþ/bindaþ/", "1c, then 1g takes (t) off the third singular"},
      {"bün", 0, "büe/büest/büþ;büeþ/büaþ/büaþ/büaþ/", "set 3"},
      {"habban", 0, "h*æbbe/h*afas;h*afast;h*æfst/h*afaþ;h*æfþ/habbaþ/habbaþ/habbaþ/",
       "1v, 1c, 1h, 1j and 1i: the plural takes its a back"},
      {"habban", 1, "h*æbbe/h*æbbe/h*æbbe/h*æbben/h*æbben/h*æbben/", "the subjunctive keeps only 1v"},
      {"witan", 0, "w*ät/w*äst/w*ät/witon;wi*oton;wieton*;wuton*/witon;wi*oton;wieton*;wuton*/"
                   "witon;wi*oton;wieton*;wuton*/",
       "1l, 1j and the 1m alternatives of the plural"},
      {"cunnan", 0, "c*an;c*ann;c*on;c*onn/c*anst;c*onst/c*an;c*ann;c*on;c*onn/cunnon/cunnon/cunnon/",
       "1q adds an alternative to the singular of the indicative"},
      {"dugan", 1, "duge;d*yge/duge;d*yge/duge;d*yge/dugen/dugen/dugen/",
       "1n adds an alternative to the singular of the subjunctive"},
      {"willan", 0, "wille/wil+t/wille;+wile/willaþ/willaþ/willaþ/", "1j and 1g"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
}

TEST_F(OldEnglishEngine, VowelKeyGivesTheParadigmItsVowel) {
  const FormRow rows[] = {
      {"sëon", 0, "sëo/s*ïeh+st/s*ïeh+þ/sëoþ/sëoþ/sëoþ/", "1o1: first singular e and plural a become o"},
      {"sëon", 1, "sëo/sëo/sëo/sëon/sëon/sëon/", "the singular: copies of the first, each e turned into o"},
      {"sëon", 20, "sëon/", "infinitive in on"},
      {"sëon", 8, "/së+oh///sëoþ//", "the imperative gets oh and o"},
      {"sëon", 23, "sëonde/", "5a"},
      {"gän", 0, "gä/g*:æst/g*:æþ/gäþ/gäþ/gäþ/", "1o2"},
      {"gän", 20, "gän/", "infinitive in än"},
      {"gän", 23, "gände/", "present participle in ände"},
      {"dön", 0, "dö/d*ëst/d*ëþ/döþ/döþ/döþ/", "1o3"},
      {"dön", 1, "dö/dö/dö/dön/dön/dön/", "1o3 subjunctive"},
      {"dön", 23, "dönde/", "present participle in önde"},
      {"dön", 8, "/d+ö///döþ//", "the imperative gets ö"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
}

TEST_F(OldEnglishEngine, Past) {
  const FormRow rows[] = {
      {"bindan", 2, "b*and;b*ond/b*unde/b*and;b*ond/b*undon/b*undon/b*undon/",
       "3p4: items 61-66; 2c, 2d and the 2e alternatives"},
      {"bindan", 3, "b*unde/b*unde/b*unde/b*unden/b*unden/b*unden/", "items 85-90 on the 2d stem"},
      {"lufian", 2, "luf+ede/luf+edes;luf+edest/luf+ede/luf+edon/luf+edon/luf+edon/",
       "3p1: items 43-48 after the 1k mark"},
      {"stigan", 2, "st*äg;st*äh/st+ige/st*äg;st*äh/st+igon/st+igon/st+igon/", "2e adds to the first and third"},
      {"hieran", 3, "hierede;hier+de/hierede;hier+de/hierede;hier+de/hiereden;hier+den/hiereden;hier+den/"
                    "hiereden;hier+den/",
       "2h adds in both moods"},
      {"dön", 2, "d*y+de/d*y+des;d*y+dest/d*y+de/d*y+don/d*y+don/d*y+don/", "2v"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
  // A type without "3p" (c = -1) takes items 31-36 and 55-60.
  EXPECT_EQ(zendal_test_support::FormsAsType(kOldEnglish, "bindan", 105, "", 2),
            "binde/bindt/bindt/bindaþ/bindaþ/bindaþ/");
  EXPECT_EQ(zendal_test_support::FormsAsType(kOldEnglish, "bindan", 105, "", 3),
            "bind+de/bind+des;bind+dest/bind+de/bind+don/bind+don/bind+don/");
}

TEST_F(OldEnglishEngine, ImperativeAndNominalForms) {
  const FormRow rows[] = {
      {"bindan", 8, "/bind+///bindaþ//", "5p2: items 98 and 101; four empty items"},
      {"lufian", 8, "/lufie///lufiaþ//", "5p1: items 92 and 95"},
      {"habban", 8, "/ha*fa///habbaþ//", "5g"},
      {"bindan", 20, "bindan/", "stem + an"},
      {"bün", 20, "bün/", "a bare 0z gives stem + n"},
      {"bindan", 22, "geb*und*en/", "4a on the 4c stem"},
      {"lufian", 22, "gelufed/", "1k takes the stem's last letter"},
      {"onbindan", 22, "onb*und*en/", "the own 0d prefix in place of ge, not doubled"},
      {"bindan", 23, "bindende/", "ende"},
      {"habban", 23, "h+æbbende/", "5c"},
      {"bün", 23, "bü+nde/", "5a"},
      {"wrecan", 20, "wrecan;wreccan/", "own 0b"},
      {"wrecan", 2, "wr*æc+de/wr*æc+des;wr*æc+dest/wr*æc+de/wr*æc+don/wr*æc+don/wr*æc+don/", "own 2v"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
}

// An own prefix longer than the stem leaves nothing of it: the participle is the prefix and the
// rule parts, never a read past the stem's end.
TEST_F(OldEnglishEngine, PrefixLongerThanTheStem) {
  const FormRow rows[] = {
      {"wrecan", 22, "wrecanwrec;*wræcen/", "the prefix cut to ten letters; own 4a on the empty stem, then own 4b"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
}

// Every OE type has "5p"; one without it (a dictionary type past the table) has no imperative
// set, so the persons keep the bare stem rather than take items 80 and 83 of the past.
TEST_F(OldEnglishEngine, ImperativeWithoutASetAddsNoEnding) {
  EXPECT_EQ(zendal_test_support::FormsAsType(kOldEnglish, "bindan", 105, "", 8), "/bind///bind//");
}

TEST_F(OldEnglishEngine, TensesTheLayoutLeavesEmpty) {
  const FormRow rows[] = {
      {"bindan", 10, "", "no compound present"}, {"bindan", 12, "", "no compound past"},
      {"bindan", 5, "", "no future"},           {"bindan", 21, "", "no gerund"},
      {"bindan", 32, "", "answered empty"},     {"xyz", 0, "", "not recognised"},
  };
  zendal_test_support::ExpectForms(kOldEnglish, rows);
}

TEST_F(OldEnglishEngine, ClientTextShowsLongVowels) {
  struct Case {
    const char* verb;
    int tense;
    std::u16string want;
  };
  const Case cases[] = {
      {"sëon", 0, u"sēo/s*īeh+st/s*īeh+þ/sēoþ/sēoþ/sēoþ/"},
      {"gän", 0, u"gā/g*ǣst/g*ǣþ/gāþ/gāþ/gāþ/"},
      {"dön", 20, u"dōn/"},
      {"bün", 22, u"gebū+d/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " tense " + std::to_string(c.tense));
    EXPECT_EQ(zendal_unicode::ToUnicodeForLanguage(
                  kOldEnglish, kernel::GetForms(kOldEnglish, static_cast<std::uint16_t>(c.tense), c.verb, false)),
              c.want);
  }
}

}  // namespace
