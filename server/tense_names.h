// Tense layouts: for each language an outline of tense labels with the tense numbers they use.
#pragma once

#include <cstdint>
#include <string>

namespace server {

// Layout notation: "/"-terminated items; "+" one level down, "-" one up, "--" two up; a label;
// an optional "(n|n|...)" list of tense numbers, where an empty place stands for no tense.
class TTenseNames {
 public:
  // The language's layout; empty for a number without one.
  std::string GetTenseLayout(std::uint16_t language) const {
    std::string result;
    LayoutForLanguage(language, result);
    return result;
  }
  // Assigns the layout of languages 0 to 120 that have one; leaves result unchanged otherwise.
  void LayoutForLanguage(std::uint16_t language, std::string& result) const;
};

}  // namespace server
