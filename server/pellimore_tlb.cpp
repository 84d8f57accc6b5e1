// Morphology client: running instance or new one by class id, early- and late-bound calls.
#include "server/pellimore_tlb.h"

#include "server/com/runtime.h"

namespace pellimore_TLB {

namespace {

void Check(com::HRESULT hr, const char* what) {
  if (com::Failed(hr)) throw com::ComError(hr, std::string("morphology server: ") + what + " failed");
}

}  // namespace

void Tmorpho::InitServerData() {
  FClassId = CLSID_morpho;
  FIntfId = IID_Imorpho;
  FVersion = kServerVersion;
}

void Tmorpho::Connect() {
  if (FIntf != nullptr) return;
  com::IUnknown* unknown = nullptr;
  com::HRESULT hr = com::GetActiveObject(FClassId, &unknown);
  if (com::Failed(hr)) {
    hr = com::CreateInstance(FClassId, nullptr, com::IID_IUnknown, reinterpret_cast<void**>(&unknown));
    Check(hr, "creation");
  }
  void* intf = nullptr;
  hr = unknown->QueryInterface(FIntfId, &intf);
  unknown->Release();
  Check(hr, "interface query");
  FIntf = static_cast<Imorpho*>(intf);
}

void Tmorpho::Disconnect() {
  if (FIntf != nullptr) FIntf->Release();
  FIntf = nullptr;
}

Imorpho* Tmorpho::GetDefaultInterface() {
  Connect();
  return FIntf;
}

void Tmorpho::SetLanguage(std::int32_t language) { Check(GetDefaultInterface()->put_Language(language), "setting the language"); }

void Tmorpho::PutInflectedForm(const std::u16string& form) {
  Imorpho* intf = GetDefaultInterface();
  com::OLECHAR name[] = u"inflectedform";
  com::OLECHAR* names[] = {name};
  com::DISPID id = com::DISPID_UNKNOWN;
  Check(intf->GetIDsOfNames(com::IID_NULL, names, 1, 0, &id), "looking up \"inflectedform\"");
  com::VARIANT arg;
  com::VariantInit(&arg);
  arg.vt = com::VT_BSTR;
  arg.bstrVal = com::AllocBstr(form);
  com::DISPID named = com::DISPID_PROPERTYPUT;
  com::DISPPARAMS params{&arg, &named, 1, 1};
  com::EXCEPINFO info{};
  com::HRESULT hr = intf->Invoke(id, com::IID_NULL, 0, com::DISPATCH_PROPERTYPUT, &params, nullptr, &info, nullptr);
  com::VariantClear(&arg);
  std::string description;
  if (hr == com::DISP_E_EXCEPTION) {
    if (info.scode != 0) hr = info.scode;
    for (char16_t c : com::BstrView(info.bstrDescription)) description.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  }
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  if (com::Failed(hr))
    throw com::ComError(hr, description.empty() ? "morphology server: putting \"inflectedform\" failed" : description);
}

std::u16string Tmorpho::GetAnalyses() {
  com::BSTR answer = nullptr;
  Check(GetDefaultInterface()->get_Analyses(&answer), "reading the analyses");
  std::u16string result(com::BstrView(answer));
  SysFreeString(answer);
  return result;
}

}  // namespace pellimore_TLB
