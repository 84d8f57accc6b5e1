// Verb-type rule tables: the rule string of every conjugation type of every language with data.
#pragma once

#include <cstdint>
#include <string>

namespace typetables {

// For a language with a table, rule := the entry of the type ("" for 0 and types above
// the table); for any other language number rule keeps what it held.
void GetTypeRules(int language, std::uint16_t type, std::string& rule);

}  // namespace typetables
