// Verb-type rule tables: the rule string of every conjugation type of every language with data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace typetables {

// For a language with a table, rule := the entry of the type ("" for 0 and types above
// the table); for any other language number rule keeps what it held.
void GetTypeRules(int language, std::uint16_t type, std::string& rule);
// The entry of the type as a view of the constant table; "" for a language without a table.
std::string_view TypeRule(int language, std::uint16_t type);

}  // namespace typetables
