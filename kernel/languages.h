// Language numbers by name: every language with data, named where the kernel, the engine registry
// or their tests single one out. A language the system itself calls by its number keeps it
// (kLanguage83); the comment says what kind of language it is.
#pragma once

#include <cstdint>

namespace kernel::lang {

inline constexpr std::uint8_t kSpanish = 1;
inline constexpr std::uint8_t kPortuguese = 2;
inline constexpr std::uint8_t kFrench = 3;
inline constexpr std::uint8_t kItalian = 4;
inline constexpr std::uint8_t kRomanian = 5;
inline constexpr std::uint8_t kGalician = 6;
inline constexpr std::uint8_t kCatalan = 7;
inline constexpr std::uint8_t kOccitan = 8;
inline constexpr std::uint8_t kLatin = 9;
inline constexpr std::uint8_t kFinnish = 10;
inline constexpr std::uint8_t kLanguage11 = 11;  // a South-Estonian variety
inline constexpr std::uint8_t kSardinian = 12;
inline constexpr std::uint8_t kLanguage13 = 13;  // Western Romance type rules, no engine
inline constexpr std::uint8_t kLanguage14 = 14;  // Western Romance type rules, no engine
inline constexpr std::uint8_t kGothic = 15;
inline constexpr std::uint8_t kAsturian = 16;
inline constexpr std::uint8_t kOldNorse = 17;
inline constexpr std::uint8_t kOldSwedish = 18;
inline constexpr std::uint8_t kEnglish = 20;
inline constexpr std::uint8_t kSwedish = 21;
inline constexpr std::uint8_t kGerman = 22;
inline constexpr std::uint8_t kOldEnglish = 23;
inline constexpr std::uint8_t kDutch = 24;
inline constexpr std::uint8_t kNorwegian = 25;
inline constexpr std::uint8_t kDanish = 26;
inline constexpr std::uint8_t kMiddleHighGerman = 27;
inline constexpr std::uint8_t kIcelandic = 28;
inline constexpr std::uint8_t kWelsh = 29;
inline constexpr std::uint8_t kIrish = 30;
inline constexpr std::uint8_t kTurkish = 31;
inline constexpr std::uint8_t kLanguage32 = 32;  // a creole with Portuguese vocabulary and tense suffixes
inline constexpr std::uint8_t kLanguage33 = 33;  // particle creole, French vocabulary
inline constexpr std::uint8_t kLanguage34 = 34;  // particle creole, French vocabulary
inline constexpr std::uint8_t kLanguage35 = 35;  // particle creole, French vocabulary
inline constexpr std::uint8_t kLanguage36 = 36;  // particle creole ("ta", "a", "tabata", "lo")
inline constexpr std::uint8_t kLanguage37 = 37;  // particle creole, Portuguese vocabulary
inline constexpr std::uint8_t kLanguage38 = 38;  // particle creole, Portuguese vocabulary
inline constexpr std::uint8_t kLanguage39 = 39;  // particle creole, Portuguese vocabulary
inline constexpr std::uint8_t kLanguage40 = 40;  // particle creole, French vocabulary
inline constexpr std::uint8_t kLanguage41 = 41;  // particle creole, English vocabulary
inline constexpr std::uint8_t kLanguage44 = 44;  // a Latin-type language (infinitives in -are, -ere, -ire)
inline constexpr std::uint8_t kSwahili = 45;
inline constexpr std::uint8_t kJiwarli = 46;
inline constexpr std::uint8_t kHindi = 47;
inline constexpr std::uint8_t kLanguage48 = 48;  // a Bantu language with subject prefixes
inline constexpr std::uint8_t kUrdu = 49;
inline constexpr std::uint8_t kTamil = 50;
inline constexpr std::uint8_t kOldOccitan = 55;
inline constexpr std::uint8_t kRomansh = 56;
inline constexpr std::uint8_t kLanguage65 = 65;  // six persons, active and passive, on a participle stem
inline constexpr std::uint8_t kAfrikaans = 67;
inline constexpr std::uint8_t kWolof = 69;
inline constexpr std::uint8_t kLanguage70 = 70;  // data and a tense layout, no engine
inline constexpr std::uint8_t kLanguage71 = 71;  // data and a tense layout, no engine
inline constexpr std::uint8_t kLanguage72 = 72;  // data and a tense layout, no engine
inline constexpr std::uint8_t kLanguage73 = 73;  // data and a tense layout, no engine
inline constexpr std::uint8_t kLanguage74 = 74;  // data and a tense layout, no engine
inline constexpr std::uint8_t kFaroese = 75;
inline constexpr std::uint8_t kTagalog = 76;
inline constexpr std::uint8_t kNynorsk = 77;
inline constexpr std::uint8_t kLanguage83 = 83;  // old Germanic, endings in R, with a dual
inline constexpr std::uint8_t kLanguage86 = 86;  // particle creole, English vocabulary
inline constexpr std::uint8_t kLanguage87 = 87;  // old Germanic, endings in R
inline constexpr std::uint8_t kLanguage91 = 91;  // labelled forms without person marking
inline constexpr std::uint8_t kYiddish = 96;
inline constexpr std::uint8_t kLanguage97 = 97;  // a reconstructed proto-language
inline constexpr std::uint8_t kHausa = 99;
inline constexpr std::uint8_t kAlbanian = 103;
inline constexpr std::uint8_t kLingala = 108;
inline constexpr std::uint8_t kLanguage110 = 110;  // an ancient language in transliteration
inline constexpr std::uint8_t kLanguage119 = 119;  // data and a tense layout, no engine
inline constexpr std::uint8_t kMongolian = 120;

}  // namespace kernel::lang
