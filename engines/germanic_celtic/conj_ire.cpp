// Irish companion routines.
#include "engines/germanic_celtic/conj_ire.h"

#include "kernel/engine_kit.h"

namespace Conj_ire {

std::string Pronoun(std::uint8_t flag, std::uint8_t person) {
  return kernel::LanguageAccess{kLanguage}.Pronoun(flag, person);
}

}  // namespace Conj_ire
