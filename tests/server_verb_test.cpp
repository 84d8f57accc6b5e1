// The verb object through its vtable and through IDispatch: member order, option properties,
// the options reload, numbers checked before narrowing, text conversion, life cycle.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/unidefs.h"
#include "server/library_folder.h"
#include "server/tverb.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"
#include "kernel/verb_zendal4.h"

using namespace zendal_test_support;
using com::BSTR;
using com::HRESULT;
using server::Iverb;

namespace {

class VerbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    folder_ = MakeTempFolder("verb");
    ASSERT_FALSE(folder_.empty());
    server::SetLibraryFolder(folder_);
  }
  void TearDown() override { server::SetLibraryFolder(""); }
  std::string folder_;
};

// The operation number (from 1) of a virtual member in the vtable, from its member pointer
// (Itanium C++ ABI: the byte offset in the table plus one).
template <class F>
long OperationOf(F Iverb::*member) {
  struct {
    std::ptrdiff_t ptr;
    std::ptrdiff_t adj;
  } raw;
  static_assert(sizeof(member) == sizeof(raw));
  std::memcpy(&raw, &member, sizeof raw);
  return static_cast<long>((raw.ptr - 1) / static_cast<std::ptrdiff_t>(sizeof(void*))) + 1;
}

TEST_F(VerbTest, RawVtableOperationsFollowTheDispatchIds) {
  VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  // Operations are counted from 1: IUnknown's are 1 to 3, IDispatch's 4 to 7.
  void** vtable = *reinterpret_cast<void***>(verb.get());
  auto op = [&](int n) { return vtable[n - 1]; };
  using TextFn = HRESULT (*)(void*, BSTR, std::int32_t, std::int32_t, std::int32_t, BSTR*);
  using BoolFn = HRESULT (*)(void*, BSTR, std::int32_t, com::VARIANT_BOOL*);
  using IntFn = HRESULT (*)(void*, BSTR, std::int32_t, std::int32_t*);
  using LayoutFn = HRESULT (*)(void*, std::int32_t, BSTR*);
  auto slot8 = reinterpret_cast<TextFn>(op(8));
  auto slot10 = reinterpret_cast<BoolFn>(op(10));
  auto slot11 = reinterpret_cast<IntFn>(op(11));
  auto slot49 = reinterpret_cast<LayoutFn>(op(49));
  auto slot51 = reinterpret_cast<TextFn>(op(51));

  // Romanian placeholder letters become real letters only in GetInflectionW (id 0x1).
  const std::u16string lucra = u"lucra";
  BSTR w = nullptr, a = nullptr;
  ASSERT_EQ(slot8(verb.get(), Bstr(lucra), 5, 0, 0, &w), com::S_OK);
  ASSERT_EQ(slot51(verb.get(), Bstr(lucra), 5, 0, 0, &a), com::S_OK);
  ASSERT_NE(w, nullptr);
  ASSERT_NE(a, nullptr);
  std::u16string wide = Take(w), ansi = Take(a);
  EXPECT_EQ(wide, CallByName(verb.get(), u"GetInflectionW", {std::u16string(lucra), 5, 0, 0}).text);
  EXPECT_EQ(ansi, CallByName(verb.get(), u"GetInflection", {std::u16string(lucra), 5, 0, 0}).text);
  EXPECT_EQ(wide, u"lucrez/lucrezi/lucreaz\u0103/lucr\u0103m/lucra\u0163i/lucreaz\u0103/");
  EXPECT_EQ(ansi, u"lucrez/lucrezi/lucreaz\u00E5/lucr\u00E5m/lucraTi/lucreaz\u00E5/");

  // VerbExists (id 0x3) writes a 16-bit truth value, GetVerbType (id 0x5) a 32-bit number.
  std::int16_t truth[2] = {0x5555, 0x5555};
  ASSERT_EQ(slot10(verb.get(), Bstr(u"hablar"), 1, &truth[0]), com::S_OK);
  EXPECT_EQ(truth[0], 0);  // no verb.db here
  EXPECT_EQ(truth[1], 0x5555);
  std::int32_t type = -7;
  ASSERT_EQ(slot11(verb.get(), Bstr(u"hablar"), 1, &type), com::S_OK);
  EXPECT_EQ(type, 5);

  BSTR layout = nullptr;
  ASSERT_EQ(slot49(verb.get(), 1, &layout), com::S_OK);
  EXPECT_EQ(Take(layout).substr(0, 14), u"Nominal forms(");

  // The declared order: the member with id 0x1 is operation 8, the one with id 0x2D operation 51.
  EXPECT_EQ(OperationOf(&Iverb::get_GetInflectionW), 8);
  EXPECT_EQ(OperationOf(&Iverb::get_VerbExists), 10);
  EXPECT_EQ(OperationOf(&Iverb::get_GetVerbType), 11);
  EXPECT_EQ(OperationOf(&Iverb::put_optLEsp_voseo), 15);
  EXPECT_EQ(OperationOf(&Iverb::put_OptLOcc_dialects), 43);
  EXPECT_EQ(OperationOf(&Iverb::get_GetVerbCount), 44);
  EXPECT_EQ(OperationOf(&Iverb::get_GetInflection), 51);
  for (int i = 0; i < server::kVerbMemberCount; ++i)
    EXPECT_EQ(server::kVerbMembers[i].id, i < 3 ? i + 1 : i + 2) << server::kVerbMembers[i].name;
}

