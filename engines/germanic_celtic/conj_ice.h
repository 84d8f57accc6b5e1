// Accessors of the Icelandic (language 28) type table, ending list and verb database.
#pragma once

#include "engines/germanic_celtic/nordic.h"
#include "kernel/language_accessors.h"

// The kernel's lookup with the particle "s" (an entry equal to verb + "s" is accepted too); the
// kernel's guess by ending when the verb is not listed, 0 when that finds nothing.
using Conj_ice = kernel::LanguageAccessors<28, Nordic::kMiddleVoiceParticle>;
