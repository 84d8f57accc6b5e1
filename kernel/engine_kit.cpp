// Helpers shared by the conjugation engines.
#include "kernel/engine_kit.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "kernel/suf.h"
#include "typetables/type_rules.h"

namespace kernel {

std::string LanguageAccess::TypeRule(int type) const { return std::string(TypeRuleView(type)); }

std::string LanguageAccess::Ending(int n) const { return std::string(EndingView(n)); }

std::string LanguageAccess::Pronoun(std::uint8_t flag, std::uint8_t person) const {
  return std::string(PronounView(flag, person));
}

std::string_view LanguageAccess::EndingView(int n) const { return Suf::SuffixView(language, n); }

std::string_view LanguageAccess::PronounView(std::uint8_t flag, std::uint8_t person) const {
  return Suf::PronounView(language, flag, person);
}

bool HasRuleKey(std::string_view key, std::string_view text) { return GetRuleNumber(key, text) >= 0; }

RulePair ReadBlockPair(std::string_view key, std::string_view text) {
  RulePair pair;
  // The key counts at the start of the text or right after a "/", as GetRuleNumber finds it.
  const std::size_t end = FindKeyEnd(key, text);
  if (end == std::string_view::npos) return pair;
  pair.present = true;
  if (end < text.size() && text[end] == '{') GetRuleChange(key, text, pair.from, pair.to);
  return pair;
}

void SetPersons(PersonSlots& slots, PersonSet set, std::string_view text) {
  // Made once and copied whole into each slot (the text may lie in one of the slots).
  const Slot115 value(text);
  if (set == kSixPersons) {  // the common set: its slots are copied without a test each
    for (int p = 1; p <= 6; ++p) slots[p] = value;
    return;
  }
  // Only the persons of the set are visited, lowest first.
  for (unsigned rest = set & ((1u << slots.size()) - 2); rest != 0; rest &= rest - 1)
    slots[static_cast<std::size_t>(std::countr_zero(rest))] = value;
}

void ChangePersons(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view to,
                   std::string_view mark) {
  // ReplaceLast built straight into the slot: the pieces appended one after the other keep
  // the same first 115 characters as the whole text assigned at once.
  from = from.substr(0, Slot115::kCapacity);
  to = to.substr(0, Slot115::kCapacity);
  for (int p = 1; p < static_cast<int>(slots.size()); ++p) {
    if (!InSet(set, p)) continue;
    const std::string_view text = slots[p].view();
    const std::size_t at = from.empty() ? text.size() : text.rfind(from);
    Slot115 changed(mark);
    if (at == std::string_view::npos) {
      changed += text;
    } else {
      changed += text.substr(0, at);
      changed += to;
      changed += text.substr(std::min(text.size(), at + from.size()));
    }
    slots[p] = changed;
  }
}

void ChangePersonsByList(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view list,
                         std::string_view mark) {
  EachPerson(slots, set, [&](const std::string& s, int p) {
    return std::string(mark) + ReplaceLast(s, from, PersonField(list, p));
  });
}

std::string JoinPersons(const PersonSlots& slots, int count) {
  const int last = std::min(count, static_cast<int>(slots.size()) - 1);
  // Joined in one pass on the stack, each slot copied in whole blocks and its "/" written over
  // what the last block took past it; then made a string at its size in one go.
  char joined[(Slot115::kCapacity + 1) * (std::tuple_size_v<PersonSlots> - 1) + Slot115::kBlock];
  std::size_t at = 0;
  for (int p = 1; p <= last; ++p) {
    at += slots[p].CopyBlocksTo(joined + at);
    joined[at++] = '/';
  }
  return std::string(joined, at);
}

namespace {

// Writes the text cut to what is left of a slot's capacity after used characters; gives the
// count written. The caller's buffer has room for a whole slot.
std::size_t PutInSlot(char* out, std::string_view text, std::size_t used) {
  const std::size_t n = std::min(text.size(), Slot115::kCapacity - used);
  MoveBytes(out, text.data(), n);
  return n;
}

}  // namespace

std::string JoinStemsAndEndings(const SixTexts& stems, const SixTexts& endings) {
  // Joined on the stack, as JoinPersons does, then made a string at its size in one go.
  char joined[(Slot115::kCapacity + 1) * std::tuple_size_v<SixTexts>];
  std::size_t at = 0;
  for (std::size_t p = 0; p < stems.size(); ++p) {
    const std::size_t stem = PutInSlot(joined + at, stems[p], 0);
    at += stem;
    at += PutInSlot(joined + at, endings[p], stem);
    joined[at++] = '/';
  }
  return std::string(joined, at);
}

std::string JoinStemAndEndings(std::string_view stem, const SixTexts& endings) {
  // The stem is made a slot once and copied into each person in whole blocks, as JoinPersons
  // copies slots: the buffer holds the bytes the last block writes past the list.
  const Slot115 slot(stem);
  char joined[(Slot115::kCapacity + 1) * std::tuple_size_v<SixTexts> + Slot115::kBlock];
  std::size_t at = 0;
  for (const std::string_view ending : endings) {
    at += slot.CopyBlocksTo(joined + at);
    at += PutInSlot(joined + at, ending, slot.size());
    joined[at++] = '/';
  }
  return std::string(joined, at);
}

namespace {

// A stem of at most one block, in a block of its own: copied whole into each person, it never
// reads past the stem's text, and the bytes after the stem are written over by its ending.
struct StemBlock {
  std::array<char, Slot115::kBlock> bytes{};
  std::size_t size = 0;

