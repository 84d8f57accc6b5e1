// Yiddish conjugation engine. Persons are built in local slots and rule pairs read into
// locals; the native-script variant is the romanised text behind the marker, which the
// kernel's output conversion turns into the script.
#include "engines/other/taiv_yid.h"

#include <algorithm>

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_yid {

using namespace WestGermanic::Names;

namespace {

constexpr int kPersons = 6;
constexpr std::uint8_t kClassSein = 3;
constexpr std::uint8_t kClassWern = 4;
constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kHob = "hob/host/hot/hobn/hot/hobn/";
constexpr std::string_view kBin = "bin/bist/is/senen/sent/senen/";
constexpr std::string_view kWer = "wer/werst/wer/wern/wert/wern/";
constexpr std::string_view kWel = "wel/west/wet/weln/wet/weln/";
constexpr std::string_view kWolt = "wolt/woltst/wolt/woltn/wolt/woltn/";

// The trailing words of the analysis, tested in this order.
constexpr std::string_view kReflexive = " sich";
struct Predicate {
  std::string_view word;       // the trailing word
  std::uint8_t verbClass;
  std::uint8_t verbType;
  std::string_view present;    // the written-out present of the predicate's verb
  std::string_view participle; // its participle behind the stem
};
constexpr Predicate kPredicates[] = {
    {" sein", kClassSein, 8, kBin, " gewen"},
    {" wern", kClassWern, 9, kWer, " geworn"},
};

// The unknown verb's type by its ending, the first that fits.
struct EndingGuess {
  std::string_view ending;
  std::uint8_t type;
};
constexpr EndingGuess kGuesses[] = {{"ten", 3}, {"en", 2}, {"n", 1}};

const Predicate* PredicateOf(const TVerbRecord& record) {
  for (const Predicate& p : kPredicates)
    if (record.VerbClass == p.verbClass) return &p;
  return nullptr;
}

// The text with the marker in front when the record asks for the native script.
std::string Marked(const TVerbRecord& record, std::string_view text) {
  return record.Compound != 0 ? std::string(kMarker) + std::string(text) : std::string(text);
}

// Item 1 of a list without its marks and without its last marker: the base of a periphrasis.
std::string PlainItem(std::string_view list) {
  return kernel::RemoveLast(kernel::StripMarkers(GetItem(list, 1)), kMarker);
}

// Six persons: item p of the auxiliary + " " + each alternative of t, marked for the native
// script ("hob gemacht;hob gemachet").
std::string Periphrasis(const TVerbRecord& record, std::string_view auxiliary, std::string_view t) {
  PersonSlots slots;
  for (int p = 1; p <= kPersons; ++p) {
    const std::string finite = GetItem(auxiliary, p);
    slots[p] = Marked(record, kernel::MapVariants(t, [&](const std::string& alt) {
                        return kernel::Concat({finite, " ", alt});
                      }));
  }
  return JoinPersons(slots);
}

}  // namespace



std::string SeparableSwap(std::string_view form, std::string_view particle) {
  return WestGermanic::DetachPrefix(form, particle);
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending) {
  std::string s(stem);
  const bool merge = (stem.ends_with('s') && ending.starts_with('s')) ||
                     (stem.ends_with('t') && (ending.starts_with('t') || ending.starts_with("st")));
  if (merge) s.back() = '+';
  return s + std::string(ending);
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.Reflexive = 0;
  record.VerbClass = 0;
  record.AuxChoice = 1;
  record.RuleText = "";
  if (record.Stem.view().ends_with(kReflexive)) {
    record.Reflexive = 1;
    record.Stem = DropLast(record.Stem.view(), kReflexive.size());
  }
  for (const Predicate& p : kPredicates)
    if (record.Stem.view().ends_with(p.word)) {
      record.Stem = DropLast(record.Stem.view(), p.word.size());
      record.VerbClass = p.verbClass;
      record.VerbType = p.verbType;
      record.AuxChoice = 2;  // a predicate takes bin: bin krank gewen
      return;
    }

  kernel::RuleText240 ruleText;
  int type = LookupVerb(language, record.Stem.view(), ruleText);
  record.RuleText = ruleText;
  if (type == 0)
    for (const EndingGuess& g : kGuesses)
      if (record.Stem.view().ends_with(g.ending)) {
        type = g.type;
        break;
      }
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);
  if (record.VerbType == 0) return;
  record.VerbClass = 1;

  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  record.Stem = ApplyPair(record.Stem.view(), ReadRulePair("0x", own));
  record.Stem = ApplyPair(record.Stem.view(), ReadRulePair("0a", rule));
  WestGermanic::ChooseAuxiliary(record, rule);  // 1 hob, 2 bin, 3 both (built with bin)
}

