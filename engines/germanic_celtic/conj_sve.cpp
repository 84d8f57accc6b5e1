// Swedish companion routines: accessors and the guess of a verb's type by its ending.
#include "engines/germanic_celtic/conj_sve.h"

#include "kernel/engine_kit.h"

namespace Conj_sve {

namespace {

bool OneOf(char c, std::string_view letters) { return c != '\0' && letters.find(c) != std::string_view::npos; }

// The consonants whose doubling (or pairing) before the final "a" the guess looks at.
constexpr std::string_view kPairConsonants = "bcdfgjklmnprstvx";

// The type of an infinitive ending in "a" (n >= 3), by its 2nd-, 3rd- and 4th-last letters;
// c4 is '\0' for a three-letter word, so it matches no letter.
int GuessBeforeA(char c2, char c3, char c4) {
  if (OneOf(c2, "iouyåö")) return 1;
  if (c2 == 'd' || c2 == 't') {
    if (c3 == 'n') return 11;
    if (OneOf(c3, "eyö")) return c2 == 'd' ? 9 : 10;
    return 1;
  }
  if (c2 == 'g') return c3 == 'n' ? 2 : 1;
  if (c2 == 'n') {
    if (c3 == 'n') {
      if (c4 == "ä"[0]) return 13;
      return OneOf(c4, "yö") ? 3 : 1;
    }
    return OneOf(c3, "yö") ? 3 : 1;
  }
  if (c2 == 'r') return OneOf(c3, "äö") ? 8 : 1;
  if (OneOf(c2, "bfjklmpsvx")) {
    if (OneOf(c3, "aeiouå")) return 1;
    if (c3 == 'y') return c2 == 's' ? 3 : 1;
    if (OneOf(c3, "äö")) return 3;
    if (OneOf(c3, kPairConsonants)) {
      if (c3 == c2) {  // a doubled consonant
        if (OneOf(c4, "äö")) return c2 == 'm' ? 12 : 2;
        return 1;
      }
      if (c3 == 'c' && c2 == 'k') return c4 == 'y' ? 3 : 1;
      return 1;
    }
    return 0;
  }
  return 0;
}

}  // namespace


int GuessVerbGroup(std::string_view verb) {
  const std::size_t n = verb.size();
  // The letter k places from the end (1 = last); '\0' before the start of the word.
  auto fromEnd = [&](std::size_t k) { return k <= n ? verb[n - k] : '\0'; };
  const char last = fromEnd(1);
  int type = 0;
  if (n <= 1) {
    type = 0;
  } else if (n == 2) {
    type = OneOf(last, "åaeyo") ? 4 : 0;
  } else if (OneOf(last, "eoyå")) {
    type = 4;
  } else if (last == 'a') {
    type = GuessBeforeA(fromEnd(2), fromEnd(3), fromEnd(4));
  }
  if (verb.ends_with("äcka")) type = 3;
  return type;
}

}  // namespace Conj_sve
