// The ten particle creole engines (languages 33 to 41 and 86): the default types, the three orders
// of particle and rule form, the empty items and the infinitive, by tense number through the
// dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FillScratchWithJunk;
using zendal_test_support::FormRow;

namespace {

// A 30-letter verb whose second infinitive is 100 letters: the joined form is longer than a slot.
const std::string kLongVerb(30, 'e');
const std::string kLongSecond(100, 'o');

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {33, kLongVerb, 1, "0b{>" + kLongSecond + "}"},
    {33, "bwè", 1, "0x{è>é}"},         // 33 applies no own 0x
    {33, "rete", 1, "0a{e>é}/0b{>ret}"},
    {34, "fè", 3, ""},                 // 1a{>*}
    {34, "di", 2, ""},                 // 1a{>*}/3a{>té*}
    {34, "bwè", 1, "0x{è>é}"},
    {35, "fè", 2, ""},                 // 1a{>*}
    {36, "bai", 2, ""},                // 1a{>*}
    {37, "ten", 2, ""},                // 1a{>*}
    {38, "sta", 2, ""},                // 1a{>*}
    {39, "seng", 12, ""},              // 3a{eng>*i}/6a{g>*}
    {86, "nyam", 1, ""},
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"creoles", kernel::lang::kLanguage33, nullptr};

class ParticleCreoles : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(ParticleCreoles, Language33KeyFirstWithItemFiveEmpty) {
  const FormRow rows[] = {
      {"chante", 0, "chante/chante/chante/chante//chante/", "missing verb in e: type 1; item 5 empty"},
      {"chante", 1, "ap chante/ap chante/ap chante/ap chante//ap chante/", "progressive"},
      {"chante", 10, "tè chante/tè chante/tè chante/tè chante//tè chante/", "perfect"},
      {"chante", 11, "", "not offered"},
      {"chante", 2, "kon chante/kon chante/kon chante/kon chante//kon chante/", "imperfect"},
      {"chante", 4, "chante/chante/chante/chante//chante/", "past: no particle"},
      {"chante", 5, "a chante/a chante/a chante/a chante//a chante/", "future"},
      {"chante", 15, "pral chante/pral chante/pral chante/pral chante//pral chante/", "future with Compound"},
      {"chante", 7, "ta chante/ta chante/ta chante/ta chante//ta chante/", "conditional"},
      {"chante", 8, "Kitè m chante/chante!//Annou chante!///", "imperative items"},
      {"chante", 20, "chante/", "infinitive"},
      {"kouri", 0, "kouri/kouri/kouri/kouri//kouri/", "missing verb in i: type 1"},
      {"fò", 0, "", "any other last letter: unrecognised"},
      {"bwè", 0, "bwè/bwè/bwè/bwè//bwè/", "33 applies no own 0x"},
      {"rete", 20, "reté;ret/", "own 0a, then 0b's to part whole as a second alternative"},
  };
  zendal_test_support::ExpectForms(33, rows);
}

TEST_F(ParticleCreoles, AnInfinitiveWithTwoAlternativesIsNotCutToASlot) {
  FillScratchWithJunk();
  EXPECT_EQ(GetForms(33, 20, kLongVerb, false), kLongVerb + ";" + kLongSecond + "/");
}

TEST_F(ParticleCreoles, Language34ParticleFirst) {
  const FormRow rows[] = {
      {"manjé", 0, "ka manjé/ka manjé/ka manjé/ka manjé/ka manjé/ka manjé/", "missing verb in é: type 1"},
      {"fè", 0, "fè*/fè*/fè*/fè*/fè*/fè*/", "a 1a form drops the particle"},
      {"fè", 2, "té fè/té fè/té fè/té fè/té fè/té fè/", "no 3a: the particle stays"},
      {"di", 2, "dité*/dité*/dité*/dité*/dité*/dité*/", "a 3a form drops the particle"},
      {"fè", 5, "kay fè/kay fè/kay fè/kay fè/kay fè/kay fè/", "the future reads no key"},
      {"fè", 7, "té kay fè/té kay fè/té kay fè/té kay fè/té kay fè/té kay fè/", "the conditional reads no key"},
      {"fè", 8, "/fè//anou fè/ni pou fè//", "imperative items"},
      {"bwè", 0, "ka bwé/ka bwé/ka bwé/ka bwé/ka bwé/ka bwé/", "own 0x applied to the stem"},
  };
  zendal_test_support::ExpectForms(34, rows);
}