  explicit StemBlock(std::string_view stem) : size(stem.size()) { MoveBytes(bytes.data(), stem.data(), size); }
};

// Writes the stem and then the cell (its "/" included) at out, each as one whole block, and gives
// the count of characters they make. out needs room for a block past the stem and for the cell.
std::size_t PutStemAndCell(char* out, const StemBlock& stem, const Suf::EndingCell& cell) {
  std::memcpy(out, stem.bytes.data(), stem.bytes.size());
  std::memcpy(out + stem.size, cell.bytes.data(), cell.bytes.size());
  return stem.size + cell.size;
}

// The room for six persons of a stem of a block and a cell each.
constexpr std::size_t kSixCellPersons = std::tuple_size_v<SixTexts> * (Slot115::kBlock + Suf::kEndingCellBytes);

}  // namespace

std::string LanguageAccess::JoinStemAndEndings(std::string_view stem, int block) const {
  const std::span<const Suf::EndingCell> cells = Suf::SuffixCells(language);
  // A stem of up to this many characters takes any ending of a cell whole into its slot.
  constexpr std::size_t kLongestCellStem = Slot115::kCapacity + 1 - Suf::kEndingCellBytes;
  const bool inCells = block >= 0 && static_cast<std::size_t>(block) + std::tuple_size_v<SixTexts> <= cells.size();
  if (!inCells || stem.size() > kLongestCellStem) return kernel::JoinStemAndEndings(stem, EndingsAfter(block));
  const std::span<const Suf::EndingCell> six = cells.subspan(static_cast<std::size_t>(block), std::tuple_size_v<SixTexts>);
  if (stem.size() <= Slot115::kBlock && Suf::EveryItemInACell(language)) {
    // The usual stem and list: the stem one block, every ending a cell, and each person's stem and
    // ending one move each.
    const StemBlock head(stem);
    char joined[kSixCellPersons];
    std::size_t at = 0;
    for (const Suf::EndingCell& cell : six) at += PutStemAndCell(joined + at, head, cell);
    return std::string(joined, at);
  }
  // As the join of a stem and six texts, the stem copied in whole blocks and each ending with its
  // "/" in one block; the buffer holds the bytes the last blocks write past the list.
  const Slot115 slot(stem);
  char joined[(Slot115::kCapacity + 1) * std::tuple_size_v<SixTexts> + Slot115::kBlock];
  std::size_t at = 0;
  for (const Suf::EndingCell& cell : six) {
    if (cell.size == 0) return kernel::JoinStemAndEndings(stem, EndingsAfter(block));
    at += slot.CopyBlocksTo(joined + at);
    std::memcpy(joined + at, cell.bytes.data(), cell.bytes.size());
    at += cell.size;
  }
  return std::string(joined, at);
}

std::string LanguageAccess::JoinStemAndItems(std::string_view stem, const std::array<int, 6>& items) const {
  const std::span<const Suf::EndingCell> cells = Suf::SuffixCells(language);
  // The same persons from the endings' texts: the way for a long stem or an ending without a cell.
  const auto joinTexts = [&] {
    SixTexts stems{};
    SixTexts endings{};
    for (std::size_t p = 0; p < items.size(); ++p)
      if (items[p] != 0) {
        stems[p] = stem;
        endings[p] = EndingView(items[p]);
      }
    return kernel::JoinStemsAndEndings(stems, endings);
  };
  if (stem.size() > Slot115::kBlock || !Suf::EveryItemInACell(language)) return joinTexts();
  const StemBlock head(stem);
  char joined[kSixCellPersons];
  std::size_t at = 0;
  for (const int item : items) {
    if (item == 0) {
      joined[at++] = '/';
      continue;
    }
    if (item < 1 || static_cast<std::size_t>(item) > cells.size()) return joinTexts();
    at += PutStemAndCell(joined + at, head, cells[static_cast<std::size_t>(item - 1)]);
  }
  return std::string(joined, at);
}

std::string_view JoinedItem(const PersonSlots& slots, int n, int count) {
  const int last = std::min(count, static_cast<int>(slots.size()) - 1);
  const int wanted = std::max(n, 1);
  int item = 1;
  for (int p = 1; p <= last; ++p) {
    // Every "/" in the slot ends one item; the slot's last part ends at the "/" that follows it.
    std::string_view text = slots[p].view();
    for (std::size_t slash; (slash = text.find('/')) != std::string_view::npos; ++item) {
      if (item == wanted) return text.substr(0, slash);
      text.remove_prefix(slash + 1);
    }
    if (item == wanted) return text;
    ++item;
  }
  return {};
}

std::string PrefixEach(std::string_view prefix, std::string_view form) {
  return MapVariants(form, [&](const std::string& alt) { return std::string(prefix) + alt; });
}

std::string SuffixEach(std::string_view form, std::string_view suffix) {
  return MapVariants(form, [&](const std::string& alt) { return alt.empty() ? alt : alt + std::string(suffix); });
}

std::string Alt(std::string_view a, std::string_view b) {
  std::string r(a);
  r.push_back(';');
  r.append(b);
  return r;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
  // Made at its full size in one go, then each part copied into its place.
  std::size_t size = 0;
  for (std::string_view s : parts) size += s.size();
  std::string r(size, '\0');
  char* out = r.data();
  for (std::string_view s : parts) {
    MoveBytes(out, s.data(), s.size());
    out += s.size();
  }
  return r;
}

std::string ApplyPair(std::string_view text, const RulePair& pair) { return ReplaceLast(text, pair.from, pair.to); }

std::string WithAlternative(std::string_view text, const RulePair& pair) { return Alt(text, ApplyPair(text, pair)); }

std::string RemoveLast(std::string_view text, std::string_view part) { return ReplaceLast(text, part, ""); }

std::string PersonField(std::string_view list, int p) { return GetField(p - 1, ",", list); }

std::string MarkIrregular(std::string_view form) {
  if (!form.empty() && form.front() == '*') return std::string(form);
  return "*" + std::string(form);
}

bool IsOneOf(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

bool StartsWithFrontVowel(std::string_view text) { return !text.empty() && IsFrontVowel(text.front()); }

std::string DropLast(std::string_view text, std::size_t n) {
  return std::string(text.substr(0, n >= text.size() ? 0 : text.size() - n));
}

std::string CharAt(std::string_view text, long pos) {
  if (pos < 1 || pos > static_cast<long>(text.size())) return {};
  return std::string(1, text[static_cast<std::size_t>(pos - 1)]);
}

std::string DropFirst(std::string_view text, std::size_t n) {
  return std::string(text.substr(n >= text.size() ? text.size() : n));
}

char LowerChar1252(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + ('a' - 'A'));
  // À to Þ lie 32 below à to þ; × has no lower case.
  if (u >= static_cast<unsigned char>("À"[0]) && u <= static_cast<unsigned char>("Þ"[0]) && c != "×"[0])
    return static_cast<char>(u + 32);
  if (c == "Š"[0]) return "š"[0];
  if (c == "Œ"[0]) return "œ"[0];
  if (c == "Ž"[0]) return "ž"[0];
  if (c == "Ÿ"[0]) return "ÿ"[0];
  return c;
}

std::string LowerCase1252(std::string_view text) {
  std::string r(text);
  for (char& c : r) c = LowerChar1252(c);
  return r;
}

void LookUpVerb(TVerbRecord& record, LookupFn lookup, std::uint8_t language, std::string_view verb) {
  RuleText240 rules;
  const int type = lookup(language, verb, rules);
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  record.RuleText = rules;
}

std::string KeyedInfinitive(std::string_view stem, std::string_view typeRule, std::string_view own) {
  std::string f(stem);
  if (const RulePair a = ReadRulePair("0a", typeRule); a.present)
    f = ApplyPair(f, a);
  else if (const RulePair mine = ReadRulePair("0a", own); mine.present)
    f = ApplyPair(f, mine);
  if (const RulePair b = ReadRulePair("0b", own); b.present) f = Alt(f, b.to.view());
  return f;
}

}  // namespace kernel
