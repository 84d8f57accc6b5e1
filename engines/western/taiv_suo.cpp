// Finnish conjugation engine. Every routine builds its persons in local slots and reads its rule
// pairs into locals, so nothing an earlier request left in the kernel's scratch reaches a result.
#include "engines/western/taiv_suo.h"

#include <cstddef>

#include "kernel/engine_kit.h"
#include "kernel/fixed_string.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_Suo {

using namespace kernel::Names;
using kernel::InSet;
using kernel::KernelOptions;

namespace {

constexpr kernel::LanguageAccess kLang{10};

// Syllable and gradation texts hold at most 60 characters.
using SyllableText = kernel::FixedString<60>;

// Blocks of the Finnish ending list.
constexpr int kBackPersons = 0;   // items 1-6: n, t, -, mme, tte, vat
constexpr int kFrontPersons = 6;  // items 7-12: the same with vät
constexpr int kCaseEndings = 24;  // items 25-32: the case ending of option value v is item 24 + v
constexpr int kCaseCount = 8;

constexpr PersonSet kSingularPlural12 = Persons({1, 2, 4, 5});  // the persons of the weak grade
constexpr PersonSet kThirdPersons = Persons({3, 6});

// --- Type properties, one list each ---

// Types whose strong grade changes nothing.
constexpr std::initializer_list<int> kNoStrongGrade = {21, 30, 34, 35, 36, 37, 38, 39, 40};
// Types whose strong grade inserts "*k" before the second-last letter (maat gives ma*kat).
constexpr std::initializer_list<int> kKBeforeSecondLast = {22, 25, 32, 33, 48, 51};
// The type whose strong grade inserts "*k" before the last letter (juos gives juo*ks).
constexpr int kKBeforeLast = 31;
// Group-1 types without the weak grade of the present.
constexpr std::initializer_list<int> kNoWeakGradeInGroup1 = {34, 35, 36, 37, 38, 39, 40, 46};
// Group-3 types whose present takes the strong grade.
constexpr std::initializer_list<int> kStrongPresentInGroup3 = {4, 5, 31, 51};
// Types conjugated in group 4, and the type conjugated in group 6, whatever their ending.
constexpr std::initializer_list<int> kForcedGroup4 = {21, 26, 32, 48, 49};
constexpr int kForcedGroup6 = 23;

bool IsLetter(char c, std::string_view letter) { return !letter.empty() && c == letter[0]; }
bool IsVowelChar(char c) { return kernel::IsVowelChar(c); }
bool EndsInAOrAe(std::string_view s) { return !s.empty() && (s.back() == 'a' || IsLetter(s.back(), "ä")); }

// The k-th letter from the end (1 the last); '\0' before the start of the text.
char FromEnd(std::string_view s, std::size_t k) { return k >= 1 && k <= s.size() ? s[s.size() - k] : '\0'; }

// The back or the front spelling of an ending, by the front flag.
std::string_view Harmonic(const TVerbRecord& r, std::string_view back, std::string_view front) {
  return r.VerbFlag != 0 ? front : back;
}

std::string_view PersonEnding(const TVerbRecord& r, int p) {
  return kLang.EndingView((r.VerbFlag != 0 ? kFrontPersons : kBackPersons) + p);
}

// The text before the first ";" of an item.
std::string FirstVariant(std::string_view item) { return kernel::GetVariant(item, 1); }

// The form without marks, with its last from replaced by to.
std::string PlainChanged(std::string_view form, std::string_view from, std::string_view to) {
  return ReplaceLast(StripMarkers(form), from, to);
}

// The letter before the first "-"; '\0' when there is none.
char BeforeFirstHyphen(std::string_view s) {
  const std::size_t p = s.find('-');
  return p == std::string_view::npos || p == 0 ? '\0' : s[p - 1];
}

// --- Gradation tables ---

// The condition of a gradation row, tested on the letter before the first "-".
enum class GradeTest : std::uint8_t { Always, VowelOrH, NotKPTS, Vowel, NotS, VToP, Never };

struct GradeRow {
  std::string_view from;
  std::string_view to;
  GradeTest test;
};

// Strong grade to weak grade, tried in order; the first row whose from text occurs decides.
constexpr GradeRow kWeakGradeTable[] = {
    {"k-k", "-k", GradeTest::Always},    {"p-p", "-p", GradeTest::Always},   {"t-t", "-t", GradeTest::Always},
    {"n-k", "n-g", GradeTest::Always},   {"m-p", "m-m", GradeTest::Always},  {"l-t", "l-l", GradeTest::Always},
    {"n-t", "n-n", GradeTest::Always},   {"r-t", "r-r", GradeTest::Always},  {"-t", "-d", GradeTest::VowelOrH},
    {"r-ke", "r-je", GradeTest::Always}, {"-p", "-v", GradeTest::Always},    {"l-ke", "l-je", GradeTest::Always},
    {"h-ke", "h-je", GradeTest::Always}, {"-k", "-", GradeTest::NotKPTS},
};

// Weak grade to strong grade; the last row catches every other syllabified text unchanged.
constexpr GradeRow kStrongGradeTable[] = {
    {"r-je", "r-ke", GradeTest::Always}, {"h-je", "h-ke", GradeTest::Always}, {"l-je", "l-ke", GradeTest::Always},
    {"n-g", "n-k", GradeTest::Always},   {"m-m", "m-p", GradeTest::Always},   {"l-l", "l-t", GradeTest::Always},
    {"n-n", "n-t", GradeTest::Always},   {"r-r", "r-t", GradeTest::Always},   {"-k", "k-k", GradeTest::Vowel},
    {"-p", "p-p", GradeTest::Always},    {"-t", "t-t", GradeTest::NotS},      {"-d", "-t", GradeTest::Always},
    {"-v", "-p", GradeTest::VToP},       {"-", "-k", GradeTest::Never},
};

bool Passes(GradeTest test, char before, int type, int group) {
  switch (test) {
    case GradeTest::Always: return true;
    case GradeTest::VowelOrH: return IsVowelChar(before) || before == 'h';
    case GradeTest::NotKPTS: return !IsKPT(before) && before != 's';
    case GradeTest::Vowel: return IsVowelChar(before);
    case GradeTest::NotS: return before != 's';
    // Type 28 (-vata without v to p) and group 3 keep their v, except the -rvota verbs of type 45.
    case GradeTest::VToP: return type == 45 || (group != 3 && type != 28 && before != 'r');
    case GradeTest::Never: return false;
  }
  return false;
}

template <std::size_t N>
std::string ApplyGradeTable(std::string_view text, const GradeRow (&table)[N], int type, int group) {
  const SyllableText s(text);
  for (const GradeRow& row : table) {
    if (s.view().find(row.from) == std::string_view::npos) continue;
    if (!Passes(row.test, BeforeFirstHyphen(s), type, group)) return s.str();
    return SyllableText(Concat({"*", ReplaceLast(s, row.from, row.to)})).str();
  }
  return s.str();
}

// "*k" inserted before the character at index (from 0), clamped to the start of the text.
std::string InsertK(std::string_view text, long index) {
  std::string s(text);
  const std::size_t at = index < 0 ? 0 : static_cast<std::size_t>(index);
  s.insert(at > s.size() ? s.size() : at, "*k");
  return s;
}

// One person's stem through the gradation pipeline: syllables, only the last boundary kept,
// the grade changed, the boundaries removed.
std::string GradeStem(std::string_view stem, bool weak, int type, int group) {
  const std::string syllables = KeepLastBoundary(Syllabify(stem));
  return RemoveHyphens(weak ? WeakenGrade(syllables) : StrengthenGrade(syllables, type, group));
}

// --- Guess of group and type ---

struct GuessRow {
  const char* ending;
  bool vowelBefore;  // the letter before the ending must be a vowel
  std::uint8_t group;
  std::uint8_t type;
};

// In test order: the first row whose ending the verb has decides.
constexpr GuessRow kGuessTable[] = {
    {"rvota", false, 4, 45}, {"etä", false, 6, 18}, {"eta", false, 6, 17}, {"itä", false, 5, 14},
    {"ita", false, 5, 13},   {"ätä", false, 4, 12}, {"ata", false, 4, 11}, {"stä", false, 3, 9},
    {"sta", false, 3, 8},    {"tä", false, 4, 12},  {"ta", false, 4, 11},  {"llä", false, 3, 5},
    {"lla", false, 3, 4},    {"nnä", false, 3, 7},  {"nna", false, 3, 6},  {"rrä", false, 3, 10},
    {"rra", false, 3, 10},   {"dä", false, 2, 16},  {"da", false, 2, 15},  {"ä", true, 1, 3},
    {"a", true, 1, 2},
};

// The guessed type refined by the letters before the ending.
std::uint8_t RefineGuess(std::string_view v, std::uint8_t type) {
  auto at = [v](std::size_t k) { return FromEnd(v, k); };
  auto isOne = [](char c, std::string_view set) { return c != '\0' && set.find(c) != std::string_view::npos; };
  auto consonant = [](char c) { return c != '\0' && IsConsonant(c); };
  const std::string_view last3 = v.size() >= 3 ? v.substr(v.size() - 3) : std::string_view();
  switch (type) {
    case 2: case 3:
      if ((last3 == "tää" || last3 == "taa") && isOne(at(4), "nrl")) type = 19;
      break;
    case 4: case 5:
      if ((at(4) == 'i' && IsVowelChar(at(5))) || (at(4) == 'e' && IsKPT(at(5)) && consonant(at(6)))) type = 34;
      break;
    case 8:
      if (at(5) == 'u' && at(4) == 'o') type = 31;
      break;
    case 9:
      if ((at(5) == 'y' && IsLetter(at(4), "ö")) || (at(5) == 'i' && at(4) == 'e')) type = 31;
      break;
    case 11: case 12:
      if ((IsVowelChar(at(3)) && IsVowelChar(at(4))) || (at(4) == 'k' && isOne(at(5), "nrl"))) type = 22;
      if (IsKPT(at(4)) && at(5) == 's') type = 35;
      break;
    case 17: case 18:
      if (IsVowelChar(at(4)) && IsVowelChar(at(5))) type = 22;
      break;
    default:
      break;
  }
  if (type == 12 && at(4) == 'l' && IsVowelChar(at(5))) type = 22;
  return type;
}

// --- Present ---

// The present persons of wanted with their endings: the group's stems and the type's written-out
// changes. The other slots are left empty (a caller after the third plural alone spares the other
// persons' work).
PersonSlots PresentWithEndings(const TVerbRecord& r, PersonSet wanted = kSixPersons) {
  const int type = r.VerbType;
  const int group = r.VerbClass;
  PersonSlots s;
  kernel::SetPersons(s, wanted, r.Stem.view());
  // The persons of the set graded: each still holds the stem here, so the stem is graded once.
  auto grade = [&](PersonSet set, bool weak) {
    if ((set & wanted) != 0) kernel::SetPersons(s, set & wanted, GradeStem(r.Stem.view(), weak, type, group));
  };
  auto append = [&](std::string_view tail) {
    for (int p = 1; p <= 6; ++p)
      if (InSet(wanted, p)) s[p] += tail;
  };
  // The third singular lengthens its last vowel (puhu gives puhuu).
  auto repeatThird = [&] {
    if (!s[3].empty()) s[3] += s[3].view().back();
  };
  switch (group) {
    case 1:
      if (!IsOneOf(type, kNoWeakGradeInGroup1)) grade(kSingularPlural12, true);
      repeatThird();
      break;
    case 3:
      if (IsOneOf(type, kStrongPresentInGroup3)) grade(kSixPersons, false);
      append("e");
      repeatThird();
      break;
    case 4: {
      grade(kSixPersons, false);
      const std::string vowel(Harmonic(r, "a", "ä"));
      EachPerson(s, wanted, [&](const std::string& slot, int) { return DropLast(slot, 1) + vowel; });
      if (InSet(wanted, 3) && !s[3].view().ends_with(vowel + vowel)) s[3] += vowel;
      break;
    }
    case 5:
      append("se");
      repeatThird();
      break;
    case 6:
      grade(kSixPersons, false);
      EachPerson(s, wanted, [](const std::string& slot, int) { return ReplaceLast(slot, "t", "ne"); });
      repeatThird();
      break;
    default:  // group 2 keeps its stem; group 0 has no rule
      break;
  }
  switch (type) {
    case 1:  // olla: on, ovat
      if (InSet(wanted, 3)) s[3] = ReplaceLast(s[3], "lee", "*n");
      if (InSet(wanted, 6)) s[6] = ReplaceLast(s[6], "le", "*");
      break;
    case 20:  // tehdä: teen, tekee, tekevät
      kernel::ChangePersons(s, wanted, "h", "e", "*");
      if (InSet(wanted, 3)) s[3] = ReplaceLast(s[3], "e", "kee");
      if (InSet(wanted, 6)) s[6] = ReplaceLast(s[6], "e", "ke");
      break;
    case 44: {  // liukua: the weak uu written u'u, found in the first person
      const std::string pair = kernel::RightStr(s[1], 2);
      if (pair.size() == 2) {
        const std::string apostrophe = Concat({"+", pair.substr(0, 1), "'", pair.substr(1)});
        kernel::ChangePersons(s, kSingularPlural12 & wanted, pair, apostrophe, "");
      }
      break;
    }
    case 46:  // hylkiä: lk becomes lj
      kernel::ChangePersons(s, kSingularPlural12 & wanted, "lk", "lj", "*");
      break;
    default:
      break;
  }
  for (int p = 1; p <= 6; ++p)
    if (InSet(wanted, p)) s[p] += PersonEnding(r, p);
  return s;
}

constexpr std::string_view kSeisoEndings = "n/t/o/mme/tte/vat/";  // seistä's present endings

// The whole active present: the second series of types 27, 33 and 49, seistä, and the type's "1c".
// As with PresentWithEndings, only the persons of wanted are built.
PersonSlots ActivePresent(TVerbRecord r, PersonSet wanted = kSixPersons) {
  r.Mood = 0;
  PersonSlots s = PresentWithEndings(r, wanted);
  const std::string vowel(Harmonic(r, "a", "ä"));
  switch (r.VerbType) {
    case 27:  // tavata: tapaan;tavaan
      EachPerson(s, wanted, [](const std::string& slot, int) { return Alt(slot, PlainChanged(slot, "p", "v")); });
      break;
    case 33: {  // aueta: aukenen;aukean
      const std::string shorter = DropLast(r.Stem.view(), 1);
      const std::string stem = kernel::Stem30(InsertK(shorter, static_cast<long>(shorter.size()) - 1)).str() + vowel;
      EachPerson(s, wanted, [&](const std::string& slot, int p) { return Alt(slot, Concat({stem, PersonEnding(r, p)})); });
      if (InSet(wanted, 3)) s[3] += vowel;
      break;
    }
    case 47: {  // seistä: the stem seiso with back endings
      EachPerson(s, wanted, [&](const std::string&, int p) { return "*seiso" + GetItem(kSeisoEndings, p); });
      break;
    }
    case 49:  // iljetä: ilkeän;ilkenen
      EachPerson(s, wanted, [](const std::string& slot, int) { return Alt(slot, ReplaceLast(slot, "eä", "ene")); });
      if (InSet(wanted, 3)) s[3] = ReplaceLast(s[3], "ä", "e");
      break;
    default:
      break;
  }
  if (const RulePair c = ReadRulePair("1c", kLang.TypeRuleView(r.VerbType)); c.present)
    EachPerson(s, static_cast<PersonSet>(kSingularPlural12 & wanted),
               [&](const std::string& slot, int) { return Alt(PlainChanged(slot, c.from, c.to), slot); });
  return s;
}

// The first variant of ActivePresent(r)[6], without the alternatives of the other persons: the
// second series and "1c" come after the third plural's first form or leave it alone.
std::string ActiveThirdPlural(TVerbRecord r) {
  if (r.VerbType == 47) return "*seiso" + GetItem(kSeisoEndings, 6);
  r.Mood = 0;
  return FirstVariant(PresentWithEndings(r, Persons({6}))[6]);
}

// A group-1 passive stem from a first person singular: without its ending, a final a or ä made e
// (otan gives ote).
std::string PassiveStemOf(std::string_view firstPerson) {
  std::string s = DropLast(firstPerson, 1);
  if (EndsInAOrAe(s)) s.back() = 'e';
  return s;
}

// The group-1 passive stem of the verb, from the first variant of its active first person.
std::string PassiveStem(const TVerbRecord& r) { return PassiveStemOf(FirstVariant(ActivePresent(r, Persons({1}))[1])); }

bool HasPassiveGroup(const TVerbRecord& r) { return r.VerbClass >= 1 && r.VerbClass <= 6; }

// The form with the type's "1c" undone as its second variant (lohkottiin;*lohottiin); the form
// alone when the type has no "1c".
std::string WithReversed1c(std::string_view form, const TVerbRecord& r) {
  const RulePair c = ReadRulePair("1c", kLang.TypeRuleView(r.VerbType));
  if (!c.present) return std::string(form);
  return Concat({form, ";*", PlainChanged(form, c.to, c.from)});
}

// A two-item passive list.
std::string PassiveList(std::string_view affirmative, std::string_view negative) {
  return Concat({affirmative, "/", negative, "/"});
}

// The passive of the conditional and the potential, and of the imperative: item 1 from the
// group-1 passive stem with suffix1, or the stem with suffix26; item 2 is prefix + item 1 less
// its last two letters. A group-0 verb keeps the active persons it is given.
std::string MoodPassive(const TVerbRecord& r, std::string_view suffix1, std::string_view suffix26,
                        std::string_view prefix, std::string first, std::string second) {
  if (r.VerbClass == 1) {
    first = PassiveStem(r) + std::string(suffix1);
    second = std::string(prefix) + DropLast(first, 2);
  } else if (HasPassiveGroup(r)) {
    first = r.Stem + suffix26;
    second = std::string(prefix) + DropLast(first, 2);
  }
  return PassiveList(WithReversed1c(first, r), WithReversed1c(second, r));
}

// The vowel change of the imperfect and conditional stem before "i" (juo gives j*o, tule gives
// tul, saa gives sa); the stem unchanged when no rule fits.
std::string BeforeI(std::string_view stem) {
  const std::string s(stem);
  if (s.ends_with("uo")) return ReplaceLast(s, "uo", "*o");
  if (s.ends_with("yö")) return ReplaceLast(s, "yö", "*ö");
  if (s.ends_with("ie")) return ReplaceLast(s, "ie", "*e");
  return s;
}

bool EndsInDoubledVowel(std::string_view s) {
  return s.size() >= 2 && IsVowelChar(s.back()) && s[s.size() - 2] == s.back();
}

// The imperfect stem of one person before "i".
std::string ImperfectStem(const std::string& slot, int syllables, int group, int type) {
  if (slot.ends_with("uo") || slot.ends_with("yö") || slot.ends_with("ie")) return BeforeI(slot);
  const char last = slot.empty() ? '\0' : slot.back();
  if (IsLetter(last, "ä") || last == 'e' || last == 'i') return DropLast(slot, 1);
  // Two-syllable a-stems with a first vowel a take o (kaatoi, lauloin).
  if (last == 'a' && syllables == 2 && FirstVowel(slot) == 'a' && group == 1 && type != 42)
    return ReplaceLast(slot, "a", "*o");
  if (type == 41) return ReplaceLast(slot, "a", "*o");
  if (EndsInDoubledVowel(slot)) return DropLast(slot, 1);
  if (last == 'a' && syllables == 2 && FirstVowel(slot) != 'a') return DropLast(slot, 1);
  return slot;
}

// Element p (from 1) of a rule side written as a list of comma-ended elements; an element
// without its comma, or past the end, is empty.
std::string ListElement(std::string_view list, int p) { return GetItem(kernel::ReplaceCharBySlash(',', list), p); }

// The verb's own imperfect keys "3b", "3c" and "3d", the first one present.
void ApplyOwnImperfectKeys(PersonSlots& s, const TVerbRecord& r) {
  const std::string_view own = r.RuleText.view();
  if (const RulePair b = ReadRulePair("3b", own); b.present) {
    EachPerson(s, kThirdPersons, [&](const std::string& item, int) { return Alt(item, PlainChanged(item, b.from, b.to)); });
  } else if (const RulePair c = ReadRulePair("3c", own); c.present) {
    EachPerson(s, kSixPersons, [&](const std::string& item, int p) {
      return Alt(item, PlainChanged(item, ListElement(c.from, p), c.to));
    });
    s[3] = Alt(s[3], ReplaceLast(r.Stem, "a", "½i"));
    s[6] = Alt(s[6], ReplaceLast(r.Stem, "a", "½ivat"));
  } else if (const RulePair d = ReadRulePair("3d", own); d.present) {
    // The rule's form first, the regular form after it as the archaic variant.
    EachPerson(s, kSixPersons, [&](const std::string& item, int p) {
      return Alt(PlainChanged(item, d.from, ListElement(d.to, p)), "½" + item);
    });
  }
}

// The case ending of an infinitive by the option's value (1 to 8), front when the flag is set.
std::string CaseEnding(const TVerbRecord& r, kernel::OptionIndex option) {
  const int value = KernelOptions[option];
  if (value < 1 || value > kCaseCount) return {};
  const std::string_view ending = kLang.EndingView(kCaseEndings + value);
  return r.VerbFlag != 0 ? ReplaceLast(ending, "a", "ä") : std::string(ending);
}

}  // namespace

