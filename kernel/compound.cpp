// Compound tenses and form filters.
#include "kernel/compound.h"

#include <algorithm>

#include "kernel/entry.h"
#include "kernel/languages.h"
#include "kernel/rules.h"

namespace kernel {

using namespace lang;

namespace {

constexpr std::array<std::string_view, 120> BuildAuxiliaryTable() {
  std::array<std::string_view, 120> t{};
  t[1] = "haber";
  t[2] = "ter";
  t[3] = "avoir/être/";
  t[4] = "avere/essere/";
  t[5] = "avea";
  t[6] = "haber";
  t[7] = "haver";
  t[8] = "aver/èsser/";
  t[9] = "essere";
  t[10] = "olla";
  t[11] = "olõma";
  t[12] = "aere/essere/";
  t[13] = "haber";
  t[14] = "esti";
  t[15] = "wisan";
  t[16] = "tener";
  t[20] = "have";
  t[21] = "ha";
  t[22] = "haben/sein/";
  t[23] = "haban";
  t[24] = "hebben/zijn/";
  t[25] = "ha/være/";
  t[26] = "have/være/";
  t[27] = "haben";
  t[28] = "hafa";
  t[67] = "hê/wees/";
  t[119] = "hav";
  return t;
}

// Calls f(alternative) for each ";"-separated alternative of the item, in order (one,
// possibly empty, for an item without ";").
template <typename Fn>
void ForEachAlternative(std::string_view item, Fn f) {
  for (std::size_t pos = 0;;) {
    const std::size_t semi = item.find(';', pos);
    if (semi == std::string_view::npos) {
      f(item.substr(pos));
      return;
    }
    f(item.substr(pos, semi - pos));
    pos = semi + 1;
  }
}

// Takes the next "/"-terminated item off the front of rest; false when no "/" is left (text
// after the last "/" is no item).
bool NextItem(std::string_view& rest, std::string_view& item) {
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return false;
  item = rest.substr(0, slash);
  rest.remove_prefix(slash + 1);
  return true;
}

// True when a character of the text is one of the letters (one fast search per letter: the
// letters are few, the texts can be long).
bool HasAnyOf(std::string_view text, std::string_view letters) {
  for (char l : letters)
    if (text.find(l) != std::string_view::npos) return true;
  return false;
}

// The text without "*", "+", "_" and "½": the text itself when it holds none of them (most
// texts), else a stripped copy kept in storage.
std::string_view WithoutMarkers(std::string_view text, std::string& storage) {
  if (std::none_of(text.begin(), text.end(), IsFormMarker)) return text;
  storage = StripMarkers(text);
  return storage;
}

// The text without one trailing "/" (unchanged when it has none).
std::string_view WithoutSlash(std::string_view s) {
  if (!s.empty() && s.back() == '/') s.remove_suffix(1);
  return s;
}

bool HasItem(std::string_view key, std::string_view text) { return GetRuleNumber(key, text) != -1; }

// The Finnish plural participle: the second-to-last letter becomes "e", then the last "e" is
// doubled ("puhunut" gives "puhuneet"). A one-letter alternative only gets the doubling.
std::string FinnishPlural(std::string alt) {
  if (alt.size() >= 2) alt[alt.size() - 2] = 'e';
  return ReplaceLast(alt, "e", "ee");
}

// Appends every auxiliary alternative joined with every participle alternative by
// join(out, x, y), ";" between them, in order (auxiliary first).
template <typename Join>
void AppendCombined(std::string& out, std::string_view auxItem, std::string_view participle, Join join) {
  bool first = true;
  ForEachAlternative(auxItem, [&](std::string_view x) {
    ForEachAlternative(participle, [&](std::string_view y) {
      if (!first) out.push_back(';');
      first = false;
      join(out, x, y);
    });
  });
}

// The plain join: auxiliary, a blank, participle.
void AppendWithBlank(std::string& out, std::string_view x, std::string_view y) {
  out += x;
  out.push_back(' ');
  out += y;
}

// Reduces every run of blanks to one and drops one leading blank.
std::string TidyBlanks(std::string s) {
  // In place, in one pass: a character is kept unless it is a blank after a kept blank.
  std::size_t kept = 0;
  for (const char c : s)
    if (!(c == ' ' && kept > 0 && s[kept - 1] == ' ')) s[kept++] = c;
  s.resize(kept);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace

const std::array<std::string_view, 120> AuxiliaryTable = BuildAuxiliaryTable();

void SwitchToAuxiliary(TVerbRecord& record) {
  // Every compound tense switches the same record to the same auxiliary: the kept analysis serves.
  const std::uint8_t reflexive = record.Reflexive;
  const std::uint8_t language = record.Language;
  const std::string_view entry = language < AuxiliaryTable.size() ? AuxiliaryTable[language] : "";
  // The auxiliary of a two-entry language: the second when the verb asks for it, else the first.
  auto chosen = [&] { return GetItem(entry, record.AuxChoice == 2 ? 2 : 1); };
  switch (language) {
    case kSpanish: case kRomanian: case kGalician: case kCatalan: case kFinnish: case kLanguage11:
    case kLanguage13: case kLanguage14: case kGothic: case kAsturian: case kOldNorse: case kOldSwedish:
    case kEnglish: case kOldEnglish: case kMiddleHighGerman: case kIcelandic: case kIrish: case kTurkish:
    case kLanguage44: case kOldOccitan: case kWolof: case kLanguage70: case kHausa: case kLanguage119:
      AnalyseVerbRecordKept(entry, record);
      break;
    case kFrench: case kOccitan: case kSardinian: case kGerman: case kDutch: case kNorwegian: case kDanish:
    case kAfrikaans: {
      const std::uint8_t flag = record.VerbFlag;
      AnalyseVerbRecordKept(chosen(), record);
      record.VerbFlag = flag;
      break;
    }
    case kItalian: case kRomansh:
      AnalyseVerbRecordKept(chosen(), record);
      break;
    case kPortuguese:
      AnalyseVerbRecordKept(KernelOptions[optLPor_ter] != 0 ? "ter" : "haver", record);
      break;
    case kSwedish:
      record.Reflexive = 0;
      AnalyseVerbRecordKept(entry, record);
      break;
    default:
      break;
  }
  record.Reflexive = reflexive;
}

std::string ComposeCompound(std::string_view a, std::string_view extra, std::string_view p,
                            std::uint8_t language, std::uint8_t choice, std::uint8_t mood) {
  // The participle's alternatives as one text, without its closing "/" and its markers. A
  // participle given without its closing "/" keeps all its letters. Dropping the archaic
  // alternatives changes nothing in a participle without "½" and without an inner "/".
  std::string dropped, participleStore, auxStore, extStore;
  std::string_view participle = WithoutSlash(p);
  if (KernelOptions[OptLAll_ArchaicParticiples] == 0 &&
      (participle.find('/') != std::string_view::npos ||
       participle.find(kArchaicMark) != std::string_view::npos)) {
    dropped = p;
    if (dropped.back() != '/') dropped.push_back('/');
    dropped = DropArchaicParticiples(dropped);
    participle = WithoutSlash(dropped);
  }
  const std::string_view aux = WithoutMarkers(a, auxStore);
  participle = WithoutMarkers(participle, participleStore);
  const std::string_view ext = WithoutMarkers(extra, extStore);

  std::string result;  // a text of its own: nothing left in ResultBuffer reaches it
  result.reserve(aux.size() + 8 * (participle.size() + 2));  // room for six persons and a few alternatives
  std::string_view rest = aux, auxItem;

  switch (language) {
    case kSpanish: case kCatalan: case kSardinian: case kLanguage13: case kAsturian: case kEnglish:
    case kSwedish: case kNorwegian: case kDanish: case kIcelandic: case kLanguage119: case kPortuguese:
      for (std::size_t i = 1; NextItem(rest, auxItem); ++i) {
        const std::size_t start = result.size();
        AppendCombined(result, auxItem, participle, AppendWithBlank);
        // The Portuguese second person plural is archaic when the option says so.
        if (language == kPortuguese && i == 5 && KernelOptions[optLPor_archaic] != 0) {
          const std::string item = result.substr(start);
          result.resize(start);
          result += PrefixVariants(item, "½");
        }
        result.push_back('/');
      }
      break;
    case kFrench: case kItalian: case kOccitan:
      for (std::size_t i = 1; NextItem(rest, auxItem); ++i) {
        const bool agrees = choice == 2 && i > 3;  // plural agreement with the second auxiliary
        AppendCombined(result, auxItem, participle, [&](std::string& out, std::string_view x, std::string_view y) {
          AppendWithBlank(out, x, y);
          if (agrees && language == kItalian) {
            if (!y.empty()) out.back() = 'i';
          } else if (agrees) {
            out.push_back('s');
          }
        });
        result.push_back('/');
      }
      break;
    case kFinnish: {
      std::string plural;
      for (std::size_t i = 1; NextItem(rest, auxItem); ++i) {
        if (i == 4) {
          ForEachAlternative(participle, [&plural](std::string_view y) {
            plural += FinnishPlural(std::string(y));
            plural.push_back(';');
          });
          plural.pop_back();
          participle = plural;
        }
        // The passive keeps only its first two persons; the "36" imperative only its third ones.
        const bool fills = !(mood == 1 && i > 2) && (!(ext == "36" && mood == 0) || i == 3 || i == 6);
        if (fills) AppendCombined(result, auxItem, participle, AppendWithBlank);
        result.push_back('/');
      }
      break;
    }
    case kGerman: case kDutch: case kAfrikaans: {
      std::string w;
      if (ext == "x") {
        const std::string last4 = NextItem(rest, auxItem) ? RightStr(auxItem, 4) : std::string();
        rest = aux;
        if (language == kGerman) w = last4 == "sein" ? "sein" : "haben";
        if (language == kDutch) w = last4 == "zijn" ? "zijn" : "hebben";
        if (language == kAfrikaans) w = last4 == "wees" ? "wees" : "hê";
      }
      while (NextItem(rest, auxItem)) {
        AppendCombined(result, auxItem, participle, [&](std::string& out, std::string_view x, std::string_view y) {
          std::string form = w.empty() ? std::string(x) : ReplaceLast(x, w, "");
          form.push_back(' ');
          form += y;
          if (!w.empty()) form += " " + w;
          out += TidyBlanks(std::move(form));
        });
        result.push_back('/');
      }
      result = TidyBlanks(std::move(result));
      break;
    }
    default:
      break;
  }
  return result;
}

bool MayBeImpersonal(std::string_view typeRule, std::string_view ruleText) {
  return HasAnyOf(typeRule, "UI") || HasAnyOf(ruleText, "UI");
}

// Every key of a missing-person item begins with "y", "z" or "Y".
bool MayDeclareMissing(std::string_view ruleText) { return HasAnyOf(ruleText, "yzY"); }

namespace {

// The persons MarkImpersonal keeps unmarked: "U" (which wins) keeps the third singular and
// plural, "I" the third singular; false when neither item is there and the list stays as it is.
bool ImpersonalItems(std::string_view typeRule, std::string_view ruleText, bool& u) {
  u = false;
  if (!MayBeImpersonal(typeRule, ruleText)) return false;
  u = HasItem("U", typeRule) || HasItem("U", ruleText);
  return u || HasItem("I", typeRule) || HasItem("I", ruleText);
}

std::string ImpersonalMarked(bool u, std::string_view list) {
  std::string r;
  std::string_view rest = list, item;
  for (std::size_t person = 1; NextItem(rest, item); ++person) {
    Slot115 slot = item;
    if (person != 3 && !(u && person == 6)) slot = PrefixVariants(slot, "_");
    r += slot.str();
    r.push_back('/');
  }
  return r;
}

// The mask of missing persons that the rule text declares for the slot key ("0" marks a
// person); false when the text declares nothing for the key and the list stays as it is.
// Reading a "z" item leaves its sides in RuleFrom and RuleTo (emptied when there is none).
bool DefectiveMask(std::string_view ruleText, std::uint8_t key, std::string& mask) {
  if (!MayDeclareMissing(ruleText)) {
    RuleFrom.clear();
    RuleTo.clear();
    return false;
  }
  const FixedString<8> k = TwoDigits(key);
  auto itemKey = [&k](char letter) {
    FixedString<8> r;
    r += letter;
    r += k;
    return r;
  };
  if (HasItem(itemKey('y'), ruleText)) {
    mask = "000000";
    return true;
  }
  if (GetRuleChange(itemKey('z'), ruleText, RuleFrom, RuleTo)) {
    mask = RuleTo.view().substr(0, 6);
    return true;
  }
  if (HasItem("Y", ruleText)) {
    mask = "000000";
    return !HasItem(itemKey('Y'), ruleText);
  }
  return false;
}

std::string DefectiveMarked(std::string_view mask, std::uint8_t key, std::string_view list) {
  const std::size_t m = key <= 20 ? 6 : 1;
  std::string r;
  std::size_t pos = 0;     // start of the part of the list not yet taken
  bool ranOut = false;     // fewer items than persons: the rest become empty items
  for (std::size_t i = 1; i <= m; ++i) {
    Slot115 slot;
    if (!ranOut) {
      const std::size_t slash = list.find('/', pos);
      if (slash == std::string_view::npos) {
        ranOut = true;
      } else {
        slot = list.substr(pos, slash - pos);
        pos = slash + 1;
      }
    }
    // A mask shorter than the persons leaves the persons past its end as they are.
    if (i <= mask.size() && mask[i - 1] == '0') slot = PrefixVariants(slot, "_");
    r += slot.str();
    r.push_back('/');
  }
  // Items after the masked persons (a seventh or dual person, a longer nominal list) stay.
  if (!ranOut) r.append(list.substr(pos));
  return r;
}

}  // namespace

std::string MarkImpersonal(std::string_view typeRule, std::string_view ruleText, std::string_view list) {
  bool u = false;
  if (!ImpersonalItems(typeRule, ruleText, u)) return std::string(list);
  return ImpersonalMarked(u, list);
}

namespace {

// MarkImpersonalIn and MarkDefectiveTenseIn past their first test, out of line so that the
// common case (a verb with no such items) costs a few instructions.
[[gnu::noinline]] void MarkImpersonalItemsIn(std::string_view typeRule, std::string_view ruleText, std::string& list) {
  bool u = false;
  if (ImpersonalItems(typeRule, ruleText, u)) list = ImpersonalMarked(u, list);
}

[[gnu::noinline]] void MarkMissingPersonsIn(std::string_view ruleText, std::uint8_t key, std::string& list) {
  std::string mask;
  if (DefectiveMask(ruleText, key, mask) && !list.empty()) list = DefectiveMarked(mask, key, list);
}

}  // namespace

void MarkImpersonalIn(std::string_view typeRule, std::string_view ruleText, std::string& list) {
  if (typeRule.empty() && ruleText.empty()) return;  // most verbs: neither text holds an item
  if (MayBeImpersonal(typeRule, ruleText)) MarkImpersonalItemsIn(typeRule, ruleText, list);
}

std::string MarkDefectiveTense(std::string_view ruleText, std::uint8_t key, std::string_view list) {
  std::string mask;
  if (!DefectiveMask(ruleText, key, mask) || list.empty()) return std::string(list);
  return DefectiveMarked(mask, key, list);
}

void MarkDefectiveTenseIn(std::string_view ruleText, std::uint8_t key, std::string& list) {
  if (ruleText.empty()) {  // most verbs have no rule text of their own
    // As DefectiveMask leaves them for a text without such items.
    RuleFrom.clear();
    RuleTo.clear();
    return;
  }
  MarkMissingPersonsIn(ruleText, key, list);
}

namespace {

// True when filtering keeps every alternative of the list: archaic forms are shown, or the
// list marks none (most lists).
bool KeepsEveryAlternative(std::string_view list) {
  return KernelOptions[OptLAll_archaism] != 0 || list.find(kArchaicMark) == std::string_view::npos;
}

// The length of the list up to and including its last "/" (0 without one).
std::size_t ItemsLength(std::string_view list) {
  const std::size_t last = list.rfind('/');
  return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string FilterArchaic(std::string_view list) {
  // With nothing to remove the list comes back as it is, up to its last "/".
  if (KeepsEveryAlternative(list)) {
    const std::size_t keep = ItemsLength(list);
    if (list.data() == ResultBuffer.data())
      ResultBuffer.resize(keep);
    else
      ResultBuffer.assign(list.substr(0, keep));
    return ResultBuffer;
  }
  // The list may be ResultBuffer itself (engines filter a list they have just built there).
  const std::string source(list);
  ResultBuffer.clear();
  std::string_view rest = source, item;
  while (NextItem(rest, item)) {
    ForEachAlternative(item, [](std::string_view alt) {
      if (alt.find(kArchaicMark) == std::string_view::npos) {
        ResultBuffer += alt;
        ResultBuffer.push_back(';');
      }
    });
    if (!ResultBuffer.empty() && ResultBuffer.back() == ';')
      ResultBuffer.back() = '/';
    else
      ResultBuffer.push_back('/');
  }
  return ResultBuffer;
}

namespace compound_detail {

void FilterArchaicRestIn(std::string& list) {
  if (!KeepsEveryAlternative(list)) {
    list = FilterArchaic(list);
    return;
  }
  // Nothing to remove: the list is cut after its last "/" in place (no one reads what a filter
  // leaves in ResultBuffer, so the list is not copied there).
  list.resize(ItemsLength(list));
}

}  // namespace compound_detail

std::string MarkAllArchaic(std::string_view list) {
  const std::string source(list);  // may be ResultBuffer itself
  ResultBuffer.clear();
  std::string_view rest = source, item;
  while (NextItem(rest, item)) {
    ForEachAlternative(item, [](std::string_view alt) {
      ResultBuffer.push_back(kArchaicMark);
      ResultBuffer += alt;
      ResultBuffer.push_back(';');
    });
    ResultBuffer.back() = '/';
  }
  return ResultBuffer;
}

}  // namespace kernel
