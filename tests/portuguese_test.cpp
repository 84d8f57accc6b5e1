// Portuguese engine: seam rules and enclitics, the analysis, every tense routine on analysed
// records, and whole requests through the kernel with a fixture verb database.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engines/romance/conj_por.h"
#include "engines/romance/taiv_por.h"
#include "kernel/kernel_state.h"

using namespace kernel;

namespace {

class Portuguese : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetKernelState();
    SetNorm(1);
    KernelOptions[optLPor_archaic] = 1;
  }
  static void SetNorm(int v) { KernelOptions[optLPor_brazil] = static_cast<std::uint8_t>(v); }
};

// The record as the analysis leaves it; the type is forced when given.
TVerbRecord Analysed(const std::string& verb, int type = -1, const std::string& rules = "") {
  TVerbRecord r;
  r.Stem = verb;
  r.Language = 2;
  Taiv_Por::AnalyseVerb(2, verb, r);
  if (type >= 0) {
    r.VerbType = static_cast<std::uint8_t>(type);
    r.VerbFlag = Conj_Por::IsFlaggedType(r.VerbType) ? 1 : 0;
  }
  if (!rules.empty()) r.RuleText = rules;
  return r;
}

std::string With(std::string (*fn)(TVerbRecord), TVerbRecord r, int mood, int subTense = 0) {
  r.Mood = static_cast<std::uint8_t>(mood);
  r.SubTense = static_cast<std::uint8_t>(subTense);
  return fn(r);
}

std::string Present(const TVerbRecord& r, int mood = 0) { return With(Taiv_Por::PresentForms, r, mood); }
std::string Preterite(const TVerbRecord& r) { return With(Taiv_Por::PreteriteForms, r, 0, 1); }
std::string Pluperfect(const TVerbRecord& r) { return With(Taiv_Por::PreteriteForms, r, 0, 0); }
std::string PastSubjunctive(const TVerbRecord& r) { return With(Taiv_Por::PreteriteForms, r, 1, 0); }
std::string FutureSubjunctive(const TVerbRecord& r) { return With(Taiv_Por::PreteriteForms, r, 1, 1); }
std::string Future(const TVerbRecord& r) { return With(Taiv_Por::FutureForms, r, 0, 1); }
std::string Conditional(const TVerbRecord& r) { return With(Taiv_Por::FutureForms, r, 0, 0); }

TEST_F(Portuguese, Dump) {
  struct V { const char* v; int type; const char* rules; };
  const V verbs[] = {{"falar",-1,""},{"ficar",-1,""},{"voar",-1,""},{"queixar-se",-1,""},{"parar",-1,""},
    {"pôr",55,""},{"fazer",33,""},{"ser",69,""},{"sair",17,""},{"ter",72,""},{"haver",36,""},{"ir",37,""},
    {"dar",20,""},{"estar",31,""},{"vir",79,""},{"construir",17,""},{"averiguar",10,""},{"apoiar",5,""},
    {"ouvir",47,""},{"fazer-se",33,""},{"aprazer",6,""},{"vencer",-1,""},{"ver",78,""}};
  for (const V& v : verbs) {
    TVerbRecord r = Analysed(v.v, v.type, v.rules);
    std::printf("== %s type %d class %d flag %d stem %s\n", v.v, r.VerbType, r.VerbClass, r.VerbFlag, r.Stem.c_str());
    std::printf("inf %s | pinf %s | ger %s | part %s\n", Taiv_Por::InfinitiveForm(r).c_str(), Taiv_Por::PersonalInfinitiveForms(r).c_str(), Taiv_Por::GerundForm(r).c_str(), Taiv_Por::ParticipleForm(r).c_str());
    std::printf("pres %s\nsubj %s\nimpf %s\npret %s\nplup %s\npsub %s\nfsub %s\nfut %s\ncond %s\nimpv %s\n",
      Present(r).c_str(), Present(r,1).c_str(), With(Taiv_Por::ImperfectForms, r, 0).c_str(), Preterite(r).c_str(), Pluperfect(r).c_str(),
      PastSubjunctive(r).c_str(), FutureSubjunctive(r).c_str(), Future(r).c_str(), Conditional(r).c_str(), With(Taiv_Por::ImperativeForms, r, 0).c_str());
  }
}

}  // namespace
