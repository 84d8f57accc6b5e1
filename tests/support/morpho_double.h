// A test double of the morphology server and its class object, registered through the object
// model by the lemma finder's tests and the fuzz target of its answers.
#pragma once

#include <atomic>
#include <string>

#include "server/com/runtime.h"
#include "server/pellimore_tlb.h"
#include "server/verb_tlb.h"

namespace zendal_test_support {

using com::BSTR;
using com::HRESULT;
using pellimore_TLB::Imorpho;

// A morphology server: answers a fixed text for every form, and counts what it is asked.
class MorphoDouble final : public Imorpho {
 public:
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override {
    if (riid == com::IID_IUnknown || riid == com::IID_IDispatch || riid == pellimore_TLB::IID_Imorpho) {
      if (riid == pellimore_TLB::IID_Imorpho) ++connections;
      *ppv = static_cast<Imorpho*>(this);
      AddRef();
      return com::S_OK;
    }
    *ppv = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return ++refs; }
  com::ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(std::uint32_t* n) override {
    *n = 0;
    return com::S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, com::LCID, void**) override { return com::E_NOTIMPL; }
  HRESULT GetIDsOfNames(com::REFIID, com::OLECHAR** names, std::uint32_t, com::LCID, com::DISPID* ids) override {
    std::string name;
    for (const com::OLECHAR* p = names[0]; *p; ++p) name.push_back(static_cast<char>(*p));
    ids[0] = com::EqualsNoCase(name, "inflectedform") ? 7 : com::DISPID_UNKNOWN;
    return ids[0] == 7 ? com::S_OK : com::DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(com::DISPID id, com::REFIID, com::LCID, std::uint16_t flags, com::DISPPARAMS* p, com::VARIANT*,
                 com::EXCEPINFO*, std::uint32_t*) override {
    if (id != 7 || !(flags & com::DISPATCH_PROPERTYPUT) || p->cArgs != 1 || p->rgvarg[0].vt != com::VT_BSTR)
      return com::DISP_E_MEMBERNOTFOUND;
    return put_inflectedform(p->rgvarg[0].bstrVal);
  }
  HRESULT put_Language(std::int32_t l) override {
    language = l;
    ++languageCalls;
    return com::S_OK;
  }
  HRESULT put_inflectedform(BSTR form) override {
    lastForm = com::BstrView(form);
    return com::S_OK;
  }
  HRESULT get_Analyses(BSTR* out) override {
    ++queries;
    if (callBack != nullptr) {  // a server that asks the verb object in turn, on the same thread
      BSTR layout = nullptr;
      callBack->get_GetTenseNames(1, &layout);
      calledBack = com::BstrView(layout);
      SysFreeString(layout);
    }
    if (com::Failed(failure)) return failure;
    *out = com::AllocBstr(answer);
    return com::S_OK;
  }

  std::atomic<com::ULONG> refs{1};
  int connections = 0, languageCalls = 0, queries = 0;
  std::int32_t language = 0;
  std::u16string lastForm, answer;
  HRESULT failure = com::S_OK;
  server::Iverb* callBack = nullptr;
  std::u16string calledBack;
};

class MorphoFactory final : public com::IClassFactory {
 public:
  explicit MorphoFactory(MorphoDouble& d) : double_(d) {}
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override {
    *ppv = this;
    return riid == com::IID_IClassFactory || riid == com::IID_IUnknown ? com::S_OK : com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 2; }
  com::ULONG Release() override { return 1; }
  HRESULT CreateInstance(com::IUnknown*, com::REFIID riid, void** ppv) override {
    ++created;
    return double_.QueryInterface(riid, ppv);
  }
  HRESULT LockServer(com::BOOL) override { return com::S_OK; }
  int created = 0;

 private:
  MorphoDouble& double_;
};

}  // namespace zendal_test_support
