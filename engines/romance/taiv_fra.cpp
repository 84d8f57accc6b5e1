// French conjugation engine. Every routine builds its persons in local slots, so nothing an
// earlier call left in the kernel's scratch variables can reach a result.
#include "engines/romance/taiv_fra.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "engines/romance/conj_fra.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/suf.h"

namespace Taiv_Fra {

using namespace kernel::Names;

namespace {

// The past-participle vowel of a type whose rule has no "4a" ("" for none), by type number.
constexpr std::array<std::string_view, 256> kParticipleVowels = [] {
  std::array<std::string_view, 256> vowels{};
  for (int type = 1; type < static_cast<int>(vowels.size()); ++type) {
    std::string_view& vowel = vowels[static_cast<std::size_t>(type)];
    if ((type >= 1 && type <= 31) || type == 117 || type == 118 || type == 123 || type == 132)
      vowel = "é";
    else if ((type >= 32 && type <= 51) || type == 119 || type == 122)
      vowel = "i";
    else if ((type >= 52 && type <= 116) || type == 120 || type == 121 || (type >= 124 && type <= 126))
      vowel = "u";
  }
  return vowels;
}();

// Passé simple series of a type: 1 (-a-), 2 (-u-), 3 (-i-); 0 for the types without one.
int PreteriteSeries(int type) {
  static constexpr std::array<std::uint8_t, 133> kSeries = [] {
    std::array<std::uint8_t, 133> s{};
    auto set = [&s](int from, int to, std::uint8_t v) {
      for (int t = from; t <= to; ++t) s[static_cast<std::size_t>(t)] = v;
    };
    set(3, 31, 1);
    set(117, 118, 1);
    set(123, 123, 1);
    for (int t : {1, 2, 42, 45, 64, 85, 87, 88, 90, 91, 93, 94, 96, 110, 111, 113, 116, 125, 126})
      s[static_cast<std::size_t>(t)] = 2;
    set(52, 61, 2);
    set(68, 72, 2);
    set(106, 108, 2);
    set(32, 41, 3);
    for (int t : {43, 44, 62, 63, 86, 89, 92, 95, 109, 112, 114, 115, 121, 122, 124})
      s[static_cast<std::size_t>(t)] = 3;
    set(46, 51, 3);
    set(65, 67, 3);
    set(73, 84, 3);
    set(97, 105, 3);
    // Types with an empty row, and the separate type 132, follow their participle vowel:
    // 119 (-i) the -i- series, 120 (-u) the -u- series, 132 (-é) the -a- series.
    s[119] = 3;
    s[120] = 2;
    s[132] = 1;
    return s;
  }();
  if (type < 0 || type >= static_cast<int>(kSeries.size())) return 0;
  return kSeries[static_cast<std::size_t>(type)];
}

// A set of verb types, as a table by type number.
constexpr std::array<bool, 256> TypeSet(std::initializer_list<int> types) {
  std::array<bool, 256> set{};
  for (int type : types) set[static_cast<std::size_t>(type)] = true;
  return set;
}

// The -oir types, whose infinitive the form routines cut by three characters.
constexpr std::array<bool, 256> kOirTypes = TypeSet({52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,
                                                     68, 69, 70, 71, 72, 116, 125, 126});

// The stem the form routines cut from the infinitive: two characters less, three for the
// -oir types (recevoir gives recev). A view of the record's Stem.
std::string_view CutStem(const TVerbRecord& r) {
  const std::string_view stem = r.Stem.view();
  const std::size_t cut = kOirTypes[r.VerbType] ? 3 : 2;
  return stem.substr(0, cut >= stem.size() ? 0 : stem.size() - cut);
}

// Applies the circumflex to the next-to-last character of the slot.
void CircumflexNextToLast(kernel::Slot115& slot) {
  std::string s = slot.str();
  if (s.size() >= 2) s[s.size() - 2] = Conj_Fra::CircumflexVowel(s[s.size() - 2]);
  slot = s;
}

// The character of the slot just after the cut stem becomes "ï".
void DiaeresisAfterStem(kernel::Slot115& slot, std::size_t stemLength) {
  std::string s = slot.str();
  if (stemLength < s.size()) s[stemLength] = "ï"[0];
  slot = s;
}

// The one item of a nominal form: the stem, then the tail, then the "/" that closes the item.
// A form of a verb's stem is short: it is made on the stack and copied into its string once.
std::string ItemOf(std::string_view stem, std::string_view tail) {
  char item[kernel::Stem30::kCapacity + 16];
  if (stem.size() + tail.size() >= sizeof item) return Concat({stem, tail, "/"});
  kernel::MoveBytes(item, stem.data(), stem.size());
  kernel::MoveBytes(item + stem.size(), tail.data(), tail.size());
  item[stem.size() + tail.size()] = '/';
  return std::string(item, stem.size() + tail.size() + 1);
}

// Item k of the French ending list ("" outside it), as Conj_Fra::Ending, without a call.
std::string_view E(int k) { return Suf::SuffixView(Conj_Fra::kLanguage, k); }

constexpr kernel::LanguageAccess kFrench{Conj_Fra::kLanguage};

// The stem joined with each ending of the block (items block + 1 to block + 6) through the seam
// rule; in one pass of whole blocks where the stem takes every ending as it is.
std::string JoinThroughSeam(std::string_view stem, int block) {
  if (!Conj_Fra::SeamMayChange(stem)) return kFrench.JoinStemAndEndings(stem, block);
  return Conj_Fra::JoinStemAndEndingsAtSeam(stem, kFrench.EndingsAfter(block));
}

// The present stem keys in the order they apply, with the indicative and subjunctive persons each changes.
struct StemKey {
  const char* key;
  PersonSet indicative;
  PersonSet subjunctive;
};

constexpr StemKey kPresentKeys[] = {
    {"1a", Persons({1, 2, 3, 6}), Persons({1, 2, 3, 6})},
    {"1b", Persons({4}), 0},
    {"1c", Persons({1, 2, 3, 6}), 0},
    {"1d", 0, Persons({1, 2, 3, 6})},
    {"1e", Persons({4, 5}), Persons({4, 5})},
    {"1f", Persons({1, 2, 3}), 0},
    {"1g", 0, Persons({1, 2, 3})},
    {"1h", Persons({6}), Persons({6})},
    {"1j", Persons({6}), 0},
    {"1k", 0, kernel::kSixPersons},
};

// The present's keys are "1" and a letter. The letters of those that begin an item of the rule, as
// bits (a is bit 0), from one pass over its items: what HasRuleKey tells of each key, as no French
// type rule writes a negative number after one (a test pins it).
std::uint32_t PresentKeyLettersIn(std::string_view rule) {
  std::uint32_t letters = 0;
  for (std::size_t start = 0; start < rule.size();) {
    const std::size_t slash = rule.find('/', start);
    const std::string_view item = rule.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (item.size() >= 2 && item[0] == '1' && item[1] >= 'a' && item[1] <= 'z')
      letters |= 1u << (item[1] - 'a');
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return letters;
}

// True when the key ("1" and a letter) is among the letters of PresentKeyLettersIn.
bool HasPresentKey(std::uint32_t letters, std::string_view key) {
  return (letters >> (key[1] - 'a') & 1u) != 0;
}

// What the form routines and the analysis ask of a type's rule before they read a pair of it: the
// same tests on the same text, made once per type rather than on every call. Kept by type, not in
// the record: VerbFlag, the one field the analysis could spare, follows the main verb onto its
// auxiliary's record in a compound tense.
struct RuleFacts {
  std::uint32_t presentKeys = 0;   // PresentKeyLettersIn
  bool preteriteKey = false;       // HasRuleKey("2"): an item of the passé simple
  bool imperfectChange = false;    // a "3a" pair
  bool participleChange = false;   // a "4a" pair
  bool futureChange = false;       // a "5a" pair
  bool futureAlternative = false;  // a "5x" pair
  std::uint8_t auxChoice = 0;      // 2 for "E", 1 for "A", 0 for neither
};

RuleFacts FactsIn(std::string_view rule) {
  RuleFacts f;
  f.presentKeys = PresentKeyLettersIn(rule);
  f.preteriteKey = HasRuleKey("2", rule);
  f.imperfectChange = kernel::HoldsRulePair("3a", rule);
  f.participleChange = kernel::HoldsRulePair("4a", rule);
  f.futureChange = kernel::HoldsRulePair("5a", rule);
  f.futureAlternative = kernel::HoldsRulePair("5x", rule);
  f.auxChoice = HasRuleKey("E", rule) ? 2 : HasRuleKey("A", rule) ? 1 : 0;
  return f;
}

// The facts of the rule of every type a record can hold. Out of line: it runs once, and keeps
// the table's reader small.
[[gnu::noinline]] std::array<RuleFacts, 256> FactsOfEveryType() {
  std::array<RuleFacts, 256> facts{};
  for (std::size_t type = 0; type < facts.size(); ++type) facts[type] = FactsIn(Conj_Fra::TypeRule(static_cast<int>(type)));
  return facts;
}

// The facts of the type's rule, from a table read from the type rules at the first call (the
// rules are constant, so every thread reads the same table).
inline const RuleFacts& FactsOf(std::uint8_t type) {
  static const std::array<RuleFacts, 256> kFacts = FactsOfEveryType();
  return kFacts[type];
}

// The present's endings of a verb group (1 to 4) are items block + 1 to block + 6; -1 for any other
// group, which takes none.
int PresentEndingBlock(int group, bool subjunctive) {
  static constexpr int kIndicative[] = {-1, 0, 12, 24, 30};
  static constexpr int kSubjunctive[] = {-1, 6, 18, 6, 6};
  if (group < 1 || group > 4) return -1;
  return subjunctive ? kSubjunctive[group] : kIndicative[group];
}

// The types whose present takes a step of its own after the endings: the cases of the switch at
// the end of PresentSlots, which runs for these types only (a new case joins this list).
constexpr std::array<bool, 256> kPresentStepTypes = TypeSet({8, 11, 33, 46, 49, 51, 58, 65, 68, 70, 71, 82, 91, 92, 93,
                                                             94, 95, 102, 109, 110, 113, 116, 117, 118, 122, 124});

// The ending block of the present in the mood of the record (PresentEndingBlock, -1 for none)
// when each person is the cut stem joined with its ending and nothing else (type 3 plainly, every
// other type through the seam rule): the type's rule holds no present key and the type has no step
// of its own. nullopt otherwise.
std::optional<int> RegularPresentBlock(const TVerbRecord& record) {
  if (kPresentStepTypes[record.VerbType] || FactsOf(record.VerbType).presentKeys != 0) return std::nullopt;
  return PresentEndingBlock(record.VerbClass, record.Mood == 1);
}

// Each person of the set := the slot with from replaced by form p of the ","-closed list, "*" after.
void ApplyPersonList(PersonSlots& s, PersonSet persons, const RulePair& pair) {
  for (int p = 1; p <= 6; ++p)
    if (kernel::InSet(persons, p)) s[p] = ReplaceLast(s[p], pair.from, kernel::PersonField(pair.to, p)) + "*";
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  const kernel::Stem30 whole = record.Stem;
  record.Reflexive = 0;
  std::size_t particle = 0;
  if (whole.view().starts_with("se "))
    particle = 3;
  else if (whole.view().starts_with("s'"))
    particle = 2;
  if (particle != 0) {
    record.Stem = whole.view().substr(particle);
    record.Reflexive = 1;
  }
  kernel::RuleText240 ruleText;
  const int type = Conj_Fra::LookupVerb(language, record.Stem.view(), ruleText);
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  record.RuleText = ruleText;
  record.VerbClass = Conj_Fra::VerbGroup(record.VerbType);
  record.AuxChoice = 1;
  if (record.VerbType == 0) return;
  if (const std::uint8_t choice = FactsOf(record.VerbType).auxChoice; choice != 0) record.AuxChoice = choice;
  const std::string_view own = record.RuleText.view();
  if (!own.empty()) {  // most verbs have no rule text of their own, which holds none of the keys
    if (HasRuleKey("E", own))
      record.AuxChoice = 2;
    else if (HasRuleKey("A", own))
      record.AuxChoice = 1;
    else if (HasRuleKey("I", own))
      record.AuxChoice = 3;
  }
  if (record.Reflexive != 0) record.AuxChoice = 2;
}

std::string InfinitiveForm(TVerbRecord record) {
  std::string form = record.Stem.str();
  const std::string_view own = record.RuleText.view();
  if (const RulePair a = ReadRulePair("0a", own); a.present) form = ReplaceLast(form, a.from, a.to);
  if (const RulePair b = ReadRulePair("0b", own); b.present) form += ";" + b.to.str();
  form += "/";  // in place, not a copy
  return form;
}

namespace {

// The persons of the set of the present in the mood of the record (indicative for Mood 0,
// subjunctive for 1); the other persons stay empty, or hold what a type's step made of an empty
// slot: read only the persons asked for.
PersonSlots PresentSlots(const TVerbRecord& record, PersonSet persons = kSixPersons) {
  const int type = record.VerbType;
  // Every person is made from its own slot, but for type 102, whose fifth is made from its third.
  if (type == 102 && kernel::InSet(persons, 5)) persons |= Persons({3});
  // The present reads only keys that begin with "1", each searched for only where the one pass
  // found it.
  const std::string_view rule = Conj_Fra::TypeRule(type);
  const std::uint32_t keys = FactsOf(record.VerbType).presentKeys;
  const std::string_view stem = CutStem(record);
  // Only the mood asked for is built: no step below reads one mood's persons into the other's,
  // so the other stays empty and is never read.
  const bool subjunctive = record.Mood == 1;
  PersonSlots asked;
  PersonSlots other;
  PersonSlots& ind = subjunctive ? other : asked;
  PersonSlots& sub = subjunctive ? asked : other;
  kernel::SetPersons(asked, persons, stem);

  if (keys != 0)  // most rules hold no present key
    for (const StemKey& k : kPresentKeys) {
      const PersonSet changed = (subjunctive ? k.subjunctive : k.indicative) & persons;
      if (changed == 0 || !HasPresentKey(keys, k.key)) continue;
      const RulePair pair = ReadRulePair(k.key, rule);
      ChangePersons(asked, changed, pair.from, pair.to, "");
    }
  // The mood's person list ("1s", "1t") gives whole forms, which take no endings.
  const std::string_view listKey = subjunctive ? "1t" : "1s";
  const bool hasList = HasPresentKey(keys, listKey);
  if (hasList) ApplyPersonList(asked, persons, ReadRulePair(listKey, rule));

  // Type 3 joins its endings plainly; every other type through the seam rule.
  auto join = [type](kernel::Slot115& s, int k) {
    if (type == 3)
      s += E(k);
    else
      Conj_Fra::AppendEnding(s, E(k));
  };
  const int block = PresentEndingBlock(record.VerbClass, subjunctive);
  if (!hasList && block >= 0)
    for (int p = 1; p <= 6; ++p)
      if (kernel::InSet(persons, p)) join(asked[p], block + p);
  if (HasPresentKey(keys, "1i") && !ind[3].empty()) ind[3] = "*" + DropLast(ind[3], 1);

  if (!kPresentStepTypes[static_cast<std::size_t>(type)]) return asked;
  switch (type) {
    case 8:
      sub[4] = StripMarkers(ReplaceLast(sub[4], "ï", "i"));
      sub[5] = StripMarkers(ReplaceLast(sub[5], "ï", "i"));
      ind[5] = StripMarkers(ReplaceLast(ind[5], "ë", "e"));
      [[fallthrough]];
    case 11:
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Concat({stem, E(p), ";", ind[p]});
        sub[p] = Concat({stem, E(p + 6), ";", sub[p]});
      }
      break;
    case 33:
      for (int p = 1; p <= 6; ++p) {
        if (p >= 4) {
          DiaeresisAfterStem(ind[p], stem.size());
          ind[p] = "+" + ind[p].str();
        }
        DiaeresisAfterStem(sub[p], stem.size());
        sub[p] = "+" + sub[p].str();
      }
      break;
    case 46:
      for (int p = 1; p <= 6; ++p) {
        if (p <= 3)
          ind[p] += Concat({";*", ReplaceLast(stem, "ill", "u"), E(p + 30)});
        else
          ind[p] += ";*" + RemoveLast(ind[p], "iss");
        sub[p] += ";*" + RemoveLast(sub[p], "iss");
      }
      break;
    case 93:
      for (int p = 1; p <= 3; ++p) CircumflexNextToLast(ind[p]);
      break;
    case 49:
    case 91:
    case 92:
    case 94:
    case 110:
      CircumflexNextToLast(ind[3]);
      break;
    case 51:
      for (int p = 1; p <= 6; ++p) {
        DiaeresisAfterStem(ind[p], stem.size());
        DiaeresisAfterStem(sub[p], stem.size());
        const std::string alt = ReplaceLast(stem, "u", p == 4 || p == 5 ? "y" : "i");
        ind[p] = Concat({"+", ind[p], ";*", alt, E(p + 24)});
        sub[p] = Concat({"+", sub[p], ";*", alt, E(p + 6)});
      }
      break;
    case 58:
      ind[1] += ";" + ReplaceLast(ind[1], "eu*x", "*uis");
      break;
    case 65:
      for (int p = 1; p <= 6; ++p) {
        if (p == 4 || p == 5) {
          ind[p] += ";*" + ReplaceLast(ind[p], "ey", "oy");
          sub[p] += ";*" + ReplaceLast(sub[p], "ey", "oy");
        } else {
          // The third plural has "ey" from its stem key, so its "oi" form is made from "ey".
          ind[p] += ";*" + ReplaceLast(ind[p], p == 6 ? "ey" : "ied", "oi");
          if (p == 3) ind[3] += "t";
          sub[p] += ";*" + ReplaceLast(sub[p], "ey", "oi");
        }
      }
      break;
    case 68:
      for (int p = 1; p <= 3; ++p) ind[p] = RemoveLast(ind[p], "v");
      break;
    case 70:
    case 71:
      ind[3] += ";" + ReplaceLast(StripMarkers(ind[3]), "oi", "e*");
      ind[6] += ";" + ReplaceLast(StripMarkers(ind[6]), "oi", "é*");
      break;
    case 82:
      ind[3] += "t";
      break;
    case 95:
      sub[4] = ReplaceLast(sub[4], "y", "ii");
      sub[5] = ReplaceLast(sub[5], "y", "ii");
      break;
    case 102:
      ind[5] = "*" + ind[3].str() + "es";
      break;
    case 109:
      ind[4] = "*" + ReplaceLast(ind[4], "ss", "is");
      ind[5] = "*" + ReplaceLast(ind[5], "ss*ez", "*ites");
      ind[6] = "*" + ReplaceLast(ind[6], "e", "o");
      break;
    case 113:
      if (stem != "déclo" && stem != "éclo" && stem != "enclo") CircumflexNextToLast(ind[3]);
      break;
    case 116:
      if (stem == "par") {
        ind[1] = RemoveLast(ind[1], "s") + ";_*pair";
        sub[1] += ";_*paire";
      }
      break;
    case 117:
    case 118: {
      const char* from = type == 117 ? "ell*" : "ett*";
      const char* to = type == 117 ? "èl" : "èt";
      for (int p : {1, 2, 3, 6}) {
        ind[p] += ";+" + ReplaceLast(ind[p], from, to);
        sub[p] += ";+" + ReplaceLast(sub[p], from, to);
      }
      break;
    }
    case 122:
      for (int p = 1; p <= 6; ++p) {
        ind[p] += Concat({";", stem, E(p + 12)});
        sub[p] += Concat({";", stem, E(p + 18)});
      }
      break;
    case 124:
      ind[3] = ReplaceLast(ind[3], "i", "ît");
      break;
    default:
      break;
  }
  return asked;
}

// Items 1 to 5 of a present list (index 0 unused).
using FirstItems = std::array<std::string_view, 6>;

// Items 1 to 5 of JoinPersons(slots) as kernel::JoinedItem reads them (a "/" inside a slot ends
// an item too), in one pass over the slots; an item past the list is "".
FirstItems FirstItemsOf(const PersonSlots& slots) {
  FirstItems items{};
  std::size_t item = 1;
  for (int p = 1; p <= 6 && item < items.size(); ++p) {
    std::string_view text = slots[p].view();
    for (std::size_t slash; item < items.size() && (slash = text.find('/')) != std::string_view::npos; ++item) {
      items[item] = text.substr(0, slash);
      text.remove_prefix(slash + 1);
    }
    if (item < items.size()) items[item++] = text;
  }
  return items;
}

}  // namespace

std::string PresentForms(TVerbRecord record) {
  const std::string_view stem = CutStem(record);
  if (const auto block = RegularPresentBlock(record)) {
    if (*block < 0) return kernel::JoinStemAndEndings(stem, kernel::SixTexts{});
    return record.VerbType == 3 ? kFrench.JoinStemAndEndings(stem, *block) : JoinThroughSeam(stem, *block);
  }
  return JoinPersons(PresentSlots(record));
}

std::string ImperativeForms(TVerbRecord record) {
  const int type = record.VerbType;
  record.Mood = (type == 1 || type == 2 || type == 59) ? 1 : 0;
  const int secondItem = type == 31 ? 3 : 1;
  // Items of the present list, read from its persons without joining them. Without a "/" in the
  // stem each person is one item (no type rule or ending puts a "/" into a form), so item n is
  // person n: only the persons read are built, in the slots the imperative returns.
  const bool itemIsPerson = record.Stem.view().find('/') == std::string_view::npos;
  if (itemIsPerson && type != 57 && type != 58 && type != 59) {
    // A regular present gives its persons as they are: built from the stem and endings alone.
    const std::string_view stem = CutStem(record);
    if (const auto block = RegularPresentBlock(record); block && (type == 3 || !Conj_Fra::SeamMayChange(stem))) {
      if (*block < 0) return kernel::JoinStemsAndEndings({"", stem, "", stem, stem, ""}, kernel::SixTexts{});
      return kFrench.JoinStemAndItems(stem, {0, *block + secondItem, 0, *block + 4, *block + 5, 0});
    }
  }
  PersonSlots s = itemIsPerson ? PresentSlots(record, Persons({secondItem, 4, 5})) : PersonSlots{};
  if (itemIsPerson) {
    s[2] = s[secondItem];
    for (int p : {1, 3, 6}) s[p].clear();
  } else {
    const PersonSlots present = PresentSlots(record);  // the items are views of its persons
    const FirstItems items = FirstItemsOf(present);
    s[2] = items[secondItem];
    s[4] = items[4];
    s[5] = items[5];
  }
  if (type == 58) s[2] = kernel::GetVariant(s[2], 1);
  if (type == 57) {
    record.Mood = 1;
    const std::string subjunctive = PresentForms(record);
    s[2] += ";*" + kernel::GetItem(subjunctive, 3);
    for (int p : {4, 5}) s[p] += ";*" + ReplaceLast(kernel::GetItem(subjunctive, p), "ouli", "euill");
  }
  if (type == 59)
    for (int p : {4, 5}) s[p] = RemoveLast(s[p], "i");
  return JoinPersons(s);
}

namespace {

// The stems of the imperfect: the cut infinitive ("avoir" gives "av") and that stem with the
// type's "3a" change, on which every person is built.
struct ImperfectStems {
  kernel::Stem30 cut;
  kernel::Slot115 changed;
};

ImperfectStems ImperfectStemsOf(const TVerbRecord& record) {
  ImperfectStems st;
  const std::string_view cut = CutStem(record);
  if (record.VerbType == 1 && cut.size() >= 3)
    st.cut = Concat({cut.substr(0, 2), cut.substr(3)});  // avoir gives av
  else
    st.cut = cut;
  st.changed = st.cut;
  if (FactsOf(record.VerbType).imperfectChange)
    if (const RulePair a = ReadRulePair("3a", Conj_Fra::TypeRule(record.VerbType)); a.present)
      st.changed = ReplaceLast(st.cut, a.from, a.to);
  return st;
}

// The imperfect's stem as a view of the record where it is the cut stem as it stands: a type other
// than avoir's, without a "3a" change in its rule (most types). nullopt otherwise.
std::optional<std::string_view> PlainImperfectStem(const TVerbRecord& record) {
  if (record.VerbType == 1 || FactsOf(record.VerbType).imperfectChange) return std::nullopt;
  return CutStem(record);
}

// True for the types whose imperfect persons take a step of their own: the cases of the switch in
// ImperfectPerson, which runs for these types only.
bool HasImperfectStep(int type) { return type == 46 || type == 51 || type == 65 || type == 95; }

// Person p of the imperfect of the type, made in the slot s.
void ImperfectPerson(kernel::Slot115& s, int type, const ImperfectStems& st, int p) {
  s = st.changed;
  Conj_Fra::AppendEnding(s, E(36 + p));
  if (!HasImperfectStep(type)) return;
  switch (type) {
    case 46:
      s += ";*" + RemoveLast(s, "iss");
      break;
    case 51:
      s += ";*" + ReplaceLast(s, "uïss", "y");
      break;
    case 65:
      s += Concat({";+", ReplaceLast(st.cut, "e", "oy"), E(36 + p)});
      break;
    case 95:
      if (p == 4 || p == 5) s = ReplaceLast(StripMarkers(s), "y", "*ii");
      break;
    default:
      break;
  }
}

// ReplaceLast(text, from, to), without a search where the text ends with from (its last
// occurrence begins there): the third plural imperfect almost always ends with the "aient" the
// present participle replaces.
std::string ReplaceLastAtEnd(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty() || !text.ends_with(from)) return ReplaceLast(text, from, to);
  std::string r;
  r.reserve(text.size() - from.size() + to.size());
  r.append(text.substr(0, text.size() - from.size()));
  r.append(to);
  return r;
}

}  // namespace

std::string ImperfectForms(TVerbRecord record) {
  const bool step = HasImperfectStep(record.VerbType);
  // Most types: the cut stem as it stands, joined with each ending.
  if (const auto stem = PlainImperfectStem(record); stem && !step) return JoinThroughSeam(*stem, 36);
  const ImperfectStems st = ImperfectStemsOf(record);
  // Every other type without a step of its own: the stem with the type's change.
  if (!step) return JoinThroughSeam(st.changed.view(), 36);
  PersonSlots s;
  for (int p = 1; p <= 6; ++p) ImperfectPerson(s[p], record.VerbType, st, p);
  return JoinPersons(s);
}

namespace {

// The imperfect subjunctive of a stem that takes every ending as it is and the thematic vowel:
// the stem and the vowel with each person's ending. The third singular differs in that vowel
// alone, which takes its circumflex form (parlât) in place: no form is long enough to be cut, so
// the third person begins right after the first two and their "/".
std::string ImperfectSubjunctiveOf(std::string_view stem, char vowel) {
  kernel::Stem30 joined = stem;  // a cut stem is shorter than its infinitive: the vowel fits
  joined += vowel;
  std::string forms = kFrench.JoinStemAndEndings(joined.view(), 60);
  forms[2 * joined.size() + E(61).size() + E(62).size() + 2 + stem.size()] = Conj_Fra::CircumflexVowel(vowel);
  return forms;
}

}  // namespace

std::string PreteriteForms(TVerbRecord record) {
  if (record.Mood == 1 && record.SubTense == 1) return "//////";
  const int type = record.VerbType;
  const std::string_view stem = CutStem(record);
  const int series = PreteriteSeries(type);
  const bool changesEnding = type == 33 || type == 51 || type == 93 || type == 40;
  const bool preteriteKey = FactsOf(record.VerbType).preteriteKey;
  // A type without a stem change or forms of its own.
  const bool plainType = !changesEnding && type != 49 && !preteriteKey;
  // Its passé simple: the stem joined with the series' endings.
  if (record.Mood != 1 && plainType && type != 97 && type != 116) return JoinThroughSeam(stem, 36 + 6 * series);
  const bool plain = plainType && !Conj_Fra::SeamMayChange(stem);  // a stem that takes every ending as it is
  // Its imperfect subjunctive, where the third plural is the stem and a five-letter ending as they
  // are: the ending's vowel ("è" as "a") meets the stem and each person's ending follows, as the
  // general path below makes it.
  if (const std::string_view third = E(36 + 6 * series + 6); record.Mood == 1 && plain && third.size() == 5 && type != 44)
    return ImperfectSubjunctiveOf(stem, third.front() == "è"[0] ? 'a' : third.front());
  // The imperfect subjunctive is made from the third plural alone.
  const PersonSet persons = record.Mood == 1 ? Persons({6}) : kernel::kSixPersons;
  PersonSlots s;
  kernel::SetPersons(s, persons, stem);
  if (preteriteKey)
    if (const RulePair a = ReadRulePair("2a", Conj_Fra::TypeRule(type)); a.present)
      ChangePersons(s, persons, a.from, a.to, "*");
  for (int p = record.Mood == 1 ? 6 : 1; p <= 6; ++p) {
    const std::string_view ending = E(36 + 6 * series + p);
    if (!changesEnding || ending.empty()) {
      Conj_Fra::AppendEnding(s[p], ending);
      continue;
    }
    // Types 33, 51 and 93 put "ï" or "û" in place of the ending's vowel and "+" in front; type 40
    // puts an n after the vowel.
    std::string changed(ending);
    if (type == 40) {
      changed.insert(1, "n");
    } else {
      changed.front() = type == 93 ? "û"[0] : "ï"[0];
      s[p] = "+" + s[p].str();
    }
    Conj_Fra::AppendEnding(s[p], changed);
  }
  if (type == 49) {
    static constexpr std::string_view kForms = "jui/jeüs/jut/jeümes/jeüstes/jurent/";
    for (int p = 1; p <= 6; ++p) s[p] = "*" + kernel::GetItem(kForms, p);
  }
  if (record.Mood == 1) {
    // Imperfect subjunctive: the thematic vowel of the third plural (the "è" of -èrent
    // becomes "a") on the third plural without its last five characters.
    const std::string_view third = s[6].view();
    const bool hasVowel = third.size() >= 5;
    const char vowel = !hasVowel ? '\0' : third[third.size() - 5] == "è"[0] ? 'a' : third[third.size() - 5];
    // The seam rule reads and changes nothing past the first letter of an ending, so the vowel meets
    // the base once (its circumflex form once for the third singular) and each person's ending
    // follows as it is.
    kernel::Slot115 joined = hasVowel ? third.substr(0, third.size() - 5) : third;
    kernel::Slot115 joinedThird = joined;
    if (hasVowel) {
      Conj_Fra::AppendEnding(joined, std::string_view(&vowel, 1));
      const char circumflex = Conj_Fra::CircumflexVowel(vowel);
      Conj_Fra::AppendEnding(joinedThird, std::string_view(&circumflex, 1));
    }
    if (hasVowel && type != 40 && type != 44 && type != 93)
      return kernel::JoinStemsAndEndings({joined, joined, joinedThird, joined, joined, joined}, kFrench.EndingsAfter(60));
    for (int p = 1; p <= 6; ++p) {
      s[p] = p == 3 ? joinedThird : joined;
      if (hasVowel)
        s[p] += E(60 + p);
      else
        Conj_Fra::AppendEnding(s[p], E(60 + p));
    }
    if (type == 40) s[3] = ReplaceLast(s[3], "i", "î") + "+";
    if (type == 44) s[3] = ReplaceLast(s[3], "î", "i") + "+;" + s[3].str();
    if (type == 93)
      for (int p : {1, 2, 4, 5, 6}) s[p] += ";*" + ReplaceLast(StripMarkers(s[p]), "û", "u");
  } else {
    if (type == 97 && (stem == "lui" || stem == "relui" || stem == "entre-lui"))
      for (int p = 1; p <= 6; ++p) s[p] += ";" + ReplaceLast(s[p], "is", "*");
    if (type == 116 && stem == "par") s[1] = "_*parui;_" + s[1].str();
  }
  return JoinPersons(s);
}

namespace {

// How the future and conditional make their stem from the infinitive.
enum class FutureStem : std::uint8_t {
  Infinitive,  // as it is (parler gives parler-ai)
  OirAsR,      // "*" in front, its last "oir" as "r" (recevoir gives *recevr-ai)
  WithoutE,    // without its last "e" (rendre gives rendr-ai)
  WithoutOir,  // "*" in front, without its last "oir"
  OpenMuteE,   // lever: the present's "1a" change on the cut stem, and "er" put back
};

// The future stem of each type.
constexpr std::array<FutureStem, 256> kFutureStems = [] {
  std::array<FutureStem, 256> stems{};
  for (int type = 0; type < static_cast<int>(stems.size()); ++type) {
    FutureStem& stem = stems[static_cast<std::size_t>(type)];
    if ((type >= 52 && type <= 62) || type == 116)
      stem = FutureStem::OirAsR;
    else if ((type >= 73 && type <= 115) || type == 121 || type == 124)
      stem = FutureStem::WithoutE;
    else if (type == 125 || type == 126)
      stem = FutureStem::WithoutOir;
    else if (type == 19)
      stem = FutureStem::OpenMuteE;
  }
  return stems;
}();

}  // namespace

std::string FutureForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string_view inf = record.Stem.view();
  std::string changed;           // made only where the type changes the infinitive
  std::string_view stem = inf;  // the infinitive, or changed
  switch (kFutureStems[record.VerbType]) {
    case FutureStem::Infinitive:
      break;
    case FutureStem::OirAsR:
      stem = changed = "*" + ReplaceLast(inf, "oir", "r");
      break;
    case FutureStem::WithoutE:
      stem = changed = RemoveLast(inf, "e");
      break;
    case FutureStem::WithoutOir:
      stem = changed = "*" + RemoveLast(inf, "oir");
      break;
    case FutureStem::OpenMuteE:
      // The mute e that the present opens (lève) is open in the future and conditional too (lèverai).
      if (const RulePair a = ReadRulePair("1a", Conj_Fra::TypeRule(type)); a.present)
        stem = changed = ReplaceLast(CutStem(record), a.from, a.to) + "er";
      break;
  }
  const int base = record.SubTense == 1 ? 66 : 36;
  // Most types hold neither pair: their rules are read only where one is there.
  const RuleFacts& facts = FactsOf(record.VerbType);
  if (type != 51 && !facts.futureChange && !facts.futureAlternative) return kFrench.JoinStemAndEndings(stem, base);
  const std::string_view rule = Conj_Fra::TypeRule(type);
  const RulePair change = ReadRulePair("5a", rule);
  const RulePair alternative = ReadRulePair("5x", rule);
  PersonSlots s;
  SetPersons(s, kernel::kSixPersons, stem);
  if (change.present) ChangePersons(s, kernel::kSixPersons, change.from, change.to, "*");
  for (int p = 1; p <= 6; ++p) s[p] += E(base + p);
  // Alternatives are appended piece by piece: the finished form is read before the slot grows.
  if (alternative.present)
    for (int p = 1; p <= 6; ++p) {
      const std::string alt = ReplaceLast(StripMarkers(s[p]), alternative.from, alternative.to);
      s[p] += ";";
      s[p] += alt;
    }
  if (type == 51)
    for (int p = 1; p <= 6; ++p) {
      const std::string form = s[p].str();
      for (const char* to : {"r*", "i*"}) {
        s[p] += ";";
        s[p] += ReplaceLast(form, "uï", to);
      }
    }
  return JoinPersons(s);
}