TEST_F(VerbTest, OptionPropertiesStoreLowByteOrFlag) {
  VerbObject verb;
  struct Case {
    HRESULT (Iverb::*put)(std::int32_t);
    int field;
    bool flag;
  } cases[] = {
      {&Iverb::put_optLEsp_voseo, kernel::optLEsp_voseo, false},
      {&Iverb::put_optLEsp_archaic, kernel::optLEsp_archaic, true},
      {&Iverb::put_optLPor_brazil, kernel::optLPor_brazil, false},
      {&Iverb::put_optLPor_ter, kernel::optLPor_ter, true},
      {&Iverb::put_OptLSuo_3inf, kernel::OptLSuo_3inf, false},
      {&Iverb::put_OptLEng_norm, kernel::OptLEng_norm, false},
      {&Iverb::put_OptLSve_archaism, kernel::OptLSve_archaism, false},
      {&Iverb::put_OptLGal_2pl2, kernel::OptLGal_2pl2, true},
      {&Iverb::put_OptLJiw_suffix, kernel::OptLJiw_suffix, false},
      {&Iverb::put_OptLJiw_hyphen, kernel::OptLJiw_hyphen, true},
      {&Iverb::put_OptLAll_archaism, kernel::OptLAll_archaism, true},
      {&Iverb::put_OptLAll_ArchaicParticiples, kernel::OptLAll_ArchaicParticiples, true},
      {&Iverb::put_OptLOcc_dialects, kernel::OptLOcc_dialects, true},
  };
  for (const Case& c : cases) {
    kernel::KernelOptions.fill(0);
    ASSERT_EQ((verb.get()->*c.put)(258), com::S_OK);
    EXPECT_EQ(kernel::KernelOptions[c.field], c.flag ? 1 : 2) << c.field;
    int others = 0;
    for (int i = 0; i < kernel::kOptionCount; ++i) others += i == c.field ? 0 : kernel::KernelOptions[i];
    EXPECT_EQ(others, 0) << "only field " << c.field << " changes";
    (verb.get()->*c.put)(0);
    EXPECT_EQ(kernel::KernelOptions[c.field], 0);
  }
  // Every one of the 29 properties through IDispatch by name, in any case.
  int puts = 0;
  for (const com::MemberInfo& m : server::kVerbMembers) {
    if (m.kind != com::MemberKind::Put) continue;
    ++puts;
    kernel::KernelOptions.fill(0);
    std::string lower;
    for (const char* p = m.name; *p; ++p) lower.push_back(static_cast<char>(std::tolower(*p)));
    std::u16string name(lower.begin(), lower.end());
    DispResult r = CallByName(verb.get(), name, {-1}, true);
    EXPECT_EQ(r.hr, com::S_OK) << m.name;
    int sum = 0;
    for (std::uint8_t b : kernel::KernelOptions) sum += b;
    EXPECT_TRUE(sum == 1 || sum == 255) << m.name;
  }
  EXPECT_EQ(puts, 29);
}

