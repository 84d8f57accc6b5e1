// Old Norse conjugation engine.
#include "engines/germanic_celtic/taiv_ono.h"

#include "engines/germanic_celtic/conj_ono.h"
#include "engines/germanic_celtic/nordic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_ono {

namespace {

using namespace Nordic::Names;

constexpr kernel::LanguageAccess kLang{kLanguage};
constexpr Nordic::MiddleVoiceAnalysis kAnalysis{Conj_ono::LookupVerb, Conj_ono::TypeRule, "0a",
                                                Nordic::StemKeyOrder::OwnThenType};

constexpr PersonKey kPresentAllKeys[] = {{"1a", kernel::kSixPersons}};
constexpr PersonKey kPresentIndicativeKeys[] = {
    {"1b", Persons({1, 2, 3})}, {"1c", Persons({4, 5, 6})}, {"1d", Persons({5})}, {"1e", Persons({4})}};
constexpr PersonKey kPresentSubjunctiveKeys[] = {{"1i", Persons({2, 3, 4, 5, 6})}, {"1h", kernel::kSixPersons}};
constexpr PersonKey kPastIndicativeKeys[] = {{"3c", Persons({4, 5, 6})}, {"3b", Persons({1, 2, 3})}};
constexpr PersonKey kPastSubjunctiveKeys[] = {{"3h", kernel::kSixPersons}};
constexpr Nordic::PresentKeys kPresentKeys{
    .bothMoods = kPresentAllKeys, .indicative = kPresentIndicativeKeys, .subjunctive = kPresentSubjunctiveKeys};

// Person 2 rewritten by the type key's parallel lists, the ending deciding.
void RewriteSecondPerson(kernel::PersonSlots& slots, std::string_view key, std::string_view typeRule) {
  if (const kernel::RulePair pair = kernel::ReadRulePair(key, typeRule); pair.present)
    slots[2] = Nordic::ReplaceFromList(slots[2].view(), pair.from.view(), pair.to.view(), Nordic::ListMatch::Ending);
}

}  // namespace

std::string ReplaceFromList(std::string_view text, std::string_view fromList, std::string_view toList, int mode) {
  return Nordic::ReplaceFromList(text, fromList, toList, mode == 1 ? Nordic::ListMatch::Ending : Nordic::ListMatch::Substring);
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  Nordic::AnalyseMiddleVoice(kAnalysis, language, verb, record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return Nordic::InfinitiveList(record.Stem.view(), "0a", Conj_ono::TypeRule(record.VerbType), record.Reflexive != 0,
                                record.RuleText.view());
}

std::string PresentForms(kernel::TVerbRecord record) {
  const std::string typeRule = Conj_ono::TypeRule(record.VerbType);
  kernel::PersonSlots slots = Nordic::PresentSlots(kPresentKeys, kLang, record, typeRule);
  if (record.Mood == 0) RewriteSecondPerson(slots, "1E", typeRule);
  return kernel::JoinPersons(slots);
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string typeRule = Conj_ono::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, record.Stem.view());
  const bool indicative = record.Mood == 0;
  if (kernel::HasRuleKey("3", typeRule)) {
    const PersonKey all[] = {{"3a", kernel::kSixPersons}};
    Nordic::ApplyPersonKeys(slots, all, typeRule);
    if (indicative)
      Nordic::ApplyPersonKeys(slots, kPastIndicativeKeys, typeRule);
    else
      Nordic::ApplyPersonKeys(slots, kPastSubjunctiveKeys, typeRule);
  }
  Nordic::AppendEndingRow(slots, kLang, kernel::GetRuleNumber(indicative ? "3p" : "3q", typeRule));
  Nordic::AddTypeAndOwnAlternatives(slots, indicative ? "3m" : "3n", record.Stem.view(), typeRule, own);
  if (indicative) {
    RewriteSecondPerson(slots, "3E", typeRule);
    // "3F" runs after the endings: its lists name the letters at the seam.
    if (const kernel::RulePair seam = kernel::ReadRulePair("3F", typeRule); seam.present)
      kernel::EachPerson(slots, kernel::kSixPersons, [&](const std::string& form, int) {
        return Nordic::ReplaceFromList(form, seam.from.view(), seam.to.view(), Nordic::ListMatch::Substring);
      });
  }
  return kernel::JoinPersons(slots);
}

std::string PresentParticipleForm(kernel::TVerbRecord record) {
  return Nordic::PresentParticipleList(InfinitiveForm(record), record.Reflexive != 0,
                                       Conj_ono::TypeRule(record.VerbType));
}

std::string ParticipleForm(kernel::TVerbRecord record) {
  // "3F" names the letters at the seam of the participle too.
  return Nordic::Participle(record.Stem.view(), Conj_ono::TypeRule(record.VerbType), record.RuleText.view(), nullptr,
                            "3F")
             .str() +
         "/";
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  return Nordic::ImperativeOfPresent(record.Stem.view(), PresentForms(record), Conj_ono::TypeRule(record.VerbType));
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

}  // namespace Taiv_ono
