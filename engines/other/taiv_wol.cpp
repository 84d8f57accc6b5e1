// Wolof conjugation engine.
#include "engines/other/taiv_wol.h"

#include "engines/other/subject_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/suf.h"

namespace Taiv_wol {

namespace {

constexpr std::uint8_t kFirstRow = 0;   // present and past
constexpr std::uint8_t kSecondRow = 1;  // past perfect and future
constexpr std::string_view kVowels = "aeiouy";

bool IsPlainVowel(char c) { return kVowels.find(c) != std::string_view::npos; }

// The verb of the finite tenses: the type's "1a" form, else Stem.
std::string Verb(const kernel::TVerbRecord& record) {
  return SubjectKit::RuleFormOr(kLanguage, record, "1a", record.Stem.view());
}

// The singular imperative of a stem without a "5b" rule: "l" after a double vowel, an "i" or a "u";
// another plain vowel doubled before "l"; "al" after a consonant (an accented vowel counts as one).
std::string SingularImperative(const std::string& s) {
  if (s.empty()) return "al";
  const char last = s.back();
  if (!IsPlainVowel(last)) return s + "al";
  if ((s.size() >= 2 && s[s.size() - 2] == last) || last == 'i' || last == 'u') return s + "l";
  return s + last + "l";
}

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

std::string SubjectMarker(std::uint8_t row, std::uint8_t person) { return Suf::GetPronounItem(kLanguage, row, person); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  SubjectKit::Begin(language, verb, {}, false, record);
  SubjectKit::Finish(record);
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return SubjectKit::NominalSteps(kLanguage, record, record.Stem.str()) + "/";
}

std::string PresentForms(kernel::TVerbRecord record) {
  const std::string v = Verb(record);
  return SubjectKit::SixItems([&](std::uint8_t p) {
    return kernel::Concat({SubjectMarker(kFirstRow, p), p == 5 ? " " : "y ", v});
  });
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string v = Verb(record);
  if (record.Mood != 0) return SubjectKit::SixItems([&](std::uint8_t) { return v; });
  if (record.Compound != 0)
    return SubjectKit::SixItems(
        [&](std::uint8_t p) { return kernel::Concat({v, "oon ", SubjectMarker(kSecondRow, p)}); });
  return SubjectKit::SixItems(
      [&](std::uint8_t p) { return kernel::Concat({SubjectMarker(kFirstRow, p), " doon ", v}); });
}

std::string FutureForms(kernel::TVerbRecord record) {
  const std::string v = Verb(record);
  if (record.Mood != 0 || record.Compound != 0) return SubjectKit::SixItems([&](std::uint8_t) { return v; });
  return SubjectKit::SixItems(
      [&](std::uint8_t p) { return kernel::Concat({"di", SubjectMarker(kSecondRow, p), " ", v}); });
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const kernel::Stem30 s(SubjectKit::RuleFormOr(kLanguage, record, "5a", record.Stem.view()));
  kernel::PersonSlots slots;
  // "5b{>*}" only marks the form irregular.
  const kernel::RulePair b = kernel::ReadRulePair("5b", TypeRule(record.VerbType));
  slots[2] = b.present ? kernel::ApplyPair(s.view(), b) : SingularImperative(s.str());
  slots[5] = s.str() + "leen";
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_wol
