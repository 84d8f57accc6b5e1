// Role functions: routing tables by language, the compound path and the closing marks.
#include "kernel/roles.h"

#include <array>

#include "kernel/compound.h"
#include "kernel/engine_table.h"
#include "kernel/languages.h"
#include "kernel/rules.h"
#include "typetables/type_rules.h"

namespace kernel {

using namespace lang;

namespace {

// The engine routines a role function can call.
enum class Slot : std::uint8_t {
  None,
  Infinitive,
  Present,
  Imperfect,
  Past,
  PastOrImperfect,  // PastForms, or ImperfectForms where the engine enters its only past there
  Preterite,
  Future,
  Pluperfect,
  PersonalInfinitive,
  Gerund,
  PresentParticiple,
  Imperative,
  FirstImperative,  // the first item of ImperativeForms, as a one-item list
  Perfect,
  Potential,
  Conditional,
  FuturePerfect,
  Active,
  Passive,
  Completive,
  Continuative,
  Habitual,
  Inflection,
  ParticipleSeries,
  InflectedInfinitives,
  NominalList,
  Nominal,
  VerbalNoun,
  Gerundive,
};

[[gnu::always_inline]] inline FormsFn Routine(const TEngine& e, Slot s) {
  switch (s) {
    case Slot::None: return nullptr;
    case Slot::Infinitive: return e.InfinitiveForm;
    case Slot::Present: return e.PresentForms;
    case Slot::Imperfect: return e.ImperfectForms;
    case Slot::Past: return e.PastForms;
    case Slot::PastOrImperfect: return e.PastForms ? e.PastForms : e.ImperfectForms;
    case Slot::Preterite: return e.PreteriteForms;
    case Slot::Future: return e.FutureForms;
    case Slot::Pluperfect: return e.PluperfectForms;
    case Slot::PersonalInfinitive: return e.PersonalInfinitiveForms;
    case Slot::Gerund: return e.GerundForm;
    case Slot::PresentParticiple: return e.PresentParticipleForm;
    case Slot::Imperative: return e.ImperativeForms;
    case Slot::FirstImperative: return e.ImperativeForms;
    case Slot::Perfect: return e.PerfectForms;
    case Slot::Potential: return e.PotentialForms;
    case Slot::Conditional: return e.ConditionalForms;
    case Slot::FuturePerfect: return e.FuturePerfectForms;
    case Slot::Active: return e.ActiveForms;
    case Slot::Passive: return e.PassiveForms;
    case Slot::Completive: return e.CompletiveForms;
    case Slot::Continuative: return e.ContinuativeForms;
    case Slot::Habitual: return e.HabitualForms;
    case Slot::Inflection: return e.InflectionForms;
    case Slot::ParticipleSeries: return e.ParticipleForms;
    case Slot::InflectedInfinitives: return e.InfinitiveForms;
    case Slot::NominalList: return e.NominalForms;
    case Slot::Nominal: return e.NominalForm;
    case Slot::VerbalNoun: return e.VerbalNounForm;
    case Slot::Gerundive: return e.GerundiveForm;
  }
  return nullptr;
}

// The routine's own copy of the record, with SubTense and Mood set where they are 0 or more.
TVerbRecord ForRoutine(const TVerbRecord& r, std::int8_t subTense, std::int8_t mood) {
  TVerbRecord copy = r;
  if (subTense >= 0) copy.SubTense = static_cast<std::uint8_t>(subTense);
  if (mood >= 0) copy.Mood = static_cast<std::uint8_t>(mood);
  return copy;
}

// The first item of the routine's list, as a one-item list.
[[gnu::noinline]] std::string FirstItemOf(FormsFn fn, const TVerbRecord& r, std::int8_t subTense, std::int8_t mood) {
  return GetItem(fn(ForRoutine(r, subTense, mood)), 1) + "/";
}

// Calls the slot's routine of the record's engine on its own copy of the record, with SubTense
// and Mood set where they are 0 or more; "" when the engine lacks the routine. Inline in every
// role function: the copy is made in the role function's frame, and no frame of its own is set
// up for each call.
[[gnu::always_inline]] inline std::string CallSlot(Slot s, const TVerbRecord& r, std::int8_t subTense = -1,
                                                   std::int8_t mood = -1) {
  const FormsFn fn = Routine(EngineOf(r.Language), s);
  if (!fn) return {};
  // The one copy of the record is made in the argument; the list goes straight to the caller.
  if (s != Slot::FirstImperative) return fn(ForRoutine(r, subTense, mood));
  return FirstItemOf(fn, r, subTense, mood);
}

enum class Act : std::uint8_t { Empty, Call, Compose, PortuguesePerfect };

// Which auxiliary choice a composition hands to ComposeCompound.
enum class AuxArg : std::uint8_t { Zero, MainVerb, Switched };

struct Cell {
  Act act = Act::Empty;
  Slot slot = Slot::None;
  std::int8_t subTense = -1;  // value set into SubTense before the routine, -1 to leave it
  std::int8_t mood = -1;      // value set into Mood before the routine, -1 to leave it
  bool auxPassed = false;     // the main verb's AuxChoice goes to the composition
  const char* extra = "";
};

constexpr Cell E{};
constexpr Cell Call(Slot s, std::int8_t subTense = -1) { return {Act::Call, s, subTense}; }
constexpr Cell Compose(Slot s, std::int8_t subTense = -1) { return {Act::Compose, s, subTense}; }
constexpr Cell ComposeAux(Slot s, std::int8_t subTense = -1) {
  return {Act::Compose, s, subTense, -1, true};
}
constexpr Cell ComposeX(Slot s) { return {Act::Compose, s, -1, -1, false, "x"}; }

using Languages = std::array<std::uint8_t, 48>;  // zero-terminated

// One row of a routing table: the action for each Compound (0, 1) and Mood (0, 1).
struct Row {
  Languages languages;
  Cell cells[2][2];
};

constexpr Row R(Languages l, Cell c0m0, Cell c0m1, Cell c1m0, Cell c1m1) {
  return Row{l, {{c0m0, c0m1}, {c1m0, c1m1}}};
}
// The same cell for both moods.
constexpr Row R(Languages l, Cell c0, Cell c1) { return R(l, c0, c0, c1, c1); }

inline constexpr std::uint8_t kNoRow = 0xFF;

// For each language number, the first row of the table that names it (kNoRow for none).
template <std::size_t N>
constexpr std::array<std::uint8_t, 256> RowIndex(const Row (&rows)[N]) {
  static_assert(N < kNoRow);
  std::array<std::uint8_t, 256> index{};
  index.fill(kNoRow);
  // From the last row to the first, so that an earlier row naming a language wins.
  for (std::size_t i = N; i-- > 0;)
    for (std::uint8_t l : rows[i].languages) {
      if (l == 0) break;
      index[l] = static_cast<std::uint8_t>(i);
    }
  return index;
}

template <const auto& kRows>
inline constexpr std::array<std::uint8_t, 256> kRowIndex = RowIndex(kRows);

// The cell of the record's language, Compound and Mood in the table; Empty without a row.
template <const auto& kRows>
const Cell& Lookup(const TVerbRecord& r) {
  const std::uint8_t row = kRowIndex<kRows>[r.Language];
  if (row == kNoRow) return E;
  return kRows[row].cells[r.Compound != 0][r.Mood != 0];
}

// Which closing marks can change a list of a verb: false where the verb's texts hold nothing
// the mark looks for (most verbs), and the mark leaves every list as it is.
struct MarkScope {
  bool impersonal = true;  // MayBeImpersonal of the type rule and the rule text
  bool missing = true;     // MayDeclareMissing of the rule text
};

// The scope of the last verb whose lists were marked. A caller mostly asks for the tenses of one
// verb in turn, and the same language, type and rule text give the same scope (type rules are
// constant), so the scope is decided once for each verb and its type rule not read again. The
// scope kept at first lets every mark look, which is right for any verb.
struct KeptScope {
  std::uint8_t language = 0;
  std::uint8_t verbType = 0;
  RuleText240 ruleText;
  MarkScope scope;
};
KeptScope gKeptScope;

// Decides the record's scope and keeps it. Out of line: most calls find the kept one.
[[gnu::noinline]] MarkScope NewScope(const TVerbRecord& r) {
  KeptScope& kept = gKeptScope;
  const std::string_view ruleText = r.RuleText.view();
  kept.scope.impersonal = MayBeImpersonal(typetables::TypeRule(r.Language, r.VerbType), ruleText);
  kept.scope.missing = MayDeclareMissing(ruleText);
  kept.language = r.Language;
  kept.verbType = r.VerbType;
  kept.ruleText = r.RuleText;
  return kept.scope;
}

// The record's scope: the kept one when the record has the kept language, type and rule text.
[[gnu::always_inline]] inline MarkScope ScopeOf(const TVerbRecord& r) {
  const KeptScope& kept = gKeptScope;
  if (kept.language == r.Language && kept.verbType == r.VerbType && kept.ruleText == r.RuleText) return kept.scope;
  return NewScope(r);
}

// What the closing marks read of the verb: its language and type (the type rule is looked up
// only by the marks that read it, and only where the scope says they may apply), a view of its
// rule text and its scope. The record, which no role function changes, must outlive the object.
struct Closing {
  std::uint8_t language;
  std::uint8_t verbType;
  std::string_view ruleText;
  MarkScope scope;
  explicit Closing(const TVerbRecord& r)
      : language(r.Language), verbType(r.VerbType), ruleText(r.RuleText.view()), scope(ScopeOf(r)) {}
  Closing(const Closing&) = delete;
  Closing& operator=(const Closing&) = delete;

