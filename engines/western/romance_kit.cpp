// Shared routines of the western Romance engines.
#include "engines/western/romance_kit.h"

namespace RomanceKit {

using namespace kernel::Names;

namespace {

// Each accented vowel beside the plain vowel it stands for.
struct AccentRow {
  char accented;
  const char* plain;
};
constexpr AccentRow kAccents[] = {
    {"à"[0], "a"}, {"á"[0], "a"}, {"è"[0], "e"}, {"é"[0], "e"}, {"ì"[0], "i"},
    {"í"[0], "i"}, {"ò"[0], "o"}, {"ó"[0], "o"}, {"ù"[0], "u"}, {"ú"[0], "u"},
};

constexpr std::string_view kAccentedVowels = "áéíóúàèìòù";

}  // namespace

std::string LastAccentedVowel(std::string_view stem) {
  const std::size_t pos = stem.find_last_of(kAccentedVowels);
  if (pos == std::string_view::npos) return {};
  return std::string(1, stem[pos]);
}

std::string UnaccentVowel(std::string_view stem, std::string_view vowel) {
  if (vowel.size() != 1) return std::string(stem);
  for (const AccentRow& row : kAccents)
    if (row.accented == vowel[0]) return ReplaceLast(stem, vowel, row.plain);
  return std::string(stem);
}

std::string PlainStem(std::string_view stem, std::string_view typeRule) {
  if (!kernel::HasRuleKey("0p", typeRule)) return std::string(stem);
  return UnaccentVowel(stem, LastAccentedVowel(stem));
}

bool KeepSoundBeforeFrontVowel(std::string& stem) {
  if (stem.empty()) return false;
  const char c = stem.back();
  if (c == 'c') {
    stem.back() = 'q';
    stem += "u+";
  } else if (c == 'g') {
    stem += "+u";
  } else if (c == 'j') {
    stem.back() = 'g';
    stem += "+";
  } else if (c == "ç"[0]) {
    stem.back() = 'c';
    stem += "+";
  } else {
    return false;
  }
  return true;
}

bool KeepSoundBeforeBackVowel(std::string& stem, bool softC) {
  if (stem.empty()) return false;
  const char c = stem.back();
  if (c == 'g') {
    stem.back() = 'j';
  } else if (c == 'c' && softC) {
    stem.back() = "ç"[0];
  } else {
    return false;
  }
  stem.insert(0, "+");
  return true;
}

std::string PersonListForm(std::string_view stem, const kernel::RulePair& pair, int p) {
  const std::string item = kernel::GetItem(pair.to, p);
  const int count = kernel::CountVariants(item);
  std::string form;
  for (int v = 1; v <= count; ++v) {
    if (v > 1) form.push_back(';');
    form += ReplaceLast(stem, pair.from, kernel::GetVariant(item, static_cast<std::uint8_t>(v)));
  }
  return form;
}

Presents BothPresents(kernel::TVerbRecord record, std::string (*presentForms)(kernel::TVerbRecord record)) {
  Presents presents;
  record.Mood = 0;
  presents.indicative = presentForms(record);
  record.Mood = 1;
  presents.subjunctive = presentForms(record);
  return presents;
}

std::string ImperativeOfPresents(const kernel::TVerbRecord& record,
                                 std::string (*presentForms)(kernel::TVerbRecord record),
                                 std::string (*typeRule)(int type)) {
  const Presents presents = BothPresents(record, presentForms);
  const std::string rule = typeRule(record.VerbType);
  const std::string_view stem = record.Stem.view();
  const std::string& second = kernel::HasRuleKey("7a", rule) ? presents.subjunctive : presents.indicative;
  Slots<kernel::Slot115> s;
  s[2] = kernel::GetItem(second, 3);
  s[5] = kernel::GetItem(second, 5);
  s[4] = kernel::GetItem(presents.subjunctive, 4);
  if (const kernel::RulePair b = kernel::ReadRulePair("7b", rule); b.present) s[2] = kernel::ApplyPair(stem, b);
  return JoinSix(s);
}

std::uint8_t AuxiliaryByKeys(std::string_view typeRule, std::string_view ownRules) {
  struct AuxKey {
    bool own;  // read from the verb's own rules, else from the type rule
    const char* key;
    std::uint8_t choice;
  };
  constexpr AuxKey kAuxKeys[] = {{false, "E", 2}, {false, "A", 1}, {true, "E", 2}, {true, "A", 1}, {true, "I", 3}};
  for (const AuxKey& k : kAuxKeys)
    if (kernel::HasRuleKey(k.key, k.own ? ownRules : typeRule)) return k.choice;
  return 1;
}

std::string OwnInfinitiveRules(std::string_view infinitive, std::string_view ownRules) {
  std::string text(infinitive);
  if (const kernel::RulePair a = kernel::ReadRulePair("0a", ownRules); a.present) text = kernel::ApplyPair(text, a);
  if (const kernel::RulePair b = kernel::ReadRulePair("0b", ownRules); b.present) text = kernel::Alt(text, b.to);
  return text;
}

bool ParticipleByRule(std::string_view stem, std::string_view typeRule, std::string_view ownRules,
                      std::string& text) {
  bool found = false;
  for (std::string_view rules : {typeRule, ownRules}) {
    if (const kernel::RulePair a = kernel::ReadRulePair("4a", rules); a.present) {
      text = kernel::ApplyPair(stem, a);
      found = true;
    }
  }
  return found;
}

std::string ParticipleItem(std::string_view stem, std::string_view typeRule, std::string_view ownRules,
                           std::string_view defaultEnding) {
  std::string text;
  if (!ParticipleByRule(stem, typeRule, ownRules, text)) text = kernel::Concat({stem, defaultEnding});
  return AddParticipleAlternatives(text, stem, typeRule, ownRules) + "/";
}

std::string AddParticipleAlternatives(std::string_view text, std::string_view alternativeStem,
                                      std::string_view typeRule, std::string_view ownRules) {
  std::string r(text);
  if (const kernel::RulePair b = kernel::ReadRulePair("4b", typeRule); b.present)
    r = kernel::Alt(r, kernel::ApplyPair(alternativeStem, b));
  if (const kernel::RulePair b = kernel::ReadRulePair("4b", ownRules); b.present) r = kernel::Alt(r, b.to);
  return r;
}

}  // namespace RomanceKit
