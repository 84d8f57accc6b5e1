// Lingala conjugation engine.
#include "engines/other/taiv_lin.h"

#include "engines/other/subject_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/suf.h"

namespace Taiv_lin {

namespace {

constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}, {"â", 9}};
constexpr std::uint8_t kPrefixRow = 1;

// Prefix + head + form + tail in the six items.
std::string WithPrefixes(std::string_view head, const std::string& form, std::string_view tail = "") {
  return SubjectKit::SixItems(
      [&](std::uint8_t p) { return kernel::Concat({SubjectPrefix(kPrefixRow, p), head, form, tail}); });
}

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

std::string SubjectPrefix(std::uint8_t row, std::uint8_t person) { return Suf::GetPronounItem(kLanguage, row, person); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  SubjectKit::Begin(language, verb, kDefaults, false, record);
  // The type's "0a" strips the ending the tenses put back ("0a{a>}").
  if (record.VerbType != 0)
    if (const kernel::RulePair a = kernel::ReadRulePair("0a", TypeRule(record.VerbType)); a.present)
      record.Stem = kernel::ApplyPair(record.Stem.view(), a);
  SubjectKit::Finish(record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  std::string f = "ko" + record.Stem.str();
  if (const kernel::RulePair a = kernel::ReadRulePair("0a", TypeRule(record.VerbType)); a.present)
    f = kernel::ReplaceLast(f, a.to.view(), a.from.view());  // the stripped ending put back
  else if (const kernel::RulePair own = kernel::ReadRulePair("0a", record.RuleText.view()); own.present)
    f = kernel::ApplyPair(f, own);
  if (const kernel::RulePair b = kernel::ReadRulePair("0b", record.RuleText.view()); b.present)
    f = kernel::Alt(f, b.to.view());
  return f + "/";
}

std::string PresentForms(kernel::TVerbRecord record) {
  // Mood 1 has no forms of its own; an empty result rather than whatever an earlier request left.
  if (record.Mood != 0) return {};
  return WithPrefixes("to", SubjectKit::RuleFormOr(kLanguage, record, "1a", record.Stem.str() + "a"));
}

std::string PastForms(kernel::TVerbRecord record) {
  return WithPrefixes("", SubjectKit::RuleFormOr(kLanguage, record, "3a", record.Stem.view()),
                      record.Compound != 0 ? "ákí" : "í");
}

std::string FutureForms(kernel::TVerbRecord record) {
  return WithPrefixes("ko", SubjectKit::RuleFormOr(kLanguage, record, "5a", record.Stem.str() + "a"));
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_lin
