// The conjugation record's capacities and the shared state at load.
#include <gtest/gtest.h>

#include "kernel/kernel_state.h"

using namespace kernel;

TEST(KernelState, StartsZeroAndEmpty) {
  ResetKernelState();
  for (auto b : KernelOptions) EXPECT_EQ(b, 0);
  EXPECT_EQ(KernelOptions.size(), 30u);
  EXPECT_EQ(CurrentLanguage, 0);
  for (const auto& slot : FormTable) EXPECT_TRUE(slot.empty());
  EXPECT_TRUE(RuleFrom.empty());
  EXPECT_TRUE(RuleTo.empty());
  EXPECT_TRUE(ResultBuffer.empty());
}

TEST(KernelState, FixedCapacitiesKeepTheFirstCharacters) {
  TVerbRecord r;
  r.Stem = std::string(31, 'a') + "b";
  EXPECT_EQ(r.Stem.str(), std::string(30, 'a'));
  r.RuleText = std::string(300, 'r');
  EXPECT_EQ(r.RuleText.size(), 240u);
  FormTable[8] = std::string(116, 'f') + "g";
  EXPECT_EQ(FormTable[8].str(), std::string(115, 'f'));
  RuleTo = std::string(200, 't');
  EXPECT_EQ(RuleTo.size(), 115u);
  Stem30 s = "abc";
  s += std::string(40, 'x');
  EXPECT_EQ(s.size(), 30u);
  EXPECT_EQ(s.str().substr(0, 4), "abcx");
}

TEST(KernelState, OptionBytesKeepTheLowByte) {
  KernelOptions[OptLEng_norm] = static_cast<std::uint8_t>(258);
  EXPECT_EQ(KernelOptions[15], 2);
  EXPECT_EQ(OptLJiw_suffix, 29);
  ResetKernelState();
}
