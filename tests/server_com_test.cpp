// The object model: BSTR layout, GUID text, dispatch from a member table, class objects and
// running objects, and the checks of the per-user registration store.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "server/com/registry.h"
#include "server/com/runtime.h"
#include "support/server_fixtures.h"

using namespace com;

namespace {

TEST(Bstr, HoldsByteLengthInFrontAndZeroAfter) {
  const char16_t text[] = {u'a', 0, u'b'};
  BSTR b = SysAllocStringLen(text, 3);
  ASSERT_NE(b, nullptr);
  std::uint32_t prefix;
  std::memcpy(&prefix, reinterpret_cast<unsigned char*>(b) - 4, 4);
  EXPECT_EQ(prefix, 6u);
  EXPECT_EQ(SysStringLen(b), 3u);  // an inner zero is kept
  EXPECT_EQ(b[3], 0);
  SysFreeString(b);

  BSTR c = SysAllocString(u"hablar");
  EXPECT_EQ(SysStringLen(c), 6u);
  EXPECT_EQ(BstrView(c), u"hablar");
  SysFreeString(c);

  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  SysFreeString(nullptr);
  BSTR zeros = SysAllocStringLen(nullptr, 2);
  EXPECT_EQ(BstrView(zeros), std::u16string(2, u'\0'));
  SysFreeString(zeros);
}

// Blocks of freed texts are handed out again: every live text keeps its own block, whatever
// the sizes and threads that make and free them.
TEST(Bstr, TextsKeepTheirOwnBlocksAcrossThreadsAndSizes) {
  auto worker = [](unsigned seed, std::atomic<int>* bad) {
    BSTR held[3] = {};
    for (int i = 0; i < 20000; ++i) {
      seed = seed * 1103515245u + 12345u;
      const std::uint32_t length = (seed >> 8) % 300;  // across every kept size and beyond
      const char16_t fill = static_cast<char16_t>(u'a' + (seed >> 20) % 26);
      BSTR& slot = held[(seed >> 4) % 3];
      if (slot != nullptr) {
        const std::u16string_view text = BstrView(slot);
        if (text.find_first_not_of(text.empty() ? u'\0' : text[0]) != std::u16string_view::npos ||
            slot[text.size()] != 0)
          ++*bad;
        SysFreeString(slot);
      }
      const std::u16string text(length, fill);
      slot = SysAllocStringLen(text.data(), length);
    }
    for (BSTR b : held) SysFreeString(b);
  };
  std::atomic<int> bad{0};
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < 4; ++t) threads.emplace_back(worker, t + 1, &bad);
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(bad, 0);
}

// Texts of one size freed in a row and made again in a row (a client's argument and the answer
// to it): each new text has a block of its own, never one that another live text holds.
TEST(Bstr, TextsOfOneSizeFreedTogetherAreMadeAgainApart) {
  for (const std::uint32_t length : {1u, 20u, 29u, 30u, 100u}) {  // 29 units fill a block of 64 bytes, 30 take the next size
    const std::u16string a(length, u'a'), b(length, u'b'), c(length, u'c');
    BSTR first = SysAllocStringLen(a.data(), length);
    BSTR second = SysAllocStringLen(b.data(), length);
    SysFreeString(first);
    SysFreeString(second);
    BSTR made[3] = {SysAllocStringLen(a.data(), length), SysAllocStringLen(b.data(), length),
                    SysAllocStringLen(c.data(), length)};
    EXPECT_NE(made[0], made[1]) << length;
    EXPECT_NE(made[1], made[2]) << length;
    EXPECT_NE(made[0], made[2]) << length;
    EXPECT_EQ(BstrView(made[0]), a) << length;
    EXPECT_EQ(BstrView(made[1]), b) << length;
    EXPECT_EQ(BstrView(made[2]), c) << length;
    for (BSTR m : made) SysFreeString(m);
  }
}

