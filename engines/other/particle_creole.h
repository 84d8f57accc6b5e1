// The engine the particle creoles share: analysis with a default type by last letter, the
// infinitive, and each finite routine read from a table of rows that pick a particle by the
// selectors, its form repeated in all six person items; a creole module holds its profile.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/engine_table.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace ParticleCreole {

// How a finite routine puts its particle and its rule form together.
enum class Order : std::uint8_t {
  KeyFirst,       // the rule form (else Stem), with the particle in front
  ParticleFirst,  // particle + Stem, replaced whole by the rule form when the type has the key
  NoForm,         // every item empty: the tense has no form for these selectors
};

// The selectors a row asks for; a row with none of them always applies.
enum When : std::uint8_t {
  kAlways = 0,
  kSubTenseZero = 1,  // SubTense 0
  kCompound = 2,      // Compound set
  kMoodOne = 4,       // Mood 1
};

// One choice of a finite or nominal routine: the first row whose selectors all hold gives the form
// (the particle and the key's rule form in the row's order, then after).
struct Row {
  std::uint8_t when;
  Order order;
  std::string_view key;  // "" reads no rule: the form is Stem
  std::string_view particle;
  std::string_view after = "";
};

// The type a verb missing from the verb database takes when its last letter is one of these.
struct DefaultType {
  std::string_view lastLetters;
  std::uint8_t type;
};

// What the analysis of one creole needs.
struct Creole {
  std::uint8_t language;
  std::span<const DefaultType> defaults;
  std::uint8_t otherType = 0;  // the type for any other last letter; 0 leaves the verb unrecognised
  bool ownChange = false;      // the verb's own "0x" change is applied to Stem
  kernel::PersonSet empty = 0;  // the items left empty in every finite tense
  // The imperative: the key of its form ("" for Stem) and its six items, "%" standing for the
  // form, "" for an empty item.
  std::string_view imperativeKey = "";
  std::array<std::string_view, 6> imperative{};
};

// The type's rule string ("" for none).
std::string TypeRule(std::uint8_t language, int type);
// The kernel's lookup with an empty particle; the type number (0 when the verb is missing).
using Verb_zendal4::LookupVerb;
// The default type of a stem by its last letter; 0 for an empty stem.
std::uint8_t DefaultTypeOf(const Creole& creole, std::string_view stem);

// Stem (the verb cut to 30, with its own "0x" change where the creole has it), VerbType (from the
// verb database, else the default by last letter), RuleText and Reflexive 0; VerbClass, VerbFlag
// and AuxChoice are left as they are.
void Analyse(const Creole& creole, std::string_view verb, kernel::TVerbRecord& record);
// Stem with the type's "0a" change (else the verb's own), the to part of the verb's "0b" as a
// second alternative; one item.
std::string Infinitive(std::uint8_t language, const kernel::TVerbRecord& record);

// The form of the first row whose selectors hold; "" when none does or the row is NoForm.
std::string Form(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record);
// That form in all six items, the creole's empty items emptied: a finite routine.
std::string Forms(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record);
// That form as one item: a nominal routine.
std::string Single(const Creole& creole, std::span<const Row> rows, const kernel::TVerbRecord& record);
// The six items of the creole's imperative.
std::string Imperative(const Creole& creole, const kernel::TVerbRecord& record);
// The type's pair of the key applied to Stem, else Stem.
std::string RuleForm(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key);
// The form in all six items, the items of empty emptied; each item followed by "/".
std::string Repeated(std::string_view form, kernel::PersonSet empty = 0);
// The items one by one (each cut to a person slot), each followed by "/".
std::string Items(std::span<const std::string> items);

// A creole module: the module's struct derives from Member<itself> and holds its profile as
// static members (kLanguage, kCreole, and a table of rows for each tense it has: kPresent,
// kPerfect, kImperfect, kPast, kFuture, kGerund, kParticiple). Member gives it the family's
// routines, each read from the module's rows, and kEngine, its registry entry, which names the
// routines of the tenses the module has rows for.
template <typename Module>
struct Member {
  using Row = ParticleCreole::Row;
  using Order = ParticleCreole::Order;
  using DefaultType = ParticleCreole::DefaultType;
  using Creole = ParticleCreole::Creole;
  using enum ParticleCreole::When;

  // The type's rule string ("" for none).
  static std::string TypeRule(int type) { return ParticleCreole::TypeRule(Module::kLanguage, type); }
  // The kernel's lookup with an empty particle; the type number, 0 for a missing verb.
  static int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText) {
    return ParticleCreole::LookupVerb(language, verb, ruleText);
  }
  static void AnalyseVerb(std::uint8_t, std::string_view verb, kernel::TVerbRecord& record) {
    Analyse(Module::kCreole, verb, record);
  }
  static std::string InfinitiveForm(kernel::TVerbRecord record) { return Infinitive(Module::kLanguage, record); }
  static std::string PresentForms(kernel::TVerbRecord record) {
    return Forms(Module::kCreole, Module::kPresent, record);
  }
  static std::string PerfectForms(kernel::TVerbRecord record) {
    return Forms(Module::kCreole, Module::kPerfect, record);
  }
  static std::string ImperfectForms(kernel::TVerbRecord record) {
    return Forms(Module::kCreole, Module::kImperfect, record);
  }
  static std::string PastForms(kernel::TVerbRecord record) { return Forms(Module::kCreole, Module::kPast, record); }
  static std::string FutureForms(kernel::TVerbRecord record) { return Forms(Module::kCreole, Module::kFuture, record); }
  static std::string GerundForm(kernel::TVerbRecord record) { return Single(Module::kCreole, Module::kGerund, record); }
  static std::string ParticipleForm(kernel::TVerbRecord record) {
    return Single(Module::kCreole, Module::kParticiple, record);
  }
  static std::string ImperativeForms(kernel::TVerbRecord record) { return Imperative(Module::kCreole, record); }

  // The registry entry: the analysis, the infinitive, the imperative and a routine for each
  // tense the module has rows for.
  static constexpr kernel::TEngine Engine() {
    kernel::TEngine e{.AnalyseVerb = AnalyseVerb, .InfinitiveForm = InfinitiveForm, .ImperativeForms = ImperativeForms};
    if constexpr (requires { Module::kPresent; }) e.PresentForms = PresentForms;
    if constexpr (requires { Module::kPerfect; }) e.PerfectForms = PerfectForms;
    if constexpr (requires { Module::kImperfect; }) e.ImperfectForms = ImperfectForms;
    if constexpr (requires { Module::kPast; }) e.PastForms = PastForms;
    if constexpr (requires { Module::kFuture; }) e.FutureForms = FutureForms;
    if constexpr (requires { Module::kGerund; }) e.GerundForm = GerundForm;
    if constexpr (requires { Module::kParticiple; }) e.ParticipleForm = ParticipleForm;
    return e;
  }
  static const kernel::TEngine kEngine;
};

template <typename Module>
constinit const kernel::TEngine Member<Module>::kEngine = Member<Module>::Engine();

}  // namespace ParticleCreole
