// Verb-type guess by ending: test order, the positional tests and the languages without a guess.
#include <gtest/gtest.h>

#include <string>

#include "kernel/prefix.h"

using Prefix::GuessVerbType;

namespace {

struct Case {
  int language;
  const char* verb;
  int type;
};

void ExpectGuesses(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(GuessVerbType(c.language, c.verb), c.type) << "language " << c.language << " verb " << c.verb;
}

TEST(GuessVerbType, EndingListsTakeTheFirstFittingTest) {
  ExpectGuesses({
      {1, "seguir", 82},  {1, "construir", 35}, {1, "gruñir", 14},  {1, "parecer", 43}, {1, "vencer", 85},
      {1, "presentar", 45}, {1, "hablar", 0},   {1, "", 0},         {1, "r", 0},
      {2, "averiguar", 10}, {2, "passear", 50}, {2, "começar", 16}, {2, "falar", 0},
      {3, "lancer", 16},  {3, "prier", 9},      {3, "parler", 3},   {3, "finir", 32},  {3, "rendre", 73},
      {4, "negoziare", 24}, {4, "mangiare", 11}, {4, "studiare", 19}, {4, "vedere", 4}, {4, "parlare", 3},
      {6, "cazar", 16},   {6, "cantar", 0},
      {8, "pagar", 17},   {8, "cantar", 3},     {8, "vendre", 31},
      {9, "audio", 4},    {9, "moneo", 2},      {9, "amo", 1},      {9, "cresco", 75}, {9, "patior", 4},
      {11, "andama", 32}, {11, "tämä", 31},     {11, "ütmä", 9},    {11, "lugema", 10}, {11, "a", 0},
      {15, "bauan", 121}, {15, "nasjan", 102},  {15, "salbôn", 110}, {15, "bindan", 120},
      {21, "bygga", 2},   {21, "tala", 0},
      {22, "fehlen", 19}, {22, "studieren", 108}, {22, "rechnen", 105}, {22, "atmen", 105}, {22, "wissen", 109},
      {22, "arbeiten", 105}, {22, "fahren", 4}, {22, "sammeln", 106}, {22, "wandern", 107}, {22, "heißen", 110},
      {22, "machen", 4},  {22, "tun", 0},
      {23, "bindan", 9},  {23, "settan", 10},   {23, "lufian", 1},  {23, "helpan", 5},
      {26, "ski", 67},    {26, "gå", 5},        {26, "tale", 3},    {26, "kæmp", 0},
      {27, "vellen", 150}, {27, "brennen", 111}, {27, "saßßen", 143}, {27, "sagen", 141}, {27, "gân", 1},
      {29, "mwynhau", 30}, {29, "gwybod", 32},  {29, "rhoi", 33},   {29, "eistedd", 1}, {29, "", 1},
      {55, "cantar", 3},  {55, "tener", 31},    {56, "temer", 2},   {56, "dormir", 4},
      {65, "cantal", 1},  {65, "pel", 2},       {65, "pa", 0},
      {67, "studeer", 2}, {67, "loop", 0},
      {73, "kala", 1},    {73, "pile", 2},      {73, "iti", 3},     {73, "tu", 4},     {73, "tak", 0},
      {75, "vekja", 108}, {75, "tiggja", 103},  {75, "kasta", 140}, {75, "x", 0},
  });
}

TEST(GuessVerbType, CatalanLooksAtTheCharacterBeforeTheEnding) {
  ExpectGuesses({
      {7, "canviar", 14}, {7, "xaiar", 44}, {7, "iar", 44},  // a position below 1 counts as 1
      {7, "lluir", 91},   {7, "dormir", 85}, {7, "suar", 26}, {7, "cantar", 13}, {7, "témer", 88},
      {7, "perdre", 69},  {7, "x", 0},
  });
}

TEST(GuessVerbType, EnglishRules) {
  ExpectGuesses({
      {20, "tie", 9},  {20, "watch", 98}, {20, "kiss", 98}, {20, "go", 98},  {20, "o", 98},  {20, "love", 1},
      {20, "e", 1},    {20, "play", 2},   {20, "try", 3},   {20, "y", 2},    {20, "ski", 3}, {20, "a", 0},
      {20, "show", 2}, {20, "stop", 10},  {20, "want", 2},  {20, "strengthen", 2}, {20, "", 2},
  });
}

TEST(GuessVerbType, DutchDoubledLetters) {
  ExpectGuesses({
      {24, "bestaan", 48}, {24, "gaan", 28},   {24, "studeren", 114}, {24, "zetten", 123}, {24, "stoppen", 116},
      {24, "bellen", 120}, {24, "praten", 119}, {24, "werken", 110},  {24, "lopen", 110},  {24, "branden", 115},
      {24, "lezen", 112},  {24, "leven", 113},  {24, "spelen", 111},  {24, "zijn", 100},   {24, "x", 0},
  });
}

TEST(GuessVerbType, NorwegianDanishIcelandicIrish) {
  ExpectGuesses({
      {25, "kna", 5},   {25, "snakke", 5}, {25, "leie", 7},  {25, "bo", 4},   {25, "snø", 4},  {25, "la", 55},
      {25, "spise", 6}, {25, "gå", 4},     {25, "x", 0},
      {28, "kalla", 65}, {28, "telja", 4},  {28, "setja", 21}, {28, "fara", 65}, {28, "stýra", 28},
      {28, "bíra", 66},  {28, "vera", 66},  {28, "senda", 34}, {28, "búa", 57},  {28, "eyða", 31},
      {28, "hafa", 65},  {28, "a", 66},     {28, "x", 0},    {28, "hella", 27}, {28, "brenna", 27},
      {28, "synda", 66},  // "enda" is tested after the groups, "nda" is no group
      {30, "bí", 0},     {30, "ceannaigh", 4}, {30, "léigh", 6}, {30, "buail", 40}, {30, "cosain", 41}, {30, "taispeáin", 2},
      {30, "ceistigh", 5}, {30, "bris", 2},  {30, "cuir", 2},  {30, "mol", 1},   {30, "", 1},
  });
}

TEST(GuessVerbType, LanguagesWithoutTestsGiveZero) {
  for (int g : {0, 5, 10, 12, 13, 14, 16, 17, 18, 19, 31, 54, 57, 64, 66, 68, 72, 74, 76, 96, 120, 200})
    for (const char* verb : {"ar", "en", "a", "er", "ja"}) EXPECT_EQ(GuessVerbType(g, verb), 0) << g << verb;
}

TEST(GuessHelpers, SlenderAndLastVowel) {
  EXPECT_FALSE(Prefix::IsSlender(""));
  EXPECT_FALSE(Prefix::IsSlender("mol"));
  EXPECT_FALSE(Prefix::IsSlender("ceannaigh"));
  EXPECT_FALSE(Prefix::IsSlender("íoc"));
  EXPECT_TRUE(Prefix::IsSlender("bris"));
  EXPECT_TRUE(Prefix::IsSlender("síl"));
  EXPECT_FALSE(Prefix::LastVowelIsA("a"));
  EXPECT_FALSE(Prefix::LastVowelIsA("ba"));
  EXPECT_TRUE(Prefix::LastVowelIsA("aba"));
  EXPECT_FALSE(Prefix::LastVowelIsA("bea"));  // the last character is not scanned
  EXPECT_TRUE(Prefix::LastVowelIsA("ae"));
  EXPECT_EQ(Prefix::CountVowels("strengthen"), 2);
  EXPECT_EQ(Prefix::CountVowels("ÿ@Aæø"), 2);
}

}  // namespace
