// A stand-in for libzendal.so for the command-line client's tests: the same entry points and a
// "verb" object whose members answer with what they were passed, and fail where asked to.
//  - A text query answers "Member(arg,arg,...)", after "; after Put=value" where a put came
//    since the last query; a number query the sum of its numbers and of its texts' lengths; a
//    truth query whether that sum is odd.
//  - A text argument "fail-info" or a number -1 fails with 0x80041234 and error information
//    ("Member refused its arguments"); "fail-bare" or -2 fails with E_OUTOFMEMORY and none.
// IDispatch::Invoke is not served: the client calls the members through Iverb.
#include <cstdint>
#include <string>

#include "server/com/runtime.h"
#include "server/verb_tlb.h"

namespace {

using com::BSTR;
using com::HRESULT;
using server::Iverb;

constexpr HRESULT kRefused = com::MakeHresult(0x80041234);

class FakeVerb final : public Iverb, public com::ISupportErrorInfo {
 public:
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override {
    if (ppv == nullptr) return com::E_POINTER;
    if (riid == com::IID_IUnknown || riid == com::IID_IDispatch || riid == server::IID_Iverb)
      *ppv = static_cast<Iverb*>(this);
    else if (riid == com::IID_ISupportErrorInfo)
      *ppv = static_cast<com::ISupportErrorInfo*>(this);
    else {
      *ppv = nullptr;
      return com::E_NOINTERFACE;
    }
    AddRef();
    return com::S_OK;
  }
  com::ULONG AddRef() override { return ++refs_; }
  com::ULONG Release() override {
    const com::ULONG n = --refs_;
    if (n == 0) delete this;
    return n;
  }
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    *count = 0;
    return com::S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, com::LCID, void**) override { return com::DISP_E_BADINDEX; }
  HRESULT GetIDsOfNames(com::REFIID, com::OLECHAR** names, std::uint32_t count, com::LCID, com::DISPID* ids) override {
    return com::DispatchGetIDsOfNames({server::kVerbMembers, server::kVerbMemberCount}, names, count, ids);
  }
  HRESULT Invoke(com::DISPID, com::REFIID, com::LCID, std::uint16_t, com::DISPPARAMS*, com::VARIANT*, com::EXCEPINFO*,
                 std::uint32_t*) override {
    return com::E_NOTIMPL;
  }
  HRESULT InterfaceSupportsErrorInfo(com::REFIID riid) override { return riid == server::IID_Iverb ? com::S_OK : com::S_FALSE; }

