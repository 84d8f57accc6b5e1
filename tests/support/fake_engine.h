// A recording engine for tests: every routine logs its call and answers a list set by the test.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/engine_table.h"

namespace testing_support {

// The engine installed for one language while the object lives. Every slot routine logs
// "Routine:stem mM cC sS" (Mood, Compound, SubTense of the record it got) and answers
// outputs["Routine:stem"], or "Routine:stem/" when the test set nothing.
class FakeEngine {
 public:
  explicit FakeEngine(std::uint8_t language);
  ~FakeEngine();

  // Calls logged since the engine was installed or last cleared, joined by " | ".
  static std::string Calls();
  static void ClearCalls();

  // What the analysis puts into the record of every verb it recognises.
  struct Analysis {
    std::uint8_t verbType = 255;  // a type without type rules in every table
    std::string ruleText;
    std::uint8_t auxChoice = 0;
    std::uint8_t verbFlag = 0;
    std::uint8_t reflexive = 0;
  };
  // Per verb; a verb without an entry gets `defaults`, the verb "unknown" is not recognised.
  static std::map<std::string, Analysis> analyses;
  static Analysis defaults;
  static std::map<std::string, std::string> outputs;

  // The engine with every routine set (the table entry the object installs).
  static kernel::TEngine Full();

 private:
  std::unique_ptr<kernel::ScopedEngine> scoped_;
};

}  // namespace testing_support
