// English conjugation engine. Every routine builds its persons in local slots and reads each
// rule pair into locals, so nothing an earlier call left in the kernel's scratch can reach a
// result; a key without its brace block reads as an empty pair.
#include "engines/germanic_celtic/taiv_eng.h"

#include "engines/germanic_celtic/conj_eng.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_eng {

using namespace kernel::Names;

namespace {

// The verb be: its own subjunctive alternatives and present participle.
constexpr int kBe = 7;
// The doubling weak type that an unknown verb gets when its final consonant doubles.
constexpr int kDoublingType = 10;
// Types whose final consonant doubles before "ing" when NeedsDoubling holds (swim, put, ...).
constexpr std::initializer_list<int> kDoublingBeforeIng = {15, 25, 27};
constexpr int kPersons = 6;
constexpr std::string_view kLetUs = "Let´s ";
// The archaic second person singular of be (beest) and its past subjunctive (wert).
constexpr std::string_view kArchaicBe = "½*";
constexpr std::string_view kArchaicWert = "½*t";

// The word with its last letter doubled behind the spelling mark: stop gives stop+p. The result
// is kept whole, also for a stem of full length, so the doubled letter is never cut off.
std::string Doubled(std::string_view word) { return kernel::Concat({word, "+", kernel::RightStr(word, 1)}); }

// The items of a list key's to part, which are closed by "/" or ",".
std::string ListOf(std::string_view to) { return kernel::ReplaceCharBySlash(',', to); }

// The text with from replaced by each item of the pair's list in turn, joined with ";".
std::string EachListItem(std::string_view text, const RulePair& pair) {
  const std::string list = ListOf(pair.to);
  const int items = kernel::CountSlashes(list);
  std::string r;
  for (int i = 1; i <= items; ++i) {
    if (i > 1) r.push_back(';');
    r += ReplaceLast(text, pair.from, GetItem(list, i));
  }
  return r;
}

// The form's second alternative, then its first; further alternatives are dropped.
std::string SwapFirstTwo(std::string_view form) { return kernel::Alt(GetVariant(form, 2), GetVariant(form, 1)); }

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.VerbType = 0;
  record.VerbClass = 0;
  record.Reflexive = 0;
  if (verb.empty() || verb.back() < 'a' || verb.back() > 'z') return;
  record.Stem = verb;
  kernel::RuleText240 ruleText;
  const int type = Conj_eng::LookupVerb(language, record.Stem.view(), ruleText);
  record.RuleText = ruleText;
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  if (record.VerbType == 0 && record.Stem.size() > 1 && Conj_eng::NeedsDoubling(record.Stem.view()))
    record.VerbType = kDoublingType;
  record.VerbClass = record.VerbType > 0 ? 1 : 0;
}

std::string InfinitiveForm(TVerbRecord record) {
  return Conj_eng::ApplySpellingNorm("to " + record.Stem + "/");
}

std::string PresentForms(TVerbRecord record) {
  const std::string rule = Conj_eng::TypeRule(record.VerbType);
  const std::string stem = ApplyPair(record.Stem.view(), ReadBlockPair("1v", rule));
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, stem);
  if (HasRuleKey("1", rule)) {
    if (HasRuleKey("1f", rule)) slots[3] = Doubled(slots[3]);
    slots[3] = ApplyPair(slots[3], ReadBlockPair("1a", rule));
    slots[3] = ApplyPair(slots[3], ReadBlockPair("1b", rule));
    if (const RulePair k = ReadBlockPair("1k", rule); k.present) {
      const std::string list = ListOf(k.to);
      for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], k.from, GetItem(list, p));
    }
  }
  if (!HasRuleKey("1b", rule)) slots[3] += "s";
  if (record.Mood == 1) {
    kernel::SetPersons(slots, kernel::kSixPersons, stem);
    if (record.VerbType == kBe) slots[2] = kernel::Concat({stem, ";", kArchaicBe, stem, "est"});
  }
  return Conj_eng::ApplySpellingNorm(JoinPersons(slots));
}

