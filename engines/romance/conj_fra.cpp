// French companion routines.
#include "engines/romance/conj_fra.h"

#include <algorithm>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Conj_Fra {

namespace {

constexpr kernel::LanguageAccess kFrench{kLanguage};

}  // namespace

std::string_view Ending(int k) { return kFrench.EndingView(k); }

namespace {

// The spelling change at the seam of a stem and an ending.
enum class Seam {
  Plain,      // joined as they are
  Cedilla,    // c before a, o, u: "+" in front, the c becomes ç
  SoftG,      // g before a, o, u: "+" in front, an e after the g
  Diaeresis,  // gu before e: "+" in front, the e becomes ë
};

Seam SeamOf(std::string_view stem, std::string_view ending) {
  if (stem.empty() || ending.empty()) return Seam::Plain;
  // Only a final c, g or u changes: the other stems, most of them, are done with one test.
  const char c = stem.back();
  if (c != 'c' && c != 'g' && c != 'u') return Seam::Plain;
  const char v = ending.front();
  if (!kernel::IsVowelChar(v)) return Seam::Plain;
  if (c == 'c' && !kernel::IsFrontVowel(v)) return Seam::Cedilla;
  if (c == 'g' && !kernel::IsFrontVowel(v)) return Seam::SoftG;
  if (c == 'u' && stem.size() >= 2 && stem[stem.size() - 2] == 'g' && v == 'e') return Seam::Diaeresis;
  return Seam::Plain;
}

// The seam rule appended to any text that takes characters and views with +=.
template <typename Text>
void JoinInto(Text& r, std::string_view stem, std::string_view ending) {
  switch (SeamOf(stem, ending)) {
    case Seam::Plain:
      r += stem;
      r += ending;
      break;
    case Seam::Cedilla:
      r += '+';
      r += stem.substr(0, stem.size() - 1);
      r += "ç"[0];
      r += ending;
      break;
    case Seam::SoftG:
      r += '+';
      r += stem;
      r += 'e';
      r += ending;
      break;
    case Seam::Diaeresis:
      r += '+';
      r += stem;
      r += "ë"[0];
      r += ending.substr(1);
      break;
  }
}

template <typename Text>
Text Join(std::string_view stem, std::string_view ending) {
  Text r;
  JoinInto(r, stem, ending);
  return r;
}

// Characters written from a place of a buffer on, the first 115 of them as a slot keeps them.
struct SlotWriter {
  char* out;
  std::size_t size = 0;

  SlotWriter& operator+=(std::string_view s) {
    const std::size_t n = std::min(s.size(), kernel::Slot115::kCapacity - size);
    kernel::MoveBytes(out + size, s.data(), n);
    size += n;
    return *this;
  }
  SlotWriter& operator+=(char c) {
    if (size < kernel::Slot115::kCapacity) out[size++] = c;
    return *this;
  }
};

}  // namespace

std::string JoinStemEnding(std::string_view stem, std::string_view ending) {
  return Join<std::string>(stem, ending);
}

kernel::Slot115 JoinStemEndingSlot(std::string_view stem, std::string_view ending) {
  return Join<kernel::Slot115>(stem, ending);
}

std::string JoinStemAndEndingsAtSeam(std::string_view stem, const kernel::SixTexts& endings) {
  // Each person written where the one before ends, as a slot keeps it, then its "/".
  char joined[(kernel::Slot115::kCapacity + 1) * std::tuple_size_v<kernel::SixTexts>];
  std::size_t at = 0;
  for (const std::string_view ending : endings) {
    SlotWriter person{joined + at};
    JoinInto(person, stem, ending);
    at += person.size;
    joined[at++] = '/';
  }
  return std::string(joined, at);
}

void AppendEndingAtSeam(kernel::Slot115& slot, std::string_view ending) {
  // Without a change at the seam the ending is appended where the slot ends.
  if (SeamOf(slot.view(), ending) == Seam::Plain)
    slot += ending;
  else
    slot = Join<kernel::Slot115>(slot.view(), ending);
}

int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
  return Verb_zendal4::LookupVerb(language, verb, "se ", ruleText);
}

std::uint8_t VerbGroup(int type) {
  if (type <= 0 || type > 126) return 0;
  if ((type >= 3 && type <= 31) || type == 34 || type == 41 || type == 47 || type == 50 ||
      type == 117 || type == 118 || type == 123)
    return 1;
  if (type == 32 || type == 33 || type == 46 || type == 51 || (type >= 91 && type <= 94) || type == 119)
    return 2;
  if (type == 57 || type == 58 || type == 60 || type == 61 || type == 69) return 4;
  return 3;
}

}  // namespace Conj_Fra
