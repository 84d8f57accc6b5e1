// Routing of the role functions: which engine routine each language gets for each Mood and
// Compound, with which SubTense, whether it composes, and which slot key marks the result.
#include <gtest/gtest.h>

#include <string>

#include "kernel/compound.h"
#include "kernel/kernel_state.h"
#include "kernel/roles.h"
#include "kernel/rules.h"
#include "support/fake_engine.h"

using namespace kernel;
using testing_support::FakeEngine;

namespace {

enum class Role {
  Present, Imperfect, Preterite, Pluperfect, Future, Conditional, Imperative,
  Infinitive, InflectedInfinitive, Gerund, Participle, PresentParticiple
};

const char* Name(Role role) {
  static const char* const names[] = {"MakePresent", "MakeImperfect", "MakePreterite", "MakePluperfect",
                                      "MakeFuture", "MakeConditional", "MakeImperative", "MakeInfinitive",
                                      "MakeInflectedInfinitive", "MakeGerund", "MakeParticiple",
                                      "MakePresentParticiple"};
  return names[static_cast<int>(role)];
}

std::string RunRole(Role role, const TVerbRecord& r) {
  switch (role) {
    case Role::Present: return MakePresent(r);
    case Role::Imperfect: return MakeImperfect(r);
    case Role::Preterite: return MakePreterite(r);
    case Role::Pluperfect: return MakePluperfect(r);
    case Role::Future: return MakeFuture(r);
    case Role::Conditional: return MakeConditional(r);
    case Role::Imperative: return MakeImperative(r);
    case Role::Infinitive: return MakeInfinitive(r);
    case Role::InflectedInfinitive: return MakeInflectedInfinitive(r);
    case Role::Gerund: return MakeGerund(r);
    case Role::Participle: return MakeParticiple(r, 2);
    case Role::PresentParticiple: return MakePresentParticiple(r);
  }
  return {};
}

// The SubTense the engine sees when the role sets none: the test record carries 9.
int ForcedSubTense(Role role) {
  if (role == Role::Future) return 1;
  if (role == Role::Conditional) return 0;
  return 9;
}

// The slot key of the closing marks; 0 where the role applies none.
int DefaultKey(Role role, int lang, int mood, int compound, bool composed) {
  switch (role) {
    case Role::Present: return compound ? (mood ? 12 : 11) : (mood ? 2 : 1);
    case Role::Imperfect: return compound ? (mood ? 14 : 13) : (mood ? 4 : 3);
    case Role::Preterite:
      if (lang == 2 && compound) return mood ? 12 : 11;  // the Portuguese compound present
      return composed ? 15 : 5;
    case Role::Pluperfect: return lang == 44 ? 0 : 10;
    case Role::Future: return compound ? (mood ? 17 : 16) : (mood ? 7 : 6);
    case Role::Conditional: return compound ? 18 : 8;
    case Role::Imperative: return lang == 9 && compound ? 19 : 9;
    case Role::Infinitive: return compound ? 31 : 21;
    case Role::InflectedInfinitive: return lang == 2 || lang == 6 ? 19 : 0;
    case Role::Gerund: return compound ? 32 : 22;
    case Role::Participle: return 23;
    case Role::PresentParticiple: return compound ? 34 : 24;
  }
  return 0;
}

// Whether the role closes with the impersonal marks (an "I" in the verb's rules marks every
// person but the third). The nominal roles never do; the Finnish compound imperative marks the
// auxiliary's list, and the composition then strips those marks again.
bool MarksImpersonal(Role role, int lang, int compound) {
  switch (role) {
    case Role::Present: case Role::Imperfect: case Role::Preterite: case Role::Future: case Role::Conditional:
      return true;
    case Role::Pluperfect: return lang != 44;
    case Role::Imperative: return !(lang == 10 && compound);
    case Role::InflectedInfinitive: return lang == 2 || lang == 6;
    default: return false;
  }
}

std::string AuxiliaryOf(int lang) {
  if (lang == 2) return "haver";
  std::string entry(AuxiliaryTable[lang]);
  return entry.find('/') != std::string::npos ? GetItem(entry, 1) : entry;
}

std::string Call(const std::string& routine, const std::string& stem, int m, int c, int s) {
  return routine + ":" + stem + " m" + std::to_string(m) + " c" + std::to_string(c) + " s" + std::to_string(s);
}

// Expands a cell of the table into the expected call log:
//   ""           nothing is called;
//   "Routine"    the routine on the verb, with the role's SubTense;
//   "Routine/sN" the same with SubTense N;
//   "+Routine"   composed: the participle, then the routine on the auxiliary;
//   "=text"      the log as written.
std::string Expected(Role role, int lang, int m, int c, std::string cell) {
  if (cell.empty()) return {};
  if (cell[0] == '=') return cell.substr(1);
  int s = ForcedSubTense(role);
  const bool composed = cell[0] == '+';
  if (composed) cell.erase(0, 1);
  if (std::size_t p = cell.find("/s"); p != std::string::npos) {
    s = std::stoi(cell.substr(p + 2));
    cell.erase(p);
  }
  if (!composed) return Call(cell, "v", m, c, s);
  const std::string participle = lang == 10 ? (role == Role::PresentParticiple ? "ParticipleFormN1" : "ParticipleFormN2")
                                            : "ParticipleForm";
  return Call(participle, "v", m, c, 9) + " | " + Call(cell, AuxiliaryOf(lang), m, c, s);
}

struct Case {
  Role role;
  int lang;
  const char* cells[4];  // Compound 0 Mood 0, Compound 0 Mood 1, Compound 1 Mood 0, Compound 1 Mood 1
};

// Each cell given once where both moods or both series route alike.
#define ALL(x) {x, x, x, x}
#define SIMPLE(x) {x, x, "", ""}

const Case kCases[] = {
    // MakePresent
    {Role::Present, 1, {"PresentForms", "PresentForms", "+PresentForms", "+PresentForms"}},
    {Role::Present, 3, {"PresentForms", "PresentForms", "+PresentForms", "+PresentForms"}},
    {Role::Present, 10, {"PresentForms", "PresentForms", "+PresentForms", "+PresentForms"}},
    {Role::Present, 21, {"PresentForms", "PresentForms", "+PresentForms", "+PresentForms"}},
    {Role::Present, 24, {"PresentForms", "", "+PresentForms", ""}},
    {Role::Present, 2, SIMPLE("PresentForms")},
    {Role::Present, 5, ALL("PresentForms")},
    {Role::Present, 33, {"PresentForms", "PresentForms", "PresentForms", ""}},
    {Role::Present, 35, {"PresentForms", "", "PresentForms", ""}},
    {Role::Present, 36, {"", "", "PresentForms", "PresentForms"}},
    {Role::Present, 46, SIMPLE("InflectionForms")},
    {Role::Present, 91, {"ActiveForms", "PassiveForms", "ActiveForms", "PassiveForms"}},
    {Role::Present, 99, ALL("CompletiveForms")},
    {Role::Present, 47, ALL("")},
    // MakeImperfect
    {Role::Imperfect, 1, {"ImperfectForms", "PreteriteForms/s0", "+ImperfectForms", "+PreteriteForms/s0"}},
    {Role::Imperfect, 3, {"ImperfectForms", "PreteriteForms/s0", "+ImperfectForms", "+PreteriteForms/s0"}},
    {Role::Imperfect, 6, {"ImperfectForms", "PreteriteForms/s0", "", ""}},
    {Role::Imperfect, 55, {"PastForms", "PreteriteForms/s0", "", ""}},
    {Role::Imperfect, 16, {"ImperfectForms", "ImperfectForms", "+ImperfectForms", "+ImperfectForms"}},
    {Role::Imperfect, 12, {"ImperfectForms", "ImperfectForms", "+ImperfectForms", "+ImperfectForms"}},
    {Role::Imperfect, 20, {"PastForms", "PastForms", "+PastForms", "+PastForms"}},
    {Role::Imperfect, 21, {"PastForms", "PastForms", "+PastForms", "+PastForms"}},
    {Role::Imperfect, 25, {"PastForms", "", "+PastForms", ""}},
    {Role::Imperfect, 56, ALL("ImperfectForms")},
    {Role::Imperfect, 30, SIMPLE("ImperfectForms")},
    {Role::Imperfect, 17, SIMPLE("PastForms")},
    {Role::Imperfect, 87, ALL("PastForms")},
    {Role::Imperfect, 38, {"PastForms", "", "PastForms", ""}},
    {Role::Imperfect, 37, ALL("PerfectForms")},
    {Role::Imperfect, 39, {"PerfectForms", "", "PerfectForms", ""}},
    {Role::Imperfect, 40, {"ImperfectForms", "", "ImperfectForms", ""}},
    {Role::Imperfect, 91, ALL("ParticipleForms")},
    {Role::Imperfect, 99, ALL("ContinuativeForms")},
    {Role::Imperfect, 31, ALL("")},
    // MakePreterite
    {Role::Preterite, 16, {"PreteriteForms", "", "+PreteriteForms", ""}},
    {Role::Preterite, 8, {"PreteriteForms/s1", "", "+PreteriteForms/s1", ""}},
    {Role::Preterite, 2,
     {"PreteriteForms/s1", "", "=ParticipleForm:v m0 c0 s9 | PresentForms:haver m0 c0 s9",
      "=ParticipleForm:v m1 c0 s9 | PresentForms:haver m1 c0 s9"}},
    {Role::Preterite, 5, {"PreteriteForms", "", "", ""}},
    {Role::Preterite, 6, {"PreteriteForms/s1", "", "", ""}},
    {Role::Preterite, 9, ALL("PreteriteForms")},
    {Role::Preterite, 29, SIMPLE("PreteriteForms")},
    {Role::Preterite, 12, {"PreteriteForms", "", "+PreteriteForms", ""}},
    {Role::Preterite, 33, {"PastForms", "", "", ""}},
    {Role::Preterite, 37, ALL("ImperfectForms")},
    {Role::Preterite, 39, {"ImperfectForms", "", "ImperfectForms", ""}},
    {Role::Preterite, 40, {"PastForms", "", "PastForms", ""}},
    {Role::Preterite, 44, SIMPLE("PerfectForms")},
    {Role::Preterite, 99, ALL("HabitualForms")},
    {Role::Preterite, 10, ALL("")},
    // MakePluperfect
    {Role::Pluperfect, 2, {"PreteriteForms/s0", "", "+PreteriteForms/s0", ""}},
    {Role::Pluperfect, 6, {"PreteriteForms/s0", "", "", ""}},
    {Role::Pluperfect, 16, {"PluperfectForms/s0", "", "", ""}},
    {Role::Pluperfect, 29, ALL("PluperfectForms")},
    {Role::Pluperfect, 44, ALL("PluperfectForms")},
    {Role::Pluperfect, 55,
     {"=PreteriteForms:v m1 c0 s1", "=PreteriteForms:v m1 c0 s1", "=PreteriteForms:v m1 c1 s1",
      "=PreteriteForms:v m1 c1 s1"}},
    {Role::Pluperfect, 1, ALL("")},
    // MakeFuture
    {Role::Future, 2, {"FutureForms", "PreteriteForms", "+FutureForms", "+PreteriteForms"}},
    {Role::Future, 6, {"FutureForms", "PreteriteForms", "", ""}},
    {Role::Future, 20, {"FutureForms", "", "+FutureForms", ""}},
    {Role::Future, 22, {"FutureForms", "", "+FutureForms", ""}},
    {Role::Future, 10, {"PotentialForms", "PotentialForms", "+PotentialForms", "+PotentialForms"}},
    {Role::Future, 67, {"FutureForms", "", "FutureForms", ""}},
    {Role::Future, 38, {"FutureForms", "", "FutureForms", "FutureForms"}},
    {Role::Future, 99, ALL("FutureForms")},
    {Role::Future, 15, ALL("PassiveForms")},
    {Role::Future, 36, {"FutureForms", "", "", ""}},
    {Role::Future, 44, {"FuturePerfectForms", "PluperfectForms", "", ""}},
    {Role::Future, 31, ALL("")},
    // MakeConditional
    {Role::Conditional, 4, {"FutureForms", "", "+FutureForms", ""}},
    {Role::Conditional, 26, {"FutureForms", "", "+FutureForms", ""}},
    {Role::Conditional, 10, {"ConditionalForms", "ConditionalForms", "+ConditionalForms", "+ConditionalForms"}},
    {Role::Conditional, 12, {"FutureForms", "", "FutureForms", ""}},
    {Role::Conditional, 41, {"FutureForms", "", "", ""}},
    {Role::Conditional, 9, ALL("")},
    // MakeImperative
    {Role::Imperative, 77, {"ImperativeForms", "", "", ""}},
    {Role::Imperative, 9, ALL("ImperativeForms")},
    {Role::Imperative, 10,
     {"ImperativeForms", "ImperativeForms", "=ParticipleFormN2:v m0 c1 s9 | ImperativeForms:olla m0 c1 s9",
      "=ParticipleFormN2:v m1 c1 s9 | ImperativeForms:olla m1 c1 s9"}},
    {Role::Imperative, 91, {"ImperativeForms", "", "ImperativeForms", ""}},
    {Role::Imperative, 47, ALL("")},
    // MakeInfinitive
    {Role::Infinitive, 28, {"InfinitiveForm", "InfinitiveForm", "+InfinitiveForm", "+InfinitiveForm"}},
    {Role::Infinitive, 12, {"InfinitiveForm", "InfinitiveForm", "+InfinitiveForm", "+InfinitiveForm"}},
    {Role::Infinitive, 67, {"InfinitiveForm", "InfinitiveForm", "+InfinitiveForm", "+InfinitiveForm"}},
    {Role::Infinitive, 120, ALL("InfinitiveForm")},
    {Role::Infinitive, 49, SIMPLE("InfinitiveForm")},
    {Role::Infinitive, 91, ALL("ImperativeForms")},
    {Role::Infinitive, 60, ALL("")},
    // MakeInflectedInfinitive
    {Role::InflectedInfinitive, 2, {"PersonalInfinitiveForms", "", "+PersonalInfinitiveForms", ""}},
    {Role::InflectedInfinitive, 6, {"PersonalInfinitiveForms", "", "PersonalInfinitiveForms", ""}},
    {Role::InflectedInfinitive, 10, SIMPLE("InfinitiveForms")},
    {Role::InflectedInfinitive, 11, SIMPLE("NominalForms")},
    {Role::InflectedInfinitive, 1, ALL("")},
    // MakeGerund
    {Role::Gerund, 8, {"GerundForm", "GerundForm", "+GerundForm", "+GerundForm"}},
    {Role::Gerund, 21, {"PresentParticipleForm", "PresentParticipleForm", "+PresentParticipleForm",
                        "+PresentParticipleForm"}},
    {Role::Gerund, 55, ALL("GerundForm")},
    {Role::Gerund, 17, ALL("PresentParticipleForm")},
    {Role::Gerund, 50, ALL("NominalForm")},
    {Role::Gerund, 56, SIMPLE("GerundForm")},
    {Role::Gerund, 75, SIMPLE("PresentParticipleForm")},
    {Role::Gerund, 30, SIMPLE("VerbalNounForm")},
    {Role::Gerund, 3, ALL("")},
    // MakeParticiple (asked with n 2)
    {Role::Participle, 96, ALL("ParticipleForm")},
    {Role::Participle, 10, ALL("ParticipleFormN2")},
    {Role::Participle, 11, ALL("NominalForms")},
    {Role::Participle, 30, ALL("VerbalAdjectiveForm")},
    {Role::Participle, 99, ALL("VerbalNounForm")},
    {Role::Participle, 31, ALL("")},
    // MakePresentParticiple
    {Role::PresentParticiple, 24, {"PresentParticipleForm", "PresentParticipleForm", "+PresentParticipleForm",
                                   "+PresentParticipleForm"}},
    {Role::PresentParticiple, 27, SIMPLE("PresentParticipleForm")},
    {Role::PresentParticiple, 15, ALL("PresentParticipleForm")},
    {Role::PresentParticiple, 9, ALL("GerundiveForm")},
    {Role::PresentParticiple, 83, ALL("GerundForm")},
    {Role::PresentParticiple, 1, ALL("")},
};

#undef ALL
#undef SIMPLE

class Routing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKernelState();
    KernelOptions[OptLAll_archaism] = 1;  // keep archaic-marked results visible
  }
  void TearDown() override { ResetKernelState(); }
};