// --- Letters, syllables and gradation ---

bool IsConsonant(char c) { return !IsVowelChar(c); }

char FirstVowel(std::string_view text) {
  for (char c : text.substr(0, SyllableText::kCapacity))
    if (IsVowelChar(c)) return c;
  return '\0';
}

bool IsKPT(char c) { return c == 'k' || c == 'p' || c == 't'; }

std::string Syllabify(std::string_view text) {
  std::string s(text.substr(0, SyllableText::kCapacity));
  if (s.size() <= 2) return s;
  // Positions count from 1; a "-" inserted at i stands before the character at i.
  auto at = [&s](std::size_t i) { return s[i - 1]; };
  auto insert = [&s](std::size_t i) {
    s.insert(i - 1, 1, '-');
    if (s.size() > SyllableText::kCapacity) s.resize(SyllableText::kCapacity);
  };
  // 1. Between two consonants, unless the first is the word's first letter or the second its last.
  for (std::size_t i = s.size() - 1; i >= 3; --i)
    if (IsConsonant(at(i)) && IsConsonant(at(i - 1))) insert(i);
  // 2. Before a consonant that follows a vowel and is not followed by a boundary.
  for (std::size_t i = s.size() - 1; i >= 2; --i)
    if (IsConsonant(at(i)) && IsVowelChar(at(i - 1)) && at(i + 1) != '-') insert(i);
  // 3. Between two different final vowels.
  if (const std::size_t n = s.size(); IsVowelChar(at(n)) && IsVowelChar(at(n - 1)) && at(n) != at(n - 1)) insert(n);
  // 4. After the second of three vowels in a row.
  for (std::size_t i = s.size() - 1; i >= 2; --i)
    if (IsVowelChar(at(i - 1)) && IsVowelChar(at(i)) && IsVowelChar(at(i + 1))) insert(i + 1);
  return s;
}

