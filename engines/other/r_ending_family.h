// The engine languages 83 and 87 share: old Germanic languages whose endings carry a final R, with
// ending sets per person, the Gothic family's rule operations and a native-script variant of every
// form (the marker alone, the letters unchanged). Each member's module is a struct that holds its
// profile and takes its routines and kEngine from the family's Member.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engines/germanic_celtic/family_rules.h"
#include "kernel/engine_kit.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"

namespace REndingFamily {

// The class of a verb by its infinitive ending; a later row wins.
struct ClassEnding {
  const char* ending;
  std::uint8_t verbClass;
};

// The endings a class gives its nominal forms.
struct ClassNominal {
  const char* infinitive;
  const char* presentParticiple;
  const char* participle;
};

// What a member's companion (a FamilyRules::Companion) gives the engine: its persons, its
// accessors and its optional-letter order.
struct CompanionAccess {
  int persons;  // 8 with the dual, else 6
  std::string (*typeRule)(int type);
  std::string (*ending)(int k);
  std::uint8_t (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
  std::string (*expandOptionalForms)(std::string_view list);
  FamilyRules::OptionalOrder order;
};

// The access of a companion, read off the Companion it is or derives from.
template <std::uint8_t Language, int Persons, FamilyRules::OptionalOrder Order>
constexpr CompanionAccess AccessOf(const FamilyRules::Companion<Language, Persons, Order>&) {
  using C = FamilyRules::Companion<Language, Persons, Order>;
  return {Persons, C::TypeRule, C::Ending, C::LookupVerb, C::ExpandOptionalForms, Order};
}

// What one member reads: its companion and the places where the two languages differ.
struct Profile {
  CompanionAccess companion;
  // Stem and ending joined at the seam in the present and past; nullptr appends them plainly.
  std::string (*joinStemEnding)(std::string_view stem, std::string_view ending) = nullptr;
  // Classes by ending (row 0 of nominals is for an unrecognised verb); a member without them
  // leaves VerbClass as it was, has no class endings and no default past participle.
  std::span<const ClassEnding> classEndings = {};
  std::uint8_t defaultClass = 0;
  std::span<const ClassNominal> nominals = {};
  // "0z" in the analysis: true applies it forward (takes the infinitive ending off) and the
  // infinitive restores it; false applies it reversed in the analysis, forward in the infinitive,
  // and a type without it loses its last two letters.
  bool analysisZForward = false;
  // The present: "1b" in the subjunctive changes every person; the indicative's "1b" and "1c" sets.
  bool subjunctiveB = false;
  kernel::PersonSet indicativeB = 0;
  kernel::PersonSet indicativeC = 0;
};

// Stem (cut to 30, with "0x" of the type and of the verb's own rule, then "0z"), VerbType,
// RuleText, VerbClass (0 when not recognised) and Reflexive 0.
void Analyse(const Profile& profile, std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record);
// The infinitive, one item; Compound puts the native-script marker in front.
std::string Infinitive(const Profile& profile, const kernel::TVerbRecord& record);
// Present indicative (Mood 0) or optative or subjunctive (Mood 1); Compound: native script.
std::string Present(const Profile& profile, const kernel::TVerbRecord& record);
// Past indicative (Mood 0) or optative or subjunctive (Mood 1); Compound: native script.
std::string Past(const Profile& profile, const kernel::TVerbRecord& record);
// The present participle from the class ending (else "5a"), one item; Compound: native script.
std::string PresentParticiple(const Profile& profile, const kernel::TVerbRecord& record);
// The past participle, one item, expanded; Compound: native script.
std::string Participle(const Profile& profile, const kernel::TVerbRecord& record);
// The stem and each person's ending of the "6p" set appended plainly; Compound: native script.
std::string Imperative(const Profile& profile, const kernel::TVerbRecord& record);

// A member module: its struct derives from Member<itself> and holds its profile as kProfile. Member
// gives it the family's routines, each reading that profile (Taiv_Osc::PresentForms is language
// 83's present), and kEngine, its registry entry; GerundForm, the present participle, is there
// only for a member whose profile has class nominals.
template <typename Module>
struct Member {
  static void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
    Analyse(Module::kProfile, language, verb, record);
  }
  static std::string InfinitiveForm(kernel::TVerbRecord record) { return Infinitive(Module::kProfile, record); }
  static std::string PresentForms(kernel::TVerbRecord record) { return Present(Module::kProfile, record); }
  static std::string PastForms(kernel::TVerbRecord record) { return Past(Module::kProfile, record); }
  static std::string GerundForm(kernel::TVerbRecord record) { return PresentParticiple(Module::kProfile, record); }
  static std::string ParticipleForm(kernel::TVerbRecord record) { return Participle(Module::kProfile, record); }
  static std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(Module::kProfile, record); }

  static constexpr kernel::TEngine Engine() {
    kernel::TEngine e{.AnalyseVerb = AnalyseVerb,
                      .InfinitiveForm = InfinitiveForm,
                      .PresentForms = PresentForms,
                      .ParticipleForm = ParticipleForm,
                      .ImperativeForms = ImperativeForms,
                      .PastForms = PastForms};
    if (!Module::kProfile.nominals.empty()) e.GerundForm = GerundForm;
    return e;
  }
  static const kernel::TEngine kEngine;
};

template <typename Module>
constinit const kernel::TEngine Member<Module>::kEngine = Member<Module>::Engine();

}  // namespace REndingFamily