TEST_F(ParticleCreoles, Language35) {
  const FormRow rows[] = {
      {"manjè", 0, "ka manjè/ka manjè/ka manjè/ka manjè/ka manjè/ka manjè/", "missing verb in è: type 1"},
      {"manjè", 10, "manjè/manjè/manjè/manjè/manjè/manjè/", "perfect: the bare verb"},
      {"fè", 10, "fè*/fè*/fè*/fè*/fè*/fè*/", "a 1a form in the perfect too"},
      {"manjè", 2, "té ka manjè/té ka manjè/té ka manjè/té ka manjè/té ka manjè/té ka manjè/", "past"},
      {"manjè", 12, "ka manjè/ka manjè/ka manjè/ka manjè/ka manjè/ka manjè/", "tense 12"},
      {"manjè", 5, "ay manjè/ay manjè/ay manjè/ay manjè/ay manjè/ay manjè/", "future"},
      {"manjè", 7, "ké manjè/ké manjè/ké manjè/ké manjè/ké manjè/ké manjè/", "conditional"},
      {"manjè", 8, "/manjè!/////", "imperative"},
      {"manjè", 1, "", "not offered"},
  };
  zendal_test_support::ExpectForms(35, rows);
}

TEST_F(ParticleCreoles, Language36SelectorWins) {
  const FormRow rows[] = {
      {"bek", 10, "ta bek/ta bek/ta bek/ta bek/ta bek/ta bek/", "a consonant ending still types (2)"},
      {"bai", 10, "ta bai/ta bai/ta bai/ta bai/ta bai/ta bai/", "Compound set: the 1a{>*} form never shows"},
      {"bek", 0, "", "the layout has no plain present"},
      {"bek", 2, "a bek/a bek/a bek/a bek/a bek/a bek/", "past"},
      {"bek", 12, "tabata bek/tabata bek/tabata bek/tabata bek/tabata bek/tabata bek/", "past continuous"},
      {"bek", 5, "lo bek/lo bek/lo bek/lo bek/lo bek/lo bek/", "future"},
      {"bek", 8, "/bek!/////", "imperative"},
  };
  zendal_test_support::ExpectForms(36, rows);
}

TEST_F(ParticleCreoles, Language37) {
  const FormRow rows[] = {
      {"kume", 0, "kume/kume/kume/kume/kume/kume/", "missing verb in e: type 1, no particle"},
      {"ten", 0, "ten*/ten*/ten*/ten*/ten*/ten*/", "the 1a form"},
      {"ten", 1, "ten se/ten se/ten se/ten se/ten se/ten se/", "subjunctive: the word follows, 1a is dropped"},
      {"ten", 10, "ta ten/ta ten/ta ten/ta ten/ta ten/ta ten/", "continuous"},
      {"kume", 2, "já kume/já kume/já kume/já kume/já kume/já kume/", "perfect"},
      {"kume", 3, "já kume se/já kume se/já kume se/já kume se/já kume se/já kume se/", "subjunctive perfect"},
      {"kume", 4, "jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/jn-ka kume/", "imperfect"},
      {"kume", 5, "logo kume/logo kume/logo kume/logo kume/logo kume/logo kume/", "future"},
      {"kume", 7, "lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/lo-cá kume/", "conditional"},
      {"kume", 22, "kume-tu/", "participle: one item"},
      {"kume", 8, "/kume!/////", "imperative"},
  };
  zendal_test_support::ExpectForms(37, rows);
}

TEST_F(ParticleCreoles, Language38NegativeSeries) {
  const FormRow rows[] = {
      {"kumê", 0, "kumê/kumê/kumê/kumê/kumê/kumê/", "missing verb in ê: type 1"},
      {"sta", 0, "sta*/sta*/sta*/sta*/sta*/sta*/", "the 1a form"},
      {"sta", 10, "num sta/num sta/num sta/num sta/num sta/num sta/", "negative: the selector wins over 1a"},
      {"sta", 2, "já sta/já sta/já sta/já sta/já sta/já sta/", "past"},
      {"sta", 12, "ungca sta/ungca sta/ungca sta/ungca sta/ungca sta/ungca sta/", "negative past"},
      {"sta", 5, "logo sta/logo sta/logo sta/logo sta/logo sta/logo sta/", "future"},
      {"sta", 15, "nádi sta/nádi sta/nádi sta/nádi sta/nádi sta/nádi sta/", "negative future"},
      {"sta", 21, "tá sta/", "gerund"},
      {"sta", 31, "num ta sta/", "negative gerund"},
      {"sta", 8, "/sta!/////", "imperative"},
  };
  zendal_test_support::ExpectForms(38, rows);
}

