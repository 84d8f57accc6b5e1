// Lemma finder end to end with a test double of the morphology server registered through
// the object model: connection, the three calls, answers that must not be trusted, failures.
#include <gtest/gtest.h>

#include <atomic>

#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/verb_zendal4.h"
#include "server/deflindermax_unit.h"
#include "server/library_folder.h"
#include "server/pellimore_tlb.h"
#include "support/server_fixtures.h"
#include "support/morpho_double.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"

using namespace zendal_test_support;
using com::BSTR;
using com::HRESULT;
using pellimore_TLB::Imorpho;

namespace {

class Lemmas : public ::testing::Test {
 protected:
  void SetUp() override {
    kernel::ResetKernelState();
    folder_ = MakeTempFolder("lemma");
    server::SetLibraryFolder(folder_);
  }
  void TearDown() override {
    if (cookie_ != 0) com::RevokeClassObject(cookie_);
    server::SetLibraryFolder("");
  }
  void RegisterServer() { ASSERT_EQ(com::RegisterClassObject(pellimore_TLB::CLSID_morpho, &factory_, &cookie_), com::S_OK); }

  std::string folder_;
  MorphoDouble server_;
  MorphoFactory factory_{server_};
  std::uint32_t cookie_ = 0;
};

TEST_F(Lemmas, WithoutServerMorphologyIsAbsentAndTheAnswerEmpty) {
  VerbObject verb;
  ASSERT_EQ(verb.hr(), com::S_OK);
  com::VARIANT_BOOL exists = -1;
  verb->get_MorphologyExists(&exists);
  EXPECT_EQ(exists, 0);
  EXPECT_EQ(verb.Infinitive(u"hablo", 1), u"");
  EXPECT_EQ(deflindermax_unit::MorphoServer, nullptr);
}

TEST_F(Lemmas, ObjectsShareOneConnectedClientUntilTheLastIsGone) {
  RegisterServer();
  {
    VerbObject first;
    com::VARIANT_BOOL exists = 0;
    first->get_MorphologyExists(&exists);
    EXPECT_EQ(exists, -1);
    EXPECT_EQ(server_.language, 1);  // the connection test sets language 1
    VerbObject second;
    second->get_MorphologyExists(&exists);
    EXPECT_EQ(exists, -1);
    EXPECT_EQ(server_.connections, 1);
    first.Reset();
    server_.answer = u"";
    EXPECT_EQ(second.Infinitive(u"hablo", 1), u"[-->100%]\r\n");  // still connected
    EXPECT_EQ(server_.language, 1);
    EXPECT_EQ(server_.lastForm, u"hablo");
  }
  EXPECT_EQ(server_.refs, 1u);  // the last object released the client
  EXPECT_EQ(deflindermax_unit::MorphoServer, nullptr);
}

TEST_F(Lemmas, ARunningInstanceIsPreferred) {
  std::uint32_t active = 0;
  ASSERT_EQ(com::RegisterActiveObject(&server_, pellimore_TLB::CLSID_morpho, &active), com::S_OK);
  RegisterServer();
  {
    VerbObject verb;
    com::VARIANT_BOOL exists = 0;
    verb->get_MorphologyExists(&exists);
    EXPECT_EQ(exists, -1);
  }
  EXPECT_EQ(factory_.created, 0);
  com::RevokeActiveObject(active);
}

TEST_F(Lemmas, FormsThatCannotBeAskedAreNotSent) {
  RegisterServer();
  VerbObject verb;
  for (const char16_t* form : {u"", u"hab;lo", u"hab/lo", u"/"}) EXPECT_EQ(verb.Infinitive(form, 1), u"") << static_cast<int>(form[0]);
  EXPECT_EQ(verb.Infinitive(u"hablo", 257), u"");
  EXPECT_EQ(server_.queries, 0);
}

TEST_F(Lemmas, AnswerItemsThatDoNotParseAreDropped) {
  struct Case {
    const char* item;
    bool parses;
  } cases[] = {
      {"hablar{4.3}90", true},      {"hablar{4.3}90}x", true},   {"hablar", false},
      {"hablar{4}90", false},       {"hablar{4.3", false},       {"hablar{x.3}90", false},
      {"hablar{4.y}90", false},     {"hablar{245.3}90", false},  {"hablar{4.0}90", false},
      {"hablar{4.9}90", false},     {"hablar{4.3}", false},      {"hablar{4.3}9o", false},
      {"ha[bl]ar{4.3}90", false},   {"hab\r\nlar{4.3}90", false}, {"hablar{99999999999.3}90", false},
      {"hablar{-1.3}90", false},    {"ha}blar{4.3}90", false},
  };
  for (const Case& c : cases) EXPECT_EQ(deflindermax_unit::ParseAnalysis(c.item).has_value(), c.parses) << c.item;
  auto a = deflindermax_unit::ParseAnalysis("hablar{4.3}90}rest");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->lemma, "hablar");
  EXPECT_EQ(a->tense, 4);
  EXPECT_EQ(a->person, 3);
  EXPECT_EQ(a->score, "90");

  // A whole answer of such items is not fatal: no candidate, only the nearest-verb line.
  RegisterServer();
  VerbObject verb;
  server_.answer = u"x{a.1}90/hablar{4.3}9x/ha]{4.3}90/{.}/garbage without slash";
  BSTR out = nullptr;
  EXPECT_EQ(verb->get_GetInfinitive(Bstr(u"hablo"), 1, &out), com::S_OK);
  EXPECT_EQ(Take(out), u"[-->100%]\r\n");
}

