// Spanish companion routines.
#include "engines/romance/conj_esp.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Esp {

namespace {

// Index in InfinitiveEndings of the row the verb ends with, -1 when none.
int InfinitiveRow(std::string_view verb) { return kernel::LastEndingRow(verb, InfinitiveEndings); }

}  // namespace

std::string Pronoun(std::uint8_t flag, std::uint8_t person) {
  return kernel::LanguageAccess{kLanguage}.Pronoun(flag, person);
}

char StripAccent(char c) { return kernel::StripAccent(c); }

std::string StripAccents(std::string_view text) {
  std::string r(text.substr(0, 60));
  for (char& c : r) c = StripAccent(c);
  return r;
}

std::string JoinStemEnding(std::string_view stemIn, std::string_view ending, std::uint8_t verbClass) {
  std::string stem(stemIn);
  const std::string l1 = kernel::RightStr(stemIn, 1);
  const std::string l2 = kernel::RightStr(stemIn, 2);
  std::string end(ending);

  if (verbClass == 1 && kernel::StartsWithFrontVowel(ending)) {
    // -ar verbs keep the sound of their last consonant before e and i.
    bool changed = true;
    if (l1 == "c")
      stem = kernel::ReplaceLast(stem, "c", "qu");
    else if (l1 == "g")
      stem = kernel::ReplaceLast(stem, "g", "gu");
    else if (l1 == "z")
      stem = kernel::ReplaceLast(stem, "z", "c");
    else if (l2 == "gu")
      stem = kernel::ReplaceLast(stem, "gu", "gü");
    else
      changed = false;
    if (changed) stem = "+" + stem;
  } else if ((verbClass == 2 || verbClass == 3) && !kernel::StartsWithFrontVowel(ending)) {
    // -er and -ir verbs keep the sound of their last consonant before a, o and u.
    bool changed = true;
    if (l1 == "c")
      stem = kernel::ReplaceLast(stem, "c", "z");
    else if (l1 == "g")
      stem = kernel::ReplaceLast(stem, "g", "j");
    else if (l2 == "gu")
      stem = kernel::ReplaceLast(stem, "gu", "g");
    else if (l2 == "qu")
      stem = kernel::ReplaceLast(stem, "qu", "c");
    else
      changed = false;
    if (changed) stem = "+" + stem;
  }

  // An unstressed "i" before a vowel is absorbed after ch, ll, i and ñ, and becomes "y"
  // after a vowel (or at the start of a word).
  if (end.size() >= 2 && StripAccent(end[0]) == 'i' && kernel::IsVowel(std::string_view(&end[1], 1))) {
    if (l2 == "ch" || l2 == "ll" || l1 == "i" || l1 == "ñ") {
      end.erase(0, 1);
      stem = "+" + stem;
    } else if ((kernel::IsVowel(l1) || stemIn.empty()) && l2 != "qu" && l2 != "gu") {
      if (!stem.empty() && stem.back() == '\xFC') stem.back() = 'u';
      std::size_t p = end.rfind(end[0]);
      end[p] = 'y';
      stem = "+" + stem;
    }
  }
  return stem + end;
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

std::uint8_t InfinitiveAccent(std::string_view verb) {
  int row = InfinitiveRow(verb);
  return row < 0 ? 0 : InfinitiveEndings[static_cast<std::size_t>(row)].accent;
}

std::string_view InfinitiveEndingOf(std::uint8_t verbClass, bool accented) {
  if (verbClass < 1 || verbClass > 3) return {};
  return InfinitiveEndings[static_cast<std::size_t>(2 * verbClass - (accented ? 1 : 2))].ending;
}

std::string VoseoForm(std::string_view form, std::uint8_t verbClass) {
  return kernel::MapVariants(form, [&](const std::string& alt) {
    return verbClass == 1 || verbClass == 2 ? kernel::ReplaceLast(alt, "i", "") : alt;
  });
}

std::string VosImperative(std::string_view form, std::uint8_t verbClass) {
  return kernel::MapVariants(form, [&](const std::string& alt) {
    switch (verbClass) {
      case 1: return kernel::ReplaceLast(alt, "ad", "á");
      case 2: return kernel::ReplaceLast(alt, "ed", "é");
      case 3: return kernel::ReplaceLast(alt, "id", "í");
      default: return alt;
    }
  });
}

}  // namespace Conj_Esp
