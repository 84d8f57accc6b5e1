// Afrikaans conjugation engine. The finite forms take no person endings: every person starts
// from the same stem. The singular imperative and the participle's prefixes are the West Germanic
// kit's routines, fed with the Afrikaans present and participle prefix.
#include "engines/other/taiv_afr.h"

#include "engines/germanic_celtic/west_germanic.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_afr {

using namespace WestGermanic::Names;

namespace {

constexpr std::string_view kParticiplePrefix = "ge";
constexpr std::string_view kFuture = "sal ";
constexpr std::string_view kConditional = "sou ";
constexpr std::string_view kPerfect = " het";
constexpr int kPersons = 6;

// The six persons from the stem changed by the mood's key, the list key applied, then the own
// "0c" particle moved behind (or, for "0e", the moved reading added); attached: no moves.
PersonSlots Finite(const TVerbRecord& record, const char* key0, const char* key1, const char* listKey,
                   bool moveParticle) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons,
                     ApplyPair(record.Stem.view(), ReadRulePair(record.Mood == 0 ? key0 : key1, rule)));
  if (const RulePair list = ReadRulePair(listKey, rule); list.present)
    for (int p = 1; p <= kPersons; ++p) slots[p] = ReplaceLast(slots[p], list.from, GetItem(list.to, p));
  if (!moveParticle) return slots;
  WestGermanic::MovePrefixes(slots, kernel::kSixPersons, ReadRulePair("0c", own), ReadRulePair("0e", own));
  return slots;
}

}  // namespace

std::string SeparableSwap(std::string_view form, std::string_view particle) {
  return WestGermanic::DetachPrefix(form, particle);
}

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  if (!WestGermanic::LookUpAsEntered(record, language, verb, LookupVerb)) return;

  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  if (const RulePair ending = ReadRulePair("0d", rule); ending.present)
    record.Stem = DropLast(record.Stem.view(), ending.from.size());
  if (const RulePair x = ReadRulePair("0x", own); x.present) record.Stem = ApplyPair(record.Stem.view(), x);

  WestGermanic::ChooseAuxiliary(record, rule);  // 1 hê, 2 wees, 3 both (built with hê)
}

std::string InfinitiveForm(TVerbRecord record) {
  if (const RulePair ending = ReadRulePair("0d", TypeRule(record.VerbType)); ending.present)
    return record.Stem + ending.from.view() + "/";
  return ApplyPair(record.Stem.view(), ReadRulePair("0a", record.RuleText.view())) + "/";
}

std::string PresentForms(TVerbRecord record) { return JoinPersons(Finite(record, "1a", "1b", "1s", true)); }

std::string PastForms(TVerbRecord record) { return JoinPersons(Finite(record, "3a", "3b", "3s", true)); }

std::string PresentParticipleForm(TVerbRecord record) {
  std::string form = ApplyPair(record.Stem.view(), ReadRulePair("5a", record.RuleText.view()));
  form = ApplyPair(form, ReadRulePair("5a", TypeRule(record.VerbType)));
  return form + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const RulePair typePrefix = ReadRulePair("4f", rule);
  const std::string participlePrefix = typePrefix.present ? typePrefix.to.str() : std::string(kParticiplePrefix);
  const WestGermanic::ParticipleFront front =
      WestGermanic::FrontOf(record.Stem.view(), own, participlePrefix, ReadRulePair);
  std::string form = front.head + front.rest;
  if (front.separable.present) form.insert(0, front.separable.to.str());
  form = ApplyPair(form, ReadRulePair("4c", rule));
  form = ApplyPair(form, ReadRulePair("4a", own));
  form = ApplyPair(form, ReadRulePair("4a", rule));
  return WestGermanic::ParticipleEnd(form, front, participlePrefix, rule, own, ReadRulePair);
}

std::string FutureForms(TVerbRecord record) {
  const bool perfect = record.Compound != 0;
  const std::string base = GetItem(perfect ? ParticipleForm(record) : InfinitiveForm(record), 1);
  const std::string t = kernel::StripMarkers(base);
  // Each alternative gets the whole frame: "sal omwerk het;sal omgewerk het".
  const std::string form = kernel::MapVariants(t, [&](const std::string& alt) {
    return kernel::Concat({record.SubTense != 0 ? kFuture : kConditional, alt, perfect ? kPerfect : ""});
  });
  PersonSlots slots;
  kernel::SetPersons(slots, kernel::kSixPersons, form);
  return JoinPersons(slots);
}

std::string ImperativeForms(TVerbRecord record) {
  record.Mood = 0;
  const std::string present = JoinPersons(Finite(record, "1a", "1b", "1s", false));
  return WestGermanic::SingularImperative(present, record.Stem.view(), TypeRule(record.VerbType),
                                          record.RuleText.view(), false);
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

}  // namespace Taiv_afr