  // The rule of the verb's type, a view of the constant table.
  std::string_view TypeRule() const { return typetables::TypeRule(language, verbType); }
  // MarkImpersonalIn of the verb on the list.
  void ImpersonalMarks(std::string& list) const {
    if (scope.impersonal) MarkImpersonalIn(TypeRule(), ruleText, list);
  }
  // MarkDefectiveTenseIn of the verb for the slot key on the list.
  void MissingMarks(std::uint8_t key, std::string& list) const {
    if (scope.missing) {
      MarkDefectiveTenseIn(ruleText, key, list);
    } else {  // as MarkDefectiveTenseIn leaves them for a text without such items
      RuleFrom.clear();
      RuleTo.clear();
    }
  }
  // The defective, impersonal and archaic marks of the verb on the slot's list, in place.
  void Marks(std::uint8_t key, std::string& list) const {
    MissingMarks(key, list);
    ImpersonalMarks(list);
    FilterArchaicIn(list);
  }
  // The defective and archaic marks only.
  void DefectiveMarks(std::uint8_t key, std::string& list) const {
    MissingMarks(key, list);
    FilterArchaicIn(list);
  }
};

// A composition's cell for the record: the auxiliary, on a copy of the record switched to it,
// joined with the main verb's participle. Out of line, so that the role functions call a
// simple tense's routine straight.
[[gnu::noinline]] std::string PerformComposed(const TVerbRecord& r, const Cell& c, std::uint8_t n, AuxArg auxArg,
                                              std::int8_t st) {
  if (c.act == Act::PortuguesePerfect) {
    // The compound present: the present of "ter" or "haver" with the participle.
    TVerbRecord aux = r;
    aux.Compound = 0;
    const std::string p = MakeParticiple(aux, 0);
    SwitchToAuxiliary(aux);
    if (aux.VerbType == 0) return {};
    const std::string a = CallSlot(Slot::Present, aux);
    return ComposeCompound(a, "", p, kPortuguese, 0, aux.Mood);
  }
  const std::string p = MakeParticiple(r, n);
  TVerbRecord aux = r;
  SwitchToAuxiliary(aux);
  // An auxiliary that its engine does not recognise has no forms to join.
  if (aux.VerbType == 0) return {};
  const std::string a = CallSlot(c.slot, aux, st);
  std::uint8_t choice = 0;
  if (c.auxPassed || auxArg == AuxArg::MainVerb) choice = r.AuxChoice;
  else if (auxArg == AuxArg::Switched) choice = aux.AuxChoice;
  return ComposeCompound(a, c.extra, p, aux.Language, choice, aux.Mood);
}

// Carries out one cell for the record (a composition switches a copy to its auxiliary). n is
// the participle number of a composition, auxArg the auxiliary choice it passes unless the cell
// passes the main verb's, subTense a value that the role function sets for every call (-1 for
// none).
inline std::string Perform(const TVerbRecord& r, const Cell& c, std::uint8_t n, AuxArg auxArg,
                           std::int8_t subTense = -1) {
  const std::int8_t st = c.subTense >= 0 ? c.subTense : subTense;
  switch (c.act) {
    case Act::Empty:
      return {};
    case Act::Call:
      return CallSlot(c.slot, r, st, c.mood);
    case Act::Compose:
    case Act::PortuguesePerfect:
      return PerformComposed(r, c, n, auxArg, st);
  }
  return {};
}

constexpr std::uint8_t Key(const TVerbRecord& r, std::uint8_t c0m0, std::uint8_t c0m1, std::uint8_t c1m0,
                           std::uint8_t c1m1) {
  if (r.Compound != 0) return r.Mood != 0 ? c1m1 : c1m0;
  return r.Mood != 0 ? c0m1 : c0m0;
}

// --- Routing tables ---

constexpr Row kPresent[] = {
    R({kSpanish, kAsturian, kEnglish, kGerman, kIcelandic, kAfrikaans},
      Call(Slot::Present), Compose(Slot::Present)),
    R({kFrench, kItalian, kCatalan, kOccitan, kSardinian}, Call(Slot::Present), ComposeAux(Slot::Present)),
    R({kFinnish}, Call(Slot::Present), Compose(Slot::Present)),
    R({kSwedish}, Call(Slot::Present), Compose(Slot::Present)),
    R({kDutch, kNorwegian, kDanish}, Call(Slot::Present), E, Compose(Slot::Present), E),
    R({kPortuguese, kGalician, kLanguage11, kOldNorse, kOldSwedish, kOldEnglish, kMiddleHighGerman, kWelsh,
       kIrish, kLanguage32, kLanguage34, kLanguage44, kLanguage48, kOldOccitan},
      Call(Slot::Present), E),
    R({kRomanian, kLatin, kGothic, kLanguage37, kSwahili, kRomansh, kLanguage65, kWolof, kFaroese, kNynorsk,
       kLanguage83, kLanguage86, kLanguage87, kYiddish, kLingala},
      Call(Slot::Present), Call(Slot::Present)),
    R({kLanguage33}, Call(Slot::Present), Call(Slot::Present), Call(Slot::Present), E),
    R({kLanguage35, kLanguage38, kLanguage39, kLanguage40, kLanguage41},
      Call(Slot::Present), E, Call(Slot::Present), E),
    R({kLanguage36}, E, Call(Slot::Present)),
    R({kJiwarli}, Call(Slot::Inflection), E),
    R({kLanguage91}, Call(Slot::Active), Call(Slot::Passive), Call(Slot::Active), Call(Slot::Passive)),
    R({kHausa}, Call(Slot::Completive), Call(Slot::Completive)),
};

constexpr Row kImperfect[] = {
    R({kSpanish, kPortuguese}, Call(Slot::Imperfect), Call(Slot::Preterite, 0), Compose(Slot::Imperfect),
      Compose(Slot::Preterite, 0)),
    R({kFrench, kItalian, kCatalan, kOccitan},
      Call(Slot::Imperfect), Call(Slot::Preterite, 0), ComposeAux(Slot::Imperfect),
      ComposeAux(Slot::Preterite, 0)),
    R({kGalician}, Call(Slot::Imperfect), Call(Slot::Preterite, 0), E, E),
    R({kOldOccitan}, Call(Slot::PastOrImperfect), Call(Slot::Preterite, 0), E, E),
    R({kFinnish, kAsturian}, Call(Slot::Imperfect), Compose(Slot::Imperfect)),
    R({kSardinian}, Call(Slot::Imperfect), ComposeAux(Slot::Imperfect)),
    R({kEnglish, kGerman, kIcelandic, kAfrikaans},
      Call(Slot::PastOrImperfect), Compose(Slot::PastOrImperfect)),
    R({kSwedish}, Call(Slot::PastOrImperfect), Compose(Slot::PastOrImperfect)),
    R({kDutch, kNorwegian, kDanish}, Call(Slot::PastOrImperfect), E, Compose(Slot::PastOrImperfect), E),
    R({kRomanian, kLatin, kRomansh}, Call(Slot::Imperfect), Call(Slot::Imperfect)),
    R({kWelsh, kIrish, kLanguage33, kLanguage44}, Call(Slot::Imperfect), E),
    R({kLanguage11, kGothic, kOldNorse, kOldSwedish, kOldEnglish, kMiddleHighGerman, kLanguage32,
       kLanguage34},
      Call(Slot::PastOrImperfect), E),
    R({kSwahili, kLanguage48, kLanguage65, kWolof, kFaroese, kNynorsk, kLanguage83, kLanguage86, kLanguage87,
       kYiddish, kLingala},
      Call(Slot::PastOrImperfect), Call(Slot::PastOrImperfect)),
    R({kLanguage35, kLanguage36, kLanguage38, kLanguage41},
      Call(Slot::PastOrImperfect), E, Call(Slot::PastOrImperfect), E),
    R({kLanguage37}, Call(Slot::Perfect), Call(Slot::Perfect)),
    R({kLanguage39}, Call(Slot::Perfect), E, Call(Slot::Perfect), E),
    R({kLanguage40}, Call(Slot::Imperfect), E, Call(Slot::Imperfect), E),
    R({kLanguage91}, Call(Slot::ParticipleSeries), Call(Slot::ParticipleSeries)),
    R({kHausa}, Call(Slot::Continuative), Call(Slot::Continuative)),
};

constexpr Cell kPortuguesePerfect{Act::PortuguesePerfect};

constexpr Row kPreterite[] = {
    R({kSpanish, kAsturian}, Call(Slot::Preterite), E, Compose(Slot::Preterite), E),
    R({kFrench, kItalian, kCatalan, kOccitan},
      Call(Slot::Preterite, 1), E, ComposeAux(Slot::Preterite, 1), E),
    R({kPortuguese}, Call(Slot::Preterite, 1), E, kPortuguesePerfect, kPortuguesePerfect),
    R({kRomanian}, Call(Slot::Preterite), E, E, E),
    R({kGalician}, Call(Slot::Preterite, 1), E, E, E),
    R({kLatin}, Call(Slot::Preterite), Call(Slot::Preterite)),
    // The Sardinian layout offers a composed preterite (tense 14).
    R({kSardinian}, Call(Slot::Preterite), E, ComposeAux(Slot::Preterite), E),
    R({kWelsh, kIrish, kOldOccitan}, Call(Slot::Preterite), E),
    R({kLanguage33}, Call(Slot::Past), E, E, E),
    R({kLanguage37}, Call(Slot::Imperfect), Call(Slot::Imperfect)),
    R({kLanguage39}, Call(Slot::Imperfect), E, Call(Slot::Imperfect), E),
    R({kLanguage40}, Call(Slot::Past), E, Call(Slot::Past), E),
    R({kLanguage44}, Call(Slot::Perfect), E),
    R({kHausa}, Call(Slot::Habitual), Call(Slot::Habitual)),
};

constexpr Cell kOccitanPluperfect{Act::Call, Slot::Preterite, 1, 1};

constexpr Row kPluperfect[] = {
    R({kPortuguese}, Call(Slot::Preterite, 0), E, Compose(Slot::Preterite, 0), E),
    R({kGalician}, Call(Slot::Preterite, 0), E, E, E),
    R({kAsturian}, Call(Slot::Pluperfect, 0), E, E, E),
    R({kLatin, kWelsh}, Call(Slot::Pluperfect), Call(Slot::Pluperfect)),
    R({kLanguage44}, Call(Slot::Pluperfect), Call(Slot::Pluperfect)),
    R({kOldOccitan}, kOccitanPluperfect, kOccitanPluperfect),
};

constexpr Row kFuture[] = {
    R({kSpanish, kPortuguese},
      Call(Slot::Future), Call(Slot::Preterite), Compose(Slot::Future), Compose(Slot::Preterite)),
    R({kGalician}, Call(Slot::Future), Call(Slot::Preterite), E, E),
    R({kFrench, kItalian, kCatalan, kOccitan, kAsturian, kEnglish, kSwedish, kIcelandic},
      Call(Slot::Future), E, Compose(Slot::Future), E),
    R({kGerman, kDutch, kNorwegian, kDanish}, Call(Slot::Future), E, ComposeX(Slot::Future), E),
    R({kFinnish}, Call(Slot::Potential), Compose(Slot::Potential)),
    R({kRomanian, kLanguage33, kLanguage39, kLanguage40, kOldOccitan, kAfrikaans},
      Call(Slot::Future), E, Call(Slot::Future), E),
    R({kLanguage37, kLanguage38}, Call(Slot::Future), E, Call(Slot::Future), Call(Slot::Future)),
    R({kLatin, kSardinian, kLanguage41, kSwahili, kLanguage48, kRomansh, kWolof, kNynorsk, kYiddish, kHausa,
       kLingala},
      Call(Slot::Future), Call(Slot::Future)),
    R({kGothic}, Call(Slot::Passive), Call(Slot::Passive)),
    R({kIrish, kLanguage34, kLanguage35, kLanguage36}, Call(Slot::Future), E, E, E),
    R({kLanguage44}, Call(Slot::FuturePerfect), Call(Slot::Pluperfect), E, E),
};

constexpr Row kConditional[] = {
    R({kSpanish, kPortuguese, kFrench, kItalian, kCatalan, kOccitan, kAsturian, kEnglish, kSwedish,
       kIcelandic},
      Call(Slot::Future), E, Compose(Slot::Future), E),
    R({kGerman, kDutch, kNorwegian, kDanish}, Call(Slot::Future), E, ComposeX(Slot::Future), E),
    R({kFinnish}, Call(Slot::Conditional), Compose(Slot::Conditional)),
    R({kRomanian, kSardinian, kOldOccitan, kAfrikaans, kNynorsk, kYiddish, kHausa},
      Call(Slot::Future), E, Call(Slot::Future), E),
    R({kGalician, kIrish, kLanguage33, kLanguage34, kLanguage35, kLanguage37, kLanguage38, kLanguage39,
       kLanguage40, kLanguage41},
      Call(Slot::Future), E, E, E),
};

constexpr Row kImperative[] = {
    R({kSpanish, kPortuguese, kFrench, kItalian, kRomanian, kGalician, kCatalan, kOccitan, kSardinian,
       kGothic, kAsturian, kOldNorse, kOldSwedish, kEnglish, kSwedish, kGerman, kOldEnglish, kDutch,
       kNorwegian, kDanish, kMiddleHighGerman, kIcelandic, kWelsh, kIrish, kLanguage33, kLanguage34,
       kLanguage35, kLanguage36, kLanguage37, kLanguage38, kLanguage39, kLanguage40, kLanguage41, kLanguage44,
       kSwahili, kLanguage48, kOldOccitan, kRomansh, kAfrikaans, kWolof, kFaroese, kNynorsk},
      Call(Slot::Imperative), E, E, E),
    R({kLatin}, Call(Slot::Imperative), Call(Slot::Imperative)),
    R({kFinnish}, Call(Slot::Imperative), Call(Slot::Imperative)),  // composed by MakeImperative itself
    R({kLanguage83, kLanguage86, kLanguage87, kLanguage91, kYiddish, kHausa},
      Call(Slot::Imperative), E, Call(Slot::Imperative), E),
};

constexpr Row kInfinitive[] = {
    R({kSpanish, kPortuguese, kAsturian, kEnglish, kSwedish, kIcelandic},
      Call(Slot::Infinitive), Compose(Slot::Infinitive)),
    R({kFrench, kItalian, kCatalan, kOccitan, kSardinian},
      Call(Slot::Infinitive), ComposeAux(Slot::Infinitive)),
    R({kGerman, kDutch, kNorwegian, kDanish, kAfrikaans}, Call(Slot::Infinitive), ComposeX(Slot::Infinitive)),
    R({kRomanian, kLatin, kTurkish, kRomansh, kLanguage65, kFaroese, kTagalog, kNynorsk, kLanguage83,
       kLanguage86, kLanguage87, kYiddish, kLanguage97, kHausa, kAlbanian, kLingala, kMongolian},
      Call(Slot::Infinitive), Call(Slot::Infinitive)),
    R({kGalician, kFinnish, kLanguage11, kGothic, kOldNorse, kOldSwedish, kOldEnglish, kMiddleHighGerman,
       kWelsh, kIrish, kLanguage32, kLanguage33, kLanguage34, kLanguage35, kLanguage36, kLanguage37,
       kLanguage38, kLanguage39, kLanguage40, kLanguage41, kLanguage44, kSwahili, kJiwarli, kHindi,
       kLanguage48, kUrdu, kTamil, kOldOccitan, kWolof},
      Call(Slot::Infinitive), E),
    R({kLanguage91}, Call(Slot::FirstImperative), Call(Slot::FirstImperative)),
};

constexpr Row kInflectedInfinitive[] = {
    R({kPortuguese}, Call(Slot::PersonalInfinitive), E, Compose(Slot::PersonalInfinitive), E),
    R({kGalician}, Call(Slot::PersonalInfinitive), E, Call(Slot::PersonalInfinitive), E),
    R({kFinnish}, Call(Slot::InflectedInfinitives), E),
    R({kLanguage11}, Call(Slot::NominalList), E),
};

constexpr Row kGerund[] = {
    R({kSpanish, kPortuguese, kItalian, kOccitan, kSardinian, kAsturian},
      Call(Slot::Gerund), Compose(Slot::Gerund)),
    R({kEnglish, kSwedish, kGerman, kIcelandic},
      Call(Slot::PresentParticiple), Compose(Slot::PresentParticiple)),
    R({kLanguage38, kLanguage39, kLanguage44, kOldOccitan}, Call(Slot::Gerund), Call(Slot::Gerund)),
    R({kOldNorse}, Call(Slot::PresentParticiple), Call(Slot::PresentParticiple)),
    R({kTamil}, Call(Slot::Nominal), Call(Slot::Nominal)),
    R({kRomanian, kGalician, kLatin, kRomansh}, Call(Slot::Gerund), E),
    R({kFaroese}, Call(Slot::PresentParticiple), E),
    R({kIrish}, Call(Slot::VerbalNoun), E),
};

constexpr Row kPresentParticiple[] = {
    R({kFrench, kItalian, kCatalan, kDutch, kAfrikaans},
      Call(Slot::PresentParticiple), Compose(Slot::PresentParticiple)),
    // Gothic hands Compound on: tense 32 is its present participle in Gothic script.
    R({kGothic}, Call(Slot::PresentParticiple), Call(Slot::PresentParticiple)),
    R({kOldSwedish, kOldEnglish, kMiddleHighGerman}, Call(Slot::PresentParticiple), E),
    R({kLatin}, Call(Slot::Gerundive), Call(Slot::Gerundive)),
    R({kLanguage83}, Call(Slot::Gerund), Call(Slot::Gerund)),
};

}  // namespace

std::string MakePresent(const TVerbRecord& r) {
  const Cell& cell = Lookup<kPresent>(r);
  const Closing closing(r);
  const std::uint8_t key = Key(r, 1, 2, 11, 12);
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  // The Swedish compound subjunctive counts as archaic where the subjunctive is shown.
  if (r.Language == kSwedish && cell.act == Act::Compose && r.Mood == 1 && KernelOptions[OptLSve_conjunctive] != 0)
    list = MarkAllArchaic(list);
  closing.Marks(key, list);
  return list;
}

std::string MakeImperfect(const TVerbRecord& r) {
  const Cell& cell = Lookup<kImperfect>(r);
  const Closing closing(r);
  const std::uint8_t key = Key(r, 3, 4, 13, 14);
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  // The Swedish compound past subjunctive counts as archaic.
  if (r.Language == kSwedish && cell.act == Act::Compose && r.Mood == 1) list = MarkAllArchaic(list);
  closing.Marks(key, list);
  return list;
}

std::string MakePreterite(const TVerbRecord& r) {
  const Cell& cell = Lookup<kPreterite>(r);
  const Closing closing(r);
  std::uint8_t key = cell.act == Act::Compose ? 15 : 5;
  if (cell.act == Act::PortuguesePerfect) key = r.Mood != 0 ? 12 : 11;
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  closing.Marks(key, list);
  return list;
}

std::string MakePluperfect(const TVerbRecord& r) {
  const Cell& cell = Lookup<kPluperfect>(r);
  const Closing closing(r);
  const bool plain = r.Language == kLanguage44;  // its pluperfect carries no defective or impersonal marks
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  if (plain)
    FilterArchaicIn(list);
  else
    closing.Marks(10, list);
  return list;
}

std::string MakeFuture(const TVerbRecord& r) {
  const Cell& cell = Lookup<kFuture>(r);
  const Closing closing(r);
  const std::uint8_t key = Key(r, 6, 7, 16, 17);
  std::string list = Perform(r, cell, 2, AuxArg::MainVerb, 1);
  // The Spanish compound future subjunctive is archaic when archaic forms are shown as such.
  if (r.Language == kSpanish && cell.act == Act::Compose && r.Mood == 1 && KernelOptions[optLEsp_archaic] != 0)
    list = MarkAllArchaic(list);
  closing.Marks(key, list);
  return list;
}

std::string MakeConditional(const TVerbRecord& r) {
  const Cell& cell = Lookup<kConditional>(r);
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 18 : 8;
  std::string list = Perform(r, cell, 2, AuxArg::MainVerb, 0);
  closing.Marks(key, list);
  return list;
}

namespace {

// The Finnish compound imperative: the auxiliary's imperative, with the impersonal marks of the
// main verb, joined with its past participle in the third persons only.
[[gnu::noinline]] std::string FinnishCompoundImperative(const TVerbRecord& r) {
  const Cell& cell = Lookup<kImperative>(r);
  const Closing closing(r);
  const std::string participle = MakeParticiple(r, 2);
  TVerbRecord aux = r;
  SwitchToAuxiliary(aux);
  if (aux.VerbType == 0) return {};
  std::string list = Perform(aux, cell, 2, AuxArg::Zero);
  closing.ImpersonalMarks(list);
  list = ComposeCompound(list, "36", participle, kFinnish, aux.AuxChoice, aux.Mood);
  closing.DefectiveMarks(9, list);
  return list;
}

}  // namespace

std::string MakeImperative(const TVerbRecord& r) {
  if (r.Language == kFinnish && r.Compound != 0) return FinnishCompoundImperative(r);
  const Cell& cell = Lookup<kImperative>(r);
  const Closing closing(r);
  const std::uint8_t key = r.Language == kLatin && r.Compound != 0 ? 19 : 9;
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  closing.ImpersonalMarks(list);
  closing.DefectiveMarks(key, list);
  return list;
}

std::string MakeInfinitive(const TVerbRecord& r) {
  const Cell& cell = Lookup<kInfinitive>(r);
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 31 : 21;
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  closing.DefectiveMarks(key, list);
  return list;
}

std::string MakeInflectedInfinitive(const TVerbRecord& r) {
  const Cell& cell = Lookup<kInflectedInfinitive>(r);
  const Closing closing(r);
  const std::uint8_t language = r.Language;
  const std::string list = Perform(r, cell, 2, AuxArg::Zero);
  switch (language) {
    case kPortuguese: case kGalician:
      return FilterArchaic(MarkDefectiveTense(closing.ruleText, 19, MarkImpersonal(closing.TypeRule(), closing.ruleText, list)));
    case kFinnish: case kLanguage11:
      return FilterArchaic(list);
    default:
      return list;
  }
}

std::string MakeGerund(const TVerbRecord& r) {
  const Cell& cell = Lookup<kGerund>(r);
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 32 : 22;
  std::string list = Perform(r, cell, 2, AuxArg::Switched);
  closing.DefectiveMarks(key, list);
  return list;
}

namespace {

// The participle list of the record's engine before the closing marks ("" for a language
// without one); made straight into the caller's string.
std::string ParticipleOf(const TVerbRecord& r, std::uint8_t n) {
  const TEngine& e = EngineOf(r.Language);
  switch (r.Language) {
    case kSpanish: case kPortuguese: case kFrench: case kItalian: case kRomanian: case kGalician:
    case kCatalan: case kOccitan: case kLatin: case kSardinian: case kGothic: case kAsturian: case kOldNorse:
    case kOldSwedish: case kEnglish: case kSwedish: case kGerman: case kOldEnglish: case kDutch:
    case kNorwegian: case kDanish: case kMiddleHighGerman: case kIcelandic: case kWelsh: case kLanguage37:
    case kLanguage44: case kOldOccitan: case kRomansh: case kLanguage65: case kAfrikaans: case kFaroese:
    case kNynorsk: case kLanguage83: case kLanguage87: case kYiddish:
      if (e.ParticipleForm) return e.ParticipleForm(r);
      break;
    case kFinnish:
      if (e.ParticipleFormN) return e.ParticipleFormN(r, n);
      break;
    case kLanguage11:
      // The participle is the third of the language's nominal forms.
      if (e.NominalForms) return GetItem(e.NominalForms(r), 3) + "/";
      break;
    case kIrish:
      if (e.VerbalAdjectiveForm) return e.VerbalAdjectiveForm(r);
      break;
    case kHausa:
      if (e.VerbalNounForm) return e.VerbalNounForm(r);
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

std::string MakeParticiple(const TVerbRecord& r, std::uint8_t n) {
  std::string list = ParticipleOf(r, n);
  MarkDefectiveTenseIn(r.RuleText.view(), 23, list);
  FilterArchaicIn(list);
  return list;
}

std::string MakePresentParticiple(const TVerbRecord& r) {
  const Cell& cell = Lookup<kPresentParticiple>(r);
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 34 : 24;
  std::string list = Perform(r, cell, 1, AuxArg::Switched);
  closing.DefectiveMarks(key, list);
  return list;
}

}  // namespace kernel
