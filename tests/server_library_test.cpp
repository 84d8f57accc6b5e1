// libzendal.so as a client sees it: its exported names, its dependencies, registration in
// the per-user store and creation of "verb" through that store.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "server/com/registry.h"
#include "server/com/runtime.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"

namespace {

// The build folder's cli/ holds the client and the library beside it.
std::string BuildFile(const std::string& name) {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string p(self, static_cast<std::size_t>(n));
  p = p.substr(0, p.rfind('/'));
  return p.substr(0, p.rfind('/') + 1) + "cli/" + name;
}

std::string Output(const std::string& command) {
  std::string out;
  FILE* f = popen(command.c_str(), "r");
  if (f == nullptr) return out;
  char buf[4096];
  std::size_t got;
  while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, got);
  pclose(f);
  return out;
}

TEST(Library, ExportsExactlyTheEntryPointsAndBstrFunctions) {
  const std::string so = BuildFile("libzendal.so");
  std::istringstream symbols(Output("nm -D --defined-only '" + so + "'"));
  std::set<std::string> names;
  std::string line;
  while (std::getline(symbols, line)) {
    std::istringstream words(line);
    std::string address, type, name;
    if (words >> address >> type >> name) names.insert(name);
  }
  const std::set<std::string> want = {"DllGetClassObject", "DllCanUnloadNow",   "DllRegisterServer", "DllUnregisterServer",
                                      "GetErrorInfo",      "SysAllocString",    "SysAllocStringLen", "SysFreeString",
                                      "SysStringLen"};
  EXPECT_EQ(names, want);

  // Only the C and C++ runtimes (and the sanitizers' when built with them).
  std::istringstream dynamic(Output("readelf -d '" + so + "'"));
  int needed = 0;
  while (std::getline(dynamic, line)) {
    std::size_t open = line.find("Shared library: [");
    if (open == std::string::npos) continue;
    ++needed;
    std::string lib = line.substr(open + 17, line.find(']', open) - open - 17);
    const bool runtime = lib.rfind("libstdc++.so", 0) == 0 || lib.rfind("libm.so", 0) == 0 ||
                         lib.rfind("libgcc_s.so", 0) == 0 || lib.rfind("libc.so", 0) == 0 ||
                         lib.rfind("ld-linux", 0) == 0 || lib.rfind("libasan.so", 0) == 0 ||
                         lib.rfind("libubsan.so", 0) == 0 || lib.rfind("libtsan.so", 0) == 0;
    EXPECT_TRUE(runtime) << lib;
  }
  EXPECT_GT(needed, 0);
}

// The error information entry point of a loaded library: an empty slot gives S_FALSE and no
// object; no place for one is refused.
TEST(Library, ErrorInformationOfAnEmptySlotIsNone) {
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(BuildFile("libzendal.so").c_str(), resolved), nullptr);
  void* handle = dlopen(resolved, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto getErrorInfo = reinterpret_cast<com::HRESULT (*)(std::uint32_t, com::IErrorInfo**)>(dlsym(handle, "GetErrorInfo"));
  ASSERT_NE(getErrorInfo, nullptr);
  com::IErrorInfo* info = reinterpret_cast<com::IErrorInfo*>(&resolved);
  EXPECT_EQ(getErrorInfo(0, &info), com::S_FALSE);
  EXPECT_EQ(info, nullptr);
  EXPECT_EQ(getErrorInfo(0, nullptr), com::E_POINTER);
  dlclose(handle);
}

TEST(Library, RegistersItselfAndIsCreatedThroughTheStore) {
  const std::string home = zendal_test_support::MakeTempFolder("register");
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  char resolved[PATH_MAX];
  ASSERT_NE(realpath(BuildFile("libzendal.so").c_str(), resolved), nullptr);
  void* handle = dlopen(resolved, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(handle, nullptr) << dlerror();
  auto reg = reinterpret_cast<com::HRESULT (*)()>(dlsym(handle, "DllRegisterServer"));
  auto unreg = reinterpret_cast<com::HRESULT (*)()>(dlsym(handle, "DllUnregisterServer"));
  ASSERT_TRUE(reg && unreg);
  ASSERT_EQ(reg(), com::S_OK);

  const std::string entry = home + "zcom/classes/" + com::GuidToString(server::CLSID_verb);
  struct stat st;
  ASSERT_EQ(stat(entry.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  std::ifstream in(entry);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find(std::string("path=") + resolved + "\n"), std::string::npos);
  EXPECT_NE(text.find("progid=zendal.verb\n"), std::string::npos);
  EXPECT_NE(text.find("description=zendal Object\n"), std::string::npos);
  EXPECT_NE(text.find("threading=Apartment\n"), std::string::npos);
  EXPECT_NE(text.find("typelib={7DB53A3D-FC55-4A12-8323-CD02E78CB3F1}\n"), std::string::npos);
  com::TypeLibEntry lib;
  ASSERT_EQ(com::LookupTypeLibEntry(server::LIBID_zendal, lib), com::S_OK);
  EXPECT_EQ(lib.name, "zendal");
  EXPECT_EQ(lib.version, "1.0");
  EXPECT_EQ(lib.locale, "0x409");
  EXPECT_EQ(lib.interfaceId, "{D80365B6-B364-43A9-86F8-787B2EF786A8}");
  EXPECT_EQ(lib.interfaceDescription, "Dispatch interface for zendal Object");
  com::CLSID fromProgId{};
  ASSERT_EQ(com::ClsidFromProgId("zendal.verb", fromProgId), com::S_OK);
  EXPECT_EQ(fromProgId, server::CLSID_verb);

  // This process holds no class object of "verb": the store leads to the library.
  server::Iverb* verb = nullptr;
  ASSERT_EQ(com::CreateInstance(server::CLSID_verb, nullptr, server::IID_Iverb, reinterpret_cast<void**>(&verb)),
            com::S_OK);
  com::BSTR layout = nullptr;
  EXPECT_EQ(verb->get_GetTenseNames(46, &layout), com::S_OK);
  EXPECT_EQ(zendal_test_support::Take(layout), u"Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/");
  auto canUnload = reinterpret_cast<com::HRESULT (*)()>(dlsym(handle, "DllCanUnloadNow"));
  EXPECT_EQ(canUnload(), com::S_FALSE);
  verb->Release();
  EXPECT_EQ(canUnload(), com::S_OK);

  ASSERT_EQ(unreg(), com::S_OK);
  EXPECT_NE(stat(entry.c_str(), &st), 0);
  void* p = nullptr;
  EXPECT_EQ(com::CreateInstance(server::CLSID_verb, nullptr, server::IID_Iverb, &p), com::REGDB_E_CLASSNOTREG);
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
