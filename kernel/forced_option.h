// An option byte set for the life of a scope and given back its old value on every way out.
#pragma once

#include <cstdint>

#include "kernel/kernel_state.h"

namespace kernel {

class ForcedOption {
 public:
  ForcedOption(OptionIndex option, std::uint8_t value) : option_(option), saved_(KernelOptions[option]) {
    KernelOptions[option_] = value;
  }
  ~ForcedOption() { KernelOptions[option_] = saved_; }
  ForcedOption(const ForcedOption&) = delete;
  ForcedOption& operator=(const ForcedOption&) = delete;

 private:
  OptionIndex option_;
  std::uint8_t saved_;
};

}  // namespace kernel