TEST_F(Routing, EveryRowCallsItsRoutineWithItsSelectorsAndSlotKey) {
  for (const Case& c : kCases) {
    for (int cell = 0; cell < 4; ++cell) {
      const int compound = cell / 2;
      const int mood = cell % 2;
      const std::string raw = c.cells[cell];
      const std::string want = Expected(c.role, c.lang, mood, compound, raw);
      const bool composed = !raw.empty() && raw[0] == '+';
      const int key = DefaultKey(c.role, c.lang, mood, compound, composed);
      SCOPED_TRACE(std::string(Name(c.role)) + " language " + std::to_string(c.lang) + " mood " +
                   std::to_string(mood) + " compound " + std::to_string(compound));

      FakeEngine fake(static_cast<std::uint8_t>(c.lang));
      // Lists long enough for the items these routes pick (the participle of language 11 is
      // the third nominal form; the Finnish compound imperative fills the third persons).
      FakeEngine::outputs["NominalForms:v"] = "n1/n2/n3/n4/";
      FakeEngine::outputs["ImperativeForms:olla"] = "o1/o2/o3/o4/o5/o6/";
      TVerbRecord r;
      r.Stem = "v";
      r.Language = static_cast<std::uint8_t>(c.lang);
      r.VerbType = 255;
      r.Mood = static_cast<std::uint8_t>(mood);
      r.Compound = static_cast<std::uint8_t>(compound);
      r.SubTense = 9;
      // With "Y" and the right key in the rule text, the key's persons stay unmarked; any other
      // key would mark them all as missing.
      FakeEngine::defaults.ruleText = key ? "Y" + TwoDigits(static_cast<std::uint8_t>(key)).str() : "Y99";
      r.RuleText = FakeEngine::defaults.ruleText;

      const std::string result = RunRole(c.role, r);
      EXPECT_EQ(FakeEngine::Calls(), want);
      if (want.empty()) {
        EXPECT_EQ(result, "");
        continue;
      }
      EXPECT_NE(result, "");
      EXPECT_EQ(result.find('_'), std::string::npos) << result;

      const std::string ownRules = r.RuleText.str();
      r.RuleText = ownRules + "/I";
      EXPECT_EQ(RunRole(c.role, r).find('_') != std::string::npos, MarksImpersonal(c.role, c.lang, compound));
      r.RuleText = ownRules;

      // The marks are applied at all: a key the verb does not declare marks the persons.
      if (key == 0) continue;
      FakeEngine::ClearCalls();
      r.RuleText = "Y99";
      FakeEngine::defaults.ruleText = "Y99";
      EXPECT_NE(RunRole(c.role, r).find('_'), std::string::npos);
    }
  }
}