  HRESULT get_GetInflectionW(BSTR v, std::int32_t l, std::int32_t t, std::int32_t p, BSTR* r) override { return Text(r, "GetInflectionW", v, l, t, p); }
  HRESULT get_GetInfinitive(BSTR v, std::int32_t l, BSTR* r) override { return Text(r, "GetInfinitive", v, l); }
  HRESULT get_VerbExists(BSTR v, std::int32_t l, com::VARIANT_BOOL* r) override { return Truth(r, "VerbExists", v, l); }
  HRESULT get_GetVerbType(BSTR v, std::int32_t l, std::int32_t* r) override { return Number(r, "GetVerbType", v, l); }
  HRESULT get_GetPronoun(BSTR v, std::int32_t l, std::int32_t t, std::int32_t p, BSTR* r) override { return Text(r, "GetPronoun", v, l, t, p); }
  HRESULT get_GetVerbsofsametype(std::int32_t l, std::int32_t t, std::int32_t c, BSTR* r) override { return Text(r, "GetVerbsofsametype", l, t, c); }
  HRESULT get_GetFootnote(BSTR v, std::int32_t l, std::int32_t* r) override { return Number(r, "GetFootnote", v, l); }
  HRESULT put_optLEsp_voseo(std::int32_t v) override { return Put("optLEsp_voseo", v); }
  HRESULT put_optLEsp_archaic(std::int32_t v) override { return Put("optLEsp_archaic", v); }
  HRESULT put_optLEsp_pronoun(std::int32_t v) override { return Put("optLEsp_pronoun", v); }
  HRESULT put_optLPor_brazil(std::int32_t v) override { return Put("optLPor_brazil", v); }
  HRESULT put_optLPor_archaic(std::int32_t v) override { return Put("optLPor_archaic", v); }
  HRESULT put_optLPor_ter(std::int32_t v) override { return Put("optLPor_ter", v); }
  HRESULT put_optLPor_pronoun(std::int32_t v) override { return Put("optLPor_pronoun", v); }
  HRESULT put_OptLLat_pronoun(std::int32_t v) override { return Put("OptLLat_pronoun", v); }
  HRESULT put_OptLSuo_2inf(std::int32_t v) override { return Put("OptLSuo_2inf", v); }
  HRESULT put_OptLSuo_3inf(std::int32_t v) override { return Put("OptLSuo_3inf", v); }
  HRESULT put_OptLSuo_4inf(std::int32_t v) override { return Put("OptLSuo_4inf", v); }
  HRESULT put_OptLSuo_imperative(std::int32_t v) override { return Put("OptLSuo_imperative", v); }
  HRESULT put_OptLSuo_optative(std::int32_t v) override { return Put("OptLSuo_optative", v); }
  HRESULT put_OptLSuo_pronoun(std::int32_t v) override { return Put("OptLSuo_pronoun", v); }
  HRESULT put_OptLEng_norm(std::int32_t v) override { return Put("OptLEng_norm", v); }
  HRESULT put_OptLSve_archaism(std::int32_t v) override { return Put("OptLSve_archaism", v); }
  HRESULT put_OptLSve_conjunctive(std::int32_t v) override { return Put("OptLSve_conjunctive", v); }
  HRESULT put_OptLGal_2sg1(std::int32_t v) override { return Put("OptLGal_2sg1", v); }
  HRESULT put_OptLGal_2sg2(std::int32_t v) override { return Put("OptLGal_2sg2", v); }
  HRESULT put_OptLGal_2sg3(std::int32_t v) override { return Put("OptLGal_2sg3", v); }
  HRESULT put_OptLGal_2sg4(std::int32_t v) override { return Put("OptLGal_2sg4", v); }
  HRESULT put_OptLGal_3sg1(std::int32_t v) override { return Put("OptLGal_3sg1", v); }
  HRESULT put_OptLGal_2pl1(std::int32_t v) override { return Put("OptLGal_2pl1", v); }
  HRESULT put_OptLGal_2pl2(std::int32_t v) override { return Put("OptLGal_2pl2", v); }
  HRESULT put_OptLJiw_suffix(std::int32_t v) override { return Put("OptLJiw_suffix", v); }
  HRESULT put_OptLJiw_hyphen(std::int32_t v) override { return Put("OptLJiw_hyphen", v); }
  HRESULT put_OptLAll_archaism(std::int32_t v) override { return Put("OptLAll_archaism", v); }
  HRESULT put_OptLAll_ArchaicParticiples(std::int32_t v) override { return Put("OptLAll_ArchaicParticiples", v); }
  HRESULT put_OptLOcc_dialects(std::int32_t v) override { return Put("OptLOcc_dialects", v); }
  HRESULT get_GetVerbCount(std::int32_t l, std::int32_t* r) override { return Number(r, "GetVerbCount", l); }
  HRESULT get_GetVerb(std::int32_t l, std::int32_t id, BSTR* r) override { return Text(r, "GetVerb", l, id); }
  HRESULT get_GetLanguageName(std::int32_t l, BSTR* r) override { return Text(r, "GetLanguageName", l); }
  HRESULT get_GetTranslation(std::int32_t l, std::int32_t l2, BSTR v, BSTR* r) override { return Text(r, "GetTranslation", l, l2, v); }
  HRESULT get_DataBaseisopen(com::VARIANT_BOOL* r) override { return Truth(r, "DataBaseisopen"); }
  HRESULT get_GetTenseNames(std::int32_t l, BSTR* r) override { return Text(r, "GetTenseNames", l); }
  HRESULT get_MorphologyExists(com::VARIANT_BOOL* r) override { return Truth(r, "MorphologyExists"); }
  HRESULT get_GetInflection(BSTR v, std::int32_t l, std::int32_t t, std::int32_t p, BSTR* r) override { return Text(r, "GetInflection", v, l, t, p); }

