// Time of the full Spanish paradigm (every tense of the Spanish layout) of a regular and an
// irregular verb, through the request path and through the engine routines alone.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "engines/romance/taiv_esp.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/verb_db_writer.h"

namespace {

// The tense numbers of the Spanish layout: nominal forms, indicative, subjunctive, conditional
// and imperative, simple and compound.
constexpr std::array<std::uint16_t, 23> kLayoutTenses{20, 30, 21, 31, 22, 32, 0, 10, 2,  12, 4, 14,
                                                      5,  15, 1,  11, 3,  13, 6, 16, 7, 17, 8};

// A small dictionary with the irregular verb and the auxiliary of the compound tenses.
struct Dictionary {
  std::string path = zendal_test_support::TempDbPath("spanish_bench");
  Dictionary() {
    zendal_test_support::WriteVerbDatabase(path, {{1, "haber", 3, ""}, {1, "tener", 4, ""}}, {{1, "Spanish"}});
    Verb_zendal4::OpenVerbDatabase(path);
  }
  ~Dictionary() {
    Verb_zendal4::CloseVerbDatabase();
    std::remove(path.c_str());
  }
};

void SetOptions() {
  kernel::KernelOptions[kernel::optLEsp_archaic] = 1;
  kernel::KernelOptions[kernel::optLEsp_imperfect] = 1;
  kernel::KernelOptions[kernel::optLEsp_pronoun] = 1;
}

void BM_SpanishParadigm(benchmark::State& state, const char* verb) {
  static Dictionary dictionary;
  SetOptions();
  if (kernel::GetForms(1, 0, verb, false).empty()) {
    state.SkipWithError("the request path gives no forms");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (std::uint16_t tense : kLayoutTenses) {
      std::string forms = kernel::GetForms(1, tense, verb, false);
      bytes += forms.size();
      benchmark::DoNotOptimize(forms);
    }
  }
  state.counters["bytes/paradigm"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

// The simple tenses straight from the engine, without analysis or the kernel's filters.
void BM_SpanishEngineRoutines(benchmark::State& state, const char* verb) {
  static Dictionary dictionary;
  SetOptions();
  kernel::TVerbRecord analysed;
  analysed.Stem = verb;
  analysed.Language = 1;
  Taiv_esp::AnalyseVerb(1, verb, analysed);
  for (auto _ : state) {
    kernel::TVerbRecord r = analysed;
    benchmark::DoNotOptimize(Taiv_esp::InfinitiveForm(r));
    benchmark::DoNotOptimize(Taiv_esp::GerundForm(r));
    benchmark::DoNotOptimize(Taiv_esp::ParticipleForm(r));
    for (std::uint8_t mood : {0, 1}) {
      r.Mood = mood;
      benchmark::DoNotOptimize(Taiv_esp::PresentForms(r));
      r.SubTense = 0;
      benchmark::DoNotOptimize(Taiv_esp::PreteriteForms(r));
      r.SubTense = 1;
      benchmark::DoNotOptimize(Taiv_esp::PreteriteForms(r));
    }
    r.Mood = 0;
    benchmark::DoNotOptimize(Taiv_esp::ImperfectForms(r));
    benchmark::DoNotOptimize(Taiv_esp::FutureForms(r));
    r.SubTense = 0;
    benchmark::DoNotOptimize(Taiv_esp::FutureForms(r));
    benchmark::DoNotOptimize(Taiv_esp::ImperativeForms(r));
  }
}

BENCHMARK_CAPTURE(BM_SpanishParadigm, regular_hablar, "hablar")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SpanishParadigm, irregular_tener, "tener")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SpanishEngineRoutines, regular_hablar, "hablar")->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SpanishEngineRoutines, irregular_tener, "tener")->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