TEST(Guid, TextRoundTripAndRejects) {
  GUID g{};
  ASSERT_TRUE(GuidFromString("{23e648f1-08db-4ca1-be47-743727e7d34a}", g));
  EXPECT_EQ(GuidToString(g), "{23E648F1-08DB-4CA1-BE47-743727E7D34A}");
  EXPECT_EQ(g.Data1, 0x23E648F1u);
  EXPECT_EQ(g.Data4[7], 0x4A);
  static_assert(GuidOf("{23E648F1-08DB-4CA1-BE47-743727E7D34A}") == GUID{0x23E648F1, 0x08DB, 0x4CA1, {0xBE, 0x47, 0x74, 0x37, 0x27, 0xE7, 0xD3, 0x4A}});
  EXPECT_EQ(GuidOf("{23e648f1-08db-4ca1-be47-743727e7d34a}"), g);
  for (const char* bad : {"", "23E648F1-08DB-4CA1-BE47-743727E7D34A", "{23E648F1-08DB-4CA1-BE47-743727E7D34}",
                          "{23E648F1x08DB-4CA1-BE47-743727E7D34A}", "{23E648F1-08DB-4CA1-BE47-743727E7D3G4}"})
    EXPECT_FALSE(GuidFromString(bad, g)) << bad;
}

// A small object answering IDispatch from a two-member table.
constexpr MemberInfo kMembers[] = {
    {0x1, "Describe", MemberKind::Get, ArgType::Bstr, 2, {ArgType::Bstr, ArgType::I4, ArgType::None, ArgType::None},
     {"word", "times", "", ""}},
    {0x2, "Level", MemberKind::Put, ArgType::None, 0, {}, {"", "", "", ""}},
};
const MemberTable kTable{kMembers, 2};

struct Sample {
  std::int32_t level = 0;
};

HRESULT InvokeSample(void* object, const MemberInfo& m, const ArgValue* a, VARIANT* result) {
  auto* s = static_cast<Sample*>(object);
  if (m.id == 0x2) {
    s->level = a[0].i;
    return S_OK;
  }
  if (a[1].i < -1) return E_FAIL;  // a failure without error information
  if (a[1].i < 0) {
    IErrorInfo* info = CreateErrorInfo(IID_IDispatch, u"sample", u"negative count");
    SetErrorInfo(info);
    info->Release();
    return E_INVALIDARG;
  }
  std::u16string r;
  for (int i = 0; i < a[1].i; ++i) r += a[0].s;
  result->vt = VT_BSTR;
  result->bstrVal = AllocBstr(r);
  return S_OK;
}

struct Call {
  HRESULT hr;
  std::u16string text;
  std::uint32_t argErr = 99;
  EXCEPINFO info{};
};

Call Invoke(Sample& s, DISPID id, std::uint16_t flags, std::vector<VARIANT> args, bool named = false) {
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS p{args.data(), named ? &put : nullptr, static_cast<std::uint32_t>(args.size()), named ? 1u : 0u};
  VARIANT result;
  VariantInit(&result);
  Call c;
  c.hr = DispatchInvoke(kTable, &s, &InvokeSample, id, flags, &p, &result, &c.info, &c.argErr);
  if (result.vt == VT_BSTR) c.text = BstrView(result.bstrVal);
  VariantClear(&result);
  for (VARIANT& v : args) VariantClear(&v);
  return c;
}

VARIANT I4(std::int32_t n) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = n;
  return v;
}
VARIANT Text(std::u16string_view s) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BSTR;
  v.bstrVal = AllocBstr(s);
  return v;
}

TEST(Dispatch, NamesAreFoundWithoutRegardToCase) {
  std::u16string member = u"dEsCrIbE", arg = u"TIMES", unknown = u"nothing";
  OLECHAR* names[] = {member.data(), arg.data()};
  DISPID ids[2];
  EXPECT_EQ(DispatchGetIDsOfNames(kTable, names, 2, ids), S_OK);
  EXPECT_EQ(ids[0], 0x1);
  EXPECT_EQ(ids[1], 1);
  OLECHAR* bad[] = {unknown.data()};
  EXPECT_EQ(DispatchGetIDsOfNames(kTable, bad, 1, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], DISPID_UNKNOWN);
}

