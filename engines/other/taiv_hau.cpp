// Hausa conjugation engine.
#include "engines/other/taiv_hau.h"

#include "engines/other/particle_creole.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_hau {

namespace {

constexpr kernel::LanguageAccess kLang{kLanguage};
constexpr int kPersons = 7;  // three singular, three plural, the impersonal
constexpr kernel::PersonSet kSevenPersons = kernel::Persons({1, 2, 3, 4, 5, 6, 7});

// Pronoun series, item p for person p. A second person item holds the masculine and the
// feminine pronoun as two alternatives; the verb follows the second.
constexpr std::string_view kCompletive = "naa/kaa;kin/yaa;taa/mun/kun/sun/an/";
constexpr std::string_view kCompletiveRelative = "na/ka;kika/ya;ta/mukà/kukà/sukà/akà/";
constexpr std::string_view kCompletiveNegative = "bàn/bà kà;bà kì/bài;bà tà/bà mù/bà kù/bà sù/bà à/";
constexpr std::string_view kContinuative = "inàà/kanàà;kinàà/yanàà;tanàà/munàà/kunàà/sunàà/anàà/";
constexpr std::string_view kContinuativeRelative = "nakèè/kakèè;kikèè/yakèè;takèè/mukèè/kukèè/sukèè/akèè/";
constexpr std::string_view kContinuativeNegative =
    "baa nàà/baa kàà;baa kyàà/baa yàà;baa tàà/baa màà/baa kwàà/baa sàà/baa àà/";
constexpr std::string_view kHabitual = "nakàn/kakàn;kikàn/yakàn;takàn/mukàn/kukàn/sukàn/akàn/";
constexpr std::string_view kFuture = "zân/zaa kà;zaa kì/zâi;zaa tà/zaa mù/zaa kù/zaa sù/zaa à/";
constexpr std::string_view kIndefiniteFuture = "nâ/kâ;kyâ/yâ;tâ/mâ/kwâ/sâ/â/";
constexpr std::string_view kSubjunctive = "ìn/kà;kì/yà;tà/mù/kù/sù/à/";

// A doubled vowel is written as one capital vowel.
constexpr std::string_view kLongVowels =
    "v{aa>A}/v{ee>E}/v{ii>I}/v{oo>O}/v{uu>U}/v{àà>À}/v{èè>È}/v{ìì>Ì}/v{òò>Ò}/v{ùù>Ù}/";

constexpr std::string_view kPlainVowels = "AEIOUaeiou";
constexpr std::string_view kLowVowels = "ÀÈÌÒÙàèìòù";

// Stem with the type's pair of the key applied, or Stem.
std::string WithTypeRule(const kernel::TVerbRecord& record, std::string_view key) {
  const kernel::RulePair pair = kernel::ReadRulePair(key, TypeRule(record.VerbType));
  return pair.present ? kernel::ApplyPair(record.Stem.view(), pair) : record.Stem.str();
}

// Slot p := prefix + item p of the series + " " + verb + suffix, for the seven persons.
std::string Series(std::string_view series, std::string_view verb, std::string_view prefix = "",
                   std::string_view suffix = "") {
  kernel::PersonSlots slots;
  for (int p = 1; p <= kPersons; ++p)
    slots[p] = kernel::Concat({prefix, kernel::GetItem(series, p), " ", verb, suffix});
  return kernel::JoinPersons(slots, kPersons);
}

std::string SevenEmpty() {
  kernel::PersonSlots slots;
  kernel::SetPersons(slots, kSevenPersons, "");
  return kernel::JoinPersons(slots, kPersons);
}

}  // namespace

std::string TypeRule(int type) { return kLang.TypeRule(type); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, kernel::TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = static_cast<std::uint8_t>(LookupVerb(language, record.Stem.view(), record.RuleText));
  static const kernel::GlobalRules kLongVowelRules(kLongVowels);
  if (record.VerbType != 0) record.Stem = kLongVowelRules.Apply(record.Stem.view());
  if (const kernel::RulePair x = kernel::ReadRulePair("0x", record.RuleText.view()); x.present)
    record.Stem = kernel::ApplyPair(record.Stem.view(), x);
  record.Reflexive = 0;
}

std::string InfinitiveForm(kernel::TVerbRecord record) {
  return kernel::KeyedInfinitive(record.Stem.view(), TypeRule(record.VerbType), record.RuleText.view()) + "/";
}

std::string VerbalNounForm(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  std::string f = record.Stem.str();
  if (const kernel::RulePair b = kernel::ReadRulePair("1b", rule); b.present) f = kernel::ApplyPair(f, b);
  if (const kernel::RulePair c = kernel::ReadRulePair("1c", rule); c.present)
    f = c.from.view().find('L') != std::string_view::npos ? DropLastLowTone(f) : kernel::ApplyPair(f, c);
  if (const kernel::RulePair d = kernel::ReadRulePair("1d", rule); d.present) f = kernel::ApplyPair(f, d);
  return f + "/";
}

std::string CompletiveForms(kernel::TVerbRecord record) {
  const std::string verb = WithTypeRule(record, "1a");
  if (record.Mood == 1) return record.Compound != 0 ? SevenEmpty() : Series(kCompletiveRelative, verb, "... ");
  if (record.Compound != 0) return Series(kCompletiveNegative, verb, "", " ba");
  return Series(kCompletive, verb);
}

std::string ContinuativeForms(kernel::TVerbRecord record) {
  if (record.Mood == 1)
    return record.Compound != 0 ? SevenEmpty() : Series(kContinuativeRelative, WithTypeRule(record, "1a"), "... ");
  const std::string noun = kernel::GetItem(VerbalNounForm(record), 1);
  return Series(record.Compound != 0 ? kContinuativeNegative : kContinuative, noun);
}

std::string HabitualForms(kernel::TVerbRecord record) { return Series(kHabitual, record.Stem.view()); }

std::string FutureForms(kernel::TVerbRecord record) {
  const std::string verb = WithTypeRule(record, "1a");
  if (record.SubTense == 0) return Series(kSubjunctive, verb);
  if (record.Compound != 0) return SevenEmpty();  // there is no negative future here
  return Series(record.Mood == 1 ? kIndefiniteFuture : kFuture, verb);
}

std::string ImperativeForms(kernel::TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  std::string v = record.Stem.str();
  if (const kernel::RulePair a = kernel::ReadRulePair("5a", rule); a.present) v = kernel::ApplyPair(v, a);
  v = LowToneExceptLast(v);
  if (const kernel::RulePair b = kernel::ReadRulePair("5b", rule); b.present) v = kernel::ApplyPair(v, b);
  kernel::PersonSlots slots;
  slots[2] = v;
  slots[5] = "ku " + v;
  return kernel::JoinPersons(slots);
}

std::string LowToneExceptLast(std::string_view text) {
  std::string r(text);
  bool changed = false;
  for (char& c : r)
    if (const std::size_t i = kPlainVowels.find(c); i != std::string_view::npos) {
      c = kLowVowels[i];
      changed = true;
    }
  return changed ? DropLastLowTone(r) : r;
}

std::string DropLastLowTone(std::string_view text) {
  std::string r(text);
  if (const std::size_t pos = r.find_last_of(kLowVowels); pos != std::string::npos)
    r[pos] = kPlainVowels[kLowVowels.find(r[pos])];
  return r;
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .FutureForms = FutureForms,
    .ImperativeForms = ImperativeForms,
    .CompletiveForms = CompletiveForms,
    .ContinuativeForms = ContinuativeForms,
    .HabitualForms = HabitualForms,
    .VerbalNounForm = VerbalNounForm,
};

}  // namespace Taiv_hau
