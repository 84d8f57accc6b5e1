// Type-rule tables: not generated yet; no language has a table.
#include "typetables/type_rules.h"

namespace typetables {

void GetTypeRules(int, std::uint16_t, std::string&) {}

}  // namespace typetables