TEST_F(VerbTest, InflectionReloadsTheFileButOtherMembersDoNot) {
  VerbObject verb;
  verb->put_optLEsp_voseo(1);
  verb->put_OptLAll_archaism(1);
  BSTR out = nullptr;
  verb->get_GetPronoun(Bstr(u"hablar"), 1, 0, 0, &out);
  Take(out);
  EXPECT_EQ(kernel::KernelOptions[kernel::optLEsp_voseo], 1);  // GetPronoun keeps the property's value
  verb.InflectionW(u"hablar", 1, 0, 0);
  EXPECT_EQ(kernel::KernelOptions[kernel::optLEsp_voseo], 0);  // no file: the default
  EXPECT_EQ(kernel::KernelOptions[kernel::optLEsp_imperfect], 1);
  EXPECT_EQ(kernel::KernelOptions[kernel::OptLAll_archaism], 1);  // no key: the property holds
  ASSERT_TRUE(WriteIni(folder_, "[Spanish]\nVoseo=0x2\n"));
  verb->put_optLEsp_voseo(1);
  CallByName(verb.get(), u"GetInflection", {std::u16string(u"hablar"), 1, 0, 1});
  EXPECT_EQ(kernel::KernelOptions[kernel::optLEsp_voseo], 2);
  EXPECT_EQ(kernel::KernelOptions[kernel::OptLAll_archaism], 1);
  // The archaism property shows in the forms of the next request, the file's voseo too.
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 6, 1), u"hablare\u00BD");
  verb->put_OptLAll_archaism(0);
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 6, 1), u"");
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, 2), u"habl\u00E1s");
}

TEST_F(VerbTest, NumbersOutsideTheirRangeAnswerEmptyBeforeNarrowing) {
  ASSERT_TRUE(WriteTranslationFiles(folder_, BuildTranslationFiles({{1, "hablar", 20, "to speak/"}})));
  VerbObject verb;
  EXPECT_EQ(verb.Translation(1, 20, u"hablar"), u"to speak/");
  EXPECT_EQ(verb.Translation(257, 20, u"hablar"), u"");
  EXPECT_EQ(verb.Translation(1, 20 + 65536, u"hablar"), u"");
  EXPECT_EQ(verb.Translation(0, 20, u"hablar"), u"");

  EXPECT_FALSE(verb.TenseNames(1).empty());
  for (int l : {257, 65537, -1, 121, 125}) EXPECT_EQ(verb.TenseNames(l), u"") << l;

  const std::string forms = kernel::GetForms(1, 0, "hablar", false);
  for (auto [lang, tense] : {std::pair{257, 0}, {1, 65536}, {1, -1}, {1, 245}, {-255, 0}})
    EXPECT_EQ(verb.InflectionW(u"hablar", lang, tense, 0), u"") << lang << " " << tense;
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, 0), UniDefs::AnsiToWide(1252, forms));

  std::int32_t n = -5;
  EXPECT_EQ(verb->get_GetVerbType(Bstr(u"hablar"), 257, &n), com::S_OK);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(verb->get_GetFootnote(Bstr(u"hablar"), 257, &n), com::S_OK);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(verb->get_GetVerbCount(257, &n), com::S_OK);
  EXPECT_EQ(n, 0);
}

