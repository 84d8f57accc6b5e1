// Mongolian conjugation engine. Suffixes carry the placeholders "<a>", "<A>" and "<g>", which
// become back or front letters by the verb's front flag once the form is built.
#include "engines/other/taiv_mon.h"

#include <array>
#include <span>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_mon {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kMongolian{kLanguage};

// A placeholder with its letters for front (flag 1) and back (flag 0) verbs, in the order they
// are resolved.
struct Placeholder {
  std::string_view mark;
  std::string_view front;
  std::string_view back;
};
constexpr std::array<Placeholder, 3> kPlaceholders{{{"<a>", "ë", "a"}, {"<A>", "e", "a"}, {"<g>", "ch", "g"}}};

// Sub-tenses 1 to 7 (index 0 unused): the one suffix put on the stem and shown in every person.
constexpr std::array<std::string_view, 8> kFiniteSuffix{"", "n<a>", "ss baina", "ss baila", "b<a>", "l<a>", "<g><A>", "sen"};
// Sub-tense 8: one participle per item.
constexpr std::array<std::string_view, 3> kParticiples{"<a>ss", "sen", "t<A>k"};
// Sub-tense 10: one gerund per item; "|" is a letter of the transliteration.
constexpr std::array<std::string_view, 8> kGerunds{"|<A>t", "ss", "t<A>l", "h<A>", "b<A>ss", "l<A>r", "s<A>r", "m<A>r"};

constexpr int kParticipleTense = 8;
constexpr int kGerundTense = 10;
constexpr int kLastTense = 10;

// The text with every placeholder replaced by its letters for the flag.
std::string Resolve(std::string text, bool front) {
  for (const Placeholder& p : kPlaceholders)
    for (std::size_t at = text.rfind(p.mark); at != std::string::npos; at = text.rfind(p.mark))
      text.replace(at, p.mark.size(), front ? p.front : p.back);
  return text;
}

// The number of items a sub-tense lists.
int ItemCount(int subTense) {
  switch (subTense) {
    case 0: return 1;
    case kParticipleTense: return 3;
    case kGerundTense: return 8;
    default: return 6;
  }
}

}  // namespace

std::string TypeRule(int type) { return kMongolian.TypeRule(type); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  int type = LookupVerb(language, record.Stem, record.RuleText);
  if (type == 0) {
    if (record.Stem.view().ends_with("h'u")) type = 1;
    else if (record.Stem.view().ends_with("hü")) type = 2;
  }
  record.VerbType = static_cast<std::uint8_t>(type);
  if (type == 0) return;
  if (const RulePair own = ReadRulePair("0x", record.RuleText); own.present)
    record.Stem = ReplaceLast(record.Stem, own.from, own.to);
  const std::string rule = TypeRule(record.VerbType);
  // "0a" appends the dictionary ending; undone, it takes that ending off.
  if (const RulePair ending = ReadRulePair("0a", rule); ending.present)
    record.Stem = ReplaceLast(record.Stem, ending.to, ending.from);
  record.VerbFlag = kernel::GetRuleNumber("0s", rule) == 0 ? 0 : 1;
}

std::string InfinitiveForm(TVerbRecord record) { return kernel::GetItem(TenseForms(record, 0), 1) + "/"; }

std::string TenseForms(TVerbRecord record, int subTense) {
  if (subTense < 0 || subTense > kLastTense) return {};
  const std::string rule = TypeRule(record.VerbType);
  if (const RulePair group = ReadRulePair(std::to_string(subTense) + "a", rule); group.present)
    record.Stem = ReplaceLast(record.Stem, group.from, group.to);

  kernel::PersonSlots slots;
  std::span<const std::string_view> perItem;
  if (subTense == kParticipleTense) perItem = kParticiples;
  if (subTense == kGerundTense) perItem = kGerunds;
  if (subTense >= 1 && subTense <= 7) record.Stem += kFiniteSuffix[static_cast<std::size_t>(subTense)];
  for (std::size_t i = 0; i < perItem.size(); ++i) slots[i + 1] = record.Stem + perItem[i];
  if (slots[1].empty()) kernel::SetPersons(slots, kernel::Persons({1, 2, 3, 4, 5, 6, 7, 8}), record.Stem);

  const bool front = record.VerbFlag != 0;
  kernel::EachPerson(slots, kernel::Persons({1, 2, 3, 4, 5, 6, 7, 8}),
                     [front](const std::string& s, int) { return Resolve(s, front); });
  return kernel::JoinPersons(slots, ItemCount(subTense));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_mon
