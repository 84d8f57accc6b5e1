// Cost of the request path itself (analysis call, tense map, role routing, compound joining,
// marks and filters, pronoun list) around an engine whose routines answer constant lists.
#include <benchmark/benchmark.h>

#include "kernel/engine_table.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"

namespace {

using kernel::TVerbRecord;

void Analyse(std::uint8_t, std::string_view verb, TVerbRecord& r) {
  r.Stem = verb;
  r.VerbType = 255;
  r.RuleText = "1a{e>ie}/2b/F12";
}
std::string Present(TVerbRecord r) {
  return r.Compound ? "he/has/ha/hemos/habéis/han/" : "*hablo/hablas/habla;½fabla/hablamos/habláis/hablan/";
}
std::string Participle(TVerbRecord) { return "hablado;½fablado/"; }

kernel::TEngine Engine() {
  kernel::TEngine e;
  e.AnalyseVerb = &Analyse;
  e.PresentForms = &Present;
  e.ParticipleForm = &Participle;
  return e;
}

void BM_SimpleTense(benchmark::State& state) {
  kernel::ScopedEngine scoped(1, Engine());
  for (auto _ : state) benchmark::DoNotOptimize(kernel::GetForms(1, 0, "hablar", false));
}
BENCHMARK(BM_SimpleTense);

void BM_CompoundTense(benchmark::State& state) {
  kernel::ScopedEngine scoped(1, Engine());
  for (auto _ : state) benchmark::DoNotOptimize(kernel::GetForms(1, 10, "hablar", false));
}
BENCHMARK(BM_CompoundTense);

void BM_PronounList(benchmark::State& state) {
  kernel::ScopedEngine scoped(1, Engine());
  kernel::KernelOptions[kernel::optLEsp_pronoun] = 1;
  for (auto _ : state) benchmark::DoNotOptimize(kernel::GetForms(1, 0, "hablar", true));
}
BENCHMARK(BM_PronounList);

}  // namespace