std::string RemoveHyphens(std::string_view text) {
  std::string r;
  for (char c : text)
    if (c != '-') r.push_back(c);
  return r;
}

int SyllableCount(std::string_view text) {
  int n = 1;
  for (char c : text.substr(0, SyllableText::kCapacity))
    if (c == '-') ++n;
  return n;
}

std::string KeepLastBoundary(std::string_view text) {
  std::string s(text.substr(0, SyllableText::kCapacity));
  const std::size_t last = s.rfind('-');
  if (last == std::string::npos) return s;
  return RemoveHyphens(s.substr(0, last)) + s.substr(last);
}

std::string WeakenGrade(std::string_view text) { return ApplyGradeTable(text, kWeakGradeTable, 0, 0); }

std::string StrengthenGrade(std::string_view text, int type, int group) {
  const SyllableText s(text);
  if (IsOneOf(type, kNoStrongGrade)) return s.str();
  const long length = static_cast<long>(s.size());
  if (IsOneOf(type, kKBeforeSecondLast)) return SyllableText(InsertK(s, length - 2)).str();
  if (type == kKBeforeLast) return SyllableText(InsertK(s, length - 1)).str();
  return ApplyGradeTable(s, kStrongGradeTable, type, group);
}

// --- Analysis ---

std::uint8_t GuessVerbType(const TVerbRecord& record, std::uint8_t& frontFlag, std::uint8_t& type) {
  const std::string_view verb = record.Stem.view();
  std::uint8_t group = 0;
  type = 0;
  for (const GuessRow& row : kGuessTable) {
    const std::string_view ending(row.ending);
    if (!verb.ends_with(ending)) continue;
    if (row.vowelBefore && !IsVowelChar(FromEnd(verb, ending.size() + 1))) continue;
    group = row.group;
    type = RefineGuess(verb, row.type);
    break;
  }
  frontFlag = !verb.empty() && IsLetter(verb.back(), "ä") ? 1 : 0;
  return group;
}

