// Type library of the automation server: identities of the class and interface of "verb",
// the early-bound interface Iverb, and the member table that IDispatch answers from.
#pragma once

#include "server/com/com.h"
#include "server/com/runtime.h"

namespace server {

using com::BSTR;
using com::HRESULT;
using com::VARIANT_BOOL;

inline constexpr com::GUID LIBID_zendal = com::GuidOf("{7DB53A3D-FC55-4A12-8323-CD02E78CB3F1}");
inline constexpr com::GUID CLSID_verb = com::GuidOf("{23E648F1-08DB-4CA1-BE47-743727E7D34A}");
inline constexpr com::GUID IID_Iverb = com::GuidOf("{D80365B6-B364-43A9-86F8-787B2EF786A8}");
inline constexpr const char kTypeLibName[] = "zendal";
inline constexpr const char kTypeLibVersion[] = "1.0";
inline constexpr const char kTypeLibLocale[] = "0x409";
inline constexpr const char kProgId[] = "zendal.verb";
inline constexpr const char16_t kProgIdW[] = u"zendal.verb";
inline constexpr const char kClassDescription[] = "zendal Object";
inline constexpr const char kInterfaceDescription[] = "Dispatch interface for zendal Object";
inline constexpr const char kThreadingModel[] = "Apartment";

// The early-bound table: IUnknown's 3 and IDispatch's 4 operations, then the 44 members in
// dispatch-id order (operation 8 is id 0x1, operation 51 is id 0x2D). Queries give their
// value in the last parameter; option properties take one value.
struct Iverb : com::IDispatch {
  virtual HRESULT get_GetInflectionW(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) = 0;  // 0x1
  virtual HRESULT get_GetInfinitive(BSTR inflected, std::int32_t langid, BSTR* value) = 0;  // 0x2
  virtual HRESULT get_VerbExists(BSTR verb, std::int32_t langid, VARIANT_BOOL* value) = 0;  // 0x3
  virtual HRESULT get_GetVerbType(BSTR verb, std::int32_t langid, std::int32_t* value) = 0;  // 0x5
  virtual HRESULT get_GetPronoun(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) = 0;  // 0x6
  virtual HRESULT get_GetVerbsofsametype(std::int32_t langid, std::int32_t typeid_, std::int32_t count, BSTR* value) = 0;  // 0x7
  virtual HRESULT get_GetFootnote(BSTR verb, std::int32_t langid, std::int32_t* value) = 0;  // 0x8
  virtual HRESULT put_optLEsp_voseo(std::int32_t value) = 0;  // 0x9
  virtual HRESULT put_optLEsp_archaic(std::int32_t value) = 0;  // 0xA
  virtual HRESULT put_optLEsp_pronoun(std::int32_t value) = 0;  // 0xB
  virtual HRESULT put_optLPor_brazil(std::int32_t value) = 0;  // 0xC
  virtual HRESULT put_optLPor_archaic(std::int32_t value) = 0;  // 0xD
  virtual HRESULT put_optLPor_ter(std::int32_t value) = 0;  // 0xE
  virtual HRESULT put_optLPor_pronoun(std::int32_t value) = 0;  // 0xF
  virtual HRESULT put_OptLLat_pronoun(std::int32_t value) = 0;  // 0x10
  virtual HRESULT put_OptLSuo_2inf(std::int32_t value) = 0;  // 0x11
  virtual HRESULT put_OptLSuo_3inf(std::int32_t value) = 0;  // 0x12
  virtual HRESULT put_OptLSuo_4inf(std::int32_t value) = 0;  // 0x13
  virtual HRESULT put_OptLSuo_imperative(std::int32_t value) = 0;  // 0x14
  virtual HRESULT put_OptLSuo_optative(std::int32_t value) = 0;  // 0x15
  virtual HRESULT put_OptLSuo_pronoun(std::int32_t value) = 0;  // 0x16
  virtual HRESULT put_OptLEng_norm(std::int32_t value) = 0;  // 0x17
  virtual HRESULT put_OptLSve_archaism(std::int32_t value) = 0;  // 0x18
  virtual HRESULT put_OptLSve_conjunctive(std::int32_t value) = 0;  // 0x19
  virtual HRESULT put_OptLGal_2sg1(std::int32_t value) = 0;  // 0x1A
  virtual HRESULT put_OptLGal_2sg2(std::int32_t value) = 0;  // 0x1B
  virtual HRESULT put_OptLGal_2sg3(std::int32_t value) = 0;  // 0x1C
  virtual HRESULT put_OptLGal_2sg4(std::int32_t value) = 0;  // 0x1D
  virtual HRESULT put_OptLGal_3sg1(std::int32_t value) = 0;  // 0x1E
  virtual HRESULT put_OptLGal_2pl1(std::int32_t value) = 0;  // 0x1F
  virtual HRESULT put_OptLGal_2pl2(std::int32_t value) = 0;  // 0x20
  virtual HRESULT put_OptLJiw_suffix(std::int32_t value) = 0;  // 0x21
  virtual HRESULT put_OptLJiw_hyphen(std::int32_t value) = 0;  // 0x22
  virtual HRESULT put_OptLAll_archaism(std::int32_t value) = 0;  // 0x23
  virtual HRESULT put_OptLAll_ArchaicParticiples(std::int32_t value) = 0;  // 0x24
  virtual HRESULT put_OptLOcc_dialects(std::int32_t value) = 0;  // 0x25
  virtual HRESULT get_GetVerbCount(std::int32_t langid, std::int32_t* value) = 0;  // 0x26
  virtual HRESULT get_GetVerb(std::int32_t langid, std::int32_t id, BSTR* value) = 0;  // 0x27
  virtual HRESULT get_GetLanguageName(std::int32_t langid, BSTR* value) = 0;  // 0x28
  virtual HRESULT get_GetTranslation(std::int32_t langid, std::int32_t LangId2, BSTR verb, BSTR* value) = 0;  // 0x29
  virtual HRESULT get_DataBaseisopen(VARIANT_BOOL* value) = 0;  // 0x2A
  virtual HRESULT get_GetTenseNames(std::int32_t langid, BSTR* value) = 0;  // 0x2B
  virtual HRESULT get_MorphologyExists(VARIANT_BOOL* value) = 0;  // 0x2C
  virtual HRESULT get_GetInflection(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) = 0;  // 0x2D
};

namespace tlb {

using com::ArgType;
using com::MemberInfo;
using com::MemberKind;
constexpr ArgType B = ArgType::Bstr;
constexpr ArgType I = ArgType::I4;
constexpr ArgType N = ArgType::None;

constexpr MemberInfo Get(com::DISPID id, const char* name, ArgType result, int argCount, ArgType a0 = N,
                         const char* n0 = "", ArgType a1 = N, const char* n1 = "", ArgType a2 = N,
                         const char* n2 = "", ArgType a3 = N, const char* n3 = "") {
  return MemberInfo{id, name, MemberKind::Get, result, argCount, {a0, a1, a2, a3}, {n0, n1, n2, n3}};
}
constexpr MemberInfo Put(com::DISPID id, const char* name) {
  return MemberInfo{id, name, MemberKind::Put, N, 0, {N, N, N, N}, {"", "", "", ""}};
}

}  // namespace tlb

// The members of Iverb in dispatch-id order, as the type library describes them.
inline constexpr com::MemberInfo kVerbMembers[] = {
    tlb::Get(0x1, "GetInflectionW", tlb::B, 4, tlb::B, "verb", tlb::I, "langid", tlb::I, "tenseid", tlb::I, "personid"),
    tlb::Get(0x2, "GetInfinitive", tlb::B, 2, tlb::B, "inflected", tlb::I, "langid"),
    tlb::Get(0x3, "VerbExists", com::ArgType::Bool, 2, tlb::B, "verb", tlb::I, "langid"),
    tlb::Get(0x5, "GetVerbType", tlb::I, 2, tlb::B, "verb", tlb::I, "langid"),
    tlb::Get(0x6, "GetPronoun", tlb::B, 4, tlb::B, "verb", tlb::I, "langid", tlb::I, "tenseid", tlb::I, "personid"),
    tlb::Get(0x7, "GetVerbsofsametype", tlb::B, 3, tlb::I, "langid", tlb::I, "typeid", tlb::I, "count"),
    tlb::Get(0x8, "GetFootnote", tlb::I, 2, tlb::B, "verb", tlb::I, "langid"),
    tlb::Put(0x9, "optLEsp_voseo"),
    tlb::Put(0xA, "optLEsp_archaic"),
    tlb::Put(0xB, "optLEsp_pronoun"),
    tlb::Put(0xC, "optLPor_brazil"),
    tlb::Put(0xD, "optLPor_archaic"),
    tlb::Put(0xE, "optLPor_ter"),
    tlb::Put(0xF, "optLPor_pronoun"),
    tlb::Put(0x10, "OptLLat_pronoun"),
    tlb::Put(0x11, "OptLSuo_2inf"),
    tlb::Put(0x12, "OptLSuo_3inf"),
    tlb::Put(0x13, "OptLSuo_4inf"),
    tlb::Put(0x14, "OptLSuo_imperative"),
    tlb::Put(0x15, "OptLSuo_optative"),
    tlb::Put(0x16, "OptLSuo_pronoun"),
    tlb::Put(0x17, "OptLEng_norm"),
    tlb::Put(0x18, "OptLSve_archaism"),
    tlb::Put(0x19, "OptLSve_conjunctive"),
    tlb::Put(0x1A, "OptLGal_2sg1"),
    tlb::Put(0x1B, "OptLGal_2sg2"),
    tlb::Put(0x1C, "OptLGal_2sg3"),
    tlb::Put(0x1D, "OptLGal_2sg4"),
    tlb::Put(0x1E, "OptLGal_3sg1"),
    tlb::Put(0x1F, "OptLGal_2pl1"),
    tlb::Put(0x20, "OptLGal_2pl2"),
    tlb::Put(0x21, "OptLJiw_suffix"),
    tlb::Put(0x22, "OptLJiw_hyphen"),
    tlb::Put(0x23, "OptLAll_archaism"),
    tlb::Put(0x24, "OptLAll_ArchaicParticiples"),
    tlb::Put(0x25, "OptLOcc_dialects"),
    tlb::Get(0x26, "GetVerbCount", tlb::I, 1, tlb::I, "langid"),
    tlb::Get(0x27, "GetVerb", tlb::B, 2, tlb::I, "langid", tlb::I, "id"),
    tlb::Get(0x28, "GetLanguageName", tlb::B, 1, tlb::I, "langid"),
    tlb::Get(0x29, "GetTranslation", tlb::B, 3, tlb::I, "langid", tlb::I, "LangId2", tlb::B, "verb"),
    tlb::Get(0x2A, "DataBaseisopen", com::ArgType::Bool, 0),
    tlb::Get(0x2B, "GetTenseNames", tlb::B, 1, tlb::I, "langid"),
    tlb::Get(0x2C, "MorphologyExists", com::ArgType::Bool, 0),
    tlb::Get(0x2D, "GetInflection", tlb::B, 4, tlb::B, "verb", tlb::I, "langid", tlb::I, "tenseid", tlb::I, "personid"),
};
inline constexpr int kVerbMemberCount = static_cast<int>(sizeof kVerbMembers / sizeof kVerbMembers[0]);
static_assert(kVerbMemberCount == 44);

}  // namespace server