// Inflection queries in a row answer each for its own verb: the same verb again, another, a
// shorter one, a long text, and a verb after it.
TEST_F(VerbTest, QueriesInARowAnswerEachForTheirOwnVerb) {
  VerbObject verb;
  for (const std::string& v : {std::string("hablar"), std::string("hablar"), std::string("comer"), std::string("habla"),
                               std::string(300, 'a'), std::string("hablar"), std::string()})
    EXPECT_EQ(verb.InflectionW(UniDefs::AnsiToWide(1252, v), 1, 0, 0),
              UniDefs::AnsiToWide(1252, kernel::GetForms(1, 0, v, false)))
        << v.size();
  // Verbs of one length that differ in a single letter, one after the other: in the first
  // letters, in the last (inside the last word of four letters the compare reads, which
  // overlaps the one before it), at the end of a verb of whole words, and inside each block of
  // eight letters of verbs up to sixteen letters and longer.
  const char* const sameLength[] = {"dar",      "ver",      "amar",      "asar",      "cantar",
                                    "cansar",   "recordar", "recortar",  "descansar", "descantar",
                                    "abandonar", "abandonas", "aaaaaaaar", "aaaaaaabr",
                                    "contrarrestar", "contrabrestar", "aaaaaaaaaaaaaaar", "aaaaaaabaaaaaaar",
                                    "aaaaaaaaaaaaaaaar", "aaaaaaaaabaaaaaar", "aaaaaaaaaaaaaaaaaaaaaaaar",
                                    "aaaaaaaaaaaaaaaaaaaaaaabr", "aaaaaaaaaaaaabaaaaaaaaaar"};
  std::u16string previous;
  for (const char* v : sameLength) {
    const std::u16string answer = verb.InflectionW(UniDefs::AnsiToWide(1252, v), 1, 0, 0);
    EXPECT_EQ(answer, UniDefs::AnsiToWide(1252, kernel::GetForms(1, 0, v, false))) << v;
    EXPECT_NE(answer, previous) << v;
    previous = answer;
  }
}

TEST_F(VerbTest, TextIsNarrowedAndWidenedWithWindows1252) {
  ASSERT_TRUE(WriteTranslationFiles(
      folder_, BuildTranslationFiles({{1, "x?", 20, "question/"}, {1, "\x80uro", 20, "euro \x80/"}})));
  VerbObject verb;
  EXPECT_EQ(verb.Translation(1, 20, u"x\u4E00"), u"question/");  // outside Windows-1252: "?"
  EXPECT_EQ(verb.Translation(1, 20, u"\u20ACuro"), u"euro \u20AC/");
}