std::string PastForms(TVerbRecord record) {
  const std::string rule = Conj_eng::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  std::string stem = ApplyPair(record.Stem.view(), ReadBlockPair("2v", rule));
  if (HasRuleKey("2f", rule)) stem = Doubled(stem);
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, stem);
  if (HasRuleKey("2", rule)) {
    if (const RulePair k = ReadBlockPair("2k", rule); k.present) {
      const std::string list = ListOf(k.to);
      for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], k.from, GetItem(list, p));
    }
    if (const RulePair e = ReadBlockPair("2e", rule); e.present)
      kernel::ChangePersons(slots, kernel::kSixPersons, e.from, e.to, "");
    if (const RulePair g = ReadBlockPair("2g", rule); g.present)
      kernel::EachPerson(slots, kernel::kSixPersons, [&](const std::string& s, int) { return EachListItem(s, g); });
    if (HasRuleKey("2h", rule))
      kernel::EachPerson(slots, kernel::kSixPersons,
                         [](const std::string& s, int) { return kernel::Alt(s + "ed", Doubled(s) + "ed"); });
  }
  if (HasRuleKey("2", own)) {
    if (const RulePair e = ReadBlockPair("2e", own); e.present)
      kernel::ChangePersons(slots, kernel::kSixPersons, e.from, e.to, "");
    if (HasRuleKey("2x", own))
      kernel::EachPerson(slots, kernel::kSixPersons, [](const std::string& s, int) { return SwapFirstTwo(s); });
  }
  if (record.Mood == 1) {
    const std::string form = slots[2].str();
    kernel::SetPersons(slots, kernel::kSixPersons, form);
    if (record.VerbType == kBe) slots[2] = kernel::Alt(form, ReplaceLast(form, "e", kArchaicWert));
  }
  return Conj_eng::ApplySpellingNorm(JoinPersons(slots));
}

std::string FutureForms(TVerbRecord record) {
  const std::string_view auxiliary = record.SubTense != 0 ? "will" : "would";
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, kernel::Concat({auxiliary, " ", record.Stem.view()}));
  return JoinPersons(slots);
}

std::string PresentParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_eng::TypeRule(record.VerbType);
  std::string stem = record.Stem.str();
  if (HasRuleKey("4f", rule)) stem = Doubled(stem);
  std::string form = ApplyPair(stem, ReadBlockPair("4v", rule));
  // A final "ie" becomes "y" and a silent final "e" is dropped before "ing" (dying, making).
  if (form.ends_with("ie"))
    form.replace(form.size() - 2, 2, "+y");
  else if (form.ends_with('e') && !form.ends_with("ye") && !form.ends_with("ee"))
    form.back() = '+';
  if (HasRuleKey("4h", rule)) form = kernel::Alt(form + "ing", Doubled(form));
  if (record.VerbType == kBe) form += "+e";
  if (kernel::IsOneOf(record.VerbType, kDoublingBeforeIng) && Conj_eng::NeedsDoubling(record.Stem.view()))
    form = Doubled(form);
  return Conj_eng::ApplySpellingNorm(form + "ing/");
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_eng::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  std::string stem = record.Stem.str();
  if (HasRuleKey("3f", rule)) stem = Doubled(stem);
  std::string form = ApplyPair(stem, ReadBlockPair("3v", rule));
  if (const RulePair e = ReadBlockPair("3e", rule); e.present) form += e.to.view();
  if (const RulePair g = ReadBlockPair("3g", rule); g.present) form = EachListItem(stem, g);
  if (const RulePair b = ReadBlockPair("4b", own); b.present) form = kernel::Alt(form, b.to);
  if (HasRuleKey("3h", rule)) form = kernel::Alt(form + "ed", Doubled(form) + "ed");
  form = ApplyPair(form, ReadBlockPair("3e", own));
  if (HasRuleKey("3x", own)) form = SwapFirstTwo(form);
  return Conj_eng::ApplySpellingNorm(form + "/");
}

std::string ImperativeForms(TVerbRecord record) {
  PersonSlots slots;
  slots[2] = record.Stem;
  slots[4] = kLetUs + record.Stem;
  slots[5] = record.Stem;
  return JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_eng
