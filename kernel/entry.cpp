// Conjugation entry: the record of a request, the engine's analysis, then the tense map.
#include "kernel/entry.h"

#include "kernel/engine_table.h"
#include "kernel/pronouns.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"

namespace kernel {

namespace {

// A fresh record for the verb (cut to 30 characters) and language, analysed by its engine.
TVerbRecord Analysed(std::uint8_t language, std::string_view verb, std::int32_t* footnote = nullptr) {
  TVerbRecord record;
  record.Stem = verb;
  record.Language = language;
  CurrentLanguage = language;
  const std::int32_t f = AnalyseVerbRecord(record.Stem.str(), record);
  if (footnote) *footnote = f;
  return record;
}

}  // namespace

std::string GetForms(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns) {
  return AnalyseAndInflect(language, tense, verb, pronouns);
}

std::string AnalyseAndInflect(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns) {
  const TVerbRecord record = Analysed(language, verb);
  if (record.VerbType == 0) return {};
  std::string forms = InflectRecord(record, tense);
  if (!pronouns) return forms;
  return MakePronouns(record, tense, forms);
}

std::uint8_t VerbTypeOf(std::uint8_t language, std::string_view verb) {
  return Analysed(language, verb).VerbType;
}

std::int32_t FootnoteOf(std::uint8_t language, std::string_view verb) {
  std::int32_t footnote = 0;
  Analysed(language, verb, &footnote);
  return footnote;
}

std::int32_t AnalyseVerbRecord(std::string_view verb, TVerbRecord& record) {
  // The engine rewrites the record, so the verb may not stay a view into it.
  const std::string text(verb);
  record.VerbType = 0;
  const AnalyseVerbFn analyse = EngineOf(record.Language).AnalyseVerb;
  if (!text.empty() && analyse) analyse(record.Language, text, record);
  if (record.VerbType == 0) return 0;
  // Only the verb's own rule text carries its footnote, never the type rule.
  return GetRuleNumber("F", record.RuleText);
}

}  // namespace kernel