TEST_F(Routing, EachCallMarksByItsOwnVerbsTextsAfterAnotherVerb) {
  // What the marks may find is decided once for each verb: a verb that follows another must be
  // marked by its own type rule and rule text, however little they differ from the last ones.
  struct Row {
    std::uint8_t verbType;
    const char* ruleText;
    bool marked;
    const char* why;
  };
  const Row rows[] = {
      {255, "", false, "no texts"},
      {12, "", true, "the Catalan type 12 rule holds U"},
      {255, "", false, "back to a type without a rule"},
      {255, "Y01", false, "the present declared"},
      {255, "Y02", true, "the same length, another key: every tense missing"},
      {255, "Y01", false, "the first text again"},
      {255, "a{b>c}/d{e}/Y01", false, "15 bytes"},
      {255, "a{b>c}/d{e}/Y02", true, "15 bytes, the last one differs"},
      {255, "a{b>c}/d{ef}/Y01", false, "16 bytes"},
      {255, "a{b>c}/d{ef}/Y02", true, "16 bytes, the last one differs"},
      {255, "a{b>c}/d{efg}/Y01", false, "17 bytes"},
      {255, "a{b>c}/d{efg}/Y02", true, "17 bytes, the last one differs"},
      {255, "a{b>c}/d{efg}/J", false, "no impersonal item"},
      {255, "a{b>c}/d{efg}/I", true, "an impersonal item in the last byte"},
      {12, "a{b>c}/d{efg}/J", true, "the same text under the type with U"},
  };
  FakeEngine fake(7);  // Catalan
  FakeEngine::outputs["PresentForms:v"] = "a/b/c/d/e/f/";
  for (const Row& row : rows) {
    TVerbRecord r;
    r.Stem = "v";
    r.Language = 7;
    r.VerbType = row.verbType;
    r.RuleText = row.ruleText;
    const std::string list = MakePresent(r);
    EXPECT_EQ(list.find('_') != std::string::npos, row.marked) << row.why << ": " << list;
  }
}