TEST_F(VerbTest, WithoutFilesTheMembersAnswerEmpty) {
  VerbObject verb;
  com::VARIANT_BOOL b = 1;
  EXPECT_EQ(verb->get_DataBaseisopen(&b), com::S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(verb->get_MorphologyExists(&b), com::S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(verb->get_VerbExists(Bstr(u"hablar"), 1, &b), com::S_OK);
  EXPECT_EQ(b, 0);
  std::int32_t n = -5;
  EXPECT_EQ(verb->get_GetVerbCount(1, &n), com::S_OK);
  EXPECT_EQ(n, 0);
  for (auto [name, args] : std::initializer_list<std::pair<std::u16string, std::vector<DispArg>>>{
           {u"GetVerb", {1, 1}},
           {u"GetLanguageName", {1}},
           {u"GetVerbsofsametype", {1, 1, 0}},
           {u"GetTranslation", {1, 20, std::u16string(u"hablar")}},
           {u"GetInfinitive", {std::u16string(u"hablo"), 1}}}) {
    DispResult r = CallByName(verb.get(), name, args);
    EXPECT_EQ(r.hr, com::S_OK) << std::string(name.begin(), name.end());
    EXPECT_EQ(r.vt, com::VT_BSTR);
    EXPECT_EQ(r.text, u"");
  }
  DispResult exists = CallByName(verb.get(), u"databaseISOPEN", {});
  EXPECT_EQ(exists.vt, com::VT_BOOL);
  EXPECT_EQ(exists.number, 0);
}

TEST_F(VerbTest, ObjectModelPlumbing) {
  EXPECT_EQ(DllCanUnloadNow(), com::S_OK);
  void* p = nullptr;
  EXPECT_EQ(DllGetClassObject(com::IID_IUnknown, com::IID_IClassFactory, &p), com::CLASS_E_CLASSNOTAVAILABLE);
  com::IClassFactory* factory = nullptr;
  ASSERT_EQ(DllGetClassObject(server::CLSID_verb, com::IID_IClassFactory, reinterpret_cast<void**>(&factory)), com::S_OK);
  EXPECT_EQ(factory->CreateInstance(reinterpret_cast<com::IUnknown*>(factory), com::IID_IUnknown, &p),
            com::CLASS_E_NOAGGREGATION);
  factory->LockServer(1);
  EXPECT_EQ(DllCanUnloadNow(), com::S_FALSE);
  factory->LockServer(0);
  {
    VerbObject verb;
    EXPECT_EQ(DllCanUnloadNow(), com::S_FALSE);
    com::ISupportErrorInfo* support = nullptr;
    ASSERT_EQ(verb->QueryInterface(com::IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)), com::S_OK);
    EXPECT_EQ(support->InterfaceSupportsErrorInfo(server::IID_Iverb), com::S_OK);
    support->Release();
    EXPECT_EQ(verb->QueryInterface(com::IID_IClassFactory, &p), com::E_NOINTERFACE);
    std::uint32_t count = 9;
    EXPECT_EQ(verb->GetTypeInfoCount(&count), com::S_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(verb->get_GetTenseNames(1, nullptr), com::E_POINTER);
    EXPECT_EQ(CallByName(verb.get(), u"GetTenseNames", {1, 2}).hr, com::DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(CallByName(verb.get(), u"NoSuchMember", {}).hr, com::DISP_E_UNKNOWNNAME);
  }
  EXPECT_EQ(DllCanUnloadNow(), com::S_OK);
}

// The dictionary members on a small verb.db in the library's folder.
class VerbDatabase : public VerbTest {
 protected:
  void SetUp() override {
    VerbTest::SetUp();
    ASSERT_TRUE(WriteVerbDatabase(folder_ + "verb.db",
                                  {{1, "amar", -5, ""},
                                   {1, "comer", 6, ""},
                                   {1, "cantar", 5, "F7"},
                                   {1, "hablar", 5, ""},
                                   {1, "pensar", 23, ""},
                                   {1, "tomar", 5, ""},
                                   {2, "falar", 5, ""}},
                                  {{1, "Spanish"}, {2, "Portuguese"}}));
  }
  static std::u16string Text(const VerbObject& v, std::u16string name, std::vector<DispArg> args) {
    DispResult r = CallByName(v.get(), std::move(name), args);
    EXPECT_EQ(r.hr, com::S_OK);
    return r.text;
  }
};

TEST_F(VerbDatabase, ObjectsShareTheOpenDatabase) {
  auto first = std::make_unique<VerbObject>();
  com::VARIANT_BOOL open = 0;
  (*first)->get_DataBaseisopen(&open);
  EXPECT_EQ(open, -1);
  auto second = std::make_unique<VerbObject>();
  (*second)->get_DataBaseisopen(&open);
  EXPECT_EQ(open, -1);
  first.reset();
  std::int32_t n = 0;
  EXPECT_EQ((*second)->get_GetVerbCount(1, &n), com::S_OK);
  EXPECT_EQ(n, 6);
  EXPECT_EQ(Text(*second, u"GetLanguageName", {2}), u"Portuguese");
  second.reset();
  EXPECT_EQ(Verb_zendal4::DbVerbCount(1), 0);  // closed with the last object
}

TEST_F(VerbDatabase, VerbsOfOneTypeInEntryOrder) {
  VerbObject verb;
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {1, 5, 0}), u"amar;cantar;hablar;tomar");
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {1, 5, -3}), u"amar;cantar;hablar;tomar");
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {1, 5, 2}), u"amar;cantar");
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {1, 23, 0}), u"pensar");
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {1, 99, 0}), u"");
  EXPECT_EQ(Text(verb, u"GetVerbsofsametype", {257, 5, 0}), u"");
}

TEST_F(VerbDatabase, EntryAndLanguageNumbersAreChecked) {
  VerbObject verb;
  EXPECT_EQ(Text(verb, u"GetVerb", {1, 1}), u"amar");
  EXPECT_EQ(Text(verb, u"GetVerb", {1, 6}), u"tomar");
  for (int id : {0, -1, 7, 65537}) EXPECT_EQ(Text(verb, u"GetVerb", {1, id}), u"") << id;
  EXPECT_EQ(Text(verb, u"GetVerb", {257, 1}), u"");
  EXPECT_EQ(Text(verb, u"GetLanguageName", {1}), u"Spanish");
  EXPECT_EQ(Text(verb, u"GetLanguageName", {257}), u"");
  EXPECT_EQ(CallByName(verb.get(), u"GetVerbCount", {257}).number, 0);
  EXPECT_EQ(CallByName(verb.get(), u"VerbExists", {std::u16string(u"hablar"), 1}).number, -1);
  EXPECT_EQ(CallByName(verb.get(), u"VerbExists", {std::u16string(u"hablar"), 257}).number, 0);
  EXPECT_EQ(CallByName(verb.get(), u"GetFootnote", {std::u16string(u"cantar"), 1}).number, 7);
  EXPECT_EQ(CallByName(verb.get(), u"GetFootnote", {std::u16string(u"hablar"), 1}).number, -1);
  EXPECT_EQ(CallByName(verb.get(), u"GetFootnote", {std::u16string(u"cantar"), 257}).number, 0);
  EXPECT_EQ(CallByName(verb.get(), u"GetVerbType", {std::u16string(u"pensar"), 1}).number, 23);
  EXPECT_EQ(CallByName(verb.get(), u"GetVerbType", {std::u16string(u"pensar"), 257}).number, 0);
}

