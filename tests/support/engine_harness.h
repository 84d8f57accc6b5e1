// Shared harness for engine suites: rows of requests by tense number through the dispatcher, the
// forms of a verb given a type that has no fixture entry, and the check that ties a suite's direct
// engine calls to the tense map.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/compound.h"
#include "kernel/kernel_state.h"
#include "kernel/tense_map.h"

namespace zendal_test_support {

// One request and the list it must give; why says what the row shows.
struct FormRow {
  const char* verb;
  int tense;
  const char* want;
  const char* why;
};

// Puts rubbish in FormTable, ResultBuffer, RuleFrom and RuleTo: none of it may reach a result.
void FillScratchWithJunk();
// Empties FormTable, ResultBuffer, RuleFrom and RuleTo.
void ClearScratch();

// One request's answer with clean scratch and with junk in the scratch; a sweep compares them.
struct ScratchRuns {
  std::string clean;
  std::string junk;
};
template <typename Request>
ScratchRuns RunCleanThenJunk(Request request) {
  ScratchRuns runs;
  ClearScratch();
  runs.clean = request();
  FillScratchWithJunk();
  runs.junk = request();
  return runs;
}

// Each row through kernel::GetForms(language, tense, verb) after FillScratchWithJunk, compared
// with want under the row's why. The suite opens its fixture dictionary (or none) first.
void ExpectForms(std::uint8_t language, std::span<const FormRow> rows);
// The same through the pronoun list of each tense (GetForms with pronouns on).
void ExpectPronouns(std::uint8_t language, std::span<const FormRow> rows);

// For suites that call engine routines with selectors of their own: each tense's direct call on
// each record, its archaic alternatives dropped as a request drops them, must give the request's
// answer (kernel::InflectRecord), so the suite's selectors cannot drift from the tense map's.
// Records whose verbs carry marks of their own (defective or impersonal tenses) do not belong here.
template <typename Tense, typename Direct>
void ExpectDirectCallsFollowTheTenseMap(std::span<const kernel::TVerbRecord> records, std::span<const Tense> tenses,
                                        Direct direct) {
  for (const kernel::TVerbRecord& r : records)
    for (const Tense tense : tenses) {
      const auto number = static_cast<std::uint16_t>(tense);
      EXPECT_EQ(kernel::FilterArchaic(direct(r, tense)), kernel::InflectRecord(r, number))
          << r.Stem.str() << " type " << int{r.VerbType} << " tense " << number;
    }
}

// The forms of a tense for the verb analysed as the dispatcher does, then given this type and own
// rule text as a dictionary entry would give them (Reflexive forced to 0 or 1 when reflexive is
// not -1). What the analysis derives from the dictionary entry itself (a class or auxiliary choice
// read from the type) is the analysed verb's: for that, put the verb in the fixture. "" when the
// analysis does not recognise the verb. Scratch is filled with junk first.
std::string FormsAsType(std::uint8_t language, std::string_view verb, int type, std::string_view ruleText,
                        int tense, int reflexive = -1);
// The record FormsAsType conjugates: analysed, then given the type and rule text (and Reflexive
// when reflexive is not -1) whether or not the analysis recognised the verb.
kernel::TVerbRecord RecordAsType(std::uint8_t language, std::string_view verb, int type, std::string_view ruleText,
                                 int reflexive = -1);

}  // namespace zendal_test_support