TEST_F(ParticleCreoles, Language39) {
  const FormRow rows[] = {
      {"fala", 0, "fala/fala/fala/fala/fala/fala/", "missing verb in a: type 1"},
      {"fala", 2, "ti fala/ti fala/ti fala/ti fala/ti fala/ti fala/", "perfect of a type without 2p: ti"},
      {"fala", 4, "já falo/já falo/já falo/já falo/já falo/já falo/", "type 1's 3a{a>o}, the particle before it"},
      {"come", 4, "já comeu/já comeu/já comeu/já comeu/já comeu/já comeu/", "missing verb in e: type 2 (3a{>u})"},
      {"dormi", 4, "já dormiu/já dormiu/já dormiu/já dormiu/já dormiu/já dormiu/", "missing verb in i: type 3"},
      {"fala", 5, "la fala/la fala/la fala/la fala/la fala/la fala/", "future"},
      {"fala", 8, "/fala!/////", "imperative"},
      {"fala", 21, "falan/", "gerund: + n"},
      {"seng", 21, "sen*/", "gerund of a type with 6a"},
      {"bebo", 0, "", "missing verb in o: unrecognised"},
  };
  zendal_test_support::ExpectForms(39, rows);
}

TEST_F(ParticleCreoles, Language40) {
  const FormRow rows[] = {
      {"manje", 0, "manje/manje/manje/manje/manje/manje/", "missing verb in e: type 1"},
      {"manje", 10, "apé manje/apé manje/apé manje/apé manje/apé manje/apé manje/", "continuous present"},
      {"manje", 2, "t'ape manje/t'ape manje/t'ape manje/t'ape manje/t'ape manje/t'ape manje/", "imperfect"},
      {"manje", 4, "manje/manje/manje/manje/manje/manje/", "past"},
      {"manje", 14, "tè manje/tè manje/tè manje/tè manje/tè manje/tè manje/", "perfect"},
      {"manje", 5, "a manje/a manje/a manje/a manje/a manje/a manje/", "future"},
      {"manje", 15, "ale manje/ale manje/ale manje/ale manje/ale manje/ale manje/", "future with Compound"},
      {"manje", 7, "sé manje/sé manje/sé manje/sé manje/sé manje/sé manje/", "conditional"},
      {"manje", 8, "/manje!//annou manje!///", "imperative"},
      {"manjé", 0, "", "é is not a default letter here"},
  };
  zendal_test_support::ExpectForms(40, rows);
}

TEST_F(ParticleCreoles, Language41) {
  const FormRow rows[] = {
      {"waka", 0, "e waka/e waka/e waka/e waka/e waka/e waka/", "missing verb in a: type 1"},
      {"nyan", 2, "nyan/nyan/nyan/nyan/nyan/nyan/", "missing verb in n: type 1; past without particle"},
      {"waka", 12, "ben waka/ben waka/ben waka/ben waka/ben waka/ben waka/", "past perfect"},
      {"waka", 5, "o waka/o waka/o waka/o waka/o waka/o waka/", "future"},
      {"waka", 6, "sa waka/sa waka/sa waka/sa waka/sa waka/sa waka/", "future with Mood 1"},
      {"waka", 15, "e go waka/e go waka/e go waka/e go waka/e go waka/e go waka/", "future with Compound"},
      {"waka", 16, "//////", "Compound with Mood 1: six empty items"},
      {"waka", 7, "ben sa waka/ben sa waka/ben sa waka/ben sa waka/ben sa waka/ben sa waka/", "conditional"},
      {"waka", 8, "/waka!/////", "imperative"},
      {"wak", 0, "", "missing verb in k: unrecognised"},
  };
  zendal_test_support::ExpectForms(41, rows);
}

TEST_F(ParticleCreoles, Language86OnlyDictionaryVerbs) {
  const FormRow rows[] = {
      {"nyam", 0, "nyam/nyam/nyam/nyam/nyam/nyam/", "present"},
      {"nyam", 1, "a nyam/a nyam/a nyam/a nyam/a nyam/a nyam/", "tense 1"},
      {"nyam", 2, "en nyam/en nyam/en nyam/en nyam/en nyam/en nyam/", "past"},
      {"nyam", 3, "ena nyam/ena nyam/ena nyam/ena nyam/ena nyam/ena nyam/", "tense 3"},
      {"nyam", 8, "/nyam!/////", "imperative"},
      {"nyam", 20, "nyam/", "infinitive"},
      {"nyam", 5, "", "no future routine"},
      {"nyam", 7, "", "no conditional"},
      {"taak", 0, "", "missing from the verb database: no default"},
      {"taak", 20, "", "not even the infinitive"},
  };
  zendal_test_support::ExpectForms(86, rows);
}

}  // namespace