bool IsRejectedVerb(const TVerbRecord& record) {
  const std::string_view verb = record.Stem.view();
  static constexpr std::string_view kForeignEndings[] = {"sid", "lid", "ind", "säd", "sad", "isa", "isä"};
  const std::string head = kernel::RightStr(verb, 4).substr(0, 3);
  for (std::string_view e : kForeignEndings)
    if (head == e) return true;
  // The nearest harmony vowel before the last letter must agree with the front flag.
  constexpr std::string_view kBackSet = "auo";
  constexpr std::string_view kFrontSet = "äyö";
  for (std::size_t i = verb.size() >= 2 ? verb.size() - 1 : 0; i-- > 0;) {
    const char c = verb[i];
    if (kBackSet.find(c) != std::string_view::npos) return record.VerbFlag == 1;
    if (kFrontSet.find(c) != std::string_view::npos) return record.VerbFlag == 0;
  }
  return false;
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  kernel::RuleText240 rules;
  record.VerbType = static_cast<std::uint8_t>(Verb_zendal4::LookupVerb(language, record.Stem, "", rules));
  record.RuleText = rules;
  std::uint8_t guessed = 0;
  record.VerbClass = GuessVerbType(record, record.VerbFlag, guessed);
  if (record.VerbType == 0) record.VerbType = guessed;
  if (IsRejectedVerb(record)) record.VerbType = 0;
  record.Reflexive = 0;
  if (IsOneOf(record.VerbType, kForcedGroup4)) record.VerbClass = 4;
  if (record.VerbType == kForcedGroup6) record.VerbClass = 6;
  switch (record.VerbClass) {
    case 1: case 4: case 5: case 6: record.Stem = DropLast(record.Stem, 1); break;
    case 2: case 3: record.Stem = DropLast(record.Stem, 2); break;
    default: break;
  }
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string_view stem = record.Stem.view();
  std::string ending(Harmonic(record, "a", "ä"));
  if (record.VerbClass == 2) ending = "d" + ending;
  if (record.VerbClass == 3 && !stem.empty()) ending = (stem.back() == 's' ? 't' : stem.back()) + ending;
  kernel::ResultBuffer = kernel::FixedString<32>(record.Stem + ending).str() + "/";
  return kernel::ResultBuffer;
}

