// Latin companion routines.
#include "engines/western/conj_lat.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Lat {

namespace {

// Sixty endings per class, six per block.
constexpr int kClassItems = 60;
constexpr int kBlockItems = 6;

}  // namespace

std::string ClassEnding(int verbClass, Block block, int person) {
  // Outside 1 to 4 the formula would reach the pronoun rows after item 240.
  if (verbClass < 1 || verbClass > 4) return {};
  return Ending(kClassItems * (verbClass - 1) + kBlockItems * block + person);
}

std::string MarkStress(std::string_view text) {
  std::string s(text);
  for (std::size_t i = s.size(); i-- > 0;)
    if (kernel::IsVowel(std::string_view(&s[i], 1))) {
      s.insert(i, 1, kStress);
      break;
    }
  return s;
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending) {
  std::string s(stem);
  s += ending;
  return s;
}

std::uint8_t InfinitiveClass(std::string_view lemma) { return kernel::ClassByEnding(lemma, InfinitiveEndings); }

int AlternativeClass(std::string_view ruleText) {
  const int n = kernel::GetRuleNumber("1H", ruleText);
  return n >= 1 && n <= 4 ? n : 0;
}

}  // namespace Conj_Lat
