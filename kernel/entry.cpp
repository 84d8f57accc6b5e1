// Conjugation entry: not built yet; every request gives the empty result.
#include "kernel/entry.h"

namespace kernel {

std::string GetForms(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns) {
  return AnalyseAndInflect(language, tense, verb, pronouns);
}
std::string AnalyseAndInflect(std::uint8_t, std::uint16_t, std::string_view, bool) { return {}; }
std::uint8_t VerbTypeOf(std::uint8_t, std::string_view) { return 0; }
std::int32_t FootnoteOf(std::uint8_t, std::string_view) { return 0; }
std::int32_t AnalyseVerbRecord(std::string_view, TVerbRecord&) { return 0; }

}  // namespace kernel
