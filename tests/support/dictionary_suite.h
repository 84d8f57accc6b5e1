// The fixture of the engine suites that run on a dictionary: one fixture verb.db written for the
// suite, opened before each test on a freshly reset kernel state and closed after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/languages.h"
#include "support/fixture_dictionary.h"
#include "support/verb_db_writer.h"

namespace zendal_test_support {

// Which language a suite's dictionary serves.
struct SuiteDictionary {
  const char* tag;        // part of the temporary file's name
  std::uint8_t language;  // the language Analyse analyses in
  const char* name;       // the language's directory record in the file; nullptr for none
};

// A suite on the verbs kVerbs (an array or vector of DbVerb at namespace scope):
//   constexpr SuiteDictionary kDictionary{"german", kernel::lang::kGerman, "German"};
//   class GermanDb : public DictionarySuite<kDictionary, kFixtureVerbs> {};
// A suite that sets options for every test calls DictionarySuite::SetUp() first in its own.
template <const SuiteDictionary& kDictionary, const auto& kVerbs>
class DictionarySuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::map<int, std::string> names;
    if (kDictionary.name != nullptr) names[kDictionary.language] = kDictionary.name;
    dictionary_ = std::make_unique<FixtureDictionary>(kDictionary.tag, std::span<const DbVerb>(kVerbs), names);
    ASSERT_TRUE(dictionary_->written());
  }
  static void TearDownTestSuite() { dictionary_.reset(); }
  void SetUp() override {
    kernel::ResetKernelState();
    ASSERT_EQ(dictionary_->Open(), 0);
  }
  void TearDown() override { dictionary_->Close(); }

  // The record of the verb as a request's analysis leaves it: Stem and Language set, then the
  // kernel's record analysis through the language's engine (nothing for an empty verb).
  static kernel::TVerbRecord Analyse(std::string_view verb) {
    kernel::TVerbRecord r;
    r.Language = kDictionary.language;
    r.Stem = verb;
    kernel::AnalyseVerbRecord(verb, r);
    return r;
  }

  static inline std::unique_ptr<FixtureDictionary> dictionary_;
};

}  // namespace zendal_test_support