TEST_F(Routing, RolesWithoutMarksLeaveTheListUnmarked) {
  // The Old Occitan pluperfect and the Finnish and language-11 inflected infinitives carry no
  // defective-tense mask even when the verb declares every tense missing.
  for (auto [role, lang] : {std::pair{Role::Pluperfect, 44}, {Role::InflectedInfinitive, 10},
                            {Role::InflectedInfinitive, 11}}) {
    FakeEngine fake(static_cast<std::uint8_t>(lang));
    TVerbRecord r;
    r.Stem = "v";
    r.Language = static_cast<std::uint8_t>(lang);
    r.VerbType = 255;
    r.RuleText = "Y99/I";
    EXPECT_EQ(RunRole(role, r).find('_'), std::string::npos) << Name(role) << " " << lang;
  }
}

TEST_F(Routing, AnEngineWithoutTheRoutineGivesTheEmptyList) {
  TEngine partial = FakeEngine::Full();
  partial.PreteriteForms = nullptr;
  ScopedEngine scoped(1, partial);
  TVerbRecord r;
  r.Stem = "v";
  r.Language = 1;
  r.VerbType = 255;
  EXPECT_EQ(MakePreterite(r), "");
  EXPECT_NE(MakePresent(r), "");
}

TEST_F(Routing, ThePastOfAnEngineWithoutPastFormsIsItsImperfect) {
  TEngine engine = FakeEngine::Full();
  engine.PastForms = nullptr;
  ScopedEngine scoped(20, engine);
  FakeEngine::ClearCalls();
  TVerbRecord r;
  r.Stem = "v";
  r.Language = 20;
  r.VerbType = 255;
  MakeImperfect(r);
  EXPECT_EQ(FakeEngine::Calls(), "ImperfectForms:v m0 c0 s0");
}

