// In-process client helpers for the server's tests: a verb object, BSTR ownership, and calls
// through IDispatch by member name.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "server/com/runtime.h"
#include "server/exports.h"
#include "server/verb_tlb.h"

namespace zendal_test_support {

// Owns a BSTR made from a text.
class Bstr {
 public:
  Bstr(std::u16string_view s) : b_(com::AllocBstr(s)) {}
  ~Bstr() { SysFreeString(b_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  operator com::BSTR() const { return b_; }

 private:
  com::BSTR b_;
};

// The text of an out BSTR, which is freed.
inline std::u16string Take(com::BSTR b) {
  std::u16string s(com::BstrView(b));
  SysFreeString(b);
  return s;
}

// A verb object made through the class object that DllGetClassObject hands out.
class VerbObject {
 public:
  VerbObject() {
    com::IClassFactory* factory = nullptr;
    hr_ = DllGetClassObject(server::CLSID_verb, com::IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (com::Succeeded(hr_)) {
      hr_ = factory->CreateInstance(nullptr, server::IID_Iverb, reinterpret_cast<void**>(&verb_));
      factory->Release();
    }
  }
  ~VerbObject() { Reset(); }
  VerbObject(const VerbObject&) = delete;
  VerbObject& operator=(const VerbObject&) = delete;
  void Reset() {
    if (verb_ != nullptr) verb_->Release();
    verb_ = nullptr;
  }
  com::HRESULT hr() const { return hr_; }
  server::Iverb* operator->() const { return verb_; }
  server::Iverb* get() const { return verb_; }

  // Text queries through the vtable.
  std::u16string InflectionW(std::u16string_view verb, int lang, int tense, int person) const {
    com::BSTR out = nullptr;
    verb_->get_GetInflectionW(Bstr(verb), lang, tense, person, &out);
    return Take(out);
  }
  std::u16string TenseNames(int lang) const {
    com::BSTR out = nullptr;
    verb_->get_GetTenseNames(lang, &out);
    return Take(out);
  }
  std::u16string Translation(int lang, int lang2, std::u16string_view verb) const {
    com::BSTR out = nullptr;
    verb_->get_GetTranslation(lang, lang2, Bstr(verb), &out);
    return Take(out);
  }
  std::u16string Infinitive(std::u16string_view form, int lang) const {
    com::BSTR out = nullptr;
    verb_->get_GetInfinitive(Bstr(form), lang, &out);
    return Take(out);
  }

 private:
  com::HRESULT hr_ = com::E_FAIL;
  server::Iverb* verb_ = nullptr;
};

// Outcome of a call through IDispatch: its result, the value and the exception fields.
struct DispResult {
  com::HRESULT hr = com::S_OK;
  com::VARTYPE vt = com::VT_EMPTY;
  std::u16string text;
  std::int32_t number = 0;
  com::HRESULT scode = 0;
  std::u16string source;
  std::u16string description;
  std::uint32_t argErr = 0xFFFFFFFF;
};

using DispArg = std::variant<std::int32_t, std::u16string>;

// Calls the member by name: a get with args, or (put) a property put of one value.
inline DispResult CallByName(com::IDispatch* d, std::u16string name, const std::vector<DispArg>& args,
                             bool put = false) {
  DispResult r;
  com::OLECHAR* names[] = {name.data()};
  com::DISPID id = com::DISPID_UNKNOWN;
  r.hr = d->GetIDsOfNames(com::IID_NULL, names, 1, 0, &id);
  if (com::Failed(r.hr)) return r;
  std::vector<com::VARIANT> v(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    com::VARIANT& slot = v[args.size() - 1 - i];
    com::VariantInit(&slot);
    if (const auto* n = std::get_if<std::int32_t>(&args[i])) {
      slot.vt = com::VT_I4;
      slot.lVal = *n;
    } else {
      slot.vt = com::VT_BSTR;
      slot.bstrVal = com::AllocBstr(std::get<std::u16string>(args[i]));
    }
  }
  com::DISPID named = com::DISPID_PROPERTYPUT;
  com::DISPPARAMS params{v.data(), put ? &named : nullptr, static_cast<std::uint32_t>(v.size()), put ? 1u : 0u};
  com::VARIANT result;
  com::VariantInit(&result);
  com::EXCEPINFO info{};
  r.hr = d->Invoke(id, com::IID_NULL, 0, put ? com::DISPATCH_PROPERTYPUT : com::DISPATCH_PROPERTYGET, &params,
                   put ? nullptr : &result, &info, &r.argErr);
  for (com::VARIANT& x : v) com::VariantClear(&x);
  r.vt = result.vt;
  if (result.vt == com::VT_BSTR) r.text = com::BstrView(result.bstrVal);
  if (result.vt == com::VT_I4) r.number = result.lVal;
  if (result.vt == com::VT_BOOL) r.number = result.boolVal;
  com::VariantClear(&result);
  r.scode = info.scode;
  r.source = Take(info.bstrSource);
  r.description = Take(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  return r;
}

}  // namespace zendal_test_support