 private:
  // What a call was passed, and the failure it asks for (S_OK for none).
  struct Call {
    std::u16string text;  // "Member(arg,...)"
    std::int32_t sum = 0;
    HRESULT failure = com::S_OK;
    bool withInfo = false;
  };
  static void Add(Call& c, std::int32_t number) {
    c.text += std::u16string(c.text.back() == u'(' ? u"" : u",");
    for (char d : std::to_string(number)) c.text.push_back(static_cast<char16_t>(d));
    c.sum += number;
    if (number == -1) Ask(c, kRefused, true);
    if (number == -2) Ask(c, com::E_OUTOFMEMORY, false);
  }
  static void Add(Call& c, BSTR text) {
    const std::u16string_view t = com::BstrView(text);
    c.text += std::u16string(c.text.back() == u'(' ? u"" : u",");
    c.text += t;
    c.sum += static_cast<std::int32_t>(t.size());
    if (t == u"fail-info") Ask(c, kRefused, true);
    if (t == u"fail-bare") Ask(c, com::E_OUTOFMEMORY, false);
  }
  static void Ask(Call& c, HRESULT failure, bool withInfo) {
    c.failure = failure;
    c.withInfo = withInfo;
  }
  template <class... A>
  static Call Read(const char* name, A... args) {
    Call c;
    for (const char* p = name; *p != 0; ++p) c.text.push_back(static_cast<char16_t>(*p));
    c.text.push_back(u'(');
    (Add(c, args), ...);
    c.text.push_back(u')');
    return c;
  }
  static HRESULT Fail(const Call& c, const char* name) {
    if (c.withInfo) {
      std::u16string description;
      for (const char* p = name; *p != 0; ++p) description.push_back(static_cast<char16_t>(*p));
      description += u" refused its arguments";
      com::IErrorInfo* info = com::CreateErrorInfo(server::IID_Iverb, server::kProgIdW, description);
      com::SetErrorInfo(info);
      info->Release();
    }
    return c.failure;
  }

  template <class... A>
  HRESULT Text(BSTR* value, const char* name, A... args) {
    *value = nullptr;
    Call c = Read(name, args...);
    if (c.failure != com::S_OK) return Fail(c, name);
    if (!puts_.empty()) c.text += u"; after " + puts_;
    puts_.clear();
    *value = com::AllocBstr(c.text);
    return com::S_OK;
  }
  template <class... A>
  HRESULT Number(std::int32_t* value, const char* name, A... args) {
    const Call c = Read(name, args...);
    if (c.failure != com::S_OK) return Fail(c, name);
    *value = c.sum;
    return com::S_OK;
  }
  template <class... A>
  HRESULT Truth(com::VARIANT_BOOL* value, const char* name, A... args) {
    const Call c = Read(name, args...);
    if (c.failure != com::S_OK) return Fail(c, name);
    *value = c.sum % 2 != 0 ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    return com::S_OK;
  }
  HRESULT Put(const char* name, std::int32_t value) {
    const Call c = Read(name, value);
    if (c.failure != com::S_OK) return Fail(c, name);
    puts_ = c.text.substr(0, c.text.size() - 1);  // "Name(value" as "Name=value"
    puts_[puts_.find(u'(')] = u'=';
    return com::S_OK;
  }

  com::ULONG refs_ = 1;
  std::u16string puts_;  // the last put since the last text query
};

class FakeFactory final : public com::IClassFactory {
 public:
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override {
    if (riid == com::IID_IUnknown || riid == com::IID_IClassFactory) {
      *ppv = static_cast<com::IClassFactory*>(this);
      return com::S_OK;
    }
    *ppv = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  HRESULT CreateInstance(com::IUnknown* outer, com::REFIID riid, void** ppv) override {
    if (outer != nullptr) return com::CLASS_E_NOAGGREGATION;
    FakeVerb* verb = new FakeVerb;
    const HRESULT hr = verb->QueryInterface(riid, ppv);
    verb->Release();
    return hr;
  }
  HRESULT LockServer(com::BOOL) override { return com::S_OK; }
};

FakeFactory gFactory;

}  // namespace

extern "C" {
ZCOM_EXPORT HRESULT DllGetClassObject(com::REFCLSID clsid, com::REFIID riid, void** ppv) {
  *ppv = nullptr;
  if (!(clsid == server::CLSID_verb)) return com::CLASS_E_CLASSNOTAVAILABLE;
  return gFactory.QueryInterface(riid, ppv);
}
ZCOM_EXPORT HRESULT GetErrorInfo(std::uint32_t, com::IErrorInfo** info) { return com::GetErrorInfo(info); }
}
