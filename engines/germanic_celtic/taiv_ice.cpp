// Icelandic conjugation engine.
#include "engines/germanic_celtic/taiv_ice.h"

#include <array>
#include <span>

#include "engines/germanic_celtic/conj_ice.h"
#include "engines/germanic_celtic/nordic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ice {

namespace {

using namespace Nordic::Names;

constexpr kernel::LanguageAccess kLang{kLanguage};

// Final letters that assimilate to the middle-voice ending, the pairs tested before the singles.
constexpr std::array<std::string_view, 4> kAssimilatingPairs = {"ur", "rð", "st", "tt"};
constexpr std::array<std::string_view, 5> kAssimilatingLetters = {"r", "ð", "s", "t", "d"};

constexpr PersonKey kPresentBothMoodsKeys[] = {{"1a", kernel::kSixPersons}, {"1b", Persons({4})}};
constexpr PersonKey kPresentIndicativeKeys[] = {{"1d", Persons({2})},       {"1j", Persons({3})},
                                                {"1c", Persons({5})},       {"1h", Persons({6})},
                                                {"1e", Persons({1, 2, 3})}, {"1g", Persons({1, 2, 3})}};
constexpr PersonKey kPresentSubjunctiveKeys[] = {{"1f", kernel::kSixPersons}};
constexpr Nordic::PresentKeys kPresentKeys{.bothMoods = kPresentBothMoodsKeys,
                                           .indicative = kPresentIndicativeKeys,
                                           .subjunctive = kPresentSubjunctiveKeys};
constexpr PersonKey kPastBothMoodsKeys[] = {
    {"3a", kernel::kSixPersons}, {"3k", Persons({1, 2, 3})}, {"3l", Persons({4, 5, 6})}};
constexpr PersonKey kPastIndicativeKeys[] = {{"3b", kernel::kSixPersons}, {"3c", Persons({4, 5, 6})},
                                             {"3d", Persons({1, 2, 3})}};
constexpr PersonKey kPastSubjunctiveKeys[] = {{"3f", kernel::kSixPersons}, {"3g", Persons({4, 5, 6})}};

constexpr std::string_view kFuture = "mun/munt/mun/munum/munuð/munu/";
constexpr std::string_view kConditional = "mundi/mundir/mundi/mundum/munduð/mundu/";

// The middle voice is joined to finite forms of the main verb only, never to the auxiliary.
bool JoinsMiddleVoice(const kernel::TVerbRecord& record) { return record.Reflexive != 0 && record.Compound == 0; }

void JoinMiddleVoice(kernel::PersonSlots& slots) {
  kernel::EachPerson(slots, kernel::kSixPersons, [](const std::string& form, int) { return MiddleVoiceList(form); });
}

}  // namespace

std::string MiddleVoice(std::string_view form, std::string_view suffix) {
  std::string joined(form);
  auto dropFinal = [&](std::span<const std::string_view> finals) {
    for (std::string_view f : finals)
      if (joined.ends_with(f)) {
        joined = kernel::DropLast(joined, f.size()) + "+";
        return true;
      }
    return false;
  };
  if (!dropFinal(kAssimilatingPairs)) dropFinal(kAssimilatingLetters);
  return kernel::Slot115(kernel::Concat({joined, suffix})).str();
}