// --- Finite tenses ---

std::string PresentForms(TVerbRecord record) {
  if (record.Mood == 0) return JoinPersons(ActivePresent(record));
  const PersonSlots s = PresentWithEndings(record);
  const std::string_view n(Harmonic(record, "an", "än"));
  std::string first = s[1];
  if (record.VerbClass == 1)
    first = PassiveStemOf(s[1]) + std::string(Harmonic(record, "taan", "tään"));
  else if (HasPassiveGroup(record))
    first = GetItem(InfinitiveForm(record), 1) + std::string(n);
  if (const RulePair c = ReadRulePair("1c", kLang.TypeRuleView(record.VerbType)); c.present)
    first = Alt(PlainChanged(first, c.from, c.to), first);
  // Only the first alternative carries "ei ": ei lohkota;*lohota.
  const std::string second = "ei " + kernel::ReplaceLastInVariants(first, n, "");
  if (record.Compound != 0) return PassiveList("on", "ei ole");
  return PassiveList(first, second);
}

std::string ImperfectForms(TVerbRecord record) {
  TVerbRecord r = record;
  r.Mood = 0;
  const int type = r.VerbType;
  const int group = r.VerbClass;
  const std::string infinitive = GetItem(InfinitiveForm(r), 1);
  const char c3 = FromEnd(infinitive, 3);
  const int syllables = SyllableCount(Syllabify(infinitive));
  const PersonSlots present = ActivePresent(r);

  PersonSlots s;
  for (int p = 1; p <= 6; ++p) s[p] = DropLast(FirstVariant(present[p]), kLang.EndingView(kBackPersons + p).size());
  if (IsOneOf(group, {1, 3, 5, 6})) s[3] = DropLast(s[3], 1);
  EachPerson(s, kSixPersons, [&](std::string slot, int) {
    if (group == 1 && ((syllables >= 3 && slot.ends_with('a') && type != 41) || type == 42)) slot = DropLast(slot, 1);
    if (group == 4 && !slot.empty()) slot.back() = 's';  // halua gives halus
    return ImperfectStem(slot, syllables, group, type) + "i";
  });
  switch (type) {
    case 1:  // olla: oli, olivat
      EachPerson(s, kThirdPersons, [](const std::string& slot, int) { return "*" + PlainChanged(slot, "i", "li"); });
      break;
    case 19:  // kieltää: kielsi
      SetPersons(s, kSixPersons, DropLast(ReplaceLast(r.Stem, "t", "*s"), 1) + "i");
      break;
    case 20:  // tehdä: teki
      s[3] = RemoveLast(s[3], "e");
      break;
    case 24:  // käydä: kävi
      kernel::ChangePersons(s, kSixPersons, "y", "*v", "");
      break;
    case 43:
      kernel::ChangePersons(s, kSingularPlural12, "o", "uo", "");
      break;
    case 47:  // seistä keeps back endings
      r.VerbFlag = 0;
      break;
    default:
      break;
  }
  if (group == 4 && c3 != 'a' && !IsLetter(c3, "ä")) s[3] = RemoveLast(s[3], Harmonic(r, "a", "ä"));
  for (int p = 1; p <= 6; ++p) s[p] += PersonEnding(r, p);

  if (record.Mood != 0) {
    if (type == 47) r.VerbFlag = 1;
    std::string first = s[1];
    std::string second = s[2];
    if (group == 1) {
      first = PassiveStemOf(FirstVariant(present[1])) + "ttiin";
      second = "ei " + ReplaceLast(first, "iin", Harmonic(r, "u", "y"));
    } else if (HasPassiveGroup(r)) {
      first = r.Stem + "tiin";
      second = "ei " + r.Stem + std::string(Harmonic(r, "tu", "ty"));
    }
    if (record.Compound != 0) return PassiveList("oli", "ei ollut");
    return PassiveList(WithReversed1c(first, r), WithReversed1c(second, r));
  }

  switch (type) {
    case 27:
      EachPerson(s, kSixPersons, [](const std::string& item, int) { return Alt(item, PlainChanged(item, "p", "v")); });
      break;
    case 33:
      EachPerson(s, kSixPersons, [](const std::string& item, int) { return Alt(item, ReplaceLast(item, "ni", "si")); });
      break;
    case 49:
      EachPerson(s, kSixPersons, [](const std::string& item, int) { return Alt(item, ReplaceLast(item, "si", "ni")); });
      break;
    default:
      break;
  }
  EachPerson(s, kSingularPlural12, [&](const std::string& item, int) { return WithReversed1c(item, r); });
  ApplyOwnImperfectKeys(s, r);
  return JoinPersons(s);
}

