// What the subject-prefix engines share: analysis by the verb database with a default type by last
// letter, the infinitive's "0a" and "0b" steps, rule forms and the six person items.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engines/other/particle_creole.h"
#include "kernel/kernel_state.h"

namespace SubjectKit {

using ParticleCreole::DefaultType;

// Stem := the verb cut to 30 (less a leading "-" when dropDash), VerbType := the verb database's
// type, else the default by last letter. The caller adds its own steps, then calls Finish.
void Begin(std::uint8_t language, std::string_view verb, std::span<const DefaultType> defaults, bool dropDash,
           kernel::TVerbRecord& record);
// The verb's own "0x" change on Stem (cut to 30), then Reflexive 0.
void Finish(kernel::TVerbRecord& record);
// The form with the "0a" change (the type's, else the verb's own) and the verb's "0b" alternative.
std::string NominalSteps(std::uint8_t language, const kernel::TVerbRecord& record, std::string form);
// The type's pair of the key applied to Stem, else fallback.
std::string RuleFormOr(std::uint8_t language, const kernel::TVerbRecord& record, std::string_view key,
                       std::string_view fallback);
// Item p := fn(p) for the six persons; each followed by "/".
std::string SixItems(const std::function<std::string(std::uint8_t)>& fn);

}  // namespace SubjectKit
