// Swahili engine: subject prefix + tense marker + stem, the "kuwa" tenses and the imperative, by
// tense number through the dispatcher.
#include <gtest/gtest.h>

#include <memory>

#include "engines/other/taiv_swa.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/dictionary_suite.h"
#include "support/fixture_dictionary.h"

using namespace kernel;
using zendal_test_support::FormRow;

namespace {

const zendal_test_support::DbVerb kFixtureVerbs[] = {
    {45, "kuja", 4, "0a{ku>}"},       // 5a{kuja>*njoo}; the infinitive without a second ku
    {45, "enda", 2, "0b{>kwenda}"},   // a second infinitive
    {45, "pika", 2, "0x{k>g}"},
    {45, "kwenda", 5, ""},            // 5a{kw>*n}/5b{a>e}
};

constexpr zendal_test_support::SuiteDictionary kDictionary{"swa", kernel::lang::kSwahili, nullptr};

class Swahili : public zendal_test_support::DictionarySuite<kDictionary, kFixtureVerbs> {};

TEST_F(Swahili, EveryTenseOfTheLayout) {
  const FormRow rows[] = {
      {"-soma", 0, "ninasoma/unasoma/anasoma/tunasoma/mnasoma/wanasoma/", "leading - dropped; a: type 1"},
      {"soma", 10, "nimesoma/umesoma/amesoma/tumesoma/mmesoma/wamesoma/", "perfect"},
      {"soma", 1, "soma/soma/soma/soma/soma/soma/", "Mood 1 of the present: the bare stem"},
      {"soma", 2, "nilisoma/ulisoma/alisoma/tulisoma/mlisoma/walisoma/", "past"},
      {"soma", 12, "nilikuwa nimesoma/ulikuwa umesoma/alikuwa amesoma/tulikuwa tumesoma/mlikuwa mmesoma/walikuwa wamesoma/",
       "pluperfect"},
      {"soma", 3, "nilikuwa ninasoma/ulikuwa unasoma/alikuwa anasoma/tulikuwa tunasoma/mlikuwa mnasoma/walikuwa wanasoma/",
       "past continuous"},
      {"soma", 13, "nilikuwa nikisoma/ulikuwa ukisoma/alikuwa akisoma/tulikuwa tukisoma/mlikuwa mkisoma/walikuwa wakisoma/",
       "past continuous with Compound"},
      {"soma", 5, "nitasoma/utasoma/atasoma/tutasoma/mtasoma/watasoma/", "future"},
      {"soma", 15, "nitakuwa nimesoma/utakuwa umesoma/atakuwa amesoma/tutakuwa tumesoma/mtakuwa mmesoma/watakuwa wamesoma/",
       "future perfect"},
      {"soma", 6, "nitakuwa ninasoma/utakuwa unasoma/atakuwa anasoma/tutakuwa tunasoma/mtakuwa mnasoma/watakuwa wanasoma/",
       "future continuous"},
      {"soma", 16, "nitakuwa nikisoma/utakuwa ukisoma/atakuwa akisoma/tutakuwa tukisoma/mtakuwa mkisoma/watakuwa wakisoma/",
       "future continuous with Compound"},
      {"soma", 8, "/soma!;usoma///someni;msoma//", "type 1's 5b{a>e} before ni in the plural only"},
      {"soma", 20, "kusoma/", "infinitive"},
      {"kuja", 8, "/*njoo!;u*njoo///*njooni;m*njoo//", "5a replaces the whole stem"},
      {"kwenda", 8, "/*nenda!;u*nenda///*nendeni;m*nenda//",
       "5b works on the 5a stem, in the plural's first alternative only"},
      {"kuja", 20, "kuja/", "own 0a"},
      {"kuja", 0, "ninakuja/unakuja/anakuja/tunakuja/mnakuja/wanakuja/", "the stem keeps its ku"},
      {"enda", 20, "kuenda;kwenda/", "ku before the first alternative only"},
      {"pika", 0, "ninapiga/unapiga/anapiga/tunapiga/mnapiga/wanapiga/", "own 0x"},
      {"sikia", 8, "/sikia!;usikia///sikieni;msikia//", "missing verb in a: type 1, so its 5b{a>e}"},
      {"kimbiz", 0, "", "a consonant ending: unrecognised"},
  };
  zendal_test_support::ExpectForms(Taiv_swa::kLanguage, rows);
}

}  // namespace