std::string ConditionalForms(TVerbRecord record) {
  TVerbRecord r = record;
  r.Mood = 0;
  const int type = r.VerbType;
  std::string base = DropLast(ActiveThirdPlural(r), 3);
  if (base.ends_with("uo") || base.ends_with("yö") || base.ends_with("ie"))
    base = BeforeI(base);
  else if (base.ends_with('e') || base.ends_with('i') || EndsInDoubledVowel(base))
    base = DropLast(base, 1);
  base += "isi";
  if (type == 1) base = ReplaceLast(base, "o", "*ol");
  if (type == 24) base = ReplaceLast(base, "y", "*v");
  if (type == 47) r.VerbFlag = 0;
  PersonSlots s;
  EachPerson(s, kSixPersons, [&](const std::string&, int p) {
    std::string item = Concat({base, PersonEnding(r, p)});
    if (type == 49) item = Alt(item, ReplaceLast(item, "eä", "en"));
    if (type == 27) item = Alt(item, PlainChanged(item, "p", "v"));
    if (type == 33) item = Alt(item, ReplaceLast(item, "ni", "ai"));
    return item;
  });
  if (record.Mood == 0) return JoinPersons(s);
  if (record.Compound != 0) return PassiveList("olisi", "ei olisi");
  // A group-0 verb keeps its active first and second persons, as in the imperfect and potential.
  return MoodPassive(record, Harmonic(record, "ttaisiin", "ttäisiin"), Harmonic(record, "taisiin", "täisiin"),
                     "ei ", s[1], s[2]);
}