TEST_F(Lemmas, AServerMayCallTheObjectBackDuringAQuery) {
  RegisterServer();
  VerbObject verb;
  server_.callBack = verb.get();
  EXPECT_EQ(verb.Infinitive(u"hablo", 1), u"[-->100%]\r\n");
  EXPECT_EQ(server_.calledBack.substr(0, 13), u"Nominal forms");
}

TEST_F(Lemmas, ServerFailureIsTheMembersFailure) {
  RegisterServer();
  VerbObject verb;
  const HRESULT code = com::MakeHresult(0x80041234);
  server_.failure = code;
  BSTR out = com::AllocBstr(u"stale");
  BSTR stale = out;
  EXPECT_EQ(verb->get_GetInfinitive(Bstr(u"hablo"), 1, &out), code);
  EXPECT_EQ(out, nullptr);  // cleared before the work
  SysFreeString(stale);
  com::IErrorInfo* info = nullptr;
  ASSERT_EQ(com::GetErrorInfo(&info), com::S_OK);
  com::GUID iid{};
  info->GetGUID(&iid);
  EXPECT_EQ(iid, server::IID_Iverb);
  BSTR source = nullptr, description = nullptr;
  info->GetSource(&source);
  info->GetDescription(&description);
  EXPECT_EQ(Take(source), u"zendal.verb");
  EXPECT_FALSE(Take(description).empty());
  info->Release();

  DispResult r = CallByName(verb.get(), u"GetInfinitive", {std::u16string(u"hablo"), 1});
  EXPECT_EQ(r.hr, com::DISP_E_EXCEPTION);
  EXPECT_EQ(r.scode, code);
  EXPECT_EQ(r.source, u"zendal.verb");
  EXPECT_FALSE(r.description.empty());
}

// Candidates confirmed by conjugating them again, scored against a small verb.db.
class SpanishLemmas : public Lemmas {
 protected:
  void WriteDatabase(std::vector<DbVerb> verbs) {
    ASSERT_TRUE(WriteVerbDatabase(folder_ + "verb.db", verbs, {{1, "Spanish"}}));
  }
  std::u16string Ask(std::u16string form, std::u16string answer) {
    server_.answer = std::move(answer);
    VerbObject verb;
    verb.InflectionW(u"", 1, 0, 0);  // loads the options' defaults: both past subjunctives
    return verb.Infinitive(form, 1);
  }
};

TEST_F(SpanishLemmas, ADatabaseLemmaGivesOneLineScored100) {
  RegisterServer();
  WriteDatabase({{1, "comer", 6, ""}, {1, "hablar", 5, ""}});
  EXPECT_EQ(Ask(u"habl\u00F3", u"hablar{4.3}90/"), u"hablar[100%]\r\n");
  EXPECT_EQ(server_.lastForm, u"habl\u00F3");
  // Only lines scored 100 stay beside a database lemma.
  EXPECT_EQ(Ask(u"habl\u00F3", u"hablar{4.3}90/hablor{4.3}80/hablar{4.3}100/"), u"hablar[100%]\r\n");
}

TEST_F(SpanishLemmas, WithoutTheLemmaInTheDatabaseTheNearestVerbComesFirst) {
  RegisterServer();
  WriteDatabase({{1, "abrir", 7, ""}, {1, "comer", 6, ""}, {1, "vivir", 7, ""}});
  EXPECT_EQ(Ask(u"habl\u00F3", u"hablar{4.3}90/"), u"vivir[-->100%]\r\nhablar[90%]\r\n");
  // A candidate that does not give the form is dropped; one that gives it as one of its
  // alternatives stays; the same line twice is one line.
  EXPECT_EQ(Ask(u"hablase", u"comer{3.1}95/hablar{3.1}80/hablar{3.1}80/hablar{3.2}70/"),
            u"vivir[-->100%]\r\nhablar[80%]\r\n");
}

TEST_F(SpanishLemmas, WithoutConfirmedCandidate) {
  RegisterServer();
  WriteDatabase({{1, "comer", 6, ""}, {1, "hablar", 5, ""}});
  EXPECT_EQ(Ask(u"comer", u""), u"comer[-->100%]\r\ncomer[100%]\r\n");
  EXPECT_EQ(Ask(u"beber", u"beber{0.1}90/"), u"comer[-->100%]\r\n");
  EXPECT_EQ(Ask(u"zzz", u""), u"[-->100%]\r\n");  // past the last entry
}

TEST(LemmaList, SortsWithoutRegardToCaseAndIgnoresDuplicates) {
  deflindermax_unit::LemmaList list;
  list.SetSorted(true);
  for (const char* line : {"tener[90%]", "Hablar[90%]", "hablar[90%]", "\xC1rbol[50%]", "\xE1rbol[50%]", "abrir[80%]"})
    list.Add(line);
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list[0], "abrir[80%]");
  EXPECT_EQ(list[1], "Hablar[90%]");
  EXPECT_EQ(list[2], "tener[90%]");
  EXPECT_EQ(list[3], "\xC1rbol[50%]");
  list.SetSorted(false);
  list.Insert(0, "first");
  EXPECT_EQ(list.Text(), "first\r\nabrir[80%]\r\nHablar[90%]\r\ntener[90%]\r\n\xC1rbol[50%]\r\n");
}

}  // namespace
