// The entry points of the shared object: class objects, unloading, registration, error information.
#include "server/exports.h"

#include "server/com/registry.h"
#include "server/com/runtime.h"
#include "server/library_folder.h"
#include "server/tverb.h"

com::HRESULT DllGetClassObject(com::REFCLSID clsid, com::REFIID riid, void** ppv) {
  if (ppv == nullptr) return com::E_POINTER;
  *ppv = nullptr;
  if (!(clsid == server::CLSID_verb)) return com::CLASS_E_CLASSNOTAVAILABLE;
  return server::VerbClassFactory()->QueryInterface(riid, ppv);
}

com::HRESULT DllCanUnloadNow() {
  return server::LiveObjectCount() == 0 && server::ServerLockCount() == 0 ? com::S_OK : com::S_FALSE;
}

com::HRESULT DllRegisterServer() {
  const std::string path = server::LibraryPath();
  if (path.empty() || path[0] != '/') return com::SELFREG_E_CLASS;
  com::ServerEntry entry;
  entry.clsid = server::CLSID_verb;
  entry.path = path;
  entry.progId = server::kProgId;
  entry.description = server::kClassDescription;
  entry.threading = server::kThreadingModel;
  entry.typeLib = com::GuidToString(server::LIBID_zendal);
  com::HRESULT hr = com::RegisterServerEntry(entry);
  if (com::Failed(hr)) return hr;
  return com::RegisterTypeLibEntry({server::LIBID_zendal, server::kTypeLibName, server::kTypeLibVersion,
                                    server::kTypeLibLocale, path, com::GuidToString(server::IID_Iverb), "Iverb",
                                    server::kInterfaceDescription});
}

com::HRESULT DllUnregisterServer() {
  com::HRESULT hr = com::UnregisterServerEntry(server::CLSID_verb, server::kProgId);
  if (com::Failed(hr)) return hr;
  return com::UnregisterTypeLibEntry(server::LIBID_zendal);
}

com::HRESULT GetErrorInfo(std::uint32_t, com::IErrorInfo** info) { return com::GetErrorInfo(info); }