std::string ParticipleForm(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string_view stem = CutStem(record);
  const std::string_view own = record.RuleText.view();
  // The regular participle, the stem with the type's vowel, is made in one piece; the pairs are
  // read only where one is there.
  if (record.Reflexive != 1 && !FactsOf(record.VerbType).participleChange && !kernel::HoldsRulePair("4a", own) &&
      !kernel::HoldsRulePair("4b", own))
    return ItemOf(stem, kParticipleVowels[record.VerbType]);
  const RulePair typeChange = ReadRulePair("4a", Conj_Fra::TypeRule(type));
  const RulePair ownForm = ReadRulePair("4a", own);
  const RulePair ownAlternative = ReadRulePair("4b", own);
  std::string form;
  if (typeChange.present)
    form = ReplaceLast(stem, typeChange.from, typeChange.to);
  else
    form = Concat({stem, kParticipleVowels[record.VerbType]});
  if (ownForm.present) form = ownForm.to.str();
  if (ownAlternative.present) form += ";" + ownAlternative.to.str();
  if (record.Reflexive == 1) form = "_" + form;
  form += "/";  // in place, not a copy
  return form;
}

namespace {

// The types whose present participle takes a step of its own: the cases of PresentParticipleStep,
// which runs for these types only.
constexpr std::array<bool, 256> kPresentParticipleStepTypes = TypeSet({1, 46, 51, 59, 65, 70, 71, 72});

// The type's own step on the present participle made from the third plural imperfect.
void PresentParticipleStep(int type, std::string& form) {
  switch (type) {
    case 1:
      form = "*" + ReplaceLast(form, "v", "y");
      break;
    case 46:
      form += ";*" + ReplaceLast(form, "iss", "*");
      break;
    case 51:
      form = ReplaceLast(form, "uïss", "y");
      break;
    case 59:
      form = ReplaceLast(form, "v", "*ch");
      break;
    case 65:
      form += ";" + ReplaceLast(form, "e", "o");
      break;
    case 70:
    case 71:
    case 72:
      form = "*" + ReplaceLast(form, "oy", "é");
      break;
    default:
      break;
  }
}

}  // namespace

