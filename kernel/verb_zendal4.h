// The verb database verb.db: directory, exact and nearest search, entries with their rule texts; verb lookup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace Verb_zendal4 {

// Indexes the file: 0 opened, -1 failed (missing or malformed).
int OpenVerbDatabase(const std::string& path);
void CloseVerbDatabase();
namespace detail {
extern std::uint64_t VerbDbGeneration;
}  // namespace detail

// Counts the opens and closes of the database, so a kept answer can tell that it may be stale.
// Read by every request that reuses an analysis, so inline.
inline std::uint64_t DatabaseGeneration() { return detail::VerbDbGeneration; }
int DbVerbCount(int language);
std::string DbLanguageName(int language);
// Reads entry c (from 1) of the language; when it cannot be read the verb is empty and the other outputs unchanged.
void ReadVerbEntry(int language, int c, kernel::RuleText240& ruleText, std::string& verb, std::int32_t& type);
std::string DbVerbAt(int language, int c);
std::int32_t DbVerbTypeAt(int language, int c);
bool DbHasVerb(int language, std::string_view word);
// The word when it is an entry, else the first entry after it in byte order; empty past the last.
std::string FindNearestVerb(int language, std::string_view word);

// The verb's type (0 or more) and its own rule text; sets CurrentLanguage. An exact search for the
// verb, then for each alternative key (verb and particle in the language's written forms): an
// alternative is found wherever it lies in the table, and the plain verb is preferred. The
// engines of every language rely on this, not on one search whose direction the plain verb sets.
int LookupVerb(std::uint8_t language, std::string_view verb, std::string_view particle, kernel::RuleText240& ruleText);
// The lookup with an empty particle: the accessor an engine without a reflexive particle names as
// its own LookupVerb (using Verb_zendal4::LookupVerb).
int LookupVerb(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText);

}  // namespace Verb_zendal4
