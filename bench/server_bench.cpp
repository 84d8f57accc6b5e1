// Cost of a request through the shipped library: one GetInflectionW call through the
// vtable, a full table paradigm in-process through IDispatch, and the `zendal table` command.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "server/com/com.h"
#include "server/verb_tlb.h"

extern char** environ;

namespace {

// The build folder's cli/, which holds libzendal.so and the client.
std::string CliFolder() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string p(self, n > 0 ? static_cast<std::size_t>(n) : 0);
  p = p.substr(0, p.rfind('/'));
  return p.substr(0, p.rfind('/') + 1) + "cli/";
}

struct Library {
  com::DllGetClassObjectFn getClassObject = nullptr;
  com::BSTR (*alloc)(const com::OLECHAR*) = nullptr;
  void (*free)(com::BSTR) = nullptr;
  bool ok = false;

  Library() {
    void* h = dlopen((CliFolder() + "libzendal.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (h == nullptr) return;
    getClassObject = reinterpret_cast<com::DllGetClassObjectFn>(dlsym(h, "DllGetClassObject"));
    alloc = reinterpret_cast<decltype(alloc)>(dlsym(h, "SysAllocString"));
    free = reinterpret_cast<decltype(free)>(dlsym(h, "SysFreeString"));
    ok = getClassObject && alloc && free;
  }
  server::Iverb* Create() const {
    com::IClassFactory* factory = nullptr;
    server::Iverb* verb = nullptr;
    if (getClassObject(server::CLSID_verb, com::IID_IClassFactory, reinterpret_cast<void**>(&factory)) != com::S_OK)
      return nullptr;
    factory->CreateInstance(nullptr, server::IID_Iverb, reinterpret_cast<void**>(&verb));
    factory->Release();
    return verb;
  }
};

const Library& Lib() {
  static Library lib;
  return lib;
}

void BM_GetInflectionW(benchmark::State& state) {
  const Library& lib = Lib();
  server::Iverb* verb = lib.ok ? lib.Create() : nullptr;
  if (verb == nullptr) {
    state.SkipWithError("libzendal.so not found beside the client");
    return;
  }
  com::BSTR hablar = lib.alloc(u"hablar");
  for (auto _ : state) {
    com::BSTR out = nullptr;
    verb->get_GetInflectionW(hablar, 1, 4, 0, &out);
    benchmark::DoNotOptimize(out);
    lib.free(out);
  }
  lib.free(hablar);
  verb->Release();
}
BENCHMARK(BM_GetInflectionW)->Repetitions(9)->ReportAggregatesOnly(true);

// The tense numbers of a layout, as the client reads them.
std::vector<int> TensesOf(std::u16string_view layout) {
  std::vector<int> tenses;
  int n = -1;
  bool inList = false;
  for (char16_t c : layout) {
    if (c == u'(') inList = true, n = -1;
    else if (inList && c >= u'0' && c <= u'9') n = (n < 0 ? 0 : n * 10) + (c - u'0');
    else if (inList && (c == u'|' || c == u')')) {
      if (n >= 0) tenses.push_back(n);
      n = -1;
      if (c == u')') inList = false;
    }
  }
  return tenses;
}

// What `zendal table hablar 1` asks, in-process and late-bound as the client does it.
void BM_TableParadigmInProcess(benchmark::State& state) {
  const Library& lib = Lib();
  server::Iverb* verb = lib.ok ? lib.Create() : nullptr;
  if (verb == nullptr) {
    state.SkipWithError("libzendal.so not found beside the client");
    return;
  }
  std::u16string nameLayout = u"GetTenseNames", nameForms = u"GetInflectionW";
  com::OLECHAR* names1[] = {nameLayout.data()};
  com::OLECHAR* names2[] = {nameForms.data()};
  com::DISPID layoutId = 0, formsId = 0;
  verb->GetIDsOfNames(com::IID_NULL, names1, 1, 0, &layoutId);
  verb->GetIDsOfNames(com::IID_NULL, names2, 1, 0, &formsId);
  for (auto _ : state) {
    com::VARIANT lang{};
    lang.vt = com::VT_I4;
    lang.lVal = 1;
    com::DISPPARAMS p1{&lang, nullptr, 1, 0};
    com::VARIANT layout{};
    verb->Invoke(layoutId, com::IID_NULL, 0, com::DISPATCH_PROPERTYGET, &p1, &layout, nullptr, nullptr);
    std::vector<int> tenses = TensesOf(layout.bstrVal);
    lib.free(layout.bstrVal);
    for (int t : tenses) {
      com::VARIANT args[4] = {};
      args[3].vt = com::VT_BSTR;
      args[3].bstrVal = lib.alloc(u"hablar");
      args[2].vt = args[1].vt = args[0].vt = com::VT_I4;
      args[2].lVal = 1;
      args[1].lVal = t;
      args[0].lVal = 0;
      com::DISPPARAMS p{args, nullptr, 4, 0};
      com::VARIANT forms{};
      verb->Invoke(formsId, com::IID_NULL, 0, com::DISPATCH_PROPERTYGET, &p, &forms, nullptr, nullptr);
      benchmark::DoNotOptimize(forms.bstrVal);
      lib.free(forms.bstrVal);
      lib.free(args[3].bstrVal);
    }
  }
  verb->Release();
}
BENCHMARK(BM_TableParadigmInProcess)->Repetitions(9)->ReportAggregatesOnly(true);

// The whole command as a user runs it: process start, library load, the paradigm, output.
void BM_ZendalTableCommand(benchmark::State& state) {
  const std::string client = CliFolder() + "zendal";
  if (access(client.c_str(), X_OK) != 0) {
    state.SkipWithError("client not built");
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(client.c_str()), const_cast<char*>("table"), const_cast<char*>("hablar"),
                  const_cast<char*>("1"), nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, client.c_str(), &actions, nullptr, argv, environ) != 0) {
      state.SkipWithError("spawn failed");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("zendal table failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}
BENCHMARK(BM_ZendalTableCommand)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
