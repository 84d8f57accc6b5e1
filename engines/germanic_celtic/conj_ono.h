// Accessors of the Old Norse (language 17) type table, ending list and verb database.
#pragma once

#include "engines/germanic_celtic/nordic.h"
#include "kernel/language_accessors.h"

// The kernel's lookup with the particle "s" (no second spelling in Old Norse); 0 when not found,
// as Old Norse has no guess by ending.
using Conj_ono = kernel::LanguageAccessors<17, Nordic::kMiddleVoiceParticle>;