TEST_F(VerbTest, WithoutDatabaseTheTypeGuessStillAnswers) {
  VerbObject verb;
  com::VARIANT_BOOL open = -1;
  verb->get_DataBaseisopen(&open);
  EXPECT_EQ(open, 0);
  std::int32_t type = 0;
  verb->get_GetVerbType(Bstr(u"hablar"), 1, &type);
  EXPECT_EQ(type, 5);  // guessed from the ending
}

TEST_F(VerbTest, PersonNumberPicksOneItem) {
  VerbObject verb;
  const std::u16string all = verb.InflectionW(u"hablar", 1, 0, 0);
  ASSERT_EQ(all, u"hablo/hablas/habla/hablamos/habl\u00E1is/hablan/");
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, -4), all);
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, 1), u"hablo");
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, 6), u"hablan");
  EXPECT_EQ(verb.InflectionW(u"hablar", 1, 0, 7), u"");
  // The pronouns of the same items (the options as the reload left them).
  BSTR out = nullptr;
  ASSERT_EQ(verb->get_GetPronoun(Bstr(u"hablar"), 1, 0, 0, &out), com::S_OK);
  EXPECT_EQ(Take(out), u"yo/t\u00FA/\u00E9l/nosotros/vosotros/ellos/");
  ASSERT_EQ(verb->get_GetPronoun(Bstr(u"hablar"), 1, 0, 2, &out), com::S_OK);
  EXPECT_EQ(Take(out), u"t\u00FA");
  // Spanish text lies in Windows-1252: both members give the same forms.
  EXPECT_EQ(CallByName(verb.get(), u"GetInflection", {std::u16string(u"hablar"), 1, 0, 0}).text, all);
}

// GetInflectionW by IDispatch::Invoke with the arguments last first, as they stand in rgvarg.
struct LateCall {
  std::uint16_t flags = com::DISPATCH_PROPERTYGET;
  std::vector<com::VARIANT> lastFirst;
  bool wantResult = true;
  bool named = false;
};

DispResult InvokeInflection(com::IDispatch* d, LateCall call) {
  DispResult r;
  com::DISPID name = 0;  // a position: no member's argument names are understood
  com::DISPPARAMS params{call.lastFirst.data(), call.named ? &name : nullptr,
                         static_cast<std::uint32_t>(call.lastFirst.size()), call.named ? 1u : 0u};
  com::VARIANT result;
  com::VariantInit(&result);
  com::EXCEPINFO info{};
  r.hr = d->Invoke(0x1, com::IID_NULL, 0, call.flags, &params, call.wantResult ? &result : nullptr, &info, &r.argErr);
  for (com::VARIANT& x : call.lastFirst) com::VariantClear(&x);
  r.vt = result.vt;
  if (result.vt == com::VT_BSTR) r.text = com::BstrView(result.bstrVal);
  com::VariantClear(&result);
  return r;
}

com::VARIANT TextArg(std::u16string_view s) {
  com::VARIANT v;
  com::VariantInit(&v);
  v.vt = com::VT_BSTR;
  v.bstrVal = com::AllocBstr(s);
  return v;
}
com::VARIANT NumberArg(std::int32_t n) {
  com::VARIANT v;
  com::VariantInit(&v);
  v.vt = com::VT_I4;
  v.lVal = n;
  return v;
}

