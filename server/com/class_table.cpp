// Class objects and running objects of this process, and creation by class id.
#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/com/registry.h"
#include "server/com/runtime.h"

namespace com {

namespace {

struct Registration {
  std::uint32_t cookie;
  CLSID clsid;
  IUnknown* object;
};

struct Tables {
  std::mutex lock;
  std::uint32_t nextCookie = 1;
  std::vector<Registration> classObjects;
  std::vector<Registration> activeObjects;
  // Shared objects loaded for registered servers, by path; kept loaded for the process.
  std::map<std::string, DllGetClassObjectFn> libraries;
};

Tables& TheTables() {
  static Tables* tables = new Tables;  // outlives every static destructor that may release objects
  return *tables;
}

HRESULT Register(std::vector<Registration>& list, REFCLSID clsid, IUnknown* object, std::uint32_t* cookie) {
  if (object == nullptr || cookie == nullptr) return E_INVALIDARG;
  Tables& t = TheTables();
  std::lock_guard<std::mutex> guard(t.lock);
  object->AddRef();
  *cookie = t.nextCookie++;
  list.push_back({*cookie, clsid, object});
  return S_OK;
}

HRESULT Revoke(std::vector<Registration>& list, std::uint32_t cookie) {
  IUnknown* object = nullptr;
  {
    Tables& t = TheTables();
    std::lock_guard<std::mutex> guard(t.lock);
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->cookie == cookie) {
        object = it->object;
        list.erase(it);
        break;
      }
  }
  if (object == nullptr) return E_INVALIDARG;
  object->Release();
  return S_OK;
}

// The registered object of the class with a new reference, or null.
IUnknown* Find(std::vector<Registration>& list, REFCLSID clsid) {
  Tables& t = TheTables();
  std::lock_guard<std::mutex> guard(t.lock);
  for (const Registration& r : list)
    if (r.clsid == clsid) {
      r.object->AddRef();
      return r.object;
    }
  return nullptr;
}

// The class-object entry point of the registered server of the class, loading it once.
HRESULT RegisteredEntryPoint(REFCLSID clsid, DllGetClassObjectFn& fn) {
  ServerEntry entry;
  HRESULT hr = LookupServerEntry(clsid, entry);
  if (Failed(hr)) return hr;
  Tables& t = TheTables();
  std::lock_guard<std::mutex> guard(t.lock);
  auto it = t.libraries.find(entry.path);
  if (it != t.libraries.end()) {
    fn = it->second;
    return S_OK;
  }
  void* handle = dlopen(entry.path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return REGDB_E_CLASSNOTREG;
  fn = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
  if (fn == nullptr) {
    dlclose(handle);
    return REGDB_E_CLASSNOTREG;
  }
  t.libraries[entry.path] = fn;
  return S_OK;
}

}  // namespace

HRESULT RegisterClassObject(REFCLSID clsid, IUnknown* classObject, std::uint32_t* cookie) {
  return Register(TheTables().classObjects, clsid, classObject, cookie);
}

HRESULT RevokeClassObject(std::uint32_t cookie) { return Revoke(TheTables().classObjects, cookie); }

HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, std::uint32_t* cookie) {
  return Register(TheTables().activeObjects, clsid, object, cookie);
}

HRESULT RevokeActiveObject(std::uint32_t cookie) { return Revoke(TheTables().activeObjects, cookie); }

HRESULT GetActiveObject(REFCLSID clsid, IUnknown** object) {
  if (object == nullptr) return E_POINTER;
  *object = Find(TheTables().activeObjects, clsid);
  return *object == nullptr ? MK_E_UNAVAILABLE : S_OK;
}

HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  if (IUnknown* local = Find(TheTables().classObjects, clsid)) {
    HRESULT hr = local->QueryInterface(riid, ppv);
    local->Release();
    return hr;
  }
  DllGetClassObjectFn fn = nullptr;
  HRESULT hr = RegisteredEntryPoint(clsid, fn);
  if (Failed(hr)) return hr;
  return fn(clsid, riid, ppv);
}

HRESULT CreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  IClassFactory* factory = nullptr;
  HRESULT hr = GetClassObject(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (Failed(hr)) return hr;
  hr = factory->CreateInstance(outer, riid, ppv);
  factory->Release();
  return hr;
}

}  // namespace com
