// Error information: an object with interface id, source and description, one slot per thread.
#include <atomic>

#include "server/com/runtime.h"

namespace com {

namespace {

class ErrorInfo final : public IErrorInfo {
 public:
  ErrorInfo(const GUID& iid, std::u16string_view source, std::u16string_view description)
      : iid_(iid), source_(source), description_(description) {}

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IErrorInfo) {
      *ppv = static_cast<IErrorInfo*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG n = --refs_;
    if (n == 0) delete this;
    return n;
  }
  HRESULT GetGUID(GUID* guid) override {
    if (guid == nullptr) return E_POINTER;
    *guid = iid_;
    return S_OK;
  }
  HRESULT GetSource(BSTR* source) override { return Text(source_, source); }
  HRESULT GetDescription(BSTR* description) override { return Text(description_, description); }
  HRESULT GetHelpFile(BSTR* helpFile) override { return Text(u"", helpFile); }
  HRESULT GetHelpContext(std::uint32_t* helpContext) override {
    if (helpContext == nullptr) return E_POINTER;
    *helpContext = 0;
    return S_OK;
  }

 private:
  static HRESULT Text(std::u16string_view text, BSTR* out) {
    if (out == nullptr) return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<std::uint32_t>(text.size()));
    return *out == nullptr ? E_OUTOFMEMORY : S_OK;
  }

  std::atomic<ULONG> refs_{1};
  GUID iid_;
  std::u16string source_;
  std::u16string description_;
};

thread_local IErrorInfo* tErrorInfo = nullptr;

}  // namespace

// Each thread's changes of the count follow its own slot's, so a thread whose slot is full
// reads at least 1; a thread that ends with its slot full leaves it counted, which costs only
// the lookups of ClearErrorInfo.
std::atomic<int> detail::gFullErrorSlots{0};

IErrorInfo* CreateErrorInfo(const GUID& iid, std::u16string_view source, std::u16string_view description) {
  return new ErrorInfo(iid, source, description);
}

// The thread's slot is read and written with no call in between, so that it is looked up
// once (in a shared object each lookup is a call); the objects' counts do not touch it.
void SetErrorInfo(IErrorInfo* info) {
  IErrorInfo* old = tErrorInfo;
  tErrorInfo = info;
  if ((info != nullptr) != (old != nullptr))
    detail::gFullErrorSlots.fetch_add(info != nullptr ? 1 : -1, std::memory_order_relaxed);
  if (info != nullptr) info->AddRef();
  if (old != nullptr) old->Release();
}

HRESULT GetErrorInfo(IErrorInfo** info) {
  if (info == nullptr) return E_POINTER;
  *info = tErrorInfo;
  tErrorInfo = nullptr;
  if (*info == nullptr) return S_FALSE;
  detail::gFullErrorSlots.fetch_sub(1, std::memory_order_relaxed);
  return S_OK;
}

}  // namespace com