TEST(Dispatch, ChecksAndConvertsArguments) {
  Sample s;
  // Arguments travel last first; a decimal text converts to a number.
  Call ok = Invoke(s, 0x1, DISPATCH_PROPERTYGET, {Text(u"3"), Text(u"ab")});
  EXPECT_EQ(ok.hr, S_OK);
  EXPECT_EQ(ok.text, u"ababab");
  EXPECT_EQ(Invoke(s, 0x1, DISPATCH_METHOD, {I4(2), Text(u"x")}).text, u"xx");
  // A number passed for a text becomes its decimal text, for each such argument.
  EXPECT_EQ(Invoke(s, 0x1, DISPATCH_PROPERTYGET, {I4(2), I4(-17)}).text, u"-17-17");

  EXPECT_EQ(Invoke(s, 0x1, DISPATCH_PROPERTYGET, {Text(u"x")}).hr, DISP_E_BADPARAMCOUNT);
  Call mismatch = Invoke(s, 0x1, DISPATCH_PROPERTYGET, {Text(u"two"), Text(u"x")});
  EXPECT_EQ(mismatch.hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(mismatch.argErr, 0u);
  EXPECT_EQ(Invoke(s, 0x1, DISPATCH_PROPERTYGET, {Text(u"99999999999"), Text(u"x")}).hr, DISP_E_OVERFLOW);
  EXPECT_EQ(Invoke(s, 0x7, DISPATCH_PROPERTYGET, {}).hr, DISP_E_MEMBERNOTFOUND);

  // A put needs the put flag; its value may be named DISPID_PROPERTYPUT.
  EXPECT_EQ(Invoke(s, 0x2, DISPATCH_PROPERTYGET, {I4(5)}).hr, DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(Invoke(s, 0x2, DISPATCH_PROPERTYPUT, {I4(5)}, true).hr, S_OK);
  EXPECT_EQ(s.level, 5);
}

TEST(Dispatch, FailureWithErrorInfoBecomesException) {
  Sample s;
  Call c = Invoke(s, 0x1, DISPATCH_PROPERTYGET, {I4(-1), Text(u"x")});
  EXPECT_EQ(c.hr, DISP_E_EXCEPTION);
  EXPECT_EQ(c.info.scode, E_INVALIDARG);
  EXPECT_EQ(BstrView(c.info.bstrSource), u"sample");
  EXPECT_EQ(BstrView(c.info.bstrDescription), u"negative count");
  SysFreeString(c.info.bstrSource);
  SysFreeString(c.info.bstrDescription);
  IErrorInfo* left = nullptr;
  EXPECT_EQ(GetErrorInfo(&left), S_FALSE);  // the slot was taken
}

// A failure without error information of its own is reported as it stands, never with what
// the thread's slot held before the call; whether or not another thread's slot is full.
TEST(Dispatch, AFailureWithoutErrorInfoNeverReportsWhatTheSlotHeldBefore) {
  auto fill = [](std::u16string_view description) {
    IErrorInfo* info = CreateErrorInfo(IID_IDispatch, u"sample", description);
    SetErrorInfo(info);
    info->Release();
  };
  for (bool otherFull : {false, true}) {
    std::atomic<int> step{0};
    std::thread other;
    if (otherFull) {
      other = std::thread([&] {
        fill(u"held by another thread");
        step = 1;
        while (step != 2) std::this_thread::yield();
        SetErrorInfo(nullptr);
      });
      while (step != 1) std::this_thread::yield();
    }
    Sample s;
    Call failed = Invoke(s, 0x1, DISPATCH_PROPERTYGET, {I4(-1), Text(u"x")});  // its information is taken
    EXPECT_EQ(failed.hr, DISP_E_EXCEPTION);
    SysFreeString(failed.info.bstrSource);
    SysFreeString(failed.info.bstrDescription);
    fill(u"left over");
    Call c = Invoke(s, 0x1, DISPATCH_PROPERTYGET, {I4(-2), Text(u"x")});
    EXPECT_EQ(c.hr, E_FAIL) << otherFull;
    EXPECT_EQ(c.info.bstrDescription, nullptr);
    IErrorInfo* left = nullptr;
    EXPECT_EQ(GetErrorInfo(&left), S_FALSE);
    step = 2;
    if (other.joinable()) other.join();
  }
}

// A reference-counted object that is its own class factory.
class Thing final : public IClassFactory {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    ++created;
    return QueryInterface(riid, ppv);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
  std::atomic<ULONG> refs{1};
  int created = 0;
};

constexpr CLSID kThingClass = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};

TEST(ClassTable, ClassObjectsAndRunningObjectsAreFoundUntilRevoked) {
  Thing thing;
  IUnknown* found = nullptr;
  EXPECT_EQ(GetActiveObject(kThingClass, &found), MK_E_UNAVAILABLE);
  void* p = nullptr;
  EXPECT_EQ(CreateInstance(kThingClass, nullptr, IID_IUnknown, &p), REGDB_E_CLASSNOTREG);

  std::uint32_t classCookie = 0, activeCookie = 0;
  ASSERT_EQ(RegisterClassObject(kThingClass, &thing, &classCookie), S_OK);
  ASSERT_EQ(CreateInstance(kThingClass, nullptr, IID_IUnknown, &p), S_OK);
  EXPECT_EQ(thing.created, 1);
  static_cast<IUnknown*>(p)->Release();

  ASSERT_EQ(RegisterActiveObject(&thing, kThingClass, &activeCookie), S_OK);
  ASSERT_EQ(GetActiveObject(kThingClass, &found), S_OK);
  EXPECT_EQ(found, static_cast<IUnknown*>(&thing));
  found->Release();

  EXPECT_EQ(RevokeActiveObject(activeCookie), S_OK);
  EXPECT_EQ(RevokeClassObject(classCookie), S_OK);
  EXPECT_EQ(RevokeClassObject(classCookie), E_INVALIDARG);
  EXPECT_EQ(GetActiveObject(kThingClass, &found), MK_E_UNAVAILABLE);
  EXPECT_EQ(thing.refs, 1u);  // every reference taken was given back
}

class RegistryStore : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = zendal_test_support::MakeTempFolder("store");
    ASSERT_FALSE(home_.empty());
    setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
    // A regular ELF file with safe permissions: a copy of this test program.
    elf_ = home_ + "server.so";
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    self[n] = 0;
    FILE* in = std::fopen(self, "rb");
    std::string head(64, '\0');
    ASSERT_EQ(std::fread(head.data(), 1, head.size(), in), head.size());
    std::fclose(in);
    ASSERT_TRUE(zendal_test_support::WriteFileBytes(elf_, head));
    chmod(elf_.c_str(), 0755);
  }
  void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

  ServerEntry Entry(const std::string& path) {
    ServerEntry e;
    e.clsid = kThingClass;
    e.path = path;
    e.progId = "sample.thing";
    e.threading = "Apartment";
    return e;
  }
  std::string EntryFile() const { return home_ + "zcom/classes/" + GuidToString(kThingClass); }

  std::string home_;
  std::string elf_;
};

