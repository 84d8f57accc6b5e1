// Companion of the language-44 engine: accessors for language 44, the join of stem and ending,
// the dictionary lookup and the class of an infinitive.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"
#include "kernel/language_accessors.h"

// TypeRule, Ending and LookupVerb (the dictionary only) come from the kernel's language access.
struct Conj_vla : kernel::LanguageAccessors<44> {
  // An infinitive ending with the class it gives (1 -are, 2 -ere, 4 -ire).
  struct InfinitiveEnding {
    std::string_view ending;
    std::uint8_t verbClass;
  };
  static constexpr std::array<InfinitiveEnding, 3> InfinitiveEndings{{{"are", 1}, {"ere", 2}, {"ire", 4}}};

  // Stem followed by ending; nothing changes at the seam.
  static std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass);
  // 1 for "are", 2 for "ere", 4 for "ire", 0 for any other infinitive.
  static std::uint8_t InfinitiveClass(std::string_view infinitive);
};
