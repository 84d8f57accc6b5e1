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

}  // namespace ParticleCreole
