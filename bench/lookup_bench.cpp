// LookupVerb on a database of 30,000 entries of one language: found, not found, reflexive key.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/verb_zendal4.h"
#include "support/verb_db_writer.h"

namespace {

constexpr int kEntries = 30000;
constexpr int kReflexive = 3000;  // entries stored only as verb + "se"

// A verb-like word for n: five letters from n, then "ar".
std::string Word(int n) {
  std::string w;
  for (int i = 0; i < 5; ++i, n /= 26) w.push_back(static_cast<char>('a' + n % 26));
  return w + "ar";
}

struct Database {
  std::string path = zendal_test_support::TempDbPath("bench");
  std::vector<std::string> found, missing, reflexive;

  Database() {
    std::vector<zendal_test_support::DbVerb> verbs;
    // Even numbers are entries (every tenth of them stored reflexive), odd numbers are absent.
    for (int i = 0; i < kEntries; ++i) {
      int n = 2 * i;
      if (i % 10 == 0) {
        verbs.push_back({1, Word(n) + "se", 45, "3i{e>ie}"});
        reflexive.push_back(Word(n));
      } else {
        verbs.push_back({1, Word(n), 3, i % 3 == 0 ? "F2" : ""});
        found.push_back(Word(n));
      }
      missing.push_back(Word(n + 1));
    }
    if (!zendal_test_support::WriteVerbDatabase(path, verbs) || Verb_zendal4::OpenVerbDatabase(path) != 0)
      std::fprintf(stderr, "cannot build the benchmark database\n");
  }
  ~Database() {
    Verb_zendal4::CloseVerbDatabase();
    std::filesystem::remove(path);
  }
};

Database& Db() {
  static Database db;
  return db;
}

void Run(benchmark::State& state, const std::vector<std::string>& words) {
  kernel::RuleText240 rule;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Verb_zendal4::LookupVerb(1, words[i], "se", rule));
    benchmark::DoNotOptimize(rule);
    i = (i + 7919) % words.size();  // a prime step visits the whole table in scattered order
  }
}

void BM_LookupFound(benchmark::State& state) { Run(state, Db().found); }
void BM_LookupNotFound(benchmark::State& state) { Run(state, Db().missing); }
void BM_LookupReflexiveKey(benchmark::State& state) { Run(state, Db().reflexive); }

BENCHMARK(BM_LookupFound)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupNotFound)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupReflexiveKey)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