TEST_F(VerbTest, LateBoundInflectionAnswersAsTheVtableInEveryShapeOfCall) {
  VerbObject verb;
  const std::u16string present = verb.InflectionW(u"hablar", 1, 0, 0);
  const std::u16string second = verb.InflectionW(u"comer", 1, 0, 2);
  ASSERT_EQ(present, u"hablo/hablas/habla/hablamos/habl\u00E1is/hablan/");
  struct Row {
    const char* why;
    LateCall call;
    HRESULT hr;
    std::u16string text;
  } rows[] = {
      {"the usual types", {com::DISPATCH_PROPERTYGET, {NumberArg(0), NumberArg(0), NumberArg(1), TextArg(u"hablar")}},
       com::S_OK, present},
      {"a second call with other arguments",
       {com::DISPATCH_METHOD, {NumberArg(2), NumberArg(0), NumberArg(1), TextArg(u"comer")}}, com::S_OK, second},
      {"a number given as text is converted",
       {com::DISPATCH_PROPERTYGET, {NumberArg(0), TextArg(u"0"), NumberArg(1), TextArg(u"hablar")}}, com::S_OK, present},
      {"no result wanted", {com::DISPATCH_PROPERTYGET, {NumberArg(0), NumberArg(0), NumberArg(1), TextArg(u"hablar")}, false},
       com::S_OK, u""},
      {"a named argument",
       {com::DISPATCH_PROPERTYGET, {NumberArg(0), NumberArg(0), NumberArg(1), TextArg(u"hablar")}, true, true},
       com::DISP_E_NONAMEDARGS, u""},
      {"an argument short", {com::DISPATCH_PROPERTYGET, {NumberArg(0), NumberArg(1), TextArg(u"hablar")}},
       com::DISP_E_BADPARAMCOUNT, u""},
      {"a put of a get", {com::DISPATCH_PROPERTYPUT, {NumberArg(0), NumberArg(0), NumberArg(1), TextArg(u"hablar")}},
       com::DISP_E_MEMBERNOTFOUND, u""},
      {"the verb given as a number",
       {com::DISPATCH_PROPERTYGET, {NumberArg(0), NumberArg(0), NumberArg(1), NumberArg(7)}}, com::S_OK,
       verb.InflectionW(u"7", 1, 0, 0)},
  };
  for (Row& row : rows) {
    const bool wantResult = row.call.wantResult;
    const DispResult r = InvokeInflection(verb.get(), std::move(row.call));
    EXPECT_EQ(r.hr, row.hr) << row.why;
    EXPECT_EQ(r.text, row.text) << row.why;
    if (com::Succeeded(r.hr) && wantResult) {
      EXPECT_EQ(r.vt, com::VT_BSTR) << row.why;
    }
  }
  // A call clears what an earlier failure left in the thread's error slot, as the table's way does.
  com::IErrorInfo* left = com::CreateErrorInfo(server::IID_Iverb, u"zendal.verb", u"earlier");
  com::SetErrorInfo(left);
  left->Release();
  EXPECT_EQ(InvokeInflection(verb.get(), {com::DISPATCH_PROPERTYGET,
                                          {NumberArg(0), NumberArg(0), NumberArg(1), TextArg(u"hablar")}}).text,
            present);
  com::IErrorInfo* slot = nullptr;
  EXPECT_EQ(com::GetErrorInfo(&slot), com::S_FALSE);
  if (slot != nullptr) slot->Release();
}

TEST_F(VerbTest, RequestsFromSeveralThreadsDoNotMix) {
  struct Ask {
    const char16_t* verb;
    int lang, tense;
  } asks[] = {{u"hablar", 1, 4}, {u"lucra", 5, 0}, {u"comer", 1, 2}, {u"lucra", 5, 2}};
  std::vector<std::u16string> want;
  {
    VerbObject verb;
    for (const Ask& a : asks) want.push_back(verb.InflectionW(a.verb, a.lang, a.tense, 0));
  }
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      VerbObject verb;  // one object per thread, as apartments would have
      for (int i = 0; i < 200; ++i) {
        const Ask& a = asks[(t + i) % 4];
        if (verb.InflectionW(a.verb, a.lang, a.tense, 0) != want[(t + i) % 4]) ++wrong;
      }
    });
  for (std::thread& th : threads) th.join();
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(server::LiveObjectCount(), 0);
}

}  // namespace
