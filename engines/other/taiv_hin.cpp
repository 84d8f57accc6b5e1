// Hindi conjugation engine, shared with Urdu.
#include "engines/other/taiv_hin.h"

#include <array>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_hin {

namespace {

using namespace kernel::Names;

constexpr std::string_view kMarker = "\\\\";
constexpr std::uint8_t kCopula = 10;

// Masculine agreement of person p (the feminine entries of the tables are never used).
constexpr std::array<std::string_view, 2> kAgreement = {"aa", "e"};     // A(p)
constexpr std::array<std::string_view, 2> kPastAuxiliary = {"Taa", "Te"};  // P(p)
constexpr std::array<std::string_view, 2> kPerfective = {"aa", "e"};    // E(p)

constexpr std::string_view kBePresent = "huuN/hai/hai/haiN/ho/haiN/";
constexpr std::string_view kSubjunctiveEndings = "uuN/e/e/eN/o/eN/";
constexpr std::string_view kBeSubjunctiveTail = "uuN/o/o/oN/o/oN/";  // without its first letter h
constexpr std::string_view kCopulaSubjunctive = "uuN/o/o/oN;*hoveeN/o;*hoo/oN;*hoveeN/";

std::size_t Number(int p) { return static_cast<std::size_t>((p - 1) / 3); }
std::string_view A(int p) { return kAgreement[Number(p)]; }
std::string_view P(int p) { return kPastAuxiliary[Number(p)]; }
std::string_view E(int p) { return kPerfective[Number(p)]; }
std::string Item(std::string_view list, int p) { return kernel::GetItem(list, p); }

bool Ends(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

// Slot p of sub-tense n; "" where the sub-tense has no form for the person.
std::string Slot(const kernel::TVerbRecord& r, int n, int p) {
  const std::string s = r.Stem.str();
  const bool copula = r.VerbType == kCopula;
  auto sr = [&](int key) { return StemRule(r, key, r.VerbType); };
  // The present of "be" and the subjunctive tail of the person, made only for the sub-tenses that use them.
  auto be = [p] { return Item(kBePresent, p); };
  auto hTail = [p] { return " h" + Item(kBeSubjunctiveTail, p); };
  switch (n) {
    case 1: return copula ? "*" + be() : std::string();
    case 2: return Concat({s, "t", A(p), " ", be()});
    case 3: return Concat({s, "t", A(p), " ", P(p)});
    case 4: return Concat({s, " rah", A(p), " ", P(p)});
    case 5: return copula ? Concat({"*hu", E(p)}) : Concat({JoinPerfective(sr(5), E(p)), " hu", E(p)});
    case 6: return Concat({JoinPerfective(sr(5), A(p)), " ", be()});
    case 7: return Concat({JoinPerfective(sr(5), A(p)), " ", P(p)});
    case 8:
      return copula ? Concat({"*h", Item(kBeSubjunctiveTail, p), "g", A(p)})
                    : Concat({JoinSubjunctive(sr(8), Item(kSubjunctiveEndings, p)), "g", A(p)});
    case 9: return Concat({s, "ne val", A(p), " ", be()});
    case 10: return Concat({s, "ne val", A(p), " ", P(p)});
    case 11: return p == 2 ? sr(11) : p == 5 ? s + "o" : std::string();
    case 12: return p == 2 ? sr(12) + "ie" : p == 5 ? sr(12) + "iyo" : std::string();
    case 13: return p == 2 ? sr(12) + "iegaa" : std::string();
    case 14: return copula ? "*h" + Item(kCopulaSubjunctive, p) : s + Item(kSubjunctiveEndings, p);
    case 15: return Concat({s, "t", A(p), hTail()});
    case 16: return Concat({s, " rah", A(p), hTail()});
    case 17: return Concat({s, A(p), hTail()});
    case 18: return Concat({s, "ne val", A(p), hTail()});
    case 19: return Concat({s, "t", E(p)});
    case 20: return Concat({s, "t", E(p), " hoot", E(p)});
    case 21: return Concat({s, " rah", A(p), " hoot", E(p)});
    case 22: return Concat({s, A(p), " hoot", E(p)});
    case 23: return copula ? Concat({"*h", Item(kBeSubjunctiveTail, p), "g", A(p)}) : std::string();
    case 24: return Concat({s, "t", E(p), hTail(), "g", A(p)});
    case 25: return Concat({s, " rah", A(p), hTail(), "g", A(p)});
    case 26: return Concat({s, A(p), hTail(), "g", A(p)});
    default: return {};
  }
}

}  // namespace

std::string NativeScriptMark(std::string_view text) { return Concat({kMarker, text}); }

std::string TypeRule(std::uint8_t language, int type) {
  return kernel::LanguageAccess{language}.TypeRule(type);
}

std::string StemRule(const kernel::TVerbRecord& record, int n, std::uint16_t type) {
  const kernel::RulePair pair = kernel::ReadRulePair(std::to_string(n) + "a", TypeRule(record.Language, type));
  return pair.present ? "*" + kernel::ApplyPair(record.Stem.str(), pair) : record.Stem.str();
}

std::string JoinPerfective(std::string_view stemIn, std::string_view endingIn) {
  std::string stem(stemIn);
  std::string ending(endingIn);
  const char l = stem.empty() ? '\0' : stem.back();
  const char f = ending.empty() ? '\0' : ending.front();
  const bool vowelBeforeA = f == 'a' && std::string_view("aeio").find(l) != std::string_view::npos && l != '\0';
  if (vowelBeforeA || (l == 'e' && f == 'e') || (l == 'i' && f == 'i')) {
    stem.insert(0, "+");
    ending.insert(0, "y");
  }
  if (Ends(stem, "ii") || Ends(stem, "uu")) {
    stem.pop_back();
    stem.insert(0, "+");
  }
  return stem + ending;
}

std::string JoinSubjunctive(std::string_view stemIn, std::string_view endingIn) {
  std::string stem(stemIn);
  std::string ending(endingIn);
  if (Ends(stem, "ii") || Ends(stem, "uu")) {
    stem.back() = 'y';
    stem.insert(0, "+");
  } else if (!stem.empty() && !ending.empty() && stem.back() == ending.front() &&
             std::string_view("aeo").find(stem.back()) != std::string_view::npos) {
    stem.insert(0, "+");
    ending.insert(0, "y");
  }
  return stem + ending;
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem.str(), record.RuleText));
  if (record.VerbType == 0 && record.Stem.view().ends_with("naa")) record.VerbType = 1;
  // A dictionary verb loses its last three letters whatever they are.
  if (record.VerbType != 0) record.Stem = kernel::DropLast(record.Stem.str(), 3);
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.str(), x);
  record.Reflexive = 0;
}

std::string InfinitiveFormIn(const kernel::TVerbRecord& record, Script script) {
  std::string f = kernel::KeyedInfinitive(record.Stem.view(), TypeRule(record.Language, record.VerbType),
                                          record.RuleText.view());
  if (record.Compound == 1) f = script(f);
  return f + "/";
}

std::string TenseFormsIn(const kernel::TVerbRecord& record, int n, Script script) {
  kernel::PersonSlots slots;
  for (int p = 1; p <= 6; ++p) slots[p] = record.Compound == 1 ? script(Slot(record, n, p)) : Slot(record, n, p);
  return kernel::JoinPersons(slots);
}

std::string InfinitiveForm(kernel::TVerbRecord record) { return InfinitiveFormIn(record, NativeScriptMark); }

std::string TenseForms(kernel::TVerbRecord record, int n) { return TenseFormsIn(record, n, NativeScriptMark); }

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
    .NativeScriptMark = NativeScriptMark,
};

}  // namespace Taiv_hin
