// Time of the full Finnish paradigm (every tense of the Finnish layout, active and passive,
// simple and compound) of a regular verb and of olla, through the request path.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "support/verb_db_writer.h"

namespace {

// The tense numbers of the Finnish layout.
constexpr std::array<std::uint16_t, 26> kLayoutTenses{20, 26, 28, 27, 29, 22, 0, 10, 2,  12, 5, 15, 7,
                                                      17, 8,  24, 1,  11, 3,  13, 6, 16, 4, 14, 9, 25};

// A small dictionary with the auxiliary of the compound tenses and a verb with a type of its own.
struct Dictionary {
  std::string path = zendal_test_support::TempDbPath("finnish_bench");
  Dictionary() {
    zendal_test_support::WriteVerbDatabase(path, {{10, "olla", 1, ""}, {10, "lohkoa", 50, ""}}, {{10, "Suomi"}});
    Verb_zendal4::OpenVerbDatabase(path);
  }
  ~Dictionary() {
    Verb_zendal4::CloseVerbDatabase();
    std::remove(path.c_str());
  }
};

void BM_FinnishParadigm(benchmark::State& state, const char* verb) {
  static Dictionary dictionary;
  kernel::KernelOptions[kernel::OptLSuo_2inf] = 2;
  kernel::KernelOptions[kernel::OptLSuo_3inf] = 2;
  kernel::KernelOptions[kernel::OptLSuo_4inf] = 1;
  kernel::KernelOptions[kernel::OptLSuo_imperative] = 2;
  if (kernel::GetForms(10, 0, verb, false).empty()) {
    state.SkipWithError("the request path gives no forms");
    return;
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (std::uint16_t tense : kLayoutTenses) {
      std::string forms = kernel::GetForms(10, tense, verb, false);
      bytes += forms.size();
      benchmark::DoNotOptimize(forms);
    }
  }
  state.counters["bytes/paradigm"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_FinnishParadigm, puhua, "puhua");
BENCHMARK_CAPTURE(BM_FinnishParadigm, olla, "olla");
BENCHMARK_CAPTURE(BM_FinnishParadigm, lohkoa, "lohkoa");

}  // namespace