std::string MiddleVoiceList(std::string_view form) {
  return kernel::Slot115(kernel::MapVariants(form, [](const std::string& alt) { return MiddleVoice(alt, "st"); })).str();
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  Nordic::AnalyseMiddleVoice(Nordic::kTypeStemKeyFirst<Conj_ice>, language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return Nordic::InfinitiveList(record.Stem.view(), "0x", Conj_ice::TypeRule(record.VerbType), JoinsMiddleVoice(record),
                                record.RuleText.view());
}

std::string PresentForms(kernel::TVerbRecord record) {
  kernel::PersonSlots slots = Nordic::PresentSlots(kPresentKeys, kLang, record, Conj_ice::TypeRule(record.VerbType));
  if (JoinsMiddleVoice(record)) JoinMiddleVoice(slots);
  if (record.VerbType == kAuxiliaryType && record.Compound == 1)
    kernel::EachPerson(slots, kernel::kSixPersons, [](const std::string& form, int) { return kernel::GetVariant(form, 1); });
  return kernel::JoinPersons(slots);
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string typeRule = Conj_ice::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem.view());
  const bool indicative = record.Mood == 0;
  if (kernel::HasRuleKey("3", typeRule) || kernel::HasRuleKey("2", own)) {
    Nordic::ApplyPersonKeys(slots, kPastBothMoodsKeys, typeRule);
    if (indicative) {
      Nordic::ApplyPersonKeys(slots, kPastIndicativeKeys, typeRule);
      if (const kernel::RulePair pair = kernel::ReadRulePair("3i", typeRule);
          pair.present && slots[1].view().ends_with(pair.from.view()))
        kernel::ChangePersons(slots, Persons({1, 2, 3}), pair.from.view(), pair.to.view(), "");
      const PersonKey second[] = {{"3e", Persons({2})}};
      Nordic::ApplyPersonKeys(slots, second, typeRule);
      const PersonKey ownPlural[] = {{"3h", Persons({4, 5, 6})}};
      Nordic::ApplyPersonKeys(slots, ownPlural, own);
    } else {
      Nordic::ApplyPersonKeys(slots, kPastSubjunctiveKeys, typeRule);
      const PersonKey ownAll[] = {{"3h", kernel::kSixPersons}};
      Nordic::ApplyPersonKeys(slots, ownAll, own);
    }
  }
  if (indicative) {
    const int row = kernel::GetRuleNumber("3p", typeRule);
    // "3j" names the persons whose ending joins like the middle voice (bei+st from beit + st).
    const kernel::RulePair joined = kernel::ReadRulePair("3j", typeRule);
    if (row >= 1)
      for (int p = 1; p <= Nordic::kPersons; ++p) {
        const std::string ending = Nordic::EndingOfRow(kLang, row, p);
        if (joined.present && !kernel::GetItem(joined.to.view(), p).empty())
          slots[p] = MiddleVoice(slots[p].view(), ending);
        else
          slots[p] += ending;
      }
  } else {
    Nordic::AppendEndingRow(slots, kLang, kernel::GetRuleNumber("3q", typeRule));
  }
  Nordic::AddTypeAndOwnAlternatives(slots, indicative ? "3m" : "3n", record.Stem.view(), typeRule, own);
  if (JoinsMiddleVoice(record)) JoinMiddleVoice(slots);
  return kernel::JoinPersons(slots);
}

std::string FutureForms(kernel::TVerbRecord record) {
  const std::string infinitive = kernel::StripMarkers(kernel::GetItem(InfinitiveForm(record), 1));
  const std::string_view auxiliary = record.SubTense == 1 ? kFuture : kConditional;
  kernel::PersonSlots slots;
  // Each alternative of the infinitive takes the auxiliary, so a second infinitive is no bare form.
  for (int p = 1; p <= Nordic::kPersons; ++p)
    slots[p] = kernel::PrefixEach(kernel::GetItem(auxiliary, p) + " ", infinitive);
  return kernel::JoinPersons(slots);
}

std::string PresentParticipleForm(kernel::TVerbRecord record) {
  return Nordic::PresentParticipleList(InfinitiveForm(record), record.Reflexive != 0,
                                       Conj_ice::TypeRule(record.VerbType));
}

std::string ParticipleForm(kernel::TVerbRecord record) {
  kernel::Slot115 participle =
      Nordic::Participle(record.Stem.view(), Conj_ice::TypeRule(record.VerbType), record.RuleText.view());
  if (record.Reflexive != 0) participle = MiddleVoiceList(participle.view());
  return participle.str() + "/";
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return Nordic::ImperativeOfPresent(record.Stem.view(), PresentForms(record), Conj_ice::TypeRule(record.VerbType));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_ice
