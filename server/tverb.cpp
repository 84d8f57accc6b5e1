// The automation object: argument checks, text conversion, options reload, shared resources.
#include "server/tverb.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/rules.h"
#include "kernel/unidefs.h"
#include "kernel/verb_zendal4.h"
#include "kernel/zendal_unicode.h"
#include "server/deflindermax_unit.h"
#include "server/library_folder.h"
#include "server/options.h"
#include "server/tense_names.h"
#include "server/translation_reader.h"

namespace server {

namespace {

using com::S_OK;

// Shared by every live object; guarded by ServerLock.
int gLiveObjects = 0;
bool gDatabaseOpen = false;
std::atomic<int> gServerLocks{0};

// Request numbers are checked before they are narrowed to the kernel's byte and word.
constexpr std::int32_t kMaxLanguage = 124;  // the verb database's directory
constexpr std::int32_t kMaxLayoutLanguage = 120;
constexpr std::int32_t kMaxTense = 244;

bool LanguageInRange(std::int32_t langid) { return langid >= 1 && langid <= kMaxLanguage; }
bool TenseInRange(std::int32_t tenseid) { return tenseid >= 0 && tenseid <= kMaxTense; }

// Incoming text to the system's 8-bit text (Windows-1252; other characters become "?").
std::string Narrow(std::u16string_view text) { return UniDefs::WideToAnsi(text); }

// The system's 8-bit text to UTF-16 (Windows-1252).
std::u16string Widen(std::string_view text) { return UniDefs::AnsiToWide(1252, text); }

// A BSTR of the first length units of b, which is freed (a text cut at a NUL).
[[gnu::noinline]] BSTR CutBstr(BSTR b, std::size_t length) {
  BSTR cut = nullptr;
  try {
    cut = com::AllocBstr(std::u16string_view(b, length));
  } catch (...) {
    SysFreeString(b);
    throw;
  }
  SysFreeString(b);
  return cut;
}

// Widen, straight into a new BSTR. Inlined into each inflection query.
[[gnu::always_inline]] inline BSTR WidenToBstr(std::string_view text) {
  BSTR b = com::AllocBstrOfLength(text.size());
  const std::size_t length = UniDefs::AnsiToWideUnits(text, b);
  if (length == text.size()) return b;
  return CutBstr(b, length);  // the text ended at a NUL, as no answer does
}

// The forms of a language in UTF-16 by its letter rules, in a new BSTR.
BSTR FormsToBstr(std::int32_t langid, std::string_view forms) {
  if (zendal_unicode::IsPlainWindows1252(langid)) return WidenToBstr(forms);
  return com::AllocBstr(zendal_unicode::ToUnicodeForLanguage(langid, forms));
}

// A query's answer as a new BSTR: a UTF-16 text is copied, a BSTR the work made is taken over.
BSTR ToBstr(std::u16string_view text) { return com::AllocBstr(text); }
BSTR ToBstr(BSTR made) { return made; }

HRESULT Fail(HRESULT hr, const std::string& message) {
  com::IErrorInfo* info = com::CreateErrorInfo(IID_Iverb, kProgIdW, Widen(message));
  com::SetErrorInfo(info);
  info->Release();
  return hr;
}

// Runs one member under the process-wide lock; an exception becomes the failure result with
// error information (interface id, "zendal.verb", the message). Inlined, with the work, into
// each member, so that the work's arguments stay in registers.
template <class F>
[[gnu::always_inline]] inline HRESULT Run(F&& work) {
  std::lock_guard<RequestLock> guard(ServerLock());
  try {
    work();
    return S_OK;
  } catch (const com::ComError& e) {
    return Fail(e.hr(), e.what());
  } catch (const std::exception& e) {
    return Fail(com::E_UNEXPECTED, e.what());
  } catch (...) {
    return Fail(com::E_UNEXPECTED, "unexpected error");
  }
}

// A text query: the out value is cleared before the work starts.
template <class F>
[[gnu::always_inline]] inline HRESULT TextQuery(BSTR* value, F&& work) {
  if (value == nullptr) return com::E_POINTER;
  *value = nullptr;
  return Run([&] { *value = ToBstr(work()); });
}

// A number or truth query: the out value is written only on success.
template <class T, class F>
HRESULT ValueQuery(T* value, F&& work) {
  if (value == nullptr) return com::E_POINTER;
  return Run([&] {
    T v = work();
    *value = v;
  });
}

VARIANT_BOOL Bool(bool b) { return b ? com::VARIANT_TRUE : com::VARIANT_FALSE; }

// The option properties: dispatch id, KernelOptions field, stored as flag (else low byte).
struct OptionProperty {
  com::DISPID id;
  int field;
  bool flag;
};
constexpr OptionProperty kOptionProperties[] = {
    {0x9, kernel::optLEsp_voseo, false},       {0xA, kernel::optLEsp_archaic, true},
    {0xB, kernel::optLEsp_pronoun, true},      {0xC, kernel::optLPor_brazil, false},
    {0xD, kernel::optLPor_archaic, true},      {0xE, kernel::optLPor_ter, true},
    {0xF, kernel::optLPor_pronoun, true},      {0x10, kernel::OptLLat_pronoun, true},
    {0x11, kernel::OptLSuo_2inf, false},       {0x12, kernel::OptLSuo_3inf, false},
    {0x13, kernel::OptLSuo_4inf, false},       {0x14, kernel::OptLSuo_imperative, false},
    {0x15, kernel::OptLSuo_optative, true},    {0x16, kernel::OptLSuo_pronoun, true},
    {0x17, kernel::OptLEng_norm, false},       {0x18, kernel::OptLSve_archaism, false},
    {0x19, kernel::OptLSve_conjunctive, true}, {0x1A, kernel::OptLGal_2sg1, true},
    {0x1B, kernel::OptLGal_2sg2, true},        {0x1C, kernel::OptLGal_2sg3, true},
    {0x1D, kernel::OptLGal_2sg4, true},        {0x1E, kernel::OptLGal_3sg1, true},
    {0x1F, kernel::OptLGal_2pl1, true},        {0x20, kernel::OptLGal_2pl2, true},
    {0x21, kernel::OptLJiw_suffix, false},     {0x22, kernel::OptLJiw_hyphen, true},
    {0x23, kernel::OptLAll_archaism, true},    {0x24, kernel::OptLAll_ArchaicParticiples, true},
    {0x25, kernel::OptLOcc_dialects, true},
};

// Reads zendal.ini again (when it changed).
void ReloadOptions() { TOptions().LoadLibraryOptions(); }

const com::MemberTable kTable{kVerbMembers, kVerbMemberCount};

HRESULT InvokeThunk(void* object, const com::MemberInfo& member, const com::ArgValue* args, com::VARIANT* result) {
  return static_cast<Tverb*>(object)->InvokeMember(member, args, result);
}

// The class object of "verb".
class VerbFactory final : public com::IClassFactory {
 public:
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override {
    if (ppv == nullptr) return com::E_POINTER;
    if (riid == com::IID_IUnknown || riid == com::IID_IClassFactory) {
      *ppv = static_cast<com::IClassFactory*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 2; }
  com::ULONG Release() override { return 1; }
  HRESULT CreateInstance(com::IUnknown* outer, com::REFIID riid, void** ppv) override {
    if (ppv == nullptr) return com::E_POINTER;
    *ppv = nullptr;
    if (outer != nullptr) return com::CLASS_E_NOAGGREGATION;
    Tverb* object = new (std::nothrow) Tverb;
    if (object == nullptr) return com::E_OUTOFMEMORY;
    try {
      object->AfterConstruction();
    } catch (...) {  // no exception leaves the object; the object was counted and is uncounted
      object->Release();
      return com::E_OUTOFMEMORY;
    }
    HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
  }
  HRESULT LockServer(com::BOOL lock) override {
    if (lock)
      ++gServerLocks;
    else if (gServerLocks > 0)
      --gServerLocks;
    return S_OK;
  }
};

}  // namespace

int LiveObjectCount() {
  std::lock_guard<RequestLock> guard(ServerLock());
  return gLiveObjects;
}
int ServerLockCount() { return gServerLocks; }

com::IClassFactory* VerbClassFactory() {
  static VerbFactory* factory = new VerbFactory;
  return factory;
}

// --- Life cycle ---

void Tverb::AfterConstruction() {
  std::lock_guard<RequestLock> guard(ServerLock());
  ++gLiveObjects;  // first, so that the release of an object whose opening failed uncounts it
  FVerbDbPath = LibraryFolder() + "verb.db";
  if (!gDatabaseOpen) {
    FDataBaseStatus = Verb_zendal4::OpenVerbDatabase(FVerbDbPath) >= 0 ? 0 : -1;
    gDatabaseOpen = FDataBaseStatus == 0;
  } else {
    FDataBaseStatus = 0;
  }
  using deflindermax_unit::MorphoServer;
  if (MorphoServer == nullptr || !MorphoServer->Connected()) {
    try {
      MorphoServer = std::make_unique<pellimore_TLB::Tmorpho>();
      MorphoServer->SetLanguage(1);
      FMorphologyExists = true;
    } catch (...) {
      MorphoServer.reset();
      FMorphologyExists = false;
    }
  } else {
    FMorphologyExists = true;
  }
}

void Tverb::BeforeDestruction() {
  std::lock_guard<RequestLock> guard(ServerLock());
  if (--gLiveObjects > 0) return;
  deflindermax_unit::MorphoServer.reset();
  Verb_zendal4::CloseVerbDatabase();
  gDatabaseOpen = false;
}

// --- IUnknown, IDispatch, ISupportErrorInfo ---

HRESULT Tverb::QueryInterface(com::REFIID riid, void** ppv) {
  if (ppv == nullptr) return com::E_POINTER;
  if (riid == com::IID_IUnknown || riid == com::IID_IDispatch || riid == IID_Iverb)
    *ppv = static_cast<Iverb*>(this);
  else if (riid == com::IID_ISupportErrorInfo)
    *ppv = static_cast<com::ISupportErrorInfo*>(this);
  else {
    *ppv = nullptr;
    return com::E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

com::ULONG Tverb::AddRef() { return ++refs_; }

com::ULONG Tverb::Release() {
  com::ULONG n = --refs_;
  if (n == 0) {
    BeforeDestruction();
    delete this;
  }
  return n;
}

HRESULT Tverb::GetTypeInfoCount(std::uint32_t* count) {
  if (count == nullptr) return com::E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT Tverb::GetTypeInfo(std::uint32_t, com::LCID, void** info) {
  if (info != nullptr) *info = nullptr;
  return com::DISP_E_BADINDEX;
}

HRESULT Tverb::GetIDsOfNames(com::REFIID, com::OLECHAR** names, std::uint32_t count, com::LCID, com::DISPID* ids) {
  return com::DispatchGetIDsOfNames(kTable, names, count, ids);
}

HRESULT Tverb::Invoke(com::DISPID id, com::REFIID, com::LCID, std::uint16_t flags, com::DISPPARAMS* params,
                      com::VARIANT* result, com::EXCEPINFO* excepInfo, std::uint32_t* argErr) {
  return com::DispatchInvoke(kTable, this, &InvokeThunk, id, flags, params, result, excepInfo, argErr);
}

HRESULT Tverb::InterfaceSupportsErrorInfo(com::REFIID riid) { return riid == IID_Iverb ? S_OK : com::S_FALSE; }

HRESULT Tverb::InvokeMember(const com::MemberInfo& member, const com::ArgValue* a, com::VARIANT* result) {
  auto text = [&](auto&& work) {
    result->vt = com::VT_BSTR;
    return TextQuery(&result->bstrVal, work);
  };
  auto number = [&](auto&& work) {
    result->vt = com::VT_I4;
    return ValueQuery(&result->lVal, work);
  };
  auto truth = [&](auto&& work) {
    result->vt = com::VT_BOOL;
    return ValueQuery(&result->boolVal, [&] { return Bool(work()); });
  };
  switch (member.id) {
    case 0x1: result->vt = com::VT_BSTR; return InflectionQuery(a[0].s, a[1].i, a[2].i, a[3].i, &result->bstrVal);
    case 0x2: return text([&] { return FindInfinitives(a[0].s, a[1].i); });
    case 0x3: return truth([&] { return VerbExists(a[0].s, a[1].i); });
    case 0x5: return number([&] { return VerbType(a[0].s, a[1].i); });
    case 0x6: return text([&] { return PronounsToWide(a[0].s, a[1].i, a[2].i, a[3].i); });
    case 0x7: return text([&] { return ListVerbsOfType(a[0].i, a[1].i, a[2].i); });
    case 0x8: return number([&] { return Footnote(a[0].s, a[1].i); });
    case 0x26: return number([&] { return VerbCount(a[0].i); });
    case 0x27: return text([&] { return Verb(a[0].i, a[1].i); });
    case 0x28: return text([&] { return LanguageName(a[0].i); });
    case 0x29: return text([&] { return Translation(a[0].i, a[1].i, a[2].s); });
    case 0x2A: result->vt = com::VT_BOOL; return get_DataBaseisopen(&result->boolVal);
    case 0x2B: return text([&] { return TenseNames(a[0].i); });
    case 0x2C: result->vt = com::VT_BOOL; return get_MorphologyExists(&result->boolVal);
    case 0x2D: return text([&] { return InflectionToAnsi(a[0].s, a[1].i, a[2].i, a[3].i); });
    default: return PutOption(member.id, a[0].i);
  }
}

// --- Work of the members ---

namespace {

// True when the text holds "/" or ";", which separate the items and the alternatives of a
// form list: the forms of such a verb would split there into items that are not forms.
// Two searches of the C library's, each a few vector compares for a verb's length, cost less
// than a loop that tests each character for both (find_first_of with a set tests each
// character against the set in a call of its own).
bool HoldsListSeparator(std::string_view text) {
  return text.find('/') != std::string_view::npos || text.find(';') != std::string_view::npos;
}

// The bits in which the four units at a and at b differ (0 when they are equal).
inline std::uint64_t WordDifference(const char16_t* a, const char16_t* b) {
  std::uint64_t x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x ^ y;
}

// True when the n units at a and at b are equal. Compared in words of four units, without a
// call (a verb is a few words long, and a call to memcmp costs more than the compare), and
// with one test for each block of eight units: a text of four to eight units as its first
// and its last four, of up to sixteen as its first and its last eight (which may overlap), a
// longer one in blocks of eight, the last one ending where the texts end.
inline bool SameUnits(const char16_t* a, const char16_t* b, std::size_t n) {
  constexpr std::size_t kWord = sizeof(std::uint64_t) / sizeof(char16_t);
  constexpr std::size_t kBlock = 2 * kWord;
  if (n < kWord) {
    for (std::size_t k = 0; k < n; ++k)
      if (a[k] != b[k]) return false;
    return true;
  }
  const auto blockDifference = [&](std::size_t at) {
    return WordDifference(a + at, b + at) | WordDifference(a + at + kWord, b + at + kWord);
  };
  if (n <= kBlock) return (WordDifference(a, b) | WordDifference(a + n - kWord, b + n - kWord)) == 0;
  if (n <= 2 * kBlock) return (blockDifference(0) | blockDifference(n - kBlock)) == 0;
  for (std::size_t i = 0; i + kBlock < n; i += kBlock)
    if (blockDifference(i) != 0) return false;
  return blockDifference(n - kBlock) == 0;
}

// The verb of the inflection queries in the system's 8-bit text, with whether it holds a list
// separator. Queries come in runs with one verb (a verb in every tense), so the verb of the
// last query is kept and a query for it again converts nothing. Used under ServerLock.
class QueriedVerb {
 public:
  // Takes the verb of a query. The check for the kept verb is inlined into the query; a
  // verb new to it is taken out of line.
  [[gnu::always_inline]] void Set(std::u16string_view verb) {
    if (kept_ && verb.size() == wide_.size() && SameUnits(verb.data(), wide_.data(), verb.size())) return;
    Take(verb);
  }
  std::string_view Narrow() const { return narrow_; }
  bool HoldsSeparator() const { return separator_; }

 private:
  // Converts and keeps a verb other than the kept one.
  [[gnu::noinline]] void Take(std::u16string_view verb) {
    kept_ = false;  // until all of it is made (a failed allocation leaves nothing kept)
    if (wide_.capacity() > kKeptUnits && verb.size() <= kKeptUnits) {  // a long text's room is not kept
      std::u16string().swap(wide_);
      std::string().swap(narrow_);
    }
    wide_.assign(verb);
    narrow_.resize(verb.size());
    UniDefs::WideToAnsiBytes(verb, narrow_.data());
    separator_ = HoldsListSeparator(narrow_);
    kept_ = true;
  }

  static constexpr std::size_t kKeptUnits = 256;  // far above any verb
  std::u16string wide_;
  std::string narrow_;
  bool separator_ = false;
  bool kept_ = false;  // wide_, narrow_ and separator_ belong together
};

QueriedVerb gQueriedVerb;  // guarded by ServerLock

// The forms the inflection queries answer with: the verb's list in the tense (with subject
// pronouns when asked), or its item personid when personid > 0; "" for a language or tense
// number out of range, and for a verb that holds a list separator (as for an unknown verb).
// Inlined into each query: a request's path stays one call deep here.
[[gnu::always_inline]] inline std::string QueriedForms(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                         bool pronouns) {
  // Every path returns a value made in the return statement, so that the kernel's list is
  // built straight in the caller's string (no move of a named result).
  if (!LanguageInRange(langid) || !TenseInRange(tenseid)) return {};
  gQueriedVerb.Set(verb);
  if (gQueriedVerb.HoldsSeparator()) return {};
  const auto language = static_cast<std::uint8_t>(langid);
  const auto tense = static_cast<std::uint16_t>(tenseid);
  if (personid > 0) return kernel::GetItem(kernel::GetForms(language, tense, gQueriedVerb.Narrow(), pronouns), personid);
  return kernel::GetForms(language, tense, gQueriedVerb.Narrow(), pronouns);
}

}  // namespace

// Inlined into InflectionQuery, so that a request goes from the lock straight into the work.
[[gnu::always_inline]] inline BSTR Tverb::InflectionToWide(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                                           std::int32_t personid) {
  ReloadOptions();
  return FormsToBstr(langid, QueriedForms(verb, langid, tenseid, personid, false));
}

HRESULT Tverb::InflectionQuery(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid,
                               BSTR* value) {
  return TextQuery(value, [&] { return InflectionToWide(verb, langid, tenseid, personid); });
}

BSTR Tverb::InflectionToAnsi(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid) {
  ReloadOptions();
  return WidenToBstr(QueriedForms(verb, langid, tenseid, personid, false));
}

BSTR Tverb::PronounsToWide(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid) {
  return FormsToBstr(langid, QueriedForms(verb, langid, tenseid, personid, true));
}

std::u16string Tverb::FindInfinitives(std::u16string_view inflected, std::int32_t langid) {
  if (!FMorphologyExists || !LanguageInRange(langid) || deflindermax_unit::MorphoServer == nullptr) return {};
  deflindermax_unit::LemmaList list;
  if (!deflindermax_unit::FindLemmas(langid, Narrow(inflected), list)) return {};
  return Widen(list.Text());
}

bool Tverb::VerbExists(std::u16string_view verb, std::int32_t langid) {
  return LanguageInRange(langid) && Verb_zendal4::DbHasVerb(langid, Narrow(verb));
}

std::int32_t Tverb::VerbType(std::u16string_view verb, std::int32_t langid) {
  if (!LanguageInRange(langid)) return 0;
  return kernel::VerbTypeOf(static_cast<std::uint8_t>(langid), Narrow(verb));
}

std::u16string Tverb::ListVerbsOfType(std::int32_t langid, std::int32_t typeid_, std::int32_t count) {
  if (!LanguageInRange(langid)) return {};
  kernel::VerbListBound = static_cast<std::uint16_t>(Verb_zendal4::DbVerbCount(langid));
  std::string result;
  std::int32_t matches = 0;
  for (int e = 1; e <= kernel::VerbListBound; ++e) {
    if (std::abs(static_cast<std::int64_t>(Verb_zendal4::DbVerbTypeAt(langid, e))) != typeid_) continue;
    kernel::RuleText240 rule;
    std::string verb;
    std::int32_t type = 0;
    Verb_zendal4::ReadVerbEntry(langid, e, rule, verb, type);
    if (verb.empty()) continue;  // an entry that cannot be read is skipped
    result += verb + ";";
    if (count > 0 && ++matches >= count) break;
  }
  if (!result.empty()) result.pop_back();
  return Widen(result);
}

std::int32_t Tverb::Footnote(std::u16string_view verb, std::int32_t langid) {
  if (!LanguageInRange(langid)) return 0;
  return kernel::FootnoteOf(static_cast<std::uint8_t>(langid), Narrow(verb));
}

std::int32_t Tverb::VerbCount(std::int32_t langid) { return LanguageInRange(langid) ? Verb_zendal4::DbVerbCount(langid) : 0; }

std::u16string Tverb::Verb(std::int32_t langid, std::int32_t id) {
  if (!LanguageInRange(langid) || id < 1 || id > Verb_zendal4::DbVerbCount(langid)) return {};
  return Widen(Verb_zendal4::DbVerbAt(langid, id));
}

std::u16string Tverb::LanguageName(std::int32_t langid) {
  return LanguageInRange(langid) ? Widen(Verb_zendal4::DbLanguageName(langid)) : std::u16string();
}

std::u16string Tverb::Translation(std::int32_t langid, std::int32_t LangId2, std::u16string_view verb) {
  if (!LanguageInRange(langid) || !LanguageInRange(LangId2)) return {};
  TTranslationReader reader(LibraryFolder());
  if (!reader.FilesExist()) return {};
  std::string result;
  reader.Lookup(langid, LangId2, Narrow(verb), result);
  return Widen(result);
}

std::u16string Tverb::TenseNames(std::int32_t langid) {
  if (langid < 0 || langid > kMaxLayoutLanguage) return {};
  return Widen(TTenseNames().GetTenseLayout(static_cast<std::uint16_t>(langid)));
}

HRESULT Tverb::PutOption(com::DISPID id, std::int32_t value) {
  for (const OptionProperty& p : kOptionProperties)
    if (p.id == id) {
      std::lock_guard<RequestLock> guard(ServerLock());
      kernel::KernelOptions[p.field] = p.flag ? (value != 0 ? 1 : 0) : static_cast<std::uint8_t>(value & 0xFF);
      return S_OK;
    }
  return com::DISP_E_MEMBERNOTFOUND;
}

// --- Iverb: the early-bound members ---

HRESULT Tverb::get_GetInflectionW(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) {
  return InflectionQuery(com::BstrView(verb), langid, tenseid, personid, value);
}
HRESULT Tverb::get_GetInfinitive(BSTR inflected, std::int32_t langid, BSTR* value) {
  return TextQuery(value, [&] { return FindInfinitives(com::BstrView(inflected), langid); });
}
HRESULT Tverb::get_VerbExists(BSTR verb, std::int32_t langid, VARIANT_BOOL* value) {
  return ValueQuery(value, [&] { return Bool(VerbExists(com::BstrView(verb), langid)); });
}
HRESULT Tverb::get_GetVerbType(BSTR verb, std::int32_t langid, std::int32_t* value) {
  return ValueQuery(value, [&] { return VerbType(com::BstrView(verb), langid); });
}
HRESULT Tverb::get_GetPronoun(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) {
  return TextQuery(value, [&] { return PronounsToWide(com::BstrView(verb), langid, tenseid, personid); });
}
HRESULT Tverb::get_GetVerbsofsametype(std::int32_t langid, std::int32_t typeid_, std::int32_t count, BSTR* value) {
  return TextQuery(value, [&] { return ListVerbsOfType(langid, typeid_, count); });
}
HRESULT Tverb::get_GetFootnote(BSTR verb, std::int32_t langid, std::int32_t* value) {
  return ValueQuery(value, [&] { return Footnote(com::BstrView(verb), langid); });
}
HRESULT Tverb::put_optLEsp_voseo(std::int32_t v) { return PutOption(0x9, v); }
HRESULT Tverb::put_optLEsp_archaic(std::int32_t v) { return PutOption(0xA, v); }
HRESULT Tverb::put_optLEsp_pronoun(std::int32_t v) { return PutOption(0xB, v); }
HRESULT Tverb::put_optLPor_brazil(std::int32_t v) { return PutOption(0xC, v); }
HRESULT Tverb::put_optLPor_archaic(std::int32_t v) { return PutOption(0xD, v); }
HRESULT Tverb::put_optLPor_ter(std::int32_t v) { return PutOption(0xE, v); }
HRESULT Tverb::put_optLPor_pronoun(std::int32_t v) { return PutOption(0xF, v); }
HRESULT Tverb::put_OptLLat_pronoun(std::int32_t v) { return PutOption(0x10, v); }
HRESULT Tverb::put_OptLSuo_2inf(std::int32_t v) { return PutOption(0x11, v); }
HRESULT Tverb::put_OptLSuo_3inf(std::int32_t v) { return PutOption(0x12, v); }
HRESULT Tverb::put_OptLSuo_4inf(std::int32_t v) { return PutOption(0x13, v); }
HRESULT Tverb::put_OptLSuo_imperative(std::int32_t v) { return PutOption(0x14, v); }
HRESULT Tverb::put_OptLSuo_optative(std::int32_t v) { return PutOption(0x15, v); }
HRESULT Tverb::put_OptLSuo_pronoun(std::int32_t v) { return PutOption(0x16, v); }
HRESULT Tverb::put_OptLEng_norm(std::int32_t v) { return PutOption(0x17, v); }
HRESULT Tverb::put_OptLSve_archaism(std::int32_t v) { return PutOption(0x18, v); }
HRESULT Tverb::put_OptLSve_conjunctive(std::int32_t v) { return PutOption(0x19, v); }
HRESULT Tverb::put_OptLGal_2sg1(std::int32_t v) { return PutOption(0x1A, v); }
HRESULT Tverb::put_OptLGal_2sg2(std::int32_t v) { return PutOption(0x1B, v); }
HRESULT Tverb::put_OptLGal_2sg3(std::int32_t v) { return PutOption(0x1C, v); }
HRESULT Tverb::put_OptLGal_2sg4(std::int32_t v) { return PutOption(0x1D, v); }
HRESULT Tverb::put_OptLGal_3sg1(std::int32_t v) { return PutOption(0x1E, v); }
HRESULT Tverb::put_OptLGal_2pl1(std::int32_t v) { return PutOption(0x1F, v); }
HRESULT Tverb::put_OptLGal_2pl2(std::int32_t v) { return PutOption(0x20, v); }
HRESULT Tverb::put_OptLJiw_suffix(std::int32_t v) { return PutOption(0x21, v); }
HRESULT Tverb::put_OptLJiw_hyphen(std::int32_t v) { return PutOption(0x22, v); }
HRESULT Tverb::put_OptLAll_archaism(std::int32_t v) { return PutOption(0x23, v); }
HRESULT Tverb::put_OptLAll_ArchaicParticiples(std::int32_t v) { return PutOption(0x24, v); }
HRESULT Tverb::put_OptLOcc_dialects(std::int32_t v) { return PutOption(0x25, v); }
HRESULT Tverb::get_GetVerbCount(std::int32_t langid, std::int32_t* value) {
  return ValueQuery(value, [&] { return VerbCount(langid); });
}
HRESULT Tverb::get_GetVerb(std::int32_t langid, std::int32_t id, BSTR* value) {
  return TextQuery(value, [&] { return Verb(langid, id); });
}
HRESULT Tverb::get_GetLanguageName(std::int32_t langid, BSTR* value) {
  return TextQuery(value, [&] { return LanguageName(langid); });
}
HRESULT Tverb::get_GetTranslation(std::int32_t langid, std::int32_t LangId2, BSTR verb, BSTR* value) {
  return TextQuery(value, [&] { return Translation(langid, LangId2, com::BstrView(verb)); });
}
HRESULT Tverb::get_DataBaseisopen(VARIANT_BOOL* value) {
  if (value == nullptr) return com::E_POINTER;
  *value = Bool(FDataBaseStatus >= 0);
  return S_OK;
}
HRESULT Tverb::get_GetTenseNames(std::int32_t langid, BSTR* value) {
  return TextQuery(value, [&] { return TenseNames(langid); });
}
HRESULT Tverb::get_MorphologyExists(VARIANT_BOOL* value) {
  if (value == nullptr) return com::E_POINTER;
  *value = Bool(FMorphologyExists);
  return S_OK;
}
HRESULT Tverb::get_GetInflection(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) {
  return TextQuery(value, [&] { return InflectionToAnsi(com::BstrView(verb), langid, tenseid, personid); });
}

}  // namespace server