std::string PresentParticipleForm(TVerbRecord record) {
  const int type = record.VerbType;
  // The regular form, made from the plain stem alone: its third plural imperfect is the stem and
  // "aient" (the ending list's item 42) as they are, and "ant" takes the place of "aient". A stem
  // with a "/" or ";" goes the long way, which reads the items and alternatives of the list.
  if (const auto stem = PlainImperfectStem(record);
      stem && !HasImperfectStep(type) && !kPresentParticipleStepTypes[static_cast<std::size_t>(type)] &&
      !Conj_Fra::SeamMayChange(*stem) && std::ranges::none_of(*stem, [](char c) { return c == '/' || c == ';'; }) &&
      !kernel::HoldsRulePair("6a", record.RuleText.view()))
    return ItemOf(*stem, "ant");
  // The form comes from the third plural imperfect, item 6 of the imperfect list. Every person
  // is built from the two stems and texts without a "/", so without one in the stems item 6 is
  // the sixth person, and only that person is built.
  const ImperfectStems st = ImperfectStemsOf(record);
  std::string form;
  if (st.cut.view().find('/') == std::string_view::npos && st.changed.view().find('/') == std::string_view::npos) {
    kernel::Slot115 sixth;
    ImperfectPerson(sixth, type, st, 6);
    // Its first alternative (GetVariant 1), read in place: there is no "/" in it.
    const std::string_view text = sixth.view().substr(0, sixth.view().find(';'));
    // The regular form, "aient" at the end put as "ant", is made in one piece.
    if (!kPresentParticipleStepTypes[static_cast<std::size_t>(type)] && text.ends_with("aient") &&
        !ReadRulePair("6a", record.RuleText.view()).present)
      return Concat({text.substr(0, text.size() - 5), "ant/"});
    form = ReplaceLastAtEnd(text, "aient", "ant");
  } else {
    form = ReplaceLast(kernel::GetVariant(kernel::GetItem(ImperfectForms(record), 6), 1), "aient", "ant");
  }
  if (kPresentParticipleStepTypes[static_cast<std::size_t>(type)]) PresentParticipleStep(type, form);
  if (const RulePair a = ReadRulePair("6a", record.RuleText.view()); a.present) form = a.to.str();
  form += "/";  // in place, not a copy
  return form;
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_Fra
