// Language 65 accessors: type rules, the ending list and the dictionary lookup with an empty
// particle (the kernel guesses "-al" 1, "-el" 2).
#pragma once

#include "kernel/language_accessors.h"

using Conj_rmy = kernel::LanguageAccessors<65>;
