// Language 32 conjugation engine.
#include "engines/other/taiv_cab.h"

#include "engines/other/particle_creole.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_cab {

namespace {

// The class vowel and the suffix vowel of each VerbClass; any other class takes none.
struct ClassVowels {
  std::string_view classVowel;
  std::string_view suffixVowel;
};
constexpr ClassVowels kVowels[] = {
    {"", ""}, {"a", "á"}, {"i", "e"}, {"i", "i"}, {"u", "o"}, {"u", "u"}, {"m", "m"},
};

constexpr ClassVowels VowelsOf(std::uint8_t verbClass) {
  return verbClass < std::size(kVowels) ? kVowels[verbClass] : ClassVowels{};
}

// A verb missing from the verb database: its type, which is also its class, by the last letter.
constexpr ParticleCreole::DefaultType kDefaults[] = {{"a", 1}, {"i", 3}, {"u", 5}, {"m", 6}};
constexpr ParticleCreole::Creole kCreole{
    .language = kLanguage, .defaults = kDefaults, .otherType = 0, .ownChange = false};

constexpr std::string_view kReflexiveMark = " sig";

// The form with the type's pair of the key applied to Stem, or unchanged without the key.
std::string Replaced(const std::string& form, const kernel::TVerbRecord& record, std::string_view rule,
                     std::string_view key) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, rule);
  return pair.present ? kernel::ApplyPair(record.Stem.view(), pair) : form;
}

// The form with, as a further alternative, the type's pair of the key applied to Stem.
std::string Added(const std::string& form, const kernel::TVerbRecord& record, std::string_view rule,
                  std::string_view key) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, rule);
  return pair.present ? kernel::Alt(form, kernel::ApplyPair(record.Stem.view(), pair)) : form;
}

}  // namespace

std::string TypeRule(int type) { return ParticleCreole::TypeRule(kLanguage, type); }

void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
  if (verb.ends_with(kReflexiveMark)) verb.remove_suffix(kReflexiveMark.size());
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(kLanguage, record.Stem.view(), record.RuleText));
  if (record.VerbType != 0) {
    // -1 for a type without "0c" is held as 255, which matches no class.
    record.VerbClass = static_cast<std::uint8_t>(kernel::GetRuleNumber("0c", TypeRule(record.VerbType)));
  } else {
    record.VerbType = ParticleCreole::DefaultTypeOf(kCreole, record.Stem.view());
    record.VerbClass = record.VerbType;
  }
  if (record.VerbType != 0) {
    record.Stem = kernel::DropLast(record.Stem.view(), 1);
    if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
      record.Stem = kernel::ApplyPair(record.Stem.view(), x);
  }
  record.Reflexive = 1;
}

std::string ClassStem(const kernel::TVerbRecord& record) {
  if (const kernel::RulePair own = kernel::ReadRulePair("0A", record.RuleText.view()); own.present)
    return kernel::ApplyPair(record.Stem.view(), own);
  return kernel::Concat({record.Stem.view(), VowelsOf(record.VerbClass).classVowel});
}

std::string SuffixStem(const kernel::TVerbRecord& record) {
  if (const kernel::RulePair own = kernel::ReadRulePair("0B", record.RuleText.view()); own.present)
    return kernel::ApplyPair(record.Stem.view(), own);
  return kernel::Concat({record.Stem.view(), VowelsOf(record.VerbClass).suffixVowel});
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  std::string f;
  if (const kernel::RulePair a = kernel::ReadRulePair("0a", TypeRule(record.VerbType)); a.present)
    f = kernel::ApplyPair(record.Stem.view(), a);
  else if (const kernel::RulePair own = kernel::ReadRulePair("0a", record.RuleText.view()); own.present)
    f = kernel::ApplyPair(record.Stem.view(), own);
  else
    f = ClassStem(record);
  if (const kernel::RulePair b = kernel::ReadRulePair("0b", record.RuleText.view()); b.present)
    f = kernel::Alt(f, b.to.view());
  return f + "/";
}

std::string PresentForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const bool passive = record.Mood == 1;
  std::string f = passive ? SuffixStem(record) + "du" : ClassStem(record);
  f = Replaced(f, record, rule, "1a");
  if (passive) {
    f = Replaced(f, record, rule, "1c");
  } else {
    f = Added(Replaced(f, record, rule, "1b"), record, rule, "1f");
  }
  return ParticleCreole::Repeated(f);
}

std::string PastForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const bool passive = record.Mood == 1;
  std::string f = SuffixStem(record) + (passive ? "da" : "ba");
  if (const kernel::RulePair whole = kernel::ReadRulePair("3a", rule); whole.present) {
    f = kernel::ApplyPair(record.Stem.view(), whole);
  } else if (passive) {
    f = Replaced(f, record, rule, "3c");
  } else {
    f = Added(Added(Replaced(f, record, rule, "3b"), record, rule, "3f"), record, rule, "3g");
  }
  return ParticleCreole::Repeated(f);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_cab
