// The recording engine of the tests.
#include "support/fake_engine.h"

#include "kernel/entry.h"

namespace testing_support {

using kernel::TVerbRecord;

std::map<std::string, FakeEngine::Analysis> FakeEngine::analyses;
FakeEngine::Analysis FakeEngine::defaults;
std::map<std::string, std::string> FakeEngine::outputs;

namespace {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

std::string Answer(const std::string& routine, const TVerbRecord& r) {
  // The analysis answers what the test sets between requests, which the kernel's kept last
  // analysis cannot know: every request through this engine analyses its verb afresh.
  kernel::ForgetLastAnalysis();
  const std::string id = routine + ":" + r.Stem.str();
  Log().push_back(id + " m" + std::to_string(r.Mood) + " c" + std::to_string(r.Compound) + " s" +
                  std::to_string(r.SubTense));
  auto it = FakeEngine::outputs.find(id);
  return it != FakeEngine::outputs.end() ? it->second : id + "/";
}

void Analyse(std::uint8_t, std::string_view verb, TVerbRecord& r) {
  if (verb == "unknown") return;
  auto it = FakeEngine::analyses.find(std::string(verb));
  const FakeEngine::Analysis& a = it != FakeEngine::analyses.end() ? it->second : FakeEngine::defaults;
  r.Stem = verb;
  r.VerbType = a.verbType;
  r.RuleText = a.ruleText;
  r.AuxChoice = a.auxChoice;
  r.VerbFlag = a.verbFlag;
  r.Reflexive = a.reflexive;
}

#define ZENDAL_FAKE_SLOTS(X)                                                                     \
  X(InfinitiveForm) X(PresentForms) X(ImperfectForms) X(PreteriteForms) X(FutureForms)          \
  X(PluperfectForms) X(PersonalInfinitiveForms) X(GerundForm) X(ParticipleForm)                 \
  X(PresentParticipleForm) X(ImperativeForms) X(PastForms) X(PerfectForms) X(PotentialForms)    \
  X(ConditionalForms) X(FuturePerfectForms) X(ActiveForms) X(PassiveForms) X(CompletiveForms)   \
  X(ContinuativeForms) X(HabitualForms) X(InflectionForms) X(ParticipleForms) X(InfinitiveForms) \
  X(NominalForms) X(NominalForm) X(VerbalNounForm) X(VerbalAdjectiveForm) X(GerundiveForm)      \
  X(DictionaryForm)

#define ZENDAL_FAKE_DEFINE(name) \
  std::string Fake##name(TVerbRecord r) { return Answer(#name, r); }
ZENDAL_FAKE_SLOTS(ZENDAL_FAKE_DEFINE)
#undef ZENDAL_FAKE_DEFINE

std::string FakeParticipleFormN(TVerbRecord r, int n) { return Answer("ParticipleFormN" + std::to_string(n), r); }
std::string FakeTenseForms(TVerbRecord r, int n) { return Answer("TenseForms" + std::to_string(n), r); }
std::string FakeGroupedTenseForms(TVerbRecord r, int group, int variant, int tense) {
  return Answer("GroupedTenseForms" + std::to_string(group) + "." + std::to_string(variant) + "." +
                    std::to_string(tense),
                r);
}
std::string FakeNativeScriptMark(std::string_view text) { return "\\\\" + std::string(text); }
std::string FakeUrduScript(std::string_view text) { return "\\\\urdu:" + std::string(text); }

}  // namespace

kernel::TEngine FakeEngine::Full() {
  kernel::TEngine e;
  e.AnalyseVerb = &Analyse;
#define ZENDAL_FAKE_SET(name) e.name = &Fake##name;
  ZENDAL_FAKE_SLOTS(ZENDAL_FAKE_SET)
#undef ZENDAL_FAKE_SET
  e.ParticipleFormN = &FakeParticipleFormN;
  e.TenseForms = &FakeTenseForms;
  e.GroupedTenseForms = &FakeGroupedTenseForms;
  e.NativeScriptMark = &FakeNativeScriptMark;
  e.UrduScript = &FakeUrduScript;
  return e;
}

FakeEngine::FakeEngine(std::uint8_t language)
    : scoped_(std::make_unique<kernel::ScopedEngine>(language, Full())) {
  ClearCalls();
  kernel::ForgetLastAnalysis();
  analyses.clear();
  outputs.clear();
  defaults = Analysis{};
}

FakeEngine::~FakeEngine() {
  kernel::ForgetLastAnalysis();
  analyses.clear();
  outputs.clear();
  defaults = Analysis{};
}

std::string FakeEngine::Calls() {
  std::string r;
  for (const std::string& c : Log()) {
    if (!r.empty()) r += " | ";
    r += c;
  }
  return r;
}

void FakeEngine::ClearCalls() { Log().clear(); }

}  // namespace testing_support
