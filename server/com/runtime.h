// Process-local services of the object model: text and VARIANT helpers, error information,
// class objects and running objects, creation by class id, and member dispatch from a table.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "server/com/com.h"

namespace com {

// --- Text ---

// A new BSTR holding the text; the caller frees it with SysFreeString.
BSTR AllocBstr(std::u16string_view text);
// A new BSTR of length units whose units the caller writes, every one; failures as AllocBstr.
BSTR AllocBstrOfLength(std::size_t length);
// The text of a BSTR (empty for null). Inline: every member's text argument and every freed
// text reads it, and a call into the shared object costs more than the read.
inline std::u16string_view BstrView(BSTR text) {
  if (text == nullptr) return {};
  std::uint32_t bytes;  // as SysStringLen reads it, without the call through the export table
  std::memcpy(&bytes, reinterpret_cast<unsigned char*>(text) - 4, 4);
  return std::u16string_view(text, bytes / 2);
}

// --- VARIANT ---

// Makes the VARIANT empty, as a new one is (inline: each call makes its result so).
inline void VariantInit(VARIANT* v) {
  v->vt = VT_EMPTY;
  v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
  v->pad[0] = v->pad[1] = nullptr;
}
// Frees what the VARIANT owns (text, interface reference) and makes it empty.
HRESULT VariantClear(VARIANT* v);
// The value as a 32-bit integer: integers, truth values and decimal texts convert;
// DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW otherwise. By-reference values are followed.
HRESULT VariantToInt32(const VARIANT& v, std::int32_t& out);
// The value as text: a text is borrowed from its BSTR (out is valid while the VARIANT is), a
// number is converted into storage and out views it.
HRESULT VariantToText(const VARIANT& v, std::u16string_view& out, std::u16string& storage);

// --- Error information (one slot per thread) ---

IErrorInfo* CreateErrorInfo(const GUID& iid, std::u16string_view source, std::u16string_view description);
// Takes a reference to info (null clears the slot).
void SetErrorInfo(IErrorInfo* info);
// Hands the caller the slot's reference and clears the slot; S_FALSE when empty.
HRESULT GetErrorInfo(IErrorInfo** info);
namespace detail {
// How many threads' error slots hold an object.
extern std::atomic<int> gFullErrorSlots;
}  // namespace detail
// SetErrorInfo(nullptr) for the calling thread. While no slot holds an object it costs a load:
// the thread's slot is not looked up (in a shared object a call).
inline void ClearErrorInfo() {
  if (detail::gFullErrorSlots.load(std::memory_order_relaxed) != 0) SetErrorInfo(nullptr);
}

// --- Class objects, running objects, creation ---

// Registers a class object for this process; cookie identifies the registration.
HRESULT RegisterClassObject(REFCLSID clsid, IUnknown* classObject, std::uint32_t* cookie);
HRESULT RevokeClassObject(std::uint32_t cookie);
// Registers a running instance of a class for this process.
HRESULT RegisterActiveObject(IUnknown* object, REFCLSID clsid, std::uint32_t* cookie);
HRESULT RevokeActiveObject(std::uint32_t cookie);
// The running instance of the class; MK_E_UNAVAILABLE when none.
HRESULT GetActiveObject(REFCLSID clsid, IUnknown** object);
// The class object: a process-local registration first, else the per-user registration of
// an in-process server (loaded once and kept loaded); REGDB_E_CLASSNOTREG when neither.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
HRESULT CreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv);

// --- Dispatch from a member table ---

enum class ArgType : std::uint8_t { None, I4, Bstr, Bool };
enum class MemberKind : std::uint8_t { Get, Put };

inline constexpr int kMaxArgs = 4;

struct MemberInfo {
  DISPID id;
  const char* name;
  MemberKind kind;
  ArgType result;  // the value of a query; None for a put
  int argCount;
  ArgType args[kMaxArgs];
  const char* argNames[kMaxArgs];
};

// One argument converted to its declared type; a text views the caller's BSTR (or text, where
// a number was passed for it) for the length of the call.
struct ArgValue {
  std::int32_t i = 0;
  std::u16string_view s;
};

// Calls the member with converted arguments; writes a query's value into result.
using MemberInvoker = HRESULT (*)(void* object, const MemberInfo& member, const ArgValue* args, VARIANT* result);

struct MemberTable {
  const MemberInfo* members;
  int count;
  const MemberInfo* Find(DISPID id) const;
  // Member by name without regard to case; null when unknown.
  const MemberInfo* FindByName(std::string_view name) const;
};

// IDispatch::GetIDsOfNames over the table: the member's id, then the ids (positions) of
// argument names; DISP_E_UNKNOWNNAME with DISPID_UNKNOWN for each unknown name.
HRESULT DispatchGetIDsOfNames(const MemberTable& table, OLECHAR** names, std::uint32_t count, DISPID* ids);
// IDispatch::Invoke over the table: checks the kind, the count and the types of the
// arguments, calls the invoker, and turns a failure with error information into
// DISP_E_EXCEPTION with the information copied into excepInfo.
HRESULT DispatchInvoke(const MemberTable& table, void* object, MemberInvoker invoker, DISPID id,
                       std::uint16_t flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excepInfo,
                       std::uint32_t* argErr);

// ASCII case-insensitive equality.
bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace com