TEST_F(Routing, CompositionsUseTheirAuxiliaryArgumentExtraTextAndArchaicMarks) {
  KernelOptions[OptLAll_archaism] = 0;
  auto record = [](int lang, int mood, int compound) {
    TVerbRecord r;
    r.Stem = "v";
    r.Language = static_cast<std::uint8_t>(lang);
    r.VerbType = 255;
    r.Mood = static_cast<std::uint8_t>(mood);
    r.Compound = static_cast<std::uint8_t>(compound);
    return r;
  };
  {
    // French: the verb's own auxiliary choice makes the participle agree.
    FakeEngine fake(3);
    FakeEngine::analyses["v"].auxChoice = 2;
    FakeEngine::outputs["PresentForms:être"] = "a/b/c/d/e/f/";
    FakeEngine::outputs["ParticipleForm:v"] = "allé/";
    TVerbRecord r = record(3, 0, 1);
    r.AuxChoice = 2;
    EXPECT_EQ(MakePresent(r), "a allé/b allé/c allé/d allés/e allés/f allés/");
  }
  {
    // German compound future: the auxiliary's infinitive goes behind the participle.
    FakeEngine fake(22);
    FakeEngine::outputs["FutureForms:haben"] = "werde haben/wirst haben/";
    FakeEngine::outputs["ParticipleForm:v"] = "gemacht/";
    EXPECT_EQ(MakeFuture(record(22, 0, 1)), "werde gemacht haben/wirst gemacht haben/");
    FakeEngine::outputs["InfinitiveForm:haben"] = "haben/";
    EXPECT_EQ(MakeInfinitive(record(22, 0, 1)), "gemacht haben/");
  }
  {
    // Swedish compound past subjunctive: archaic, so gone unless archaic forms are shown.
    FakeEngine fake(21);
    FakeEngine::outputs["PastForms:ha"] = "hade/hade/";
    EXPECT_EQ(MakeImperfect(record(21, 1, 1)), "//");
    EXPECT_EQ(MakeImperfect(record(21, 0, 1)), "hade ParticipleForm:v/hade ParticipleForm:v/");
    KernelOptions[OptLSve_conjunctive] = 1;
    FakeEngine::outputs["PresentForms:ha"] = "have/";
    EXPECT_EQ(MakePresent(record(21, 1, 1)), "/");
    KernelOptions[OptLSve_conjunctive] = 0;
    EXPECT_EQ(MakePresent(record(21, 1, 1)), "have ParticipleForm:v/");
  }
  {
    // Spanish compound future subjunctive with the archaic option; compound gerund.
    FakeEngine fake(1);
    FakeEngine::outputs["PreteriteForms:haber"] = "hubiere/hubieres/hubiere/hubiéremos/hubiereis/hubieren/";
    FakeEngine::outputs["ParticipleForm:v"] = "hablado/";
    KernelOptions[optLEsp_archaic] = 1;
    EXPECT_EQ(MakeFuture(record(1, 1, 1)), "//////");
    KernelOptions[OptLAll_archaism] = 1;
    EXPECT_EQ(GetItem(MakeFuture(record(1, 1, 1)), 4), "½hubiéremos hablado");
    KernelOptions[optLEsp_archaic] = 0;
    EXPECT_EQ(GetItem(MakeFuture(record(1, 1, 1)), 4), "hubiéremos hablado");
    FakeEngine::outputs["GerundForm:haber"] = "habiendo/";
    EXPECT_EQ(MakeGerund(record(1, 0, 1)), "habiendo hablado/");
  }
  {
    // An auxiliary its engine does not recognise gives no compound forms (not the engine's
    // answer for an untyped record).
    FakeEngine fake(8);
    FakeEngine::analyses["aver"].verbType = 0;
    FakeEngine::outputs["PresentForms:aver"] = "ai/as/";
    EXPECT_EQ(MakePresent(record(8, 0, 1)), "");
    FakeEngine fake10(10);
    FakeEngine::analyses["olla"].verbType = 0;
    EXPECT_EQ(MakeImperative(record(10, 0, 1)), "");
  }
  {
    // Language 91 takes its infinitive from the first imperative.
    FakeEngine fake(91);
    FakeEngine::outputs["ImperativeForms:v"] = "a/b/";
    EXPECT_EQ(MakeInfinitive(record(91, 0, 0)), "a/");
  }
}

}  // namespace
