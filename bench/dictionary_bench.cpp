// Requests with a real dictionary, in process: a verb.db of the 7,015 French infinitives of an
// independent conjugator (every twentieth stored only under its reflexive key "se VERB").
// One GetInflectionW of a regular verb, LookupVerb found / not found / under the reflexive
// key, and the full paradigm that `zendal table` asks for.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/french_verbs.h"
#include "kernel/kernel_state.h"
#include "kernel/unidefs.h"
#include "kernel/verb_zendal4.h"
#include "server/com/com.h"
#include "server/com/runtime.h"
#include "server/exports.h"
#include "server/library_folder.h"
#include "server/verb_tlb.h"

namespace {

using zendal_bench::kFrench;

struct Dictionary {
  std::string folder;
  server::Iverb* verb = nullptr;
  std::vector<std::string> found, missing, reflexive;

  Dictionary() {
    const std::vector<std::string> infinitives = zendal_bench::FrenchInfinitives();
    if (infinitives.empty()) return;
    std::vector<zendal_test_support::DbVerb> entries = zendal_bench::FrenchEntries(infinitives, 20, &reflexive);
    folder = std::filesystem::temp_directory_path() / ("zendal-dictionary-bench-" + std::to_string(getpid())) / "";
    std::filesystem::create_directories(folder);
    if (!zendal_test_support::WriteVerbDatabase(folder + "verb.db", entries, {{kFrench, "French"}})) return;
    server::SetLibraryFolder(folder);
    com::IClassFactory* factory = nullptr;
    if (DllGetClassObject(server::CLSID_verb, com::IID_IClassFactory, reinterpret_cast<void**>(&factory)) != com::S_OK)
      return;
    factory->CreateInstance(nullptr, server::IID_Iverb, reinterpret_cast<void**>(&verb));
    factory->Release();
    for (const auto& e : entries) {
      if (e.verb.rfind("se ", 0) == 0) continue;
      found.push_back(e.verb);
      std::string absent = e.verb + "s";  // a plural-looking word that is no infinitive
      if (!Verb_zendal4::DbHasVerb(kFrench, absent) && !Verb_zendal4::DbHasVerb(kFrench, "se " + absent))
        missing.push_back(absent);
    }
  }
  ~Dictionary() {
    if (verb != nullptr) verb->Release();
    server::SetLibraryFolder("");
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  bool Ready(benchmark::State& state) const {
    if (verb != nullptr && Verb_zendal4::DbVerbCount(kFrench) > 7000) return true;
    state.SkipWithError("no French infinitives (install verbiste) or no dictionary");
    return false;
  }
};

Dictionary& Dict() {
  static Dictionary d;
  return d;
}

void BM_GetInflectionW_RegularVerbFound(benchmark::State& state) {
  Dictionary& d = Dict();
  if (!d.Ready(state)) return;
  com::BSTR parler = ::SysAllocString(u"parler");
  for (auto _ : state) {
    com::BSTR out = nullptr;
    d.verb->get_GetInflectionW(parler, kFrench, 0, 0, &out);
    benchmark::DoNotOptimize(out);
    ::SysFreeString(out);
  }
  ::SysFreeString(parler);
}
BENCHMARK(BM_GetInflectionW_RegularVerbFound)->Repetitions(9)->ReportAggregatesOnly(true);

// The same request with another verb of the dictionary each time, so no call reuses the
// analysis of the one before (the verbs in scattered order, as in the lookups below).
void BM_GetInflectionW_EachCallAnotherVerb(benchmark::State& state) {
  Dictionary& d = Dict();
  if (!d.Ready(state)) return;
  std::vector<com::BSTR> verbs;
  for (const std::string& v : d.found) verbs.push_back(::SysAllocString(UniDefs::AnsiToWide(1252, v).c_str()));
  std::size_t i = 0;
  for (auto _ : state) {
    com::BSTR out = nullptr;
    d.verb->get_GetInflectionW(verbs[i], kFrench, 0, 0, &out);
    benchmark::DoNotOptimize(out);
    ::SysFreeString(out);
    i = (i + 7919) % verbs.size();
  }
  for (com::BSTR v : verbs) ::SysFreeString(v);
}
BENCHMARK(BM_GetInflectionW_EachCallAnotherVerb)->Repetitions(9)->ReportAggregatesOnly(true);

void Lookups(benchmark::State& state, const std::vector<std::string>& words) {
  if (!Dict().Ready(state)) return;
  kernel::RuleText240 rule;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Verb_zendal4::LookupVerb(kFrench, words[i], "se ", rule));
    benchmark::DoNotOptimize(rule);
    i = (i + 7919) % words.size();  // a prime step visits the whole table in scattered order
  }
}
void BM_LookupVerb_Found(benchmark::State& state) { Lookups(state, Dict().found); }
void BM_LookupVerb_NotFound(benchmark::State& state) { Lookups(state, Dict().missing); }
void BM_LookupVerb_ReflexiveKey(benchmark::State& state) { Lookups(state, Dict().reflexive); }
BENCHMARK(BM_LookupVerb_Found)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupVerb_NotFound)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_LookupVerb_ReflexiveKey)->Repetitions(9)->ReportAggregatesOnly(true);

