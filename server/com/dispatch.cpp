// IDispatch from a member table: names without regard to case, arguments checked and converted.
#include "server/com/runtime.h"

#include <memory>

namespace com {

const MemberInfo* MemberTable::Find(DISPID id) const {
  for (int i = 0; i < count; ++i)
    if (members[i].id == id) return &members[i];
  return nullptr;
}

namespace {

// The UTF-16 name as ASCII; a name with any other character matches nothing.
bool AsciiName(const OLECHAR* name, std::string& out) {
  out.clear();
  if (name == nullptr) return false;
  for (; *name != 0; ++name) {
    if (*name >= 0x80 || out.size() > 256) return false;
    out.push_back(static_cast<char>(*name));
  }
  return true;
}

}  // namespace

const MemberInfo* MemberTable::FindByName(std::string_view name) const {
  for (int i = 0; i < count; ++i)
    if (EqualsNoCase(members[i].name, name)) return &members[i];
  return nullptr;
}

HRESULT DispatchGetIDsOfNames(const MemberTable& table, OLECHAR** names, std::uint32_t count, DISPID* ids) {
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  std::string name;
  const MemberInfo* member = AsciiName(names[0], name) ? table.FindByName(name) : nullptr;
  HRESULT hr = S_OK;
  ids[0] = member != nullptr ? member->id : DISPID_UNKNOWN;
  if (member == nullptr) hr = DISP_E_UNKNOWNNAME;
  for (std::uint32_t k = 1; k < count; ++k) {
    ids[k] = DISPID_UNKNOWN;
    if (member != nullptr && AsciiName(names[k], name))
      for (int a = 0; a < member->argCount; ++a)
        if (EqualsNoCase(member->argNames[a], name)) ids[k] = a;
    if (ids[k] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

namespace {

// Calls the member with its arguments read and turns a failure with error information into
// DISP_E_EXCEPTION, the information copied into excepInfo. Inlined into each caller: the
// usual call's path stays one call deep here.
[[gnu::always_inline]] inline HRESULT CallMember(const MemberInfo& member, void* object, MemberInvoker invoker,
                                                 const ArgValue* args, VARIANT* result, EXCEPINFO* excepInfo) {
  VARIANT local;  // the value of a query whose caller wants none, cleared after the call
  VARIANT* out = result != nullptr ? result : &local;
  VariantInit(out);
  ClearErrorInfo();
  HRESULT hr = invoker(object, member, args, out);
  if (result == nullptr) VariantClear(&local);
  if (Succeeded(hr)) return hr;

  IErrorInfo* info = nullptr;
  if (GetErrorInfo(&info) != S_OK) return hr;
  if (excepInfo != nullptr) {
    *excepInfo = EXCEPINFO{};
    info->GetSource(&excepInfo->bstrSource);
    info->GetDescription(&excepInfo->bstrDescription);
    excepInfo->scode = hr;
  }
  info->Release();
  return DISP_E_EXCEPTION;
}

// True when argument a of the member is a text (a put's value is a number).
bool IsTextArgument(const MemberInfo& member, int a) { return a < member.argCount && member.args[a] == ArgType::Bstr; }

// Room for the converted arguments of a call. It is not cleared: each argument the call
// passes is made in it before the member reads it, and the member reads no other.
union ArgRoom {
  ArgRoom() {}
  ArgValue values[kMaxArgs + 1];
};

// True when each named argument is a put's value (DISPID_PROPERTYPUT), the only name understood.
[[gnu::noinline]] bool NamedArgumentsUnderstood(bool isPut, const DISPPARAMS& params) {
  for (std::uint32_t k = 0; k < params.cNamedArgs; ++k)
    if (!(isPut && params.rgdispidNamedArgs != nullptr && params.rgdispidNamedArgs[k] == DISPID_PROPERTYPUT))
      return false;
  return true;
}

// CallMember with the arguments converted to their declared types; the way of a call where
// an argument does not have the type a client usually passes.
[[gnu::noinline]] HRESULT CallConverted(const MemberInfo& member, void* object, MemberInvoker invoker,
                                        const DISPPARAMS& params, int expected, VARIANT* result,
                                        EXCEPINFO* excepInfo, std::uint32_t* argErr) {
  ArgValue args[kMaxArgs + 1];
  std::u16string texts[kMaxArgs + 1];  // the texts converted from another type
  for (int a = 0; a < expected; ++a) {
    // rgvarg holds the arguments last first; a put's value is rgvarg[0].
    const std::uint32_t position = static_cast<std::uint32_t>(expected - 1 - a);
    const VARIANT& v = params.rgvarg[position];
    const HRESULT hr = IsTextArgument(member, a) ? VariantToText(v, args[a].s, texts[a]) : VariantToInt32(v, args[a].i);
    if (Failed(hr)) {
      if (argErr != nullptr) *argErr = position;
      return hr;
    }
  }
  return CallMember(member, object, invoker, args, result, excepInfo);
}

}  // namespace

HRESULT DispatchInvoke(const MemberTable& table, void* object, MemberInvoker invoker, DISPID id,
                       std::uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
                       std::uint32_t* argErr) {
  const MemberInfo* member = table.Find(id);
  if (member == nullptr) return DISP_E_MEMBERNOTFOUND;
  const bool isPut = member->kind == MemberKind::Put;
  if (isPut ? (flags & DISPATCH_PROPERTYPUT) == 0 : (flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0)
    return DISP_E_MEMBERNOTFOUND;
  if (params == nullptr) return E_INVALIDARG;
  if (params->cNamedArgs != 0 && !NamedArgumentsUnderstood(isPut, *params)) return DISP_E_NONAMEDARGS;
  const int expected = member->argCount + (isPut ? 1 : 0);
  if (params->cArgs != static_cast<std::uint32_t>(expected)) return DISP_E_BADPARAMCOUNT;
  if (expected > 0 && params->rgvarg == nullptr) return E_INVALIDARG;

  // The types a client usually passes (a BSTR for a text, a VT_I4 for any other) are taken as
  // they stand; a call with any other type goes the converting way.
  ArgRoom room;
  const VARIANT* v = params->rgvarg + expected;  // past the first argument: they stand last first
  for (int a = 0; a < expected; ++a) {
    --v;
    if (IsTextArgument(*member, a)) {
      if (v->vt != VT_BSTR) [[unlikely]]
        return CallConverted(*member, object, invoker, *params, expected, result, excepInfo, argErr);
      std::construct_at(&room.values[a], ArgValue{0, BstrView(v->bstrVal)});
    } else {
      if (v->vt != VT_I4) [[unlikely]]
        return CallConverted(*member, object, invoker, *params, expected, result, excepInfo, argErr);
      std::construct_at(&room.values[a], ArgValue{v->lVal, {}});
    }
  }
  return CallMember(*member, object, invoker, room.values, result, excepInfo);
}

}  // namespace com
