// The Old Norse, Icelandic and Faroese engines over every built type of their tables, with empty,
// short and 30-letter stems, both voices and a long own rule, through every tense of the layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "support/engine_harness.h"
#include "typetables/type_rules.h"

namespace {

// An own rule of 240 characters whose list keys hold more items than persons.
std::string LongOwnRule() {
  std::string rule = "0x{a>}/0b{>xyzst}/0a{st>t}/1m{>/a/b/c/d/e/f/g/h/i/j/}/1n{>/a/b/c/d/e/f/g/h/}/";
  rule += "2a/3m{>/a/b/c/d/e/f/g/h/}/3n{>/a/b/c/d/e/f/g/}/3h{a>ö}/4a{>tt}/4b{>ð}/";
  while (rule.size() < 240) rule += "1m{>/a/}/";
  return rule.substr(0, 240);
}

// Every item of the list ends with "/" and fits a slot, and there are at most eight.
void ExpectWellFormed(const std::string& list, const std::string& context) {
  if (list.empty()) return;
  ASSERT_EQ(list.back(), '/') << context;
  ASSERT_LE(kernel::CountSlashes(list), 8) << context;
  for (int i = 1; i <= kernel::CountSlashes(list); ++i)
    ASSERT_LE(kernel::GetItem(list, i).size(), 115u + 31u) << context;  // a compound joins aux and participle
}

TEST(NorseSweep, EveryBuiltTypeStemVoiceAndTense) {
  const std::string longStem = "abcdefghijklmnopqrstuvwxyzabst";
  const std::vector<std::string> verbs = {"", "a", "st", "tt", "kalla", longStem};
  const std::vector<std::string> ownRules = {"", LongOwnRule()};
  for (std::uint8_t language : {17, 28, 75}) {
    for (int type = 1; type <= 255; ++type) {
      std::string rule;
      typetables::GetTypeRules(language, static_cast<std::uint16_t>(type), rule);
      if (rule.empty()) continue;
      for (const std::string& verb : verbs)
        for (const std::string& own : ownRules)
          for (int reflexive = 0; reflexive <= 1; ++reflexive) {
            const kernel::TVerbRecord record = zendal_test_support::RecordAsType(language, verb, type, own, reflexive);
            for (int tense = 0; tense <= 40; ++tense) {
              zendal_test_support::FillScratchWithJunk();
              const std::string list = kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
              ExpectWellFormed(list, "language " + std::to_string(language) + " type " + std::to_string(type) +
                                         " verb '" + verb + "' tense " + std::to_string(tense));
            }
          }
    }
  }
}

}  // namespace