std::string InfinitiveForm(TVerbRecord record) {
  std::string form;
  if (const Predicate* p = PredicateOf(record))
    form = record.Stem + p->word;
  else if (const RulePair a = ReadRulePair("0a", TypeRule(record.VerbType)); a.present)
    form = ReplaceLast(record.Stem.view(), a.to, a.from);
  else
    form = record.Stem.str();
  return Marked(record, form) + "/";
}

std::string PresentForms(TVerbRecord record) {
  PersonSlots slots;
  if (const Predicate* pred = PredicateOf(record)) {
    for (int p = 1; p <= kPersons; ++p) slots[p] = kernel::Concat({GetItem(pred->present, p), " ", record.Stem.view()});
  } else {
    const std::string rule = TypeRule(record.VerbType);
    const std::string_view own = record.RuleText.view();
    kernel::SetPersons(slots, kernel::kSixPersons, ApplyPair(record.Stem.view(), ReadRulePair("1a", rule)));
    slots[2] = ApplyPair(slots[2].view(), ReadRulePair("1b", rule));
    slots[2] = ApplyPair(slots[2].view(), ReadRulePair("1b", own));
    if (const RulePair list = ReadRulePair("1s", rule); list.present) {
      for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], list.from, GetItem(list.to, p));
    } else {
      const int row = std::max(1, GetRuleNumber("1p", rule));
      for (int p = 1; p <= kPersons; ++p) slots[p] = JoinStemEnding(slots[p].view(), Ending(kPersons * (row - 1) + p));
    }
    WestGermanic::MovePrefixes(slots, kernel::kSixPersons, ReadRulePair("0c", own), ReadRulePair("0e", own));
  }
  kernel::EachPerson(slots, kernel::kSixPersons, [&](const std::string& s, int) { return Marked(record, s); });
  return JoinPersons(slots);
}

std::string ParticipleForm(TVerbRecord record) {
  if (const Predicate* pred = PredicateOf(record)) return Marked(record, record.Stem + pred->participle) + "/";
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const WestGermanic::ParticipleFront front =
      WestGermanic::FrontOf(record.Stem.view(), own, kParticiplePrefix, ReadRulePair);
  std::string form = front.head + front.rest;
  if (front.separable.present) form.insert(0, front.separable.to.str());
  form = ApplyPair(form, ReadRulePair("4c", rule));
  form = ApplyPair(form, ReadRulePair("4a", rule));
  form = ApplyPair(form, ReadRulePair("4a", own));
  // The marker goes in front of the whole list item, alternatives included.
  return Marked(record, WestGermanic::ParticipleEnd(form, front, kParticiplePrefix, rule, own, ReadRulePair));
}

std::string PastForms(TVerbRecord record) {
  const std::string t = PlainItem(ParticipleForm(record));
  return Periphrasis(record, record.AuxChoice == 1 ? kHob : kBin, t);
}

std::string FutureForms(TVerbRecord record) {
  if (record.SubTense != 0) return Periphrasis(record, kWel, PlainItem(InfinitiveForm(record)));
  return Periphrasis(record, kWolt, PlainItem(ParticipleForm(record)));
}

std::string ImperativeForms(TVerbRecord record) {
  std::string f = GetItem(PresentForms(record), 1);
  if (record.Compound != 0 && f.starts_with(kMarker)) f.erase(0, kMarker.size());
  PersonSlots slots;
  const RulePair b = ReadRulePair("5b", TypeRule(record.VerbType));
  slots[2] = b.present ? ApplyPair(record.Stem.view(), b) : f;
  kernel::EachPerson(slots, kernel::kSixPersons, [&](const std::string& s, int) { return Marked(record, s); });
  return JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .FutureForms = FutureForms,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .PastForms = PastForms,
};

}  // namespace Taiv_yid
