// Romanian companion routines.
#include "engines/romance/conj_rom.h"

#include <array>

#include "kernel/engine_kit.h"

namespace Conj_Rom {

namespace {

struct InfinitiveEnding {
  kernel::FixedString<2> ending;
  std::uint8_t verbClass;
};

// Tested in this order; a later fit overrides an earlier one ("crea" is "ea", not "a").
const std::array<InfinitiveEnding, 6> kInfinitiveEndings = {{
    {"a", 1},
    {"å", 1},
    {"ea", 2},
    {"e", 3},
    {"i", 4},
    {"î", 5},
}};

}  // namespace

std::string Pronoun(std::uint8_t flag, std::uint8_t person) {
  return kernel::LanguageAccess{kLanguage}.Pronoun(flag, person);
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                           std::string_view /*ruleText*/) {
  std::string s(stem);
  // Before a front vowel a class-1 stem in "c" keeps its hard sound with an "h".
  if (verbClass == 1 && !s.empty() && s.back() == 'c' && kernel::StartsWithFrontVowel(ending)) s += "+h";
  if (!s.empty() && s.back() == 't' && !ending.empty() && ending.front() == 'i') {
    s.back() = 'T';
    s.insert(s.begin(), '+');
  }
  s.append(ending);
  return s;
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, kInfinitiveEndings); }

}  // namespace Conj_Rom
