// VARIANT conversions, GUID text and HRESULT text.
#include <cstdio>
#include <limits>

#include "server/com/com.h"
#include "server/com/runtime.h"

namespace com {

std::string GuidToString(const GUID& g) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return buf;
}

bool GuidFromString(std::string_view text, GUID& g) {
  // Positions of the 32 hexadecimal digits in "{8-4-4-4-12}".
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
  for (std::size_t i : {9u, 14u, 19u, 24u})
    if (text[i] != '-') return false;
  std::uint8_t bytes[16] = {};
  int n = 0;
  for (std::size_t i = 1; i < 37; ++i) {
    if (i == 9 || i == 14 || i == 19 || i == 24) continue;
    const char c = text[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    bytes[n / 2] = static_cast<std::uint8_t>(bytes[n / 2] * 16 + d);
    ++n;
  }
  if (n != 32) return false;
  g.Data1 = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
  g.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
  g.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return true;
}

std::string HresultToString(HRESULT hr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<std::uint32_t>(hr));
  return buf;
}

HRESULT VariantClear(VARIANT* v) {
  if (v == nullptr) return E_INVALIDARG;
  switch (v->vt) {
    case VT_BSTR:
      SysFreeString(v->bstrVal);
      break;
    case VT_UNKNOWN:
    case VT_DISPATCH:
      if (v->punkVal != nullptr) v->punkVal->Release();
      break;
    default:
      break;
  }
  VariantInit(v);
  return S_OK;
}

namespace {

// Follows by-reference values to the VARIANT or value they point at.
const VARIANT* Deref(const VARIANT& v, VARIANT& scratch) {
  if (v.vt == (VT_BYREF | VT_VARIANT)) return v.pvarVal;
  if ((v.vt & VT_BYREF) == 0) return &v;
  if (v.byref == nullptr) return nullptr;
  VariantInit(&scratch);
  scratch.vt = static_cast<VARTYPE>(v.vt & ~VT_BYREF);
  switch (scratch.vt) {
    case VT_I4: scratch.lVal = *v.plVal; break;
    case VT_I2: scratch.iVal = *v.piVal; break;
    case VT_BOOL: scratch.boolVal = *v.pboolVal; break;
    case VT_BSTR: scratch.bstrVal = *v.pbstrVal; break;
    case VT_UI1: scratch.bVal = *static_cast<std::uint8_t*>(v.byref); break;
    default: return nullptr;
  }
  return &scratch;
}

}  // namespace

HRESULT VariantToInt32(const VARIANT& in, std::int32_t& out) {
  VARIANT scratch;
  const VARIANT* v = Deref(in, scratch);
  if (v == nullptr) return DISP_E_TYPEMISMATCH;
  switch (v->vt) {
    case VT_I4: out = v->lVal; return S_OK;
    case VT_I2: out = v->iVal; return S_OK;
    case VT_UI1: out = v->bVal; return S_OK;
    case VT_BOOL: out = v->boolVal ? -1 : 0; return S_OK;
    case VT_BSTR: {
      std::u16string_view t = BstrView(v->bstrVal);
      while (!t.empty() && t.front() == u' ') t.remove_prefix(1);
      while (!t.empty() && t.back() == u' ') t.remove_suffix(1);
      bool negative = false;
      if (!t.empty() && (t.front() == u'-' || t.front() == u'+')) {
        negative = t.front() == u'-';
        t.remove_prefix(1);
      }
      if (t.empty()) return DISP_E_TYPEMISMATCH;
      std::int64_t value = 0;
      for (char16_t c : t) {
        if (c < u'0' || c > u'9') return DISP_E_TYPEMISMATCH;
        value = value * 10 + (c - u'0');
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return DISP_E_OVERFLOW;
      }
      if (negative) value = -value;
      if (value > std::numeric_limits<std::int32_t>::max()) return DISP_E_OVERFLOW;
      out = static_cast<std::int32_t>(value);
      return S_OK;
    }
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

HRESULT VariantToText(const VARIANT& in, std::u16string_view& out, std::u16string& storage) {
  VARIANT scratch;
  const VARIANT* v = Deref(in, scratch);
  if (v == nullptr) return DISP_E_TYPEMISMATCH;
  if (v->vt == VT_BSTR) {
    out = BstrView(v->bstrVal);
    return S_OK;
  }
  if (v->vt == VT_EMPTY) {
    out = {};
    return S_OK;
  }
  std::int32_t n;
  if (v->vt == VT_BOOL || Failed(VariantToInt32(*v, n))) return DISP_E_TYPEMISMATCH;
  std::string digits = std::to_string(n);
  storage.assign(digits.begin(), digits.end());
  out = storage;
  return S_OK;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace com
