// Faroese conjugation engine.
#include "engines/other/taiv_far.h"

#include "engines/germanic_celtic/nordic.h"
#include "engines/other/conj_far.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_far {

namespace {

using namespace Nordic::Names;

constexpr kernel::LanguageAccess kLang{kLanguage};

// A from part that asks for the doubled final consonant to be reduced instead of replaced.
constexpr std::string_view kDoubled = "CC";

constexpr PersonKey kPresentTypeKeys[] = {
    {"1a", kernel::kSixPersons}, {"1d", Persons({2})},       {"1j", Persons({3})},       {"1b", Persons({4})},
    {"1c", Persons({5})},        {"1h", Persons({6})},       {"1e", Persons({1, 2, 3})}, {"1g", Persons({4, 5, 6})}};
constexpr PersonKey kPastKeys[] = {{"3a", kernel::kSixPersons}, {"3c", Persons({4, 5, 6})}, {"3d", Persons({1, 2, 3})},
                                   {"3D", Persons({1, 2, 3})},  {"3e", Persons({2})},       {"3E", Persons({2})}};

// The key's change on one form: the "CC" reduction or ReplaceLast.
std::string ChangeForm(std::string_view form, const kernel::RulePair& pair) {
  return pair.from.view() == kDoubled ? ReduceDoubled(form) : kernel::ApplyPair(form, pair);
}

// One key table for both moods; the subjunctive is the stem with its keys.
constexpr Nordic::PresentKeys kPresentKeys{
    .bothMoods = kPresentTypeKeys, .change = ChangeForm, .subjunctiveEndings = false};

// Each key of the rule that is present, in table order, on its persons, "CC" understood.
void ApplyKeys(kernel::PersonSlots& slots, std::span<const PersonKey> keys, std::string_view rule) {
  for (const PersonKey& k : keys)
    if (const kernel::RulePair pair = kernel::ReadRulePair(k.key, rule); pair.present)
      kernel::EachPerson(slots, k.persons, [&](const std::string& form, int) { return ChangeForm(form, pair); });
}

}  // namespace

std::string ReduceDoubled(std::string_view form) {
  const std::size_t n = form.size();
  if (n < 2 || form[n - 1] != form[n - 2]) return std::string(form);
  return kernel::DropLast(form, 1) + "+";
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  Nordic::AnalyseMiddleVoice(Nordic::kTypeStemKeyFirst<Conj_far>, language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return Nordic::InfinitiveList(record.Stem.view(), "0x", Conj_far::TypeRule(record.VerbType), record.Reflexive != 0,
                                record.RuleText.view());
}

std::string PresentForms(kernel::TVerbRecord record) {
  return kernel::JoinPersons(Nordic::PresentSlots(kPresentKeys, kLang, record, Conj_far::TypeRule(record.VerbType)));
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string typeRule = Conj_far::TypeRule(record.VerbType);
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem.view());
  if (kernel::HasRuleKey("3", typeRule) || kernel::HasRuleKey("2", record.RuleText.view()))
    ApplyKeys(slots, kPastKeys, typeRule);
  if (record.Mood == 0) {
    Nordic::AppendEndingRow(slots, kLang, kernel::GetRuleNumber("3p", typeRule));
    if (const kernel::RulePair alt = kernel::ReadRulePair("3m", typeRule); alt.present)
      Nordic::AddAlternativesOnOwnForm(slots, alt);
    if (const kernel::RulePair alt = kernel::ReadRulePair("3m", record.RuleText.view()); alt.present)
      Nordic::AddAlternativesAfterFrom(slots, alt);
  }
  return kernel::JoinPersons(slots);
}

std::string PresentParticipleForm(kernel::TVerbRecord record) {
  return Nordic::PresentParticipleList(InfinitiveForm(record), record.Reflexive != 0,
                                       Conj_far::TypeRule(record.VerbType));
}

std::string ParticipleForm(kernel::TVerbRecord record) {
  return Nordic::Participle(record.Stem.view(), Conj_far::TypeRule(record.VerbType), record.RuleText.view(), ChangeForm)
             .str() +
         "/";
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const std::string present = PresentForms(record);
  return Nordic::ImperativeList(record.Stem.view(), kernel::ReplaceLast(kernel::GetItem(present, 4), "a", "um"),
                                kernel::ReplaceLast(kernel::GetItem(present, 5), "a", "ið"),
                                Conj_far::TypeRule(record.VerbType));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_far
