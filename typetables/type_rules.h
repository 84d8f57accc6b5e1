// Verb-type rule tables: the rule string of every conjugation type of every language with data.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace typetables {

// For a language with a table, rule := the entry of the type ("" for 0 and types above
// the table); for any other language number rule keeps what it held.
void GetTypeRules(int language, std::uint16_t type, std::string& rule);
// The lookup of each language number's table (nullptr for a language without one), found by
// index so that a request does not walk a switch of seventy cases.
using TableFn = std::string_view (*)(std::uint16_t type);
extern const std::array<TableFn, 256> kTables;

// The entry of the type as a view of the constant table; "" for a language without a table.
// Inline, so that an engine's TypeRule reaches its table in one call.
inline std::string_view TypeRule(int language, std::uint16_t type) {
  if (language < 0 || language >= static_cast<int>(kTables.size())) return {};
  const TableFn fn = kTables[static_cast<std::size_t>(language)];
  return fn ? fn(type) : std::string_view{};
}

}  // namespace typetables
