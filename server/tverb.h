// The automation object behind "verb": the 44 members of Iverb over the conjugation kernel,
// the verb database, the options, tense layouts, translations and the lemma finder.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/verb_tlb.h"

namespace server {

class Tverb final : public Iverb, public com::ISupportErrorInfo {
 public:
  // IUnknown
  HRESULT QueryInterface(com::REFIID riid, void** ppv) override;
  com::ULONG AddRef() override;
  com::ULONG Release() override;
  // IDispatch
  HRESULT GetTypeInfoCount(std::uint32_t* count) override;
  HRESULT GetTypeInfo(std::uint32_t index, com::LCID lcid, void** info) override;
  HRESULT GetIDsOfNames(com::REFIID riid, com::OLECHAR** names, std::uint32_t count, com::LCID lcid,
                        com::DISPID* ids) override;
  HRESULT Invoke(com::DISPID id, com::REFIID riid, com::LCID lcid, std::uint16_t flags, com::DISPPARAMS* params,
                 com::VARIANT* result, com::EXCEPINFO* excepInfo, std::uint32_t* argErr) override;
  // ISupportErrorInfo
  HRESULT InterfaceSupportsErrorInfo(com::REFIID riid) override;

  // Iverb
  HRESULT get_GetInflectionW(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) override;
  HRESULT get_GetInfinitive(BSTR inflected, std::int32_t langid, BSTR* value) override;
  HRESULT get_VerbExists(BSTR verb, std::int32_t langid, VARIANT_BOOL* value) override;
  HRESULT get_GetVerbType(BSTR verb, std::int32_t langid, std::int32_t* value) override;
  HRESULT get_GetPronoun(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) override;
  HRESULT get_GetVerbsofsametype(std::int32_t langid, std::int32_t typeid_, std::int32_t count, BSTR* value) override;
  HRESULT get_GetFootnote(BSTR verb, std::int32_t langid, std::int32_t* value) override;
  HRESULT put_optLEsp_voseo(std::int32_t value) override;
  HRESULT put_optLEsp_archaic(std::int32_t value) override;
  HRESULT put_optLEsp_pronoun(std::int32_t value) override;
  HRESULT put_optLPor_brazil(std::int32_t value) override;
  HRESULT put_optLPor_archaic(std::int32_t value) override;
  HRESULT put_optLPor_ter(std::int32_t value) override;
  HRESULT put_optLPor_pronoun(std::int32_t value) override;
  HRESULT put_OptLLat_pronoun(std::int32_t value) override;
  HRESULT put_OptLSuo_2inf(std::int32_t value) override;
  HRESULT put_OptLSuo_3inf(std::int32_t value) override;
  HRESULT put_OptLSuo_4inf(std::int32_t value) override;
  HRESULT put_OptLSuo_imperative(std::int32_t value) override;
  HRESULT put_OptLSuo_optative(std::int32_t value) override;
  HRESULT put_OptLSuo_pronoun(std::int32_t value) override;
  HRESULT put_OptLEng_norm(std::int32_t value) override;
  HRESULT put_OptLSve_archaism(std::int32_t value) override;
  HRESULT put_OptLSve_conjunctive(std::int32_t value) override;
  HRESULT put_OptLGal_2sg1(std::int32_t value) override;
  HRESULT put_OptLGal_2sg2(std::int32_t value) override;
  HRESULT put_OptLGal_2sg3(std::int32_t value) override;
  HRESULT put_OptLGal_2sg4(std::int32_t value) override;
  HRESULT put_OptLGal_3sg1(std::int32_t value) override;
  HRESULT put_OptLGal_2pl1(std::int32_t value) override;
  HRESULT put_OptLGal_2pl2(std::int32_t value) override;
  HRESULT put_OptLJiw_suffix(std::int32_t value) override;
  HRESULT put_OptLJiw_hyphen(std::int32_t value) override;
  HRESULT put_OptLAll_archaism(std::int32_t value) override;
  HRESULT put_OptLAll_ArchaicParticiples(std::int32_t value) override;
  HRESULT put_OptLOcc_dialects(std::int32_t value) override;
  HRESULT get_GetVerbCount(std::int32_t langid, std::int32_t* value) override;
  HRESULT get_GetVerb(std::int32_t langid, std::int32_t id, BSTR* value) override;
  HRESULT get_GetLanguageName(std::int32_t langid, BSTR* value) override;
  HRESULT get_GetTranslation(std::int32_t langid, std::int32_t LangId2, BSTR verb, BSTR* value) override;
  HRESULT get_DataBaseisopen(VARIANT_BOOL* value) override;
  HRESULT get_GetTenseNames(std::int32_t langid, BSTR* value) override;
  HRESULT get_MorphologyExists(VARIANT_BOOL* value) override;
  HRESULT get_GetInflection(BSTR verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid, BSTR* value) override;

  // Opens the shared resources (with the first live object) and counts the object.
  void AfterConstruction();
  // Uncounts the object and releases the shared resources with the last one.
  void BeforeDestruction();

  // The member by dispatch id with converted arguments (the IDispatch path).
  HRESULT InvokeMember(const com::MemberInfo& member, const com::ArgValue* args, com::VARIANT* result);

 private:
  // GetInflectionW under the lock with its answer in *value (null on failure): the one body
  // behind the early-bound member and the dispatch. Static, as the work reads no field: its
  // six arguments travel in registers, and its callers jump on to it.
  static HRESULT InflectionQuery(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid,
                                 std::int32_t personid, BSTR* value);
  // The inflection queries make their answer's BSTR themselves (the text widened straight into it).
  static BSTR InflectionToWide(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid);
  BSTR InflectionToAnsi(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid);
  BSTR PronounsToWide(std::u16string_view verb, std::int32_t langid, std::int32_t tenseid, std::int32_t personid);
  std::u16string FindInfinitives(std::u16string_view inflected, std::int32_t langid);
  bool VerbExists(std::u16string_view verb, std::int32_t langid);
  std::int32_t VerbType(std::u16string_view verb, std::int32_t langid);
  std::u16string ListVerbsOfType(std::int32_t langid, std::int32_t typeid_, std::int32_t count);
  std::int32_t Footnote(std::u16string_view verb, std::int32_t langid);
  std::int32_t VerbCount(std::int32_t langid);
  std::u16string Verb(std::int32_t langid, std::int32_t id);
  std::u16string LanguageName(std::int32_t langid);
  std::u16string Translation(std::int32_t langid, std::int32_t LangId2, std::u16string_view verb);
  std::u16string TenseNames(std::int32_t langid);
  HRESULT PutOption(com::DISPID id, std::int32_t value);

  std::atomic<com::ULONG> refs_{1};
  std::string FVerbDbPath;
  std::atomic<bool> FMorphologyExists{false};
  std::atomic<std::int32_t> FDataBaseStatus{-1};
};

// Number of live objects and of class-factory locks (what DllCanUnloadNow asks).
int LiveObjectCount();
int ServerLockCount();
// The class object of "verb" (multi-instance): a static object, never destroyed.
com::IClassFactory* VerbClassFactory();

}  // namespace server
