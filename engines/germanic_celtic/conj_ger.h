// German companion routines: accessors of language 22, the dictionary lookup (the database or the
// ending guess, 0 when not recognised, with the rule of a detected prefix appended by the kernel)
// and the separable-prefix mover.
#pragma once

#include <string>
#include <string_view>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/language_accessors.h"

struct Conj_ger : kernel::LanguageAccessors<22> {
  // The separable-prefix mover is the West Germanic kit's.
  static std::string DetachPrefix(std::string_view form, std::string_view prefix) {
    return WestGermanic::DetachPrefix(form, prefix);
  }
};
