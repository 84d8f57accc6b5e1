// The single process-wide instance of the kernel's shared state.
#include "kernel/kernel_state.h"

#include "kernel/entry.h"

namespace kernel {

std::uint8_t CurrentLanguage = 0;
std::uint16_t VerbListBound = 0;
std::array<std::uint8_t, kOptionCount> KernelOptions{};
std::array<Slot115, 9> FormTable{};
Slot115 RuleFrom;
Slot115 RuleTo;
std::string ResultBuffer;

void ResetKernelState() {
  CurrentLanguage = 0;
  VerbListBound = 0;
  KernelOptions.fill(0);
  for (auto& slot : FormTable) slot.clear();
  RuleFrom.clear();
  RuleTo.clear();
  ResultBuffer.clear();
  ResultBuffer.shrink_to_fit();
  ForgetLastAnalysis();
}

}  // namespace kernel