TEST_F(RegistryStore, WritesPrivateEntriesAndReadsThemBack) {
  ASSERT_EQ(RegisterServerEntry(Entry(elf_)), S_OK);
  struct stat st;
  ASSERT_EQ(stat(EntryFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ServerEntry back;
  ASSERT_EQ(LookupServerEntry(kThingClass, back), S_OK);
  EXPECT_EQ(back.path, elf_);
  EXPECT_EQ(back.threading, "Apartment");
  CLSID id{};
  ASSERT_EQ(ClsidFromProgId("sample.thing", id), S_OK);
  EXPECT_EQ(id, kThingClass);

  EXPECT_EQ(UnregisterServerEntry(kThingClass, "sample.thing"), S_OK);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  EXPECT_EQ(ClsidFromProgId("sample.thing", id), REGDB_E_CLASSNOTREG);
}

TEST_F(RegistryStore, RefusesUnsafeEntries) {
  ServerEntry back;
  // Only an absolute path can be registered.
  EXPECT_EQ(RegisterServerEntry(Entry("server.so")), E_INVALIDARG);
  // A path that is not a regular ELF file, or that others may write, is not used.
  ASSERT_TRUE(zendal_test_support::WriteFileBytes(home_ + "text.so", "not an object"));
  ASSERT_EQ(RegisterServerEntry(Entry(home_ + "text.so")), S_OK);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  ASSERT_EQ(RegisterServerEntry(Entry(home_)), S_OK);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  ASSERT_EQ(RegisterServerEntry(Entry(elf_)), S_OK);
  chmod(elf_.c_str(), 0757);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  chmod(elf_.c_str(), 0755);
  ASSERT_EQ(LookupServerEntry(kThingClass, back), S_OK);
  // A group- or world-writable entry file or store folder is not read.
  chmod(EntryFile().c_str(), 0620);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  chmod(EntryFile().c_str(), 0600);
  chmod((home_ + "zcom/classes").c_str(), 0777);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  chmod((home_ + "zcom/classes").c_str(), 0700);
  // An entry that is a symbolic link is not followed.
  ASSERT_EQ(rename(EntryFile().c_str(), (home_ + "elsewhere").c_str()), 0);
  ASSERT_EQ(symlink((home_ + "elsewhere").c_str(), EntryFile().c_str()), 0);
  EXPECT_EQ(LookupServerEntry(kThingClass, back), REGDB_E_CLASSNOTREG);
  // A programmatic id that would leave the store's folder is refused.
  ServerEntry escape = Entry(elf_);
  escape.progId = "../../evil";
  EXPECT_EQ(RegisterServerEntry(escape), E_INVALIDARG);
}

}  // namespace
