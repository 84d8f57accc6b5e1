// Accessors of the Faroese (language 75) type table, ending list and verb database.
#pragma once

#include "engines/germanic_celtic/nordic.h"
#include "kernel/language_accessors.h"

// The kernel's lookup with the particle "s" (no second spelling in Faroese); the kernel's
// guess by ending when the verb is not listed, 0 when that finds nothing.
using Conj_far = kernel::LanguageAccessors<75, Nordic::kMiddleVoiceParticle>;
