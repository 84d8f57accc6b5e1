// The design the particle creole engines share: analysis with a default type by last letter, the
// infinitive, and a finite form built from a particle and the type's rule form in one of three
// orders, repeated in all six person items.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace ParticleCreole {

// How a finite routine puts its particle and its rule form together.
enum class Order : std::uint8_t {
  KeyFirst,       // the rule form (else Stem), with the particle in front
  ParticleFirst,  // particle + Stem, replaced whole by the rule form when the type has the key
  SelectorWins,   // the rule form (else Stem); particle + Stem when the selector is set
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
};

// The type's rule string ("" for none).
std::string TypeRule(std::uint8_t language, std::uint16_t type);
// The kernel's lookup with an empty particle; the type number (0 when the verb is missing).
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);
// The default type of a stem by its last letter; 0 for an empty stem.
std::uint8_t DefaultTypeOf(const Creole& creole, std::string_view stem);

// Stem (the verb cut to 30, with its own "0x" change where the creole has it), VerbType (from the
// verb database, else the default by last letter), RuleText and Reflexive 0; VerbClass, VerbFlag
// and AuxChoice are left as they are.
void Analyse(const Creole& creole, std::string_view verb, kernel::TVerbRecord& record);
// Stem with the type's "0a" change (else the verb's own), the to part of the verb's "0b" as a
// second alternative; one item.
std::string Infinitive(std::uint8_t language, const kernel::TVerbRecord& record);

// The form of one finite routine; an empty key reads no rule, and selector matters only to
// SelectorWins.
std::string Form(std::uint8_t language, const kernel::TVerbRecord& record, Order order, std::string_view key,
                 std::string_view particle, bool selector = false);
// The type's pair of the key applied to Stem, else Stem.
std::string RuleForm(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key);
// The form in all six items, the items of empty emptied; each item followed by "/".
std::string Repeated(std::string_view form, kernel::PersonSet empty = 0);
// The items one by one (each cut to a person slot), each followed by "/".
std::string Items(std::initializer_list<std::string_view> items);

}  // namespace ParticleCreole
