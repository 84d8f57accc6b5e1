// Detected verb prefixes of German, Dutch, Afrikaans, Middle High German and Yiddish,
// and the default verb type guessed from a verb's ending.
#include "kernel/prefix.h"

#include <span>

#include "kernel/languages.h"
#include "kernel/rules.h"

namespace Prefix {

using namespace kernel::lang;

namespace {

// One prefix of a language's table; separable prefixes give key "0c", inseparable ones "0d".
struct PrefixEntry {
  std::string_view prefix;
  bool separable;
};

// Each table lists the prefixes of every first letter in test order.
constexpr PrefixEntry kGermanPrefixes[] = {
    {"aufeinander", true}, {"auseinander", true}, {"aneinander", true}, {"auf", true}, {"aus", true},
    {"ab", true}, {"an", true}, {"beieinander", true}, {"beisammen", true}, {"be", false},
    {"durcheinander", true}, {"dazwischen", true}, {"darunter", true}, {"daneben", true}, {"dagegen", true},
    {"darüber", true}, {"dabei", true}, {"daher", true}, {"dahin", true}, {"durch", true}, {"entgegen", true},
    {"entlang", true}, {"entzwei", true}, {"empor", true}, {"ein", true}, {"ent", false}, {"er", false},
    {"fertig", true}, {"fest", true}, {"fort", true}, {"frei", true}, {"gegenüber", true}, {"ge", false},
    {"hintereinander", true}, {"hintenüber", true}, {"hernieder", true}, {"hinterher", true},
    {"herunter", true}, {"hindurch", true}, {"hinunter", true}, {"herüber", true}, {"hinüber", true},
    {"heilig", true}, {"herauf", true}, {"heraus", true}, {"herein", true}, {"hervor", true},
    {"hinauf", true}, {"hinaus", true}, {"hinein", true}, {"herab", true}, {"heran", true}, {"herum", true},
    {"los", true}, {"miß", false}, {"nebenher", true}, {"rüber", true}, {"raus", true}, {"rein", true},
    {"untereinander", true}, {"vorwärts", true}, {"vorüber", true}, {"vorbei", true}, {"voraus", true},
    {"ver", false}, {"weiter", true}, {"wieder", true}, {"wider", false}, {"weg", true}, {"zusammen", true},
    {"zurecht", true}, {"zurück", true}, {"zer", false}, {"übereinander", true},
};

constexpr PrefixEntry kDutchPrefixes[] = {
    {"achter", true}, {"aan", true}, {"af", true}, {"bij", true}, {"be", false}, {"door", true},
    {"er", false}, {"gelijk", true}, {"ge", false}, {"her", false}, {"in", true}, {"los", true},
    {"mis", false}, {"mee", true}, {"neer", true}, {"na", true}, {"overeen", true}, {"onder", false},
    {"over", true}, {"open", true}, {"ont", false}, {"op", true}, {"om", true}, {"rond", true},
    {"samen", true}, {"tegen", true}, {"toe", true}, {"uiteen", true}, {"uit", true}, {"vooruit", true},
    {"vrij", true}, {"vast", true}, {"voor", true}, {"ver", false}, {"vol", false}, {"weg", true},
};

constexpr PrefixEntry kAfrikaansPrefixes[] = {
    {"agter", true}, {"aan", true}, {"af", true}, {"by", true}, {"be", false}, {"deur", true}, {"er", false},
    {"gelijk", true}, {"ge", false}, {"heen", true}, {"her", false}, {"in", true}, {"langs", true},
    {"los", true}, {"mis", false}, {"mee", true}, {"neer", true}, {"na", true}, {"ooreen", true},
    {"onder", false}, {"oor", true}, {"oop", true}, {"ont", false}, {"op", true}, {"om", true},
    {"rond", true}, {"saam", true}, {"tussen", true}, {"teë", true}, {"toe", true}, {"uiteen", true},
    {"uit", true}, {"veroor", false}, {"vooruit", true}, {"vrek", true}, {"vast", true}, {"voor", true},
    {"ver", false}, {"vol", false}, {"weg", true},
};

constexpr PrefixEntry kMiddleHighGermanPrefixes[] = {
    {"be", false}, {"emp", false}, {"ge", false}, {"ver", false},
};

constexpr PrefixEntry kYiddishPrefixes[] = {
    {"antkegn", true}, {"ariber", true}, {"arois", true}, {"aroif", true}, {"arain", true}, {"arop", true},
    {"arum", true}, {"awek", true}, {"ant", false}, {"ain", true}, {"an", true}, {"ba", false},
    {"durch", true}, {"der", false}, {"ein", true}, {"funander", true}, {"forois", true}, {"farher", true},
    {"farbei", true}, {"for", true}, {"fir", true}, {"far", false}, {"ge", false}, {"iber", true},
    {"nochfol", true}, {"nach", true}, {"noch", true}, {"ois", true}, {"oif", true}, {"op", true},
    {"on", true}, {"of", true}, {"unter", false}, {"um", true}, {"zenoif", true}, {"zunoif", true},
    {"zurik", true}, {"ze", false}, {"zu", true},
};

// The first prefix of the table with which the verb begins, or nullptr.
const PrefixEntry* FirstPrefix(std::span<const PrefixEntry> table, std::string_view verb) {
  if (verb.empty()) return nullptr;
  for (const PrefixEntry& e : table)
    if (e.prefix[0] == verb[0] && verb.starts_with(e.prefix)) return &e;
  return nullptr;
}

std::string Item(const PrefixEntry& e) {
  return std::string(e.separable ? "/0c{>" : "/0d{>") + std::string(e.prefix) + "}";
}

// Up to two items: a separable first prefix on pass 0 is followed by the item of the rest.
std::string TwoPassRule(std::span<const PrefixEntry> table, std::uint8_t pass, std::string_view verb) {
  const PrefixEntry* e = FirstPrefix(table, verb);
  if (e == nullptr) return {};
  std::string r = Item(*e);
  if (e->separable && pass == 0) r += TwoPassRule(table, 1, verb.substr(e->prefix.size()));
  return r;
}

std::string OnePassRule(std::span<const PrefixEntry> table, std::string_view verb) {
  const PrefixEntry* e = FirstPrefix(table, verb);
  return e == nullptr ? std::string() : Item(*e);
}

// --- Type guess ---

// A verb that ends with the ending gets the type; the first fitting row of a table wins.
struct EndingType {
  std::string_view ending;
  int type;
};

constexpr EndingType kSpanishEndings[] = {
    {"entar", 45}, {"ecer", 43}, {"oler", 39}, {"olver", 70}, {"over", 39}, {"oner", 49}, {"cribir", 92},
    {"enchir", 44}, {"entir", 62}, {"ducir", 51}, {"estir", 44}, {"ervir", 62}, {"ertir", 62}, {"edir", 44},
    {"irir", 9}, {"erir", 62}, {"llir", 14}, {"quir", 80}, {"guir", 82}, {"guar", 76}, {"eñir", 56},
    {"uir", 35}, {"cir", 90}, {"car", 89}, {"gar", 86}, {"ger", 79}, {"cer", 85}, {"ñir", 14}, {"gir", 81},
    {"zar", 78},
};

constexpr EndingType kPortugueseEndings[] = {
    {"guar", 10}, {"guir", 23}, {"guer", 30}, {"quar", 45}, {"ear", 50}, {"cer", 2}, {"car", 34}, {"gar", 40},
    {"ger", 27}, {"zer", 38}, {"cir", 99}, {"zir", 73}, {"gir", 22}, {"çar", 16}, {"iar", 7}, {"uar", 8},
};

constexpr EndingType kFrenchEndings[] = {
    {"cer", 16}, {"ier", 9}, {"ger", 17}, {"er", 3}, {"ir", 32}, {"re", 73},
};

constexpr EndingType kItalianEndings[] = {
    {"ziare", 24}, {"liare", 12}, {"giare", 11}, {"ciare", 10}, {"gare", 9}, {"care", 8}, {"iare", 19},
    {"ere", 4}, {"ire", 6}, {"are", 3},
};

constexpr EndingType kGalicianEndings[] = {
    {"guar", 10}, {"quar", 45}, {"zar", 16}, {"ear", 50}, {"iar", 7}, {"uar", 18},
};

constexpr EndingType kOccitanEndings[] = {
    {"oar", 16}, {"ear", 16}, {"gar", 17}, {"car", 18}, {"çar", 19}, {"jar", 20}, {"ar", 3}, {"ir", 24},
    {"re", 31},
};

constexpr EndingType kLatinEndings[] = {
    {"iscor", 2}, {"escor", 75}, {"isco", 2}, {"esco", 75}, {"eor", 2}, {"ior", 4}, {"eo", 2}, {"io", 4},
    {"or", 1}, {"o", 1},
};

constexpr EndingType kGothicEndings[] = {
    {"auan", 121}, {"ujan", 103}, {"jan", 102}, {"nan", 130}, {"ôn", 110}, {"an", 120},
};

constexpr EndingType kSwedishEndings[] = {
    {"bygga", 2},
};

constexpr EndingType kGermanEndings[] = {
    {"fehlen", 19}, {"ieren", 108}, {"chnen", 105}, {"cknen", 105}, {"ffnen", 105}, {"chmen", 105},
    {"ckmen", 105}, {"ffmen", 105}, {"chsen", 110}, {"schen", 110}, {"ssen", 109}, {"bmen", 105},
    {"dmen", 105}, {"fmen", 105}, {"gmen", 105}, {"tmen", 105}, {"kmen", 105}, {"bnen", 105}, {"dnen", 105},
    {"fnen", 105}, {"gnen", 105}, {"tnen", 105}, {"knen", 105}, {"ten", 105}, {"den", 105}, {"ren", 4},
    {"nen", 4}, {"eln", 106}, {"ern", 107}, {"sen", 110}, {"zen", 110}, {"ßen", 110}, {"xen", 110}, {"en", 4},
};

constexpr EndingType kOldEnglishEndings[] = {
    {"nnan", 9}, {"llan", 9}, {"ndan", 9}, {"ldan", 9}, {"rdan", 9}, {"ttan", 10}, {"ian", 1}, {"an", 5},
};

constexpr EndingType kDanishEndings[] = {
    {"i", 67}, {"u", 67}, {"o", 5}, {"å", 5}, {"ø", 5}, {"y", 5}, {"æ", 5}, {"e", 3},
};

constexpr EndingType kMiddleHighGermanEndings[] = {
    {"ellen", 150}, {"ouwen", 144}, {"nnen", 111}, {"ßßen", 143}, {"wen", 144}, {"den", 146}, {"ten", 145},
    {"len", 142}, {"nen", 142}, {"gen", 141}, {"ln", 150}, {"en", 140}, {"ân", 1},
};

constexpr EndingType kWelshEndings[] = {
    {"nna", 50}, {"nni", 50}, {"nnu", 50}, {"hau", 30}, {"bod", 32}, {"fod", 32}, {"ian", 34}, {"oi", 33},
};

constexpr EndingType kIrishEndings[] = {
    {"aigh", 4}, {"áigh", 6}, {"éigh", 6}, {"óigh", 6}, {"úigh", 6}, {"ail", 40}, {"ain", 41}, {"air", 42},
    {"ais", 43}, {"igh", 5},
};

constexpr EndingType kOldOccitanEndings[] = {
    {"ar", 3}, {"ir", 24}, {"er", 31}, {"re", 31},
};

constexpr EndingType kRomanshEndings[] = {
    {"ar", 1}, {"er", 2}, {"ir", 4},
};

constexpr EndingType kAfrikaansEndings[] = {
    {"eer", 2},
};

constexpr EndingType kFaroeseEndings[] = {
    {"kja", 108}, {"pja", 108}, {"sja", 108}, {"yja", 108}, {"lja", 108}, {"ja", 103}, {"a", 140},
};

constexpr EndingType kLanguage11Endings[] = {
    {"ndama", 32}, {"ndämä", 32}, {"rdama", 32}, {"rdämä", 32}, {"ldama", 32}, {"ldämä", 32}, {"htama", 32},
    {"htämä", 32}, {"stama", 32}, {"stämä", 32}, {"tama", 31}, {"tämä", 31}, {"utma", 9}, {"ütmä", 9},
    {"uma", 29}, {"ümä", 29}, {"ima", 4}, {"imä", 4}, {"tma", 8}, {"tmä", 8}, {"ama", 26}, {"ämä", 26},
    {"ma", 10}, {"mä", 10},
};

constexpr EndingType kLanguage65Endings[] = {
    {"al", 1}, {"el", 2},
};

constexpr EndingType kLanguage73Endings[] = {
    {"a", 1}, {"e", 2}, {"i", 3}, {"u", 4},
};

constexpr EndingType kDutchStep1Endings[] = {
    {"staan", 48}, {"slaan", 24}, {"gaan", 28}, {"eren", 114}, {"chen", 110},
};

constexpr EndingType kDutchStep3Endings[] = {
    {"den", 115}, {"pen", 110}, {"ten", 119}, {"ken", 110}, {"fen", 110}, {"sen", 110}, {"zen", 112},
    {"ven", 113}, {"en", 111}, {"jn", 100},
};

constexpr EndingType kNorwegianStep2Endings[] = {
    {"la", 55}, {"ye", 7}, {"ie", 7}, {"ge", 7}, {"ve", 7}, {"o", 4}, {"å", 4}, {"ø", 4}, {"y", 4}, {"e", 6},
};

constexpr EndingType kIcelandicJaEndings[] = {
    {"setja", 21}, {"ngja", 30}, {"eðja", 14}, {"ylja", 9}, {"ymja", 9}, {"ynja", 9}, {"ekja", 1},
    {"yðja", 15}, {"ýja", 2}, {"gja", 32}, {"fja", 6}, {"kja", 33},
};

constexpr EndingType kIcelandicLaEndings[] = {
    {"ella", 27}, {"æla", 27},
};

constexpr EndingType kIcelandicMaEndings[] = {
    {"eyma", 27}, {"erma", 27}, {"imma", 27}, {"emma", 27}, {"íma", 27}, {"æma", 27},
};

constexpr EndingType kIcelandicNaEndings[] = {
    {"eyna", 27}, {"efna", 27}, {"enna", 27}, {"ýna", 27},
};

constexpr EndingType kIcelandicRaEndings[] = {
    {"eyra", 28}, {"ýra", 28}, {"æra", 28}, {"úra", 57},
};

constexpr EndingType kIcelandicSaEndings[] = {
    {"jósa", 81}, {"eysa", 29}, {"ýsa", 29},
};

constexpr EndingType kIcelandicTaEndings[] = {
    {"eita", 29}, {"ista", 35}, {"jóta", 78}, {"ysta", 35}, {"íta", 70}, {"ýta", 29}, {"yta", 29},
    {"æta", 29}, {"tta", 35}, {"fta", 35},
};

constexpr EndingType kCatalanFirstEndings[] = {
    {"guar", 41}, {"quar", 3}, {"uar", 26}, {"oar", 56}, {"ear", 30}, {"cer", 95}, {"çar", 19}, {"gar", 55},
    {"jar", 67}, {"car", 92},
};

constexpr EndingType kCatalanLastEndings[] = {
    {"ar", 13}, {"er", 88}, {"re", 69},
};

// The type of the first row whose ending ends the verb, or -1.
int FirstEnding(std::span<const EndingType> table, std::string_view verb) {
  for (const EndingType& e : table)
    if (verb.ends_with(e.ending)) return e.type;
  return -1;
}

int Or(int type, int otherwise) { return type >= 0 ? type : otherwise; }

// The character at position pos (from 1, a position below 1 counts as 1) as a one-character text.
std::string_view CharAt(std::string_view verb, int pos) {
  if (verb.empty()) return {};
  if (pos < 1) pos = 1;
  return verb.substr(static_cast<std::size_t>(pos - 1), 1);
}

int Len(std::string_view verb) { return static_cast<int>(verb.size()); }

bool IsVowelChar(std::string_view c) { return kernel::IsVowel(c); }

bool IsVowelAt(std::string_view verb, int pos) { return IsVowelChar(CharAt(verb, pos)); }

int Catalan(std::string_view v) {
  int t = FirstEnding(kCatalanFirstEndings, v);
  if (t >= 0) return t;
  if (v.ends_with("iar")) return IsVowelAt(v, Len(v) - 3) ? 44 : 14;
  if (v.ends_with("ir")) return IsVowelAt(v, Len(v) - 2) ? 91 : 85;
  return Or(FirstEnding(kCatalanLastEndings, v), 0);
}

int English(std::string_view v) {
  if (v.ends_with("ie")) return 9;
  for (std::string_view e : {"ch", "sh", "ss", "z", "x", "s", "o"})
    if (v.ends_with(e)) return 98;
  if (v.ends_with("e")) return 1;
  if (v.ends_with("y")) return IsVowelAt(v, Len(v) - 1) ? 2 : 3;
  if (!v.empty() && IsVowelChar(v.substr(v.size() - 1))) return Len(v) >= 2 ? 3 : 0;
  if (v.ends_with("w")) return 2;
  if (CountVowels(v) == 1) return IsVowelAt(v, Len(v) - 1) ? 10 : 2;
  return 2;
}

int Dutch(std::string_view v) {
  int t = FirstEnding(kDutchStep1Endings, v);
  if (t >= 0) return t;
  if (v.ends_with("n") && CharAt(v, Len(v) - 3) == CharAt(v, Len(v) - 2)) {
    if (v.ends_with("ten")) return 123;
    for (std::string_view e : {"pen", "ken", "fen", "sen"})
      if (v.ends_with(e)) return 116;
    return 120;
  }
  return Or(FirstEnding(kDutchStep3Endings, v), 0);
}

int Norwegian(std::string_view v) {
  if (Len(v) >= 3 && !IsVowelAt(v, Len(v) - 2) && IsVowelAt(v, Len(v))) return 5;
  return Or(FirstEnding(kNorwegianStep2Endings, v), 0);
}

// An Icelandic group: the verbs ending with `tail`, their tests, and the last resort (-1: the rest rule).
struct IcelandicGroup {
  std::string_view tail;
  std::span<const EndingType> tests;
  int lastResort;
};

constexpr IcelandicGroup kIcelandicGroups[] = {
    {"ja", kIcelandicJaEndings, 4},  {"la", kIcelandicLaEndings, -1}, {"ma", kIcelandicMaEndings, -1},
    {"na", kIcelandicNaEndings, -1}, {"ra", kIcelandicRaEndings, -1}, {"sa", kIcelandicSaEndings, -1},
    {"ta", kIcelandicTaEndings, -1},
};

constexpr EndingType kIcelandicAfterGroups[] = {{"enda", 34}, {"úa", 57}, {"ða", 31}};

int Icelandic(std::string_view v) {
  const int rest = LastVowelIsA(v) ? 65 : 66;
  for (const IcelandicGroup& g : kIcelandicGroups) {
    if (!v.ends_with(g.tail)) continue;
    int t = FirstEnding(g.tests, v);
    if (t >= 0) return t;
    return g.lastResort >= 0 ? g.lastResort : rest;
  }
  int t = FirstEnding(kIcelandicAfterGroups, v);
  if (t >= 0) return t;
  return v.ends_with("a") ? rest : 0;
}

int Irish(std::string_view v) {
  if (!v.empty() && IsVowelChar(v.substr(v.size() - 1))) return 0;
  int t = FirstEnding(kIrishEndings, v);
  if (t >= 0) return t;
  return IsSlender(v) ? 2 : 1;
}

}  // namespace

std::string PrefixRule_ger(std::uint8_t pass, std::string_view verb) { return TwoPassRule(kGermanPrefixes, pass, verb); }
std::string PrefixRule_afr(std::uint8_t pass, std::string_view verb) { return TwoPassRule(kAfrikaansPrefixes, pass, verb); }
std::string PrefixRule_yid(std::uint8_t pass, std::string_view verb) { return TwoPassRule(kYiddishPrefixes, pass, verb); }
std::string PrefixRule_ned(std::string_view verb) { return OnePassRule(kDutchPrefixes, verb); }
std::string PrefixRule_mge(std::string_view verb) { return OnePassRule(kMiddleHighGermanPrefixes, verb); }

int CountVowels(std::string_view text) {
  int n = 0;
  for (char c : text) n += IsVowelChar(std::string_view(&c, 1)) ? 1 : 0;
  return n;
}

bool IsSlender(std::string_view verb) {
  if (verb.empty() || verb.find_first_of("ií") == std::string_view::npos || verb.ends_with("aigh")) return false;
  for (std::size_t i = verb.size(); i-- > 0;) {
    std::string_view c = verb.substr(i, 1);
    if (IsVowelChar(c)) return c == "i" || c == "í";
  }
  return false;
}

bool LastVowelIsA(std::string_view verb) {
  for (std::size_t i = verb.size() < 2 ? 0 : verb.size() - 1; i-- > 0;) {
    std::string_view c = verb.substr(i, 1);
    if (IsVowelChar(c)) return c == "a";
  }
  return false;
}

int GuessVerbType(int language, std::string_view verb) {
  std::string_view v = verb;
  switch (language) {
    case kSpanish: return Or(FirstEnding(kSpanishEndings, v), 0);
    case kPortuguese: return Or(FirstEnding(kPortugueseEndings, v), 0);
    case kFrench: return Or(FirstEnding(kFrenchEndings, v), 0);
    case kItalian: return Or(FirstEnding(kItalianEndings, v), 0);
    case kGalician: return Or(FirstEnding(kGalicianEndings, v), 0);
    case kCatalan: return Catalan(v);
    case kOccitan: return Or(FirstEnding(kOccitanEndings, v), 0);
    case kLatin: return Or(FirstEnding(kLatinEndings, v), 0);
    case kLanguage11: return Or(FirstEnding(kLanguage11Endings, v), 0);
    case kGothic: return Or(FirstEnding(kGothicEndings, v), 0);
    case kEnglish: return English(v);
    case kSwedish: return Or(FirstEnding(kSwedishEndings, v), 0);
    case kGerman: return Or(FirstEnding(kGermanEndings, v), 0);
    case kOldEnglish: return Or(FirstEnding(kOldEnglishEndings, v), 0);
    case kDutch: return Dutch(v);
    case kNorwegian: return Norwegian(v);
    case kDanish: return Or(FirstEnding(kDanishEndings, v), 0);
    case kMiddleHighGerman: return Or(FirstEnding(kMiddleHighGermanEndings, v), 0);
    case kIcelandic: return Icelandic(v);
    case kWelsh: return Or(FirstEnding(kWelshEndings, v), 1);
    case kIrish: return Irish(v);
    case kOldOccitan: return Or(FirstEnding(kOldOccitanEndings, v), 0);
    case kRomansh: return Or(FirstEnding(kRomanshEndings, v), 0);
    case kLanguage65: return Or(FirstEnding(kLanguage65Endings, v), 0);
    case kAfrikaans: return Or(FirstEnding(kAfrikaansEndings, v), 0);
    case kLanguage73: return Or(FirstEnding(kLanguage73Endings, v), 0);
    case kFaroese: return Or(FirstEnding(kFaroeseEndings, v), 0);
    default: return 0;
  }
}

}  // namespace Prefix
