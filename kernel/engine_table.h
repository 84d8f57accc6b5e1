// The table of conjugation engines, indexed by language number, through which the kernel reaches every engine.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace kernel {

// Fills the record from the verb of the request (Language is set). Read the verb argument, never
// record.Stem: for a compound tense the kernel re-analyses the main verb's record as the auxiliary,
// and while that runs Stem still holds the main verb's stem. The switch gives the main verb's
// Reflexive back afterwards (and its VerbFlag, for the languages whose auxiliary is a list).
using AnalyseVerbFn = void (*)(std::uint8_t language, std::string_view verb, TVerbRecord& record);
// A tense slot: the record by value in, a "/"-terminated form list out ("" for none).
using FormsFn = std::string (*)(TVerbRecord record);
// A slot that also takes a selector number (a participle number, a tense of the language's own).
using NumberedFormsFn = std::string (*)(TVerbRecord record, int number);
// A tense of a language numbered by group and variant (Turkish): group (t-31) div 4 + 1,
// variant (t-31) mod 4 + 1, and the tense number t itself.
using GroupedFormsFn = std::string (*)(TVerbRecord record, int group, int variant, int tense);
// A text converted into the language's own script, behind the marker of two backslashes.
using ScriptFn = std::string (*)(std::string_view text);

// The roles of one language's engine; a missing role is nullptr and gives the empty result.
struct TEngine {
  AnalyseVerbFn AnalyseVerb = nullptr;
  FormsFn InfinitiveForm = nullptr;
  FormsFn PresentForms = nullptr;
  FormsFn ImperfectForms = nullptr;  // also the language's only simple past (PastForms)
  FormsFn PreteriteForms = nullptr;
  FormsFn FutureForms = nullptr;
  FormsFn PluperfectForms = nullptr;
  FormsFn PersonalInfinitiveForms = nullptr;
  FormsFn GerundForm = nullptr;
  FormsFn ParticipleForm = nullptr;
  NumberedFormsFn ParticipleFormN = nullptr;  // the participle with its number n (Finnish)
  FormsFn PresentParticipleForm = nullptr;
  FormsFn ImperativeForms = nullptr;
  NumberedFormsFn TenseForms = nullptr;  // a tense of the language's own numbering

  // Slot routines that engines name by their own role where the template's names do not fit.
  FormsFn PastForms = nullptr;  // a simple past beside ImperfectForms; where it is the only
                                // simple past of the imperfect slot, ImperfectForms serves too
  FormsFn PerfectForms = nullptr;
  FormsFn PotentialForms = nullptr;     // Finnish future slot
  FormsFn ConditionalForms = nullptr;   // Finnish conditional slot
  FormsFn FuturePerfectForms = nullptr;
  FormsFn ActiveForms = nullptr;
  FormsFn PassiveForms = nullptr;
  FormsFn CompletiveForms = nullptr;
  FormsFn ContinuativeForms = nullptr;
  FormsFn HabitualForms = nullptr;
  FormsFn InflectionForms = nullptr;
  FormsFn ParticipleForms = nullptr;    // a finite series built on participles
  FormsFn InfinitiveForms = nullptr;    // the inflected infinitives (Finnish)
  FormsFn NominalForms = nullptr;       // the list of all nominal forms
  FormsFn NominalForm = nullptr;        // the gerund slot of an engine that calls it so
  FormsFn VerbalNounForm = nullptr;
  FormsFn VerbalAdjectiveForm = nullptr;
  FormsFn GerundiveForm = nullptr;
  FormsFn DictionaryForm = nullptr;     // the dictionary form of the verb, one item
  GroupedFormsFn GroupedTenseForms = nullptr;  // TenseForms of an engine numbering by group
  ScriptFn NativeScriptMark = nullptr;  // a pronoun in the native script (marker + text)
  ScriptFn UrduScript = nullptr;        // a romanised Urdu text in its own script
};

// The registry's entry for a language, nullptr for none. Defined outside the kernel, in the one
// file under engines/ that knows every engine; the kernel includes no engine header.
const TEngine* RegisteredEngine(int language);

namespace engine_table_detail {
// The table of every language's engine, filled from the registry on the first call (once,
// thread-safe); after it, Filled points at it.
const TEngine* FillOnce();
extern std::atomic<const TEngine*> Filled;
// The engine of numbers outside 0 to 255: every role missing.
inline constexpr TEngine kNoEngine{};
}  // namespace engine_table_detail

// The engine of a language (an empty engine for numbers without one, 0 to 255). Inline, since
// every slot call asks for it: once the table is filled, two loads.
inline const TEngine& EngineOf(int language) {
  if (language < 0 || language > 255) return engine_table_detail::kNoEngine;
  const TEngine* table = engine_table_detail::Filled.load(std::memory_order_acquire);
  if (table == nullptr) table = engine_table_detail::FillOnce();
  return table[language];
}

namespace engine_table_detail {
extern std::uint64_t Version;  // engine replacements so far
}  // namespace engine_table_detail

// The number of engine replacements made so far (a ScopedEngine made or undone counts one): what
// an engine's analysis gave is kept only while this number stays the same. Read by every
// request that reuses an analysis, so inline.
inline std::uint64_t EngineTableVersion() { return engine_table_detail::Version; }

// Replaces the engine of a language for as long as the object lives (used by tests).
class ScopedEngine {
 public:
  ScopedEngine(std::uint8_t language, const TEngine& engine);
  ~ScopedEngine();
  ScopedEngine(const ScopedEngine&) = delete;
  ScopedEngine& operator=(const ScopedEngine&) = delete;

 private:
  std::uint8_t language_;
  TEngine saved_;
};

}  // namespace kernel
