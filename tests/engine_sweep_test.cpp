// One sweep over every registered engine: every type (sampled for large tables), empty, short and
// 30-letter stems, reflexive or not, tenses 0 to 244 through the dispatcher, with the sample
// dictionary open. Each answer must be a well-formed list, must not depend on what the kernel's
// scratch variables held before the call, and must come back (a request that hangs is a finding).
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kernel/engine_table.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"
#include "support/sample_table.h"
#include "typetables/type_rules.h"

namespace {

using zendal_test_support::DbVerb;

constexpr int kLastTense = 244;
// Types swept per language; larger tables are sampled evenly, their first and last types kept.
constexpr int kTypesPerLanguage = 24;
// Far above any request's cost even under the sanitizers: only a request that does not end trips it.
constexpr std::chrono::seconds kHangLimit{5};

std::vector<int> RegisteredLanguages() {
  std::vector<int> languages;
  for (int language = 0; language < 256; ++language)
    if (kernel::RegisteredEngine(language) != nullptr) languages.push_back(language);
  return languages;
}

// The highest type with a rule in the language's table (0 for none).
int LastType(int language) {
  int last = 0;
  for (int type = 1; type <= 255; ++type) {
    std::string rule;
    typetables::GetTypeRules(language, static_cast<std::uint16_t>(type), rule);
    if (!rule.empty()) last = type;
  }
  return last;
}

// Types 0 to last + 2 (at most 255), sampled deterministically down to kTypesPerLanguage.
std::vector<int> SweptTypes(int language) {
  const int top = std::min(LastType(language) + 2, 255);
  std::vector<int> types;
  if (top + 1 <= kTypesPerLanguage) {
    for (int type = 0; type <= top; ++type) types.push_back(type);
    return types;
  }
  for (int i = 0; i < kTypesPerLanguage; ++i) types.push_back(i * top / (kTypesPerLanguage - 1));
  return types;
}

const std::vector<DbVerb>& SampleVerbs() {
  static const std::vector<DbVerb> verbs = [] {
    std::vector<DbVerb> v;
    std::map<int, std::string> names;
    int badLine = 0;
    zendal_test_support::ReadSampleTable(ZENDAL_SAMPLE_TABLE, v, names, badLine);
    return v;
  }();
  return verbs;
}

// Verbs of every length the engines must handle: one letter, short, the language's sample verbs
// (at most four) and a 30-letter verb built from the first of them.
std::vector<std::string> SweptVerbs(int language) {
  std::vector<std::string> verbs = {"a", "ab", "tar"};
  std::string seed;
  int taken = 0;
  for (const DbVerb& v : SampleVerbs()) {
    if (v.language != language || taken == 4) continue;
    verbs.push_back(v.verb);
    if (seed.empty()) seed = v.verb;
    ++taken;
  }
  if (seed.empty()) seed = "abcdefghij";
  std::string longVerb;
  while (longVerb.size() < 30) longVerb += seed;
  verbs.push_back(longVerb.substr(longVerb.size() - 30));
  return verbs;
}

// Empty, or "/"-terminated items without a NUL byte.
bool WellFormed(const std::string& list) {
  return list.find('\0') == std::string::npos && (list.empty() || list.back() == '/');
}

class EngineSweep : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    std::map<int, std::string> names;
    std::vector<DbVerb> verbs = SampleVerbs();
    dictionary_ = std::make_unique<zendal_test_support::FixtureDictionary>("sweep", verbs, names);
    ASSERT_TRUE(dictionary_->written());
    ASSERT_EQ(dictionary_->Open(), 0);
  }
  static void TearDownTestSuite() { dictionary_.reset(); }
  void SetUp() override { kernel::ResetKernelState(); }

  static std::unique_ptr<zendal_test_support::FixtureDictionary> dictionary_;
};

std::unique_ptr<zendal_test_support::FixtureDictionary> EngineSweep::dictionary_;

TEST_P(EngineSweep, EveryTypeStemAndTenseGivesAWellFormedListIndependentOfScratch) {
  const int language = GetParam();
  const auto lang = static_cast<std::uint8_t>(language);
  ASSERT_FALSE(SampleVerbs().empty()) << "the sample dictionary's table could not be read";
  EXPECT_EQ(kernel::GetForms(lang, 0, "", false), "");
  int findings = 0;
  auto check = [&](const std::string& where, auto request) {
    const auto start = std::chrono::steady_clock::now();
    const auto [clean, junk] = zendal_test_support::RunCleanThenJunk(request);
    const auto took = std::chrono::steady_clock::now() - start;
    if (took > kHangLimit) { ADD_FAILURE() << where << ": did not come back in time"; ++findings; }
    if (!WellFormed(clean)) { ADD_FAILURE() << where << ": malformed list '" << clean << "'"; ++findings; }
    if (clean != junk) { ADD_FAILURE() << where << ": '" << clean << "' with junk in the scratch: '" << junk << "'"; ++findings; }
  };
  for (const std::string& verb : SweptVerbs(language)) {
    // Type 0 stands for the verb as the analysis types it: the request a client makes.
    for (int tense = 0; tense <= kLastTense && findings < 10; ++tense)
      check("verb '" + verb + "' as analysed, tense " + std::to_string(tense), [&] {
        return kernel::GetForms(lang, static_cast<std::uint16_t>(tense), verb, false);
      });
    for (int type : SweptTypes(language)) {
      if (type == 0) continue;
      for (int reflexive = 0; reflexive <= 1; ++reflexive) {
        // The type is given whether or not the analysis recognised the verb: the routines must
        // stay inside their texts whatever the stem.
        const kernel::TVerbRecord record = zendal_test_support::RecordAsType(lang, verb, type, "", reflexive);
        for (int tense = 0; tense <= kLastTense && findings < 10; ++tense)
          check("verb '" + verb + "' type " + std::to_string(type) + " reflexive " + std::to_string(reflexive) +
                    " tense " + std::to_string(tense),
                [&] { return kernel::InflectRecord(record, static_cast<std::uint16_t>(tense)); });
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registered, EngineSweep, ::testing::ValuesIn(RegisteredLanguages()),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Language" + std::to_string(info.param);
                         });

}  // namespace
