// Conjugation entry: the record of a request, the engine's analysis, then the tense map.
#include "kernel/entry.h"

#include <array>
#include <cstring>

#include "kernel/engine_table.h"
#include "kernel/pronouns.h"
#include "kernel/rules.h"
#include "kernel/tense_map.h"
#include "kernel/verb_zendal4.h"

namespace kernel {

namespace {

// What an analysis depends on beside the language and the verb: the option bytes, the open verb
// database and the engines (a replaced engine may analyse differently).
struct AnalysisContext {
  std::array<std::uint8_t, kOptionCount> options{};
  std::uint64_t database = 0;
  std::uint64_t engines = 0;

  static AnalysisContext Now() {
    return {KernelOptions, Verb_zendal4::DatabaseGeneration(), EngineTableVersion()};
  }
  // True when an analysis made now would have this context (compared in place, without a copy;
  // the option bytes by a compare of their fixed size, which the compiler does in a few words).
  bool IsNow() const {
    return database == Verb_zendal4::DatabaseGeneration() && engines == EngineTableVersion() &&
           std::memcmp(options.data(), KernelOptions.data(), kOptionCount) == 0;
  }
};

// The last analysis made. A caller mostly asks for the tenses of one verb in turn, and the same
// language, verb (its first 30 characters) and context give the same record.
struct LastAnalysis {
  bool valid = false;
  std::uint8_t language = 0;
  Stem30 verb;
  AnalysisContext context;
  TVerbRecord record;
  std::int32_t footnote = 0;
};
LastAnalysis gLastAnalysis;

// The last analyses of records handed over whole (the switch of a compound tense analyses the
// main verb's record as its auxiliary, once for every compound tense, and a verb's compound
// tenses take its two moods in turn, so two are kept). The analysis may keep
// or read any field of that record, so the whole record is part of the key, with the verb, the
// option bytes, the open verb database and the language's engine.
struct RecordAnalysis {
  bool valid = false;
  TVerbRecord before;
  std::string verb;
  AnalysisContext context;
  TVerbRecord after;
  std::int32_t footnote = 0;
};
std::array<RecordAnalysis, 2> gRecordAnalyses;
std::size_t gNextRecordAnalysis = 0;  // the entry a new analysis takes, each in turn

bool SameRecord(const TVerbRecord& a, const TVerbRecord& b) {
  return a.Stem == b.Stem && a.VerbType == b.VerbType && a.VerbClass == b.VerbClass && a.VerbFlag == b.VerbFlag &&
         a.Reflexive == b.Reflexive && a.Mood == b.Mood && a.SubTense == b.SubTense && a.Compound == b.Compound &&
         a.Language == b.Language && a.AuxChoice == b.AuxChoice && a.RuleText == b.RuleText;
}

// AnalyseVerbRecord of a verb that is no view into the record (the engine rewrites the record).
std::int32_t AnalyseApart(std::string_view verb, TVerbRecord& record) {
  record.VerbType = 0;
  const AnalyseVerbFn analyse = EngineOf(record.Language).AnalyseVerb;
  if (!verb.empty() && analyse) analyse(record.Language, verb, record);
  if (record.VerbType == 0) return 0;
  // Only the verb's own rule text carries its footnote, never the type rule.
  return GetRuleNumber("F", record.RuleText);
}

// Analyses the verb (at most 30 characters) in the language into the last analysis. Out of
// line, so that the common case, the same verb again, costs a few instructions.
[[gnu::noinline]] void AnalyseAsLast(std::uint8_t language, std::string_view verb) {
  LastAnalysis& last = gLastAnalysis;
  last.valid = false;
  last.context = AnalysisContext::Now();  // taken before the analysis, which it keys
  TVerbRecord& record = last.record;
  record = TVerbRecord{};
  record.Stem = verb;
  record.Language = language;
  last.footnote = AnalyseApart(verb, record);  // the caller's text, never a view into the kept record
  last.valid = true;
  last.language = language;
  last.verb = verb;
}

// True when the last analysis is the one of the verb (cut to 30 characters) in the language,
// made in the context of now.
bool IsLastAnalysis(std::uint8_t language, std::string_view verb) {
  const LastAnalysis& last = gLastAnalysis;
  return last.valid && last.language == language && last.verb == verb && last.context.IsNow();
}

// The record of the verb (cut to 30 characters) in the language, analysed by its engine; it
// stays valid until the next analysis (no engine routine asks for one).
const TVerbRecord& Analysed(std::uint8_t language, std::string_view verb, std::int32_t* footnote = nullptr) {
  CurrentLanguage = language;
  verb = verb.substr(0, Stem30::kCapacity);
  if (!IsLastAnalysis(language, verb)) AnalyseAsLast(language, verb);
  if (footnote) *footnote = gLastAnalysis.footnote;
  return gLastAnalysis.record;
}

// The pronoun list of the tense for an analysed record. Out of line: it hands the record over
// by value, and its room on the stack would otherwise be set up for every form request too.
[[gnu::noinline]] std::string PronounsOf(const TVerbRecord& record, std::uint16_t tense) {
  return MakePronouns(record, tense, InflectRecord(record, tense));
}

// The form or pronoun list of the tense for the record of the last analysis.
[[gnu::always_inline]] inline std::string FormsOfLast(std::uint16_t tense, bool pronouns) {
  const TVerbRecord& record = gLastAnalysis.record;
  if (record.VerbType == 0) return {};
  if (!pronouns) return InflectRecord(record, tense);
  return PronounsOf(record, tense);
}

// FormsOf for a verb (cut to 30 characters) other than the last one analysed: analyses it
// first. Out of line, so that a request for the last verb keeps nothing on the stack across
// an analysis.
[[gnu::noinline]] std::string FormsOfNewVerb(std::uint8_t language, std::uint16_t tense, std::string_view verb,
                                             bool pronouns) {
  AnalyseAsLast(language, verb);
  return FormsOfLast(tense, pronouns);
}

// The body of GetForms and AnalyseAndInflect, in each of them (the list goes straight into the
// caller's string).
[[gnu::always_inline]] inline std::string FormsOf(std::uint8_t language, std::uint16_t tense, std::string_view verb,
                                                  bool pronouns) {
  CurrentLanguage = language;
  verb = verb.substr(0, Stem30::kCapacity);
  if (!IsLastAnalysis(language, verb)) return FormsOfNewVerb(language, tense, verb, pronouns);
  return FormsOfLast(tense, pronouns);
}

}  // namespace

std::string GetForms(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns) {
  return FormsOf(language, tense, verb, pronouns);
}

std::string AnalyseAndInflect(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns) {
  return FormsOf(language, tense, verb, pronouns);
}

std::uint8_t VerbTypeOf(std::uint8_t language, std::string_view verb) {
  return Analysed(language, verb).VerbType;
}

std::int32_t FootnoteOf(std::uint8_t language, std::string_view verb) {
  std::int32_t footnote = 0;
  Analysed(language, verb, &footnote);
  return footnote;
}

void ForgetLastAnalysis() {
  gLastAnalysis.valid = false;
  for (RecordAnalysis& kept : gRecordAnalyses) kept.valid = false;
}

std::int32_t AnalyseVerbRecord(std::string_view verb, TVerbRecord& record) {
  // The engine rewrites the record, so the verb may not stay a view into it.
  const std::string text(verb);
  return AnalyseApart(text, record);
}

std::int32_t AnalyseVerbRecordKept(std::string_view verb, TVerbRecord& record) {
  for (const RecordAnalysis& kept : gRecordAnalyses)
    if (kept.valid && kept.verb == verb && SameRecord(kept.before, record) && kept.context.IsNow()) {
      record = kept.after;
      return kept.footnote;
    }
  RecordAnalysis& last = gRecordAnalyses[gNextRecordAnalysis];
  gNextRecordAnalysis = (gNextRecordAnalysis + 1) % gRecordAnalyses.size();
  last.valid = false;
  last.context = AnalysisContext::Now();  // taken before the analysis, which it keys
  last.before = record;
  last.verb = verb;
  last.footnote = AnalyseVerbRecord(verb, record);
  last.after = record;
  last.valid = true;
  return last.footnote;
}

}  // namespace kernel
