// Role functions: routing tables by language, the compound path and the closing marks.
#include "kernel/roles.h"

#include <array>
#include <utility>

#include "kernel/compound.h"
#include "kernel/engine_table.h"
#include "kernel/rules.h"
#include "typetables/type_rules.h"

namespace kernel {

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

FormsFn Routine(const TEngine& e, Slot s) {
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

// Calls the slot's routine of the record's engine; "" when the engine lacks it.
std::string CallSlot(Slot s, const TVerbRecord& r) {
  const FormsFn fn = Routine(EngineOf(r.Language), s);
  if (!fn) return {};
  std::string list = fn(r);
  if (s == Slot::FirstImperative) return GetItem(list, 1) + "/";
  return list;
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

// What every role function keeps of the verb before it switches the record to an auxiliary.
// The type rule is a view of the constant table; the rule text is copied, as switching to the
// auxiliary rewrites the record's own.
struct Closing {
  std::string_view typeRule;
  RuleText240 ruleText;
  explicit Closing(const TVerbRecord& r)
      : typeRule(typetables::TypeRule(r.Language, r.VerbType)), ruleText(r.RuleText) {}
  // The defective, impersonal and archaic marks of the verb on the slot's list.
  std::string Marks(std::uint8_t key, std::string list) const {
    MarkDefectiveTenseIn(ruleText, key, list);
    MarkImpersonalIn(typeRule, ruleText, list);
    FilterArchaicIn(list);
    return list;
  }
  // The defective and archaic marks only.
  std::string DefectiveMarks(std::uint8_t key, std::string list) const {
    MarkDefectiveTenseIn(ruleText, key, list);
    FilterArchaicIn(list);
    return list;
  }
};

// Carries out one cell on the copy r. n is the participle number of a composition, auxArg the
// auxiliary choice it passes unless the cell passes the main verb's, subTense a value that the
// role function sets for every call (-1 for none).
std::string Perform(TVerbRecord& r, const Cell& c, std::uint8_t n, AuxArg auxArg, std::int8_t subTense = -1) {
  const std::int8_t st = c.subTense >= 0 ? c.subTense : subTense;
  switch (c.act) {
    case Act::Empty:
      return {};
    case Act::Call:
      if (st >= 0) r.SubTense = static_cast<std::uint8_t>(st);
      if (c.mood >= 0) r.Mood = static_cast<std::uint8_t>(c.mood);
      return CallSlot(c.slot, r);
    case Act::Compose: {
      const std::uint8_t mainAux = r.AuxChoice;
      const std::string p = MakeParticiple(r, n);
      SwitchToAuxiliary(r);
      // An auxiliary that its engine does not recognise has no forms to join.
      if (r.VerbType == 0) return {};
      if (st >= 0) r.SubTense = static_cast<std::uint8_t>(st);
      const std::string a = CallSlot(c.slot, r);
      std::uint8_t choice = 0;
      if (c.auxPassed || auxArg == AuxArg::MainVerb) choice = mainAux;
      else if (auxArg == AuxArg::Switched) choice = r.AuxChoice;
      return ComposeCompound(a, c.extra, p, r.Language, choice, r.Mood);
    }
    case Act::PortuguesePerfect: {
      // The compound present: the present of "ter" or "haver" with the participle.
      r.Compound = 0;
      const std::string p = MakeParticiple(r, 0);
      SwitchToAuxiliary(r);
      if (r.VerbType == 0) return {};
      const std::string a = CallSlot(Slot::Present, r);
      r.Compound = 1;
      return ComposeCompound(a, "", p, 2, 0, r.Mood);
    }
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
    R({1, 16, 20, 22, 28, 67}, Call(Slot::Present), Compose(Slot::Present)),
    R({3, 4, 7, 8, 12}, Call(Slot::Present), ComposeAux(Slot::Present)),
    R({10}, Call(Slot::Present), Compose(Slot::Present)),
    R({21}, Call(Slot::Present), Compose(Slot::Present)),
    R({24, 25, 26}, Call(Slot::Present), E, Compose(Slot::Present), E),
    R({2, 6, 11, 17, 18, 23, 27, 29, 30, 32, 34, 44, 48, 55}, Call(Slot::Present), E),
    R({5, 9, 15, 37, 45, 56, 65, 69, 75, 77, 83, 86, 87, 96, 108}, Call(Slot::Present), Call(Slot::Present)),
    R({33}, Call(Slot::Present), Call(Slot::Present), Call(Slot::Present), E),
    R({35, 38, 39, 40, 41}, Call(Slot::Present), E, Call(Slot::Present), E),
    R({36}, E, Call(Slot::Present)),
    R({46}, Call(Slot::Inflection), E),
    R({91}, Call(Slot::Active), Call(Slot::Passive), Call(Slot::Active), Call(Slot::Passive)),
    R({99}, Call(Slot::Completive), Call(Slot::Completive)),
};

constexpr Row kImperfect[] = {
    R({1, 2}, Call(Slot::Imperfect), Call(Slot::Preterite, 0), Compose(Slot::Imperfect),
      Compose(Slot::Preterite, 0)),
    R({3, 4, 7, 8}, Call(Slot::Imperfect), Call(Slot::Preterite, 0), ComposeAux(Slot::Imperfect),
      ComposeAux(Slot::Preterite, 0)),
    R({6}, Call(Slot::Imperfect), Call(Slot::Preterite, 0), E, E),
    R({55}, Call(Slot::PastOrImperfect), Call(Slot::Preterite, 0), E, E),
    R({10, 16}, Call(Slot::Imperfect), Compose(Slot::Imperfect)),
    R({12}, Call(Slot::Imperfect), ComposeAux(Slot::Imperfect)),
    R({20, 22, 28, 67}, Call(Slot::PastOrImperfect), Compose(Slot::PastOrImperfect)),
    R({21}, Call(Slot::PastOrImperfect), Compose(Slot::PastOrImperfect)),
    R({24, 25, 26}, Call(Slot::PastOrImperfect), E, Compose(Slot::PastOrImperfect), E),
    R({5, 9, 56}, Call(Slot::Imperfect), Call(Slot::Imperfect)),
    R({29, 30, 33, 44}, Call(Slot::Imperfect), E),
    R({11, 15, 17, 18, 23, 27, 32, 34}, Call(Slot::PastOrImperfect), E),
    R({45, 48, 65, 69, 75, 77, 83, 86, 87, 96, 108}, Call(Slot::PastOrImperfect), Call(Slot::PastOrImperfect)),
    R({35, 36, 38, 41}, Call(Slot::PastOrImperfect), E, Call(Slot::PastOrImperfect), E),
    R({37}, Call(Slot::Perfect), Call(Slot::Perfect)),
    R({39}, Call(Slot::Perfect), E, Call(Slot::Perfect), E),
    R({40}, Call(Slot::Imperfect), E, Call(Slot::Imperfect), E),
    R({91}, Call(Slot::ParticipleSeries), Call(Slot::ParticipleSeries)),
    R({99}, Call(Slot::Continuative), Call(Slot::Continuative)),
};

constexpr Cell kPortuguesePerfect{Act::PortuguesePerfect};

constexpr Row kPreterite[] = {
    R({1, 16}, Call(Slot::Preterite), E, Compose(Slot::Preterite), E),
    R({3, 4, 7, 8}, Call(Slot::Preterite, 1), E, ComposeAux(Slot::Preterite, 1), E),
    R({2}, Call(Slot::Preterite, 1), E, kPortuguesePerfect, kPortuguesePerfect),
    R({5}, Call(Slot::Preterite), E, E, E),
    R({6}, Call(Slot::Preterite, 1), E, E, E),
    R({9}, Call(Slot::Preterite), Call(Slot::Preterite)),
    // The Sardinian layout offers a composed preterite (tense 14).
    R({12}, Call(Slot::Preterite), E, ComposeAux(Slot::Preterite), E),
    R({29, 30, 55}, Call(Slot::Preterite), E),
    R({33}, Call(Slot::Past), E, E, E),
    R({37}, Call(Slot::Imperfect), Call(Slot::Imperfect)),
    R({39}, Call(Slot::Imperfect), E, Call(Slot::Imperfect), E),
    R({40}, Call(Slot::Past), E, Call(Slot::Past), E),
    R({44}, Call(Slot::Perfect), E),
    R({99}, Call(Slot::Habitual), Call(Slot::Habitual)),
};

constexpr Cell kOccitanPluperfect{Act::Call, Slot::Preterite, 1, 1};

constexpr Row kPluperfect[] = {
    R({2}, Call(Slot::Preterite, 0), E, Compose(Slot::Preterite, 0), E),
    R({6}, Call(Slot::Preterite, 0), E, E, E),
    R({16}, Call(Slot::Pluperfect, 0), E, E, E),
    R({9, 29}, Call(Slot::Pluperfect), Call(Slot::Pluperfect)),
    R({44}, Call(Slot::Pluperfect), Call(Slot::Pluperfect)),
    R({55}, kOccitanPluperfect, kOccitanPluperfect),
};

constexpr Row kFuture[] = {
    R({1, 2}, Call(Slot::Future), Call(Slot::Preterite), Compose(Slot::Future), Compose(Slot::Preterite)),
    R({6}, Call(Slot::Future), Call(Slot::Preterite), E, E),
    R({3, 4, 7, 8, 16, 20, 21, 28}, Call(Slot::Future), E, Compose(Slot::Future), E),
    R({22, 24, 25, 26}, Call(Slot::Future), E, ComposeX(Slot::Future), E),
    R({10}, Call(Slot::Potential), Compose(Slot::Potential)),
    R({5, 33, 39, 40, 55, 67}, Call(Slot::Future), E, Call(Slot::Future), E),
    R({37, 38}, Call(Slot::Future), E, Call(Slot::Future), Call(Slot::Future)),
    R({9, 12, 41, 45, 48, 56, 69, 77, 96, 99, 108}, Call(Slot::Future), Call(Slot::Future)),
    R({15}, Call(Slot::Passive), Call(Slot::Passive)),
    R({30, 34, 35, 36}, Call(Slot::Future), E, E, E),
    R({44}, Call(Slot::FuturePerfect), Call(Slot::Pluperfect), E, E),
};

constexpr Row kConditional[] = {
    R({1, 2, 3, 4, 7, 8, 16, 20, 21, 28}, Call(Slot::Future), E, Compose(Slot::Future), E),
    R({22, 24, 25, 26}, Call(Slot::Future), E, ComposeX(Slot::Future), E),
    R({10}, Call(Slot::Conditional), Compose(Slot::Conditional)),
    R({5, 12, 55, 67, 77, 96, 99}, Call(Slot::Future), E, Call(Slot::Future), E),
    R({6, 30, 33, 34, 35, 37, 38, 39, 40, 41}, Call(Slot::Future), E, E, E),
};

constexpr Row kImperative[] = {
    R({1, 2, 3, 4, 5, 6, 7, 8, 12, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30,
       33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 48, 55, 56, 67, 69, 75, 77},
      Call(Slot::Imperative), E, E, E),
    R({9}, Call(Slot::Imperative), Call(Slot::Imperative)),
    R({10}, Call(Slot::Imperative), Call(Slot::Imperative)),  // composed by MakeImperative itself
    R({83, 86, 87, 91, 96, 99}, Call(Slot::Imperative), E, Call(Slot::Imperative), E),
};

constexpr Row kInfinitive[] = {
    R({1, 2, 16, 20, 21, 28}, Call(Slot::Infinitive), Compose(Slot::Infinitive)),
    R({3, 4, 7, 8, 12}, Call(Slot::Infinitive), ComposeAux(Slot::Infinitive)),
    R({22, 24, 25, 26, 67}, Call(Slot::Infinitive), ComposeX(Slot::Infinitive)),
    R({5, 9, 31, 56, 65, 75, 76, 77, 83, 86, 87, 96, 97, 99, 103, 108, 120}, Call(Slot::Infinitive),
      Call(Slot::Infinitive)),
    R({6, 10, 11, 15, 17, 18, 23, 27, 29, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 44, 45, 46,
       47, 48, 49, 50, 55, 69},
      Call(Slot::Infinitive), E),
    R({91}, Call(Slot::FirstImperative), Call(Slot::FirstImperative)),
};

constexpr Row kInflectedInfinitive[] = {
    R({2}, Call(Slot::PersonalInfinitive), E, Compose(Slot::PersonalInfinitive), E),
    R({6}, Call(Slot::PersonalInfinitive), E, Call(Slot::PersonalInfinitive), E),
    R({10}, Call(Slot::InflectedInfinitives), E),
    R({11}, Call(Slot::NominalList), E),
};

constexpr Row kGerund[] = {
    R({1, 2, 4, 8, 12, 16}, Call(Slot::Gerund), Compose(Slot::Gerund)),
    R({20, 21, 22, 28}, Call(Slot::PresentParticiple), Compose(Slot::PresentParticiple)),
    R({38, 39, 44, 55}, Call(Slot::Gerund), Call(Slot::Gerund)),
    R({17}, Call(Slot::PresentParticiple), Call(Slot::PresentParticiple)),
    R({50}, Call(Slot::Nominal), Call(Slot::Nominal)),
    R({5, 6, 9, 56}, Call(Slot::Gerund), E),
    R({75}, Call(Slot::PresentParticiple), E),
    R({30}, Call(Slot::VerbalNoun), E),
};

constexpr Row kPresentParticiple[] = {
    R({3, 4, 7, 24, 67}, Call(Slot::PresentParticiple), Compose(Slot::PresentParticiple)),
    // Gothic hands Compound on: tense 32 is its present participle in Gothic script.
    R({15}, Call(Slot::PresentParticiple), Call(Slot::PresentParticiple)),
    R({18, 23, 27}, Call(Slot::PresentParticiple), E),
    R({9}, Call(Slot::Gerundive), Call(Slot::Gerundive)),
    R({83}, Call(Slot::Gerund), Call(Slot::Gerund)),
};

}  // namespace

std::string MakePresent(TVerbRecord r) {
  const Closing closing(r);
  const Cell& cell = Lookup<kPresent>(r);
  const std::uint8_t key = Key(r, 1, 2, 11, 12);
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  // The Swedish compound subjunctive counts as archaic where the subjunctive is shown.
  if (r.Language == 21 && cell.act == Act::Compose && r.Mood == 1 && KernelOptions[OptLSve_conjunctive] != 0)
    list = MarkAllArchaic(list);
  return closing.Marks(key, std::move(list));
}

std::string MakeImperfect(TVerbRecord r) {
  const Closing closing(r);
  const Cell& cell = Lookup<kImperfect>(r);
  const std::uint8_t key = Key(r, 3, 4, 13, 14);
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  // The Swedish compound past subjunctive counts as archaic.
  if (r.Language == 21 && cell.act == Act::Compose && r.Mood == 1) list = MarkAllArchaic(list);
  return closing.Marks(key, std::move(list));
}

std::string MakePreterite(TVerbRecord r) {
  const Closing closing(r);
  const Cell& cell = Lookup<kPreterite>(r);
  std::uint8_t key = cell.act == Act::Compose ? 15 : 5;
  if (cell.act == Act::PortuguesePerfect) key = r.Mood != 0 ? 12 : 11;
  std::string list = Perform(r, cell, 2, AuxArg::Zero);
  return closing.Marks(key, std::move(list));
}

std::string MakePluperfect(TVerbRecord r) {
  const Closing closing(r);
  const bool plain = r.Language == 44;  // its pluperfect carries no defective or impersonal marks
  std::string list = Perform(r, Lookup<kPluperfect>(r), 2, AuxArg::Zero);
  if (plain) return FilterArchaic(list);
  return closing.Marks(10, std::move(list));
}

std::string MakeFuture(TVerbRecord r) {
  const Closing closing(r);
  const Cell& cell = Lookup<kFuture>(r);
  const std::uint8_t key = Key(r, 6, 7, 16, 17);
  std::string list = Perform(r, cell, 2, AuxArg::MainVerb, 1);
  // The Spanish compound future subjunctive is archaic when archaic forms are shown as such.
  if (r.Language == 1 && cell.act == Act::Compose && r.Mood == 1 && KernelOptions[optLEsp_archaic] != 0)
    list = MarkAllArchaic(list);
  return closing.Marks(key, std::move(list));
}

std::string MakeConditional(TVerbRecord r) {
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 18 : 8;
  std::string list = Perform(r, Lookup<kConditional>(r), 2, AuxArg::MainVerb, 0);
  return closing.Marks(key, std::move(list));
}

std::string MakeImperative(TVerbRecord r) {
  const Closing closing(r);
  const bool composes = r.Language == 10 && r.Compound != 0;
  const std::uint8_t key = r.Language == 9 && r.Compound != 0 ? 19 : 9;
  std::string participle;
  if (composes) {
    participle = MakeParticiple(r, 2);
    SwitchToAuxiliary(r);
    if (r.VerbType == 0) return {};
  }
  std::string list = Perform(r, Lookup<kImperative>(r), 2, AuxArg::Zero);
  MarkImpersonalIn(closing.typeRule, closing.ruleText, list);
  // Only the third persons of the compound imperative hold forms.
  if (composes) list = ComposeCompound(list, "36", participle, 10, r.AuxChoice, r.Mood);
  return closing.DefectiveMarks(key, std::move(list));
}

std::string MakeInfinitive(TVerbRecord r) {
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 31 : 21;
  std::string list = Perform(r, Lookup<kInfinitive>(r), 2, AuxArg::Zero);
  return closing.DefectiveMarks(key, std::move(list));
}

std::string MakeInflectedInfinitive(TVerbRecord r) {
  const Closing closing(r);
  const std::uint8_t language = r.Language;
  const std::string list = Perform(r, Lookup<kInflectedInfinitive>(r), 2, AuxArg::Zero);
  switch (language) {
    case 2: case 6:
      return FilterArchaic(MarkDefectiveTense(closing.ruleText, 19, MarkImpersonal(closing.typeRule, closing.ruleText, list)));
    case 10: case 11:
      return FilterArchaic(list);
    default:
      return list;
  }
}

std::string MakeGerund(TVerbRecord r) {
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 32 : 22;
  std::string list = Perform(r, Lookup<kGerund>(r), 2, AuxArg::Switched);
  return closing.DefectiveMarks(key, std::move(list));
}

std::string MakeParticiple(TVerbRecord r, std::uint8_t n) {
  const std::string_view ruleText = r.RuleText.view();  // the engine gets its own copy of r
  const TEngine& e = EngineOf(r.Language);
  std::string list;
  switch (r.Language) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 12: case 15:
    case 16: case 17: case 18: case 20: case 21: case 22: case 23: case 24: case 25: case 26:
    case 27: case 28: case 29: case 37: case 44: case 55: case 56: case 65: case 67: case 75:
    case 77: case 83: case 87: case 96:
      if (e.ParticipleForm) list = e.ParticipleForm(r);
      break;
    case 10:
      if (e.ParticipleFormN) list = e.ParticipleFormN(r, n);
      break;
    case 11:
      // The participle is the third of the language's nominal forms.
      if (e.NominalForms) list = GetItem(e.NominalForms(r), 3) + "/";
      break;
    case 30:
      if (e.VerbalAdjectiveForm) list = e.VerbalAdjectiveForm(r);
      break;
    case 99:
      if (e.VerbalNounForm) list = e.VerbalNounForm(r);
      break;
    default:
      break;
  }
  MarkDefectiveTenseIn(ruleText, 23, list);
  FilterArchaicIn(list);
  return list;
}

std::string MakePresentParticiple(TVerbRecord r) {
  const Closing closing(r);
  const std::uint8_t key = r.Compound != 0 ? 34 : 24;
  std::string list = Perform(r, Lookup<kPresentParticiple>(r), 1, AuxArg::Switched);
  return closing.DefectiveMarks(key, std::move(list));
}

}  // namespace kernel
