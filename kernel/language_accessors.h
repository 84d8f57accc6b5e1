// The accessors every engine module holds for its language (the type rule, the ending list and the
// verb database lookup with the language's reflexive particle), written once for all of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"

namespace kernel {

// The lookup's particle for a language without one.
inline constexpr char kNoParticle[] = "";

// A companion module that holds nothing but the accessors names this class for its language
// (Conj_ono is LanguageAccessors<17, Nordic::kMiddleVoiceParticle>); a companion with routines of
// its own stays a namespace and names these by reference (inline constexpr auto& TypeRule =
// kernel::LanguageAccessors<kLanguage>::TypeRule, as Conj_eng does).
template <std::uint8_t Language, const char* Particle = kNoParticle>
struct LanguageAccessors {
  static constexpr std::uint8_t kLanguage = Language;

  // The type's rule string ("" for none).
  static std::string TypeRule(int type) { return LanguageAccess{Language}.TypeRule(type); }
  // Item k of the ending list ("" outside it).
  static std::string Ending(int k) { return LanguageAccess{Language}.Ending(k); }
  // The kernel's lookup with the language's particle: the verb's type (0 when not found) and its
  // own rule text.
  static int LookupVerb(std::uint8_t language, std::string_view verb, RuleText240& ruleText) {
    return Verb_zendal4::LookupVerb(language, verb, Particle, ruleText);
  }
};

}  // namespace kernel
