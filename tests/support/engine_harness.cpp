// Shared harness for engine suites.
#include "support/engine_harness.h"

#include <gtest/gtest.h>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/tense_map.h"

namespace zendal_test_support {

void FillScratchWithJunk() {
  for (auto& slot : kernel::FormTable) slot = "zz;zz";
  kernel::RuleFrom = "q";
  kernel::RuleTo = "qq";
  kernel::ResultBuffer = "junk;½junk/junk/";
}

void ClearScratch() {
  for (auto& slot : kernel::FormTable) slot = "";
  kernel::RuleFrom = "";
  kernel::RuleTo = "";
  kernel::ResultBuffer.clear();
}

namespace {

void Expect(std::uint8_t language, std::span<const FormRow> rows, bool pronouns) {
  for (const FormRow& row : rows) {
    SCOPED_TRACE(std::string(row.verb) + " tense " + std::to_string(row.tense) + ": " + row.why);
    FillScratchWithJunk();
    EXPECT_EQ(kernel::GetForms(language, static_cast<std::uint16_t>(row.tense), row.verb, pronouns), row.want);
  }
}

}  // namespace

void ExpectForms(std::uint8_t language, std::span<const FormRow> rows) { Expect(language, rows, false); }

void ExpectPronouns(std::uint8_t language, std::span<const FormRow> rows) { Expect(language, rows, true); }

namespace {

kernel::TVerbRecord Analysed(std::uint8_t language, std::string_view verb) {
  kernel::TVerbRecord record;
  record.Stem = verb;
  record.Language = language;
  kernel::CurrentLanguage = language;
  kernel::AnalyseVerbRecord(record.Stem.str(), record);
  return record;
}

void Retype(kernel::TVerbRecord& record, int type, std::string_view ruleText, int reflexive) {
  record.VerbType = static_cast<std::uint8_t>(type);
  record.RuleText = ruleText;
  if (reflexive >= 0) record.Reflexive = static_cast<std::uint8_t>(reflexive);
}

}  // namespace

kernel::TVerbRecord RecordAsType(std::uint8_t language, std::string_view verb, int type, std::string_view ruleText,
                                 int reflexive) {
  kernel::TVerbRecord record = Analysed(language, verb);
  Retype(record, type, ruleText, reflexive);
  return record;
}

std::string FormsAsType(std::uint8_t language, std::string_view verb, int type, std::string_view ruleText,
                        int tense, int reflexive) {
  kernel::TVerbRecord record = Analysed(language, verb);
  if (record.VerbType == 0 || type == 0) return {};
  Retype(record, type, ruleText, reflexive);
  FillScratchWithJunk();
  return kernel::InflectRecord(record, static_cast<std::uint16_t>(tense));
}

}  // namespace zendal_test_support