std::string PotentialForms(TVerbRecord record) {
  TVerbRecord r = record;
  const int type = r.VerbType;
  const bool active = record.Mood == 0;
  const std::string_view stem = r.Stem.view();
  std::string base(stem);
  switch (r.VerbClass) {
    case 1: case 2: base += "ne"; break;
    case 3: if (!stem.empty()) base = Concat({stem, stem.substr(stem.size() - 1), "e"}); break;
    case 4: case 5: case 6: base = ReplaceLast(base, "t", "nne"); break;
    default: break;
  }
  PersonSlots s;
  SetPersons(s, kSixPersons, base);
  const bool withArchaic = type == 1 && active && record.Compound == 0;
  if (type == 1) {
    SetPersons(s, kSixPersons, "*" + ReplaceLast(base, "oll", "lien"));
    if (active) {
      r.VerbFlag = 1;
      // olla: lienen with the archaic lien, lienee with lie.
      if (withArchaic) {
        EachPerson(s, kSixPersons, [&](const std::string& slot, int p) {
          return Concat({slot, PersonEnding(r, p), ";½", RemoveLast(slot, "en")});
        });
        s[3] = ReplaceLast(s[3], "ne", "nee");
      }
    }
  }
  for (int p = 1; p <= 6; ++p) s[p] += PersonEnding(r, p);
  if (!withArchaic && !s[3].empty()) s[3] += s[3].str().back();
  if (active) return JoinPersons(s);
  if (record.Compound != 0) return PassiveList("lienee", "ei liene");
  return MoodPassive(record, Harmonic(record, "ttaneen", "ttäneen"), Harmonic(record, "taneen", "täneen"), "ei ",
                     s[1], s[2]);
}

// --- Participles ---

std::string PresentParticipleForm(TVerbRecord record) {
  if (record.Mood != 0) {
    std::string form(record.Stem);
    if (record.VerbClass == 1)
      form = PassiveStem(record) + std::string(Harmonic(record, "ttava", "ttävä"));
    else if (HasPassiveGroup(record))
      form = record.Stem + Harmonic(record, "tava", "tävä");
    return WithReversed1c(form, record) + "/";
  }
  const std::string third = ActiveThirdPlural(record);
  std::string form = record.VerbType == 1 ? "*" + ReplaceLast(third, "vat", "leva") : DropLast(third, 1);
  switch (record.VerbType) {
    case 27: form = Alt(form, PlainChanged(form, "p", "v")); break;
    case 33: form = Alt(form, PlainChanged(form, "ne", "a*")); break;
    case 49: form = Alt(form, PlainChanged(form, "eä", "ene*")); break;
    default: break;
  }
  return form + "/";
}

std::string PastParticipleForm(TVerbRecord record) {
  const std::string_view stem = record.Stem.view();
  std::string form(stem);
  if (record.Mood != 0) {
    if (record.VerbClass == 1)
      form = PassiveStem(record) + std::string(Harmonic(record, "ttu", "tty"));
    else if (HasPassiveGroup(record))
      form = record.Stem + Harmonic(record, "tu", "ty");
    return WithReversed1c(form, record) + "/";
  }
  switch (record.VerbClass) {
    case 1: case 2: form += Harmonic(record, "nut", "nyt"); break;
    case 3:
      if (!stem.empty()) form = Concat({stem, stem.substr(stem.size() - 1), Harmonic(record, "ut", "yt")});
      break;
    case 4: case 5: case 6: form = DropLast(stem, 1) + std::string(Harmonic(record, "nnut", "nnyt")); break;
    default: break;
  }
  if (const RulePair own = ReadRulePair("4b", record.RuleText.view()); own.present) form = Alt(form, own.to);
  return form + "/";
}

