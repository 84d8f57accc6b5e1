// Every type of the Mongolian, Tagalog, Albanian, language 110, language 97 and language 44
// tables (the engine sweep samples the larger tables), on empty, short and 30-letter stems and
// with own rules the engines and the missing-form marks read, through tenses 0 to 244: each
// answer is a well-formed list that does not depend on what the kernel's scratch held.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/kernel_state.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "typetables/type_rules.h"

namespace {

struct Language {
  std::uint8_t number;
  std::vector<std::string> verbs;  // beside the empty, short and 30-letter ones
};

// The highest type with a rule in the language's table.
int LastType(std::uint8_t language) {
  int last = 0;
  for (int type = 1; type <= 255; ++type) {
    std::string rule;
    typetables::GetTypeRules(language, static_cast<std::uint16_t>(type), rule);
    if (!rule.empty()) last = type;
  }
  return last;
}

TEST(DirectTenseSweep, EveryTypeStemOwnRuleAndTense) {
  const Language languages[] = {
      {120, {"yavah'u", "üzëhü", "h'u"}},
      {76, {"kumain", "mag-aral", "pakainín", "yakap", "í", "-%"}},
      {103, {"punoj", "punohem", "hap", "tt"}},
      {110, {"ed", "u("}},
      {97, {"bher", "bhuH", "aa"}},
      {44, {"amare", "finire", "are"}},
  };
  // Own rules: none; a stem change; the keys of the infinitive of 97; the missing-form masks that
  // shorten or pad the lists of 110 and 120.
  const char* ownRules[] = {"", "0x{a>bb}", "0a{>-x}/0b{>y-}", "Y", "z01{>0}", "y10/z08{>010}"};
  int findings = 0;
  for (const Language& language : languages) {
    std::vector<std::string> verbs = language.verbs;
    verbs.insert(verbs.end(), {"", "a", "ab", std::string(30, 'a'), std::string(29, 'b') + "u"});
    const int last = LastType(language.number);
    ASSERT_GT(last, 0) << "language " << int{language.number};
    for (int type = 1; type <= last + 1; ++type)
      for (const std::string& verb : verbs)
        for (const char* own : ownRules) {
          const kernel::TVerbRecord record = zendal_test_support::RecordAsType(language.number, verb, type, own);
          for (int tense = 0; tense <= 244 && findings < 10; ++tense) {
            const auto [clean, junk] = zendal_test_support::RunCleanThenJunk(
                [&] { return kernel::InflectRecord(record, static_cast<std::uint16_t>(tense)); });
            if (clean != junk || (!clean.empty() && clean.back() != '/')) {
              ADD_FAILURE() << "language " << int{language.number} << " type " << type << " verb '" << verb
                            << "' own '" << own << "' tense " << tense << ": '" << clean << "' / '" << junk << "'";
              ++findings;
            }
          }
        }
  }
}

}  // namespace
