// Language 32 engine: class vowels and tense suffixes, the analysis's default classes and " sig",
// and every tense of its layout through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_cab.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {32, "kume", 2, ""},            // 0c2: class vowel i, suffix vowel e
    {32, "tem", 6, ""},             // 0c6/1c{>+ndu}/3c{>+nda}/3f{e>*inha}
    {32, "kanta", 7, ""},           // no 0c: no vowel
    {32, "bende", 4, "0A{nd>nd*i}/0b{>bendi}"},  // own class stem and second infinitive
    {32, "sibi", 11, "0x{b>}"},     // 0c2/3f{en>*ivi}/3g{en>*inha}
    {32, "lenta", 17, ""},          // 0c2/3f{>*ia}
    {32, "sér", 10, ""},            // 0c7/0a{>r}/1b{s>*}/3b{sé>*éra}/3f{>*rba}
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"cab", kernel::lang::kLanguage32, nullptr};

class Language32 : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Language32, DefaultClassesOfMissingVerbs) {
  const FormRow rows[] = {
      {"fala", 0, "fala/fala/fala/fala/fala/fala/", "a: class 1; the present is the verb itself"},
      {"fala", 2, "falába/falába/falába/falába/falába/falába/", "past: suffix vowel á + ba"},
      {"fala", 1, "faládu/faládu/faládu/faládu/faládu/faládu/", "passive present: + du"},
      {"fala", 3, "faláda/faláda/faláda/faláda/faláda/faláda/", "passive past: + da"},
      {"fala", 20, "fala/", "the infinitive is the verb again"},
      {"sabi", 0, "sabi/sabi/sabi/sabi/sabi/sabi/", "i: class 3"},
      {"sabi", 2, "sabiba/sabiba/sabiba/sabiba/sabiba/sabiba/", "class 3 past"},
      {"fuzu", 2, "fuzuba/fuzuba/fuzuba/fuzuba/fuzuba/fuzuba/", "u: class 5"},
      {"tam", 0, "tam/tam/tam/tam/tam/tam/", "m: class 6"},
      {"sem", 2, "semba;s*inha/semba;s*inha/semba;s*inha/semba;s*inha/semba;s*inha/semba;s*inha/",
       "class 6 past; the default type 6 reads type 6's rule, so its 3f alternative follows"},
      {"papia sig", 0, "papia/papia/papia/papia/papia/papia/", "\" sig\" is removed before the analysis"},
      {"kome", 0, "", "e: unrecognised"},
      {"koro", 2, "", "o: unrecognised"},
      {"fala", 10, "", "the dispatcher offers no 10 to 13"},
  };
  zendal_test_support::ExpectForms(32, rows);
}

TEST_F(Language32, DictionaryTypes) {
  const FormRow rows[] = {
      {"kume", 0, "kumi/kumi/kumi/kumi/kumi/kumi/", "class 2: class vowel i"},
      {"kume", 2, "kumeba/kumeba/kumeba/kumeba/kumeba/kumeba/", "class 2: suffix vowel e"},
      {"kume", 20, "kumi/", "infinitive: the class stem"},
      {"tem", 1, "te+ndu/te+ndu/te+ndu/te+ndu/te+ndu/te+ndu/", "1c replaces the passive present"},
      {"tem", 3, "te+nda/te+nda/te+nda/te+nda/te+nda/te+nda/", "3c replaces the passive past"},
      {"tem", 2, "temba;t*inha/temba;t*inha/temba;t*inha/temba;t*inha/temba;t*inha/temba;t*inha/",
       "3f adds an alternative"},
      {"kanta", 0, "kant/kant/kant/kant/kant/kant/", "a type without 0c: the stem less its last letter"},
      {"kanta", 2, "kantba/kantba/kantba/kantba/kantba/kantba/", "and no suffix vowel"},
      {"bende", 0, "bend*i/bend*i/bend*i/bend*i/bend*i/bend*i/", "own 0A replaces the class stem"},
      {"bende", 20, "bend*i;bendi/", "own 0b: its to part as the second alternative"},
      {"bende", 2, "bendoba/bendoba/bendoba/bendoba/bendoba/bendoba/", "class 4 suffix vowel o"},
      {"sibi", 0, "sii/sii/sii/sii/sii/sii/", "own 0x after the last letter is dropped"},
      {"lenta", 2, "lenteba;lent*ia/lenteba;lent*ia/lenteba;lent*ia/lenteba;lent*ia/lenteba;lent*ia/lenteba;lent*ia/",
       "3f with an empty from part appends to the stem"},
      {"sér", 20, "sér/", "the type's 0a is applied to the stem, not the class stem"},
      {"sér", 0, "*é/*é/*é/*é/*é/*é/", "class 7 takes no vowel; 1b replaces the active present"},
      {"sér", 1, "sédu/sédu/sédu/sédu/sédu/sédu/", "1b is not read by the passive"},
      {"sér", 2, "*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/*éra;sé*rba/",
       "3b replaces the active past, then 3f adds to it"},
      {"sér", 3, "séda/séda/séda/séda/séda/séda/", "3b and 3f are not read by the passive"},
  };
  zendal_test_support::ExpectForms(32, rows);
}

TEST_F(Language32, PronounsAreThePersonLabels) {
  const FormRow rows[] = {
      {"fala", 0, "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/", "present"},
      {"fala", 3, "Sg.1/Sg.2/Sg.3/Pl.1/Pl.2/Pl.3/", "passive past"},
  };
  zendal_test_support::ExpectPronouns(32, rows);
}

}  // namespace