std::string AgentParticipleForm(TVerbRecord record) {
  if (record.Mood != 0) return "/";
  const std::string third = ActiveThirdPlural(record);
  std::string form = record.VerbType == 1 ? "*" + ReplaceLast(third, "vat", "lema")
                                          : DropLast(third, 3) + std::string(Harmonic(record, "ma", "mä"));
  switch (record.VerbType) {
    case 27: form = Alt(form, PlainChanged(form, "p", "v")); break;
    case 33: form = Alt(form, PlainChanged(form, "ne", "a*")); break;
    case 47: form = ReplaceLast(form, "ä", "a"); break;  // seistä: seisoma
    case 49: form = Alt(form, PlainChanged(form, "eä", "ene*")); break;
    default: break;
  }
  return form + "/";
}

std::string ParticipleForm(TVerbRecord record, int n) {
  switch (n) {
    case 1: return PresentParticipleForm(record);
    case 2: return PastParticipleForm(record);
    case 3: return AgentParticipleForm(record);
    default: return {};
  }
}

// --- Imperative and infinitives ---

std::string ImperativeForms(TVerbRecord record) {
  if (record.Compound != 0)
    return record.Mood != 0 ? PassiveList("olkoon", "älköön olko") : std::string("//olkoon///olkoot/");
  TVerbRecord r = record;
  r.Mood = 1;
  const std::string passivePresent = GetItem(PresentForms(r), 1);
  r.Mood = 0;
  const PersonSlots present = ActivePresent(r);
  PersonSlots s;
  s[2] = DropLast(FirstVariant(present[1]), 1);
  constexpr std::string_view kBack = "koon/kaamme/kaa/koot/";
  constexpr std::string_view kFront = "köön/käämme/kää/kööt/";
  for (int p = 3; p <= 6; ++p) s[p] = r.Stem + GetItem(Harmonic(r, kBack, kFront), p - 2);
  switch (r.VerbType) {
    case 27: s[2] = Alt(s[2], PlainChanged(s[2], "p", "v")); break;
    case 33: s[2] = Alt(s[2], PlainChanged(s[2], "ne", "*a")); break;
    case 47: s[2] = RemoveLast(s[2], "o"); break;  // seistä: seis
    default: break;
  }
  switch (KernelOptions[kernel::OptLSuo_imperative]) {
    case 1: s[4] = Alt(s[4], passivePresent); break;
    case 2: s[4] = Concat({passivePresent, ";½", s[4]}); break;
    case 3: s[4] = passivePresent; break;
    default: break;
  }
  if (KernelOptions[kernel::OptLSuo_optative] != 0) {
    const std::string_view stem = r.Stem.view();
    if (r.VerbClass == 1) {
      const bool clash = !stem.empty() && stem.back() == (r.VerbFlag != 0 ? "ö"[0] : 'o');
      s[5] = Concat({s[5], ";½", stem, clash ? "'" : "", Harmonic(r, "ote", "öte")});
    } else if (r.VerbClass == 3 && !stem.empty() && std::string_view("lnr").find(stem.back()) != std::string_view::npos) {
      s[5] = Concat({s[5], ";½", stem, stem.substr(stem.size() - 1), Harmonic(r, "os", "ös")});
    }
  }
  if (record.Mood == 0) return JoinPersons(s);
  return MoodPassive(r, Harmonic(r, "ttakoon", "ttäköön"), Harmonic(r, "takoon", "täköön"), "älköön ", s[1], s[2]);
}

std::string InfinitiveForms(TVerbRecord record) {
  TVerbRecord r = record;
  if (record.Mood != 0) {
    r.Mood = 1;
    const std::string passiveStem = DropLast(FirstVariant(PresentParticipleForm(r)), 2);  // puhutta
    PersonSlots passive;
    passive[2] = WithReversed1c(passiveStem + std::string(Harmonic(record, "essa", "essä")), record);
    passive[3] = WithReversed1c(passiveStem + std::string(Harmonic(record, "man", "män")), record);
    return JoinPersons(passive);
  }
  const std::string third = ActiveThirdPlural(r);
  PersonSlots s;
  s[1] = GetItem(InfinitiveForm(r), 1);
  std::string second = DropLast(s[1], 1);
  if (second.ends_with('e')) second = "*" + ReplaceLast(second, "e", "i");  // lukea: lukie-
  s[2] = second + "e";
  if (r.VerbType == 47) r.VerbFlag = 0;  // seistä: seisomassa
  s[3] = r.VerbType == 1 ? "*" + ReplaceLast(third, "vat", "lema") : DropLast(third, 3) + std::string(Harmonic(r, "ma", "mä"));
  s[4] = DropLast(s[3], 1) + "i";
  s[5] = s[3] + std::string(Harmonic(r, "isillani", "isilläni"));
  s[3] += CaseEnding(r, kernel::OptLSuo_3inf);
  s[4] += CaseEnding(r, kernel::OptLSuo_4inf);
  if (r.VerbType == 47) r.VerbFlag = 1;  // but seistessä
  s[2] += CaseEnding(r, kernel::OptLSuo_2inf);
  for (int p = 3; p <= 5; ++p) {
    switch (r.VerbType) {
      case 27: s[p] = Alt(s[p], PlainChanged(s[p], "p", "v")); break;
      case 33: s[p] = Alt(s[p], PlainChanged(s[p], "ene", "ea*")); break;
      case 49: s[p] = Alt(s[p], PlainChanged(s[p], "eä", "ene*")); break;
      default: break;
    }
  }
  return JoinPersons(s);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .ParticipleFormN = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PotentialForms = PotentialForms,
    .ConditionalForms = ConditionalForms,
    .InfinitiveForms = InfinitiveForms,
};

}  // namespace Taiv_Suo