// The tense numbers of a layout, as the client reads them.
std::vector<int> TensesOf(std::u16string_view layout) {
  std::vector<int> tenses;
  int n = -1;
  bool inList = false;
  for (char16_t c : layout) {
    if (c == u'(') {
      inList = true, n = -1;
    } else if (inList && c >= u'0' && c <= u'9') {
      n = (n < 0 ? 0 : n * 10) + (c - u'0');
    } else if (inList && (c == u'|' || c == u')')) {
      if (n >= 0) tenses.push_back(n);
      n = -1;
      if (c == u')') inList = false;
    }
  }
  return tenses;
}

// What `zendal table parler 3` asks, late-bound as the client does it: the layout, then the
// forms of every tense in it.
void BM_TableParadigm_RegularVerb(benchmark::State& state) {
  Dictionary& d = Dict();
  if (!d.Ready(state)) return;
  std::u16string nameLayout = u"GetTenseNames", nameForms = u"GetInflectionW";
  com::OLECHAR* names1[] = {nameLayout.data()};
  com::OLECHAR* names2[] = {nameForms.data()};
  com::DISPID layoutId = 0, formsId = 0;
  d.verb->GetIDsOfNames(com::IID_NULL, names1, 1, 0, &layoutId);
  d.verb->GetIDsOfNames(com::IID_NULL, names2, 1, 0, &formsId);
  for (auto _ : state) {
    com::VARIANT lang{};
    lang.vt = com::VT_I4;
    lang.lVal = kFrench;
    com::DISPPARAMS p1{&lang, nullptr, 1, 0};
    com::VARIANT layout{};
    d.verb->Invoke(layoutId, com::IID_NULL, 0, com::DISPATCH_PROPERTYGET, &p1, &layout, nullptr, nullptr);
    const std::vector<int> tenses = TensesOf(com::BstrView(layout.bstrVal));
    ::SysFreeString(layout.bstrVal);
    for (int t : tenses) {
      com::VARIANT args[4] = {};
      args[3].vt = com::VT_BSTR;
      args[3].bstrVal = ::SysAllocString(u"parler");
      args[2].vt = args[1].vt = args[0].vt = com::VT_I4;
      args[2].lVal = kFrench;
      args[1].lVal = t;
      com::DISPPARAMS p{args, nullptr, 4, 0};
      com::VARIANT forms{};
      d.verb->Invoke(formsId, com::IID_NULL, 0, com::DISPATCH_PROPERTYGET, &p, &forms, nullptr, nullptr);
      benchmark::DoNotOptimize(forms.bstrVal);
      ::SysFreeString(forms.bstrVal);
      ::SysFreeString(args[3].bstrVal);
    }
  }
}
BENCHMARK(BM_TableParadigm_RegularVerb)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
