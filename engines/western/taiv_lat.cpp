// Latin conjugation engine. Every routine builds its persons in local slots, so nothing an
// earlier call left in the kernel's scratch variables can reach a result.
#include "engines/western/taiv_lat.h"

#include <initializer_list>

#include "engines/western/conj_lat.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Lat {

using Conj_Lat::Block;
using Conj_Lat::ClassEnding;
using Conj_Lat::MarkStress;
using namespace kernel::Names;
using kernel::ReplaceLastInVariants;

// The participle, which the perfect-system passive reads, stands with the nominal forms below.
std::string ParticipleForm(TVerbRecord record);

namespace {

constexpr std::string_view kMissing = "_";
constexpr std::string_view kStress = "\"";

// --- Type sets ---

struct TypeRange {
  int first;
  int last;
};

template <std::size_t N>
constexpr bool InTypes(int type, const TypeRange (&ranges)[N]) {
  for (const TypeRange& r : ranges)
    if (type >= r.first && type <= r.last) return true;
  return false;
}

// The verbs in -io of the consonant conjugation (capio, facio): class 4 in the analysis, class 3
// where the infinitive and the imperfect subjunctive are built.
constexpr TypeRange kIoTypes[] = {{9, 9}, {13, 13}, {50, 50}};
// Types of the consonant conjugation whatever the lemma's ending.
constexpr TypeRange kConsonantTypes[] = {{3, 3},   {10, 10}, {14, 17}, {30, 49}, {51, 59}, {61, 62},
                                         {70, 73}, {75, 76}, {78, 79}, {81, 81}, {83, 83}};
// Types whose perfect stem takes the endings of another class than the present.
constexpr TypeRange kPerfectConsonantTypes[] = {{9, 9},   {13, 13}, {20, 20}, {22, 23}, {25, 25}, {27, 29},
                                                {50, 50}, {60, 60}, {64, 64}, {66, 69}};
constexpr TypeRange kPerfectETypes[] = {{19, 19}, {21, 21}, {24, 24}, {51, 52}, {62, 62}};

// Type 17 stems that conjugate as dare (short a).
bool IsDareStem(std::string_view stem) { return stem == "d" || stem == "circumd" || stem == "vënumd"; }
// Type 73 stems other than these get alternatives with a short "id" for "ïd".
bool HasShortIdAlternative(std::string_view stem) { return stem != "caed" && stem != "cad"; }

bool ActiveDeponent(const TVerbRecord& r) { return r.Compound == 0 && r.Reflexive == 1; }

// The class of the perfect stem in the active of the perfect system.
int PerfectStemClass(int type, std::string_view stem, int verbClass) {
  if (InTypes(type, kPerfectConsonantTypes)) return 3;
  if (InTypes(type, kPerfectETypes)) return 2;
  if (type == 26) return stem == "c*" ? 4 : 1;
  return verbClass;
}

// --- Passive conversion ---

// Person lists that turn an active form into its passive: the last item p of from becomes item p of to.
struct Conversion {
  std::string_view from;
  std::string_view to;
};

// Present indicative and subjunctive by class (index 0: no class, nothing converted).
constexpr Conversion kPresentIndicativePassive[] = {
    {"", ""},
    {"ö/äs/at/s/tis/ant/", "or/\"äris/\"ätur/r/minï/\"antur/"},
    {"ö/ës/et/s/tis/ent/", "or/\"ëris/\"ëtur/r/minï/\"entur/"},
    {"ö/is/it/s/itis/unt/", "or/eris/itur/r/\"iminï/\"untur/"},
    {"ö/ïs/it/s/tis/unt/", "or/\"ïris/\"ïtur/r/minï/\"untur/"},
};
constexpr Conversion kPresentSubjunctivePassive[] = {
    {"", ""},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"ëntur/"},
    {"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"äntur/"},
    {"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"äntur/"},
    {"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"äntur/"},
};
// Imperfect indicative (Mood 0) and subjunctive (Mood 1), for every class.
constexpr Conversion kImperfectPassive[] = {
    {"m/äs/at/s/tis/ant/", "r/\"äris/\"ätur/r/minï/\"antur/"},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"ëntur/"},
};
// Future by class; classes 3 and 4 share the list of their "-am, -ës" future.
constexpr Conversion kFuturePassive[] = {
    {"", ""},
    {"ö/is/t/s/\"äbitis/\"äbunt/", "or/eris/tur/r/äb\"iminï/äb\"untur/"},
    {"ö/is/t/s/\"ëbitis/\"ëbunt/", "or/eris/tur/r/ëb\"iminï/ëb\"untur/"},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"entur/"},
    {"m/ës/et/s/tis/ent/", "r/\"ëris/\"ëtur/r/minï/\"entur/"},
};

// The list of a class from a table indexed 0 to 4; the empty list outside it.
template <std::size_t N>
const Conversion& ByClass(const Conversion (&table)[N], int verbClass) {
  return verbClass >= 0 && verbClass < static_cast<int>(N) ? table[verbClass] : table[0];
}

void Convert(PersonSlots& slots, PersonSet set, const Conversion& list) {
  EachPerson(slots, set, [&](const std::string& s, int p) {
    return ReplaceLast(s, GetItem(list.from, p), GetItem(list.to, p));
  });
}

// The forms of "sum" that follow the perfect participle in the perfect-system passive.
constexpr std::string_view kPerfectAuxiliary[] = {"sum/es/est/sumus/estis/sunt/", "sim/sïs/sit/sïmus/sïtis/sint/"};
constexpr std::string_view kPluperfectAuxiliary[] = {"eram/eräs/erat/erämus/erätis/erant/",
                                                     "essem/essës/esset/essëmus/essëtis/essent/"};
constexpr std::string_view kFuturePerfectAuxiliary = "erö/eris/erit/erimus/eritis/erunt/";

// --- Slot helpers ---

void ApplyToPersons(PersonSlots& slots, PersonSet set, const RulePair& pair) {
  if (pair.present) ChangePersons(slots, set, pair.from, pair.to, "");
}

void Replace(PersonSlots& slots, PersonSet set, std::string_view from, std::string_view to) {
  ChangePersons(slots, set, from, to, "");
}

// Every slot of the set := mark + slot.
void MarkPersons(PersonSlots& slots, PersonSet set, std::string_view mark) {
  EachPerson(slots, set, [&](const std::string& s, int) { return std::string(mark) + s; });
}

void StressPersons(PersonSlots& slots, PersonSet set, std::string_view mark = "") {
  EachPerson(slots, set, [&](const std::string& s, int) { return std::string(mark) + MarkStress(s); });
}

// Every slot of the set gets the alternative fn(slot, person).
template <typename Fn>
void AddAlternative(PersonSlots& slots, PersonSet set, Fn fn) {
  EachPerson(slots, set, [&](const std::string& s, int p) { return kernel::Alt(s, fn(s, p)); });
}

void AddEndings(PersonSlots& slots, int verbClass, Block block) {
  EachPerson(slots, kSixPersons, [&](const std::string& s, int p) {
    return Conj_Lat::JoinStemEnding(s, ClassEnding(verbClass, block, p));
  });
}

// The "3h" alternative: every slot with the pair applied.
void AddPairAlternative(PersonSlots& slots, const RulePair& pair) {
  if (pair.present) AddAlternative(slots, kSixPersons, [&](const std::string& s, int) { return kernel::ApplyPair(s, pair); });
}

// The pair of a person-list key applied person by person.
void ApplyPersonLists(PersonSlots& slots, const RulePair& pair) {
  if (!pair.present) return;
  EachPerson(slots, kSixPersons, [&](const std::string& s, int p) {
    return ReplaceLast(s, GetItem(pair.from, p), GetItem(pair.to, p));
  });
}

constexpr PersonSet kSingularAndThirdPlural = Persons({1, 2, 3, 6});
constexpr PersonSet kFirstSecondPlural = Persons({4, 5});

// The six persons of the perfect-system passive: the perfect participle (marks removed) and a
// form of "sum", the participle's plural in "ï". The auxiliary follows every alternative.
PersonSlots PerfectSystemPassive(TVerbRecord r, std::string_view auxiliary) {
  r.Compound = 1;
  const kernel::Stem30 participle = kernel::StripMarkers(GetItem(ParticipleForm(r), 1));
  const std::string plural = ReplaceLastInVariants(participle, "us", "ï");
  PersonSlots s;
  for (int p = 1; p <= 6; ++p) {
    const std::string aux = " " + GetItem(auxiliary, p);
    s[p] = MapVariants(p <= 3 ? participle.str() : plural, [&](const std::string& alt) { return alt + aux; });
  }
  return s;
}

// --- Nominal endings ---

struct NominalEndings {
  std::string_view presentNominative;
  std::string_view presentGenitive;
  std::string_view perfectParticiple;
  std::string_view gerund;
  std::string_view gerundive;
  bool stressedStem;  // the perfect participle stresses the stem's last vowel (m"onitus)
};

// By class; class 0 gives the bare stem.
constexpr NominalEndings kNominal[] = {
    {"", "", "", "", "", false},
    {"äns", "\"antis", "\"ätus", "\"andum", "\"andus", false},
    {"ëns", "\"entis", "itus", "\"endum", "\"endus", true},
    {"ëns", "\"entis", "us", "\"endum", "\"endus", false},
    {"iëns", "i\"entis", "\"ïtus", "i\"endum", "i\"endus", false},
};

const NominalEndings& NominalOf(int verbClass) { return kNominal[verbClass >= 1 && verbClass <= 4 ? verbClass : 0]; }

std::string PresentParticipleOf(std::string_view stem, int verbClass) {
  const NominalEndings& e = NominalOf(verbClass);
  if (verbClass < 1 || verbClass > 4) return std::string(stem);
  return kernel::Concat({stem, e.presentNominative, ";", stem, e.presentGenitive});
}

std::string PerfectParticipleOf(std::string_view stem, int verbClass) {
  const NominalEndings& e = NominalOf(verbClass);
  return (e.stressedStem ? MarkStress(stem) : std::string(stem)) + std::string(e.perfectParticiple);
}

// --- Present ---

// Step for type 62 (velle and its compounds): the irregular persons of the present.
void AdjustVelle(PersonSlots& ind, PersonSlots& sub, std::string_view stem, int mood) {
  static constexpr Conversion kVolIndicative{"/oli/oli/i/oli//", "/*ï/*ul/*u/*ul//"};
  static constexpr Conversion kVolSubjunctive{"ola/olä/ola/ol\"ä/ol\"ä/ola/", "*eli/*elï/*eli/*el\"ï/*el\"ï/*eli/"};
  static constexpr Conversion kIndicative{"/li/li/i/\"äli//", "/*vï/*vul/*u/äv*\"ul//"};
  static constexpr Conversion kSubjunctive{"a/ä/a/ä/ä/a/", "*i/*ï/*i/*ï/*ï/*i/"};
  const bool vol = stem == "vol";
  Convert(ind, kSixPersons, vol ? kVolIndicative : kIndicative);
  Convert(sub, kSixPersons, vol ? kVolSubjunctive : kSubjunctive);
  if (stem == "nöl" && mood == 0) {
    Replace(ind, Persons({2, 3}), "ö", "ön ");
    ind[5] = ReplaceLast(ind[5], "\"öli", "*ön vul");
  }
}

// The present forms of the types that the regular path does not give.
void AdjustPresent(const TVerbRecord& r, PersonSlots& ind, PersonSlots& sub) {
  const int type = r.VerbType;
  const std::string stem = r.Stem.str();
  const bool passive = r.Compound != 0;
  switch (type) {
    case 9:
    case 50:
      if (!passive) {
        Replace(ind, Persons({1, 6}), "a", "+\"a");
        Replace(ind, kFirstSecondPlural, "ap\"ï", "+\"api");
        Replace(sub, kSingularAndThirdPlural, "pa", "p\"a");
        if (r.Mood == 0 && stem == "inqu") ind[1] = ReplaceLast(ind[1], "iö", "*am");
      } else {
        ind[2] = ReplaceLast(ind[2], "ap\"ï", "+\"ape");
        Replace(ind, Persons({3, 4}), "ap\"ï", "+\"api");
      }
      break;
    case 13: {
      const std::string l = kernel::CharAt(stem, static_cast<long>(stem.size()) - 1);
      if (!passive) {
        Replace(ind, Persons({1, 6}), "f" + l, "f+\"" + l);
        Replace(ind, kFirstSecondPlural, l + "c\"ï", "+\"" + l + "ci");
        Replace(sub, kSingularAndThirdPlural, "f" + l, "f\"" + l);
      } else if (stem.ends_with("ac")) {
        // facio: the passive is fio, made on the stem.
        for (int p = 1; p <= 6; ++p) {
          ind[p] = ReplaceLast(stem, "ac", "*" + GetItem("iö/is/it/imus/itis/iunt/", p));
          sub[p] = ReplaceLast(stem, "ac", "*" + GetItem("iam/iäs/iat/i\"ämus/i\"ätis/iant/", p));
        }
      } else {
        ind[2] = ReplaceLast(ind[2], l + "c\"ï", "+\"" + l + "ce");
        Replace(ind, Persons({3, 4}), l + "c\"ï", "+\"" + l + "ci");
      }
      break;
    }
    case 14:
      if (passive && r.Mood == 0) {
        Replace(ind, Persons({1, 6}), "i", "*e");
      } else if (passive) {
        sub[2] = ReplaceLast(sub[2], "i", "*e");
        sub[5] = ReplaceLast(sub[5], "i\"", "*e\"");
      } else if (r.Mood == 1) {
        sub[5] = ReplaceLast(sub[5], "i", "*e");
      }
      break;
    case 15:
      if (passive) break;
      if (stem == "poses" && r.Mood == 0) Replace(ind, Persons({2, 3, 5}), "os", "ot");
      if (stem == "es" && r.Mood == 1)
        for (int p = 1; p <= 3; ++p) sub[p] = kernel::Alt(sub[p], "_" + GetItem("fuam/fuas/fuat/", p));
      break;
    case 17:
      if (!IsDareStem(stem)) break;
      Replace(ind, Persons({3, 4, 5}), "di", "d*a");
      if (!passive) ind[2] = ReplaceLast(ind[2], "di", "d*ä");
      break;
    case 61:
      if (!passive) {
        Replace(ind, Persons({2, 3, 5}), "ri", "r*");
      } else {
        ind[2] = ReplaceLast(ind[2], "re", "r*");
        ind[3] = ReplaceLast(ind[3], "ri", "r*");
      }
      break;
    case 63:
      if (stem == "or" && passive) {
        ind[1] = ReplaceLast(ind[1], "or", "*ior");
        ind[6] = ReplaceLast(ind[6], "or", "*ori");
      }
      break;
    case 72:
      if (stem == "ed" && !passive && r.Mood == 0) {
        ind[2] = kernel::Alt(ind[2], "*es");
        ind[3] = kernel::Alt(ind[3], "*est");
        ind[5] = kernel::Alt(ind[5], "*estis");
      }
      break;
    case 73:
      if (HasShortIdAlternative(stem)) {
        auto shortId = [](const std::string& s, int) { return ReplaceLast(s, "ïd", "id"); };
        AddAlternative(ind, kSixPersons, shortId);
        AddAlternative(sub, kSixPersons, shortId);
      }
      break;
    default:
      break;
  }
}

// Indicative or subjunctive from a "1s"/"1t" key: item p of the to part, each alternative put
// for the from part in the stem.
void FillFromList(PersonSlots& slots, std::string_view stem, const RulePair& pair) {
  for (int p = 1; p <= 6; ++p)
    slots[p] = MapVariants(GetItem(pair.to, p), [&](const std::string& v) { return ReplaceLast(stem, pair.from, v); });
}

// --- Imperfect ---

void AdjustImperfect(const TVerbRecord& r, PersonSlots& s) {
  const int type = r.VerbType;
  const std::string stem = r.Stem.str();
  const bool passive = r.Compound != 0;
  switch (type) {
    case 13:
      if (passive && stem.ends_with("ac")) {
        const std::string_view list = r.Mood == 0 ? "i\"ëbam/i\"ëbäs/i\"ëbat/iëb\"ämus/iëb\"ätis/i\"ëbant/"
                                                  : "ierem/ierës/ieret/ier\"ëmus/ier\"ëtis/ierent/";
        for (int p = 1; p <= 6; ++p) s[p] = ReplaceLast(stem, "ac", "*" + GetItem(list, p));
      }
      break;
    case 15:
    case 16:
      if (passive) MarkPersons(s, kSixPersons, kMissing);
      // esse: forem beside essem.
      if (type == 15 && stem == "es" && r.Mood == 1)
        AddAlternative(s, kSingularAndThirdPlural, [](const std::string& f, int) { return ReplaceLast(f, "es*s", "*for"); });
      break;
    case 62:
      if (r.Mood == 1) {
        if (stem == "vol")
          Replace(s, kSixPersons, "oler", "*ell");
        else
          Replace(s, kSixPersons, "ler", "*ll");
      }
      if (passive) MarkPersons(s, kSixPersons, kMissing);
      break;
    case 63:
      if (stem != "or" || r.Mood != 1) break;
      if (passive) {
        AddAlternative(s, Persons({2, 3, 4, 5, 6}), [](const std::string& f, int) { return ReplaceLast(f, "rï", "*re"); });
        AddAlternative(s, Persons({1}), [](const std::string& f, int) { return ReplaceLast(f, "or\"ï", "*\"ore"); });
      } else {
        AddAlternative(s, kSingularAndThirdPlural, [](const std::string& f, int) { return ReplaceLast(f, "or\"ï", "*\"ore"); });
        AddAlternative(s, kFirstSecondPlural, [](const std::string& f, int) { return ReplaceLast(f, "rï", "*re"); });
      }
      break;
    case 72:
      if (stem == "ed" && !passive && r.Mood == 1)
        AddAlternative(s, kSixPersons, [](const std::string&, int p) { return "*ess" + GetItem("em/ës/et/\"ëmus/\"ëtis/ent/", p); });
      break;
    case 73:
      if (HasShortIdAlternative(stem))
        AddAlternative(s, kSixPersons, [](const std::string& f, int) { return ReplaceLast(f, "ïd", "id"); });
      break;
    default:
      break;
  }
}

// The imperfect passive: F2, F3 and F6 lose their last stress mark, then all six are converted.
void ImperfectPassive(PersonSlots& s, int mood) {
  EachPerson(s, Persons({2, 3, 6}), [](const std::string& f, int) { return RemoveLast(f, kStress); });
  Convert(s, kSixPersons, kImperfectPassive[mood != 0 ? 1 : 0]);
}

// The perfect stem: the type rule's, then the verb's own "3a" pair applied to the stem.
std::string PerfectStem(const TVerbRecord& r, const std::string& rule) {
  kernel::Stem30 stem = r.Stem;
  if (const RulePair a = ReadRulePair("3a", rule); a.present) stem = kernel::ApplyPair(stem, a);
  if (const RulePair a = ReadRulePair("3a", r.RuleText.view()); a.present) stem = kernel::ApplyPair(stem, a);
  return stem.str();
}

// A key whose parts are "/"-lists of two items: item 1 serves persons 1, 2, 3 and 6, item 2
// persons 4 and 5. listFrom and listTo say which parts are lists.
void ApplyTwoItemKey(PersonSlots& s, const RulePair& pair, bool listFrom, bool listTo) {
  if (!pair.present) return;
  for (int item = 1; item <= 2; ++item) {
    const std::string from = listFrom ? GetItem(pair.from, item) : pair.from.str();
    const std::string to = listTo ? GetItem(pair.to, item) : pair.to.str();
    Replace(s, item == 1 ? kSingularAndThirdPlural : kFirstSecondPlural, from, to);
  }
}

// The infinitives of the types that the regular path does not give.
std::string AdjustInfinitive(const TVerbRecord& r, std::string t) {
  const std::string stem = r.Stem.str();
  const bool passive = r.Compound != 0;
  switch (r.VerbType) {
    case 9:
    case 50:
      if (passive) t = ReplaceLastInVariants(t, "ïr", "");
      break;
    case 13:
      if (passive) t = stem.ends_with("ac") ? ReplaceLast(stem, "ac", "*ieri") : ReplaceLastInVariants(t, "ïr", "");
      break;
    case 15:
      t = stem + "*se";
      if (stem == "poses") t = ReplaceLast(t, "ses", "s");
      if (passive) t = std::string(kMissing) + ReplaceLast(t, "e", "ï");  // sum has no passive
      break;
    case 17:
      if (IsDareStem(stem)) t = ReplaceLast(RemoveLast(t, kStress), "de", "da");
      break;
    case 61:
      t = stem + "*re";
      if (passive) t = ReplaceLast(t, "e", "ï");
      break;
    case 62:
      t = stem + "*le";
      if (stem == "vol") t = ReplaceLast(t, "o", "e");
      if (passive) t = ReplaceLast(t, "e", "_ï");
      break;
    case 72:
      if (stem == "ed" && !passive) t = kernel::Alt(t, "*esse");
      break;
    case 73:
      if (!HasShortIdAlternative(stem)) t = kernel::GetVariant(t, 1);
      break;
    default:
      break;
  }
  return t;
}

// The futures of the types that the regular path does not give.
void AdjustFuture(const TVerbRecord& r, PersonSlots& s) {
  const std::string stem = r.Stem.str();
  const bool passive = r.Compound != 0;
  const int mood = r.Mood != 0 ? 1 : 0;
  switch (r.VerbType) {
    case 13:
      if (passive && mood == 0 && stem.ends_with("ac"))
        for (int p = 1; p <= 6; ++p)
          s[p] = ReplaceLast(stem, "ac", "*" + GetItem("iam/iës/iet/i\"ëmus/i\"ëtis/ient/", p));
      break;
    case 15:
    case 62:
      if (passive) MarkPersons(s, kSixPersons, kMissing);
      break;
    case 16:
      if (passive != (mood == 1)) MarkPersons(s, kSixPersons, kMissing);
      break;
    case 73:
      if (HasShortIdAlternative(stem) && mood == 0)
        AddAlternative(s, kSixPersons, [](const std::string& f, int) { return ReplaceLast(f, "ïd", "id"); });
      break;
    default:
      break;
  }
}

// The present participles of the types that the regular path does not give.
std::string AdjustPresentParticiple(const TVerbRecord& r, std::string t) {
  const std::string stem = r.Stem.str();
  switch (r.VerbType) {
    case 15:
      t = stem == "poses" ? ReplaceLastInVariants(t, "ses", "*t") : ReplaceLastInVariants(t, "es", "*s");
      if (stem == "prödes") t = ReplaceLastInVariants(t, "d", "");
      break;
    case 16:
      t = MapVariants(t, [](const std::string& alt) { return alt + std::string(kMissing); });
      break;
    case 17:
      if (IsDareStem(stem)) t = kernel::Concat({stem, "*äns;", stem, "*\"antis"});
      break;
    case 73:
      if (HasShortIdAlternative(stem)) t = kernel::Alt(t, ReplaceLastInVariants(t, "ïd", "id"));
      break;
    default:
      break;
  }
  return t;
}

// The present imperatives of the types that the regular path does not give; passiveBase tells
// that persons 2 and 5 were made from the passive (a deponent).
void AdjustPresentImperative(const TVerbRecord& r, bool passiveBase, PersonSlots& s) {
  const std::string stem = r.Stem.str();
  switch (r.VerbType) {
    case 9:
    case 50:
      s[2] = ReplaceLast(s[2], "ï", "e");
      break;
    case 13:
      s[2] = ReplaceLast(s[2], "ï", "e");
      if (stem.ends_with("ac") && !passiveBase) s[2] = ReplaceLast(s[2], "e", "*");  // fac
      break;
    case 14:
      s[2] = ReplaceLast(s[2], "ii", "+ï");
      break;
    case 15:
      if (stem == "poses") MarkPersons(s, Persons({2, 5}), kMissing);  // possum has no imperative
      break;
    case 16:
      s[2] = ReplaceLast(stem, "ier", "*ï");
      s[5] = ReplaceLast(stem, "ier", "*ïte");
      break;
    case 17:
      if (IsDareStem(stem)) {
        s[2] = ReplaceLast(s[2], "s", "*");
        s[5] = ReplaceLast(s[5], "s", "*");
      }
      break;
    case 62:
      if (stem == "nöl") {
        s[2] = stem + "ï";
        s[5] = stem + "\"ïte";
      } else {
        s[2] = stem + "_ï";
        s[5] = stem + "\"_ïte";
      }
      break;
    default:
      break;
  }
}

// The future imperatives of the types that the regular path does not give.
void AdjustFutureImperative(const TVerbRecord& r, PersonSlots& s) {
  const std::string stem = r.Stem.str();
  switch (r.VerbType) {
    case 13:
      if (stem.ends_with("ac")) {  // facio: facito, faciunto, not from the passive fio
        s[2] = ReplaceLast(stem, "ac", "+\"acitö");
        s[3] = s[2];
        s[5] = ReplaceLast(stem, "ac", "+acit\"öte");
        s[6] = stem + "i\"untö";
      }
      break;
    case 14:
      Replace(s, Persons({2, 3, 5}), "it", "+ït");
      s[6] = RemoveLast(s[6], "e");
      break;
    case 15:
      if (stem == "poses") MarkPersons(s, Persons({2, 3, 5, 6}), kMissing);  // possum has no imperative
      break;
    case 34:
      if (stem == "memin") {  // memento, mementote
        s[3].clear();
        s[6].clear();
        Replace(s, Persons({2, 5}), "ini", "e*n");
      }
      break;
    case 62:
      if (stem == "nöl") {
        s[2] = stem + "*\"ïtö";
        s[3] = s[2];
        s[5] = stem + "*ït\"öte";
        s[6] = kernel::StripMarkers(s[6]);
      } else {
        s[2] = stem + "_\"ïtö";
        s[3] = s[2];
        s[5] = stem + "_ït\"öte";
        s[6] = std::string(kMissing) + s[6];
      }
      break;
    case 72:
      if (stem == "ed") {
        s[2] = kernel::Alt(s[2], "*esto");
        s[3] = s[2];
        s[5] = kernel::Alt(s[5], "*est\"ote");
      }
      break;
    default:
      break;
  }
}

}  // namespace

// --- Analysis ---

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  kernel::LookUpVerb(record, Conj_Lat::LookupVerb, language, record.Stem.view());
  std::uint8_t verbClass = Conj_Lat::InfinitiveClass(record.Stem.view());
  if (InTypes(record.VerbType, kIoTypes))
    verbClass = 4;
  else if (InTypes(record.VerbType, kConsonantTypes))
    verbClass = 3;
  // sum has no class ending; the "-" stands for the one the stem loses below.
  if (record.VerbType == 15) record.Stem = record.Stem + "-";
  record.VerbClass = verbClass;
  if (record.Stem.view().ends_with('r') && verbClass != 0) record.Reflexive = 1;
  if (record.VerbType != 0) {
    if (const RulePair x = ReadRulePair("0x", record.RuleText.view()); x.present)
      record.Stem = kernel::ApplyPair(record.Stem, x);
    if (const RulePair x = ReadRulePair("0x", Conj_Lat::TypeRule(record.VerbType)); x.present)
      record.Stem = kernel::ApplyPair(record.Stem, x);
  }
  if (record.Reflexive == 1) record.Stem = kernel::DropLast(record.Stem, 1);
  const std::size_t classEnding = verbClass == 1 || verbClass == 3 ? 1 : verbClass == 2 || verbClass == 4 ? 2 : 0;
  record.Stem = kernel::DropLast(record.Stem, classEnding);
}

// --- Present, infinitive, dictionary form ---

namespace {

// The present; markNoPassive false leaves the passive of types 15 and 62 unmarked, as the base of
// their future imperative.
std::string PresentList(TVerbRecord record, bool markNoPassive) {
  const int type = record.VerbType;
  const std::string rule = Conj_Lat::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = record.Stem.str();
  const bool passive = record.Compound != 0;
  PersonSlots ind;
  kernel::SetPersons(ind, kSixPersons, stem);
  PersonSlots sub;
  kernel::SetPersons(sub, kSixPersons, stem);

  int verbClass = record.VerbClass;
  if (type == 14)
    verbClass = 4;
  else if (type == 63 && stem == "or" && record.Mood == 0)
    verbClass = 3;

  ApplyToPersons(ind, kSixPersons, ReadRulePair("1a", rule));
  if (const RulePair g = ReadRulePair("1g", own); g.present) {
    ApplyToPersons(ind, kSixPersons, g);
    ApplyToPersons(sub, kSixPersons, g);
  }
  ApplyToPersons(sub, kSixPersons, ReadRulePair("1b", rule));

  // The stem carries the stress where the ending is unstressed.
  if (passive) {
    if (verbClass == 3) StressPersons(ind, Persons({2, 3, 4}));
    if (verbClass == 4) {
      if (InTypes(type, kIoTypes)) sub[1] = "+" + MarkStress(sub[1]);
      ind[1] = MarkStress(ind[1]);
    }
  } else if (verbClass == 3) {
    StressPersons(ind, kFirstSecondPlural);
  }

  if (const RulePair s = ReadRulePair("1s", rule); s.present)
    FillFromList(ind, stem, s);
  else
    AddEndings(ind, verbClass, Conj_Lat::kPresentBlock);
  if (const RulePair t = ReadRulePair("1t", rule); t.present)
    FillFromList(sub, stem, t);
  else
    AddEndings(sub, verbClass, Conj_Lat::kPresentSubjunctiveBlock);

  if (type == 62) AdjustVelle(ind, sub, stem, record.Mood);

  if (passive) {
    if (record.Mood == 0)
      Convert(ind, kSixPersons, ByClass(kPresentIndicativePassive, verbClass));
    else
      Convert(sub, kSixPersons, ByClass(kPresentSubjunctivePassive, verbClass));
  }
  if (ActiveDeponent(record) && type != 16) {
    MarkPersons(ind, kSixPersons, kMissing);
    MarkPersons(sub, kSixPersons, kMissing);
  }

  AdjustPresent(record, ind, sub);

  if (const RulePair z = ReadRulePair("1z", own); z.present) {
    ApplyToPersons(ind, kSixPersons, z);
    ApplyToPersons(sub, kSixPersons, z);
  }
  ApplyPersonLists(ind, ReadRulePair("1q", rule));
  ApplyToPersons(sub, kSixPersons, ReadRulePair("1b", rule));

  // These types have no passive.
  if (passive && (type == 1 || type == 47)) {
    MarkPersons(ind, kSixPersons, kMissing);
    MarkPersons(sub, kSixPersons, kMissing);
  }
  // Nor have sum, possum, volo, nolo and malo, whose other passive tenses are marked as well.
  if (passive && markNoPassive && (type == 15 || type == 62)) {
    MarkPersons(ind, kSixPersons, kMissing);
    MarkPersons(sub, kSixPersons, kMissing);
  }

  if (const int n = Conj_Lat::AlternativeClass(own); n != 0) {
    const PersonSet indicative = Persons({2, 3, 4, 5, 6});
    AddAlternative(ind, indicative,
                   [&](const std::string&, int p) { return stem + ClassEnding(n, Conj_Lat::kPresentBlock, p); });
    AddAlternative(sub, kSixPersons, [&](const std::string&, int p) {
      return stem + ClassEnding(n, Conj_Lat::kPresentSubjunctiveBlock, p);
    });
    // The last occurrence is in the appended alternative, which the lists of its own class
    // convert (those of class 1 would leave the endings of another class active).
    if (passive) {
      Convert(ind, indicative, ByClass(kPresentIndicativePassive, n));
      Convert(sub, kSixPersons, ByClass(kPresentSubjunctivePassive, n));
    }
  }
  return JoinPersons(record.Mood == 1 ? sub : ind);
}

}  // namespace

std::string PresentForms(TVerbRecord record) { return PresentList(record, true); }

std::string InfinitiveForm(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string stem = record.Stem.str();
  const bool passive = record.Compound != 0;
  int verbClass = record.VerbClass;
  if (InTypes(type, kIoTypes))
    verbClass = 3;
  else if (type == 14)
    verbClass = 4;

  // The active infinitive of a class, and its passive made from it.
  auto active = [&stem](int c) -> std::string {
    switch (c) {
      case 1: return stem + "\"äre";
      case 2: return stem + "\"ëre";
      case 3: return MarkStress(stem) + "ere";
      case 4: return stem + "\"ïre";
      default: return stem;
    }
  };
  auto toPassive = [](std::string_view form, int c) {
    if (c == 1 || c == 2 || c == 4) return ReplaceLastInVariants(form, "e", "ï");
    if (c == 3) return ReplaceLastInVariants(form, "ere", "ï");
    return std::string(form);
  };

  std::string t = active(verbClass);
  if (const RulePair b = ReadRulePair("0b", Conj_Lat::TypeRule(record.VerbType)); b.present)
    t = kernel::Alt(t, ReplaceLast(stem, b.from, b.to));
  if (passive) t = toPassive(t, verbClass);

  t = AdjustInfinitive(record, t);

  // The alternative of class n is converted on its own: converting every alternative again would
  // change the stem of a passive already made (l"egï would become l"ïgï).
  if (const int n = Conj_Lat::AlternativeClass(record.RuleText.view()); n != 0) {
    const std::string alternative = active(n);
    t = kernel::Alt(t, passive ? toPassive(alternative, n) : alternative);
  }
  if (ActiveDeponent(record)) t = std::string(kMissing) + t;
  return t + "/";
}

std::string DictionaryForm(TVerbRecord record) {
  record.Compound = record.Reflexive;
  record.Mood = 0;
  std::string t = GetItem(PresentForms(record), 1);
  const std::string_view own = record.RuleText.view();
  if (const RulePair a = ReadRulePair("0a", own); a.present) t = kernel::ApplyPair(t, a);
  if (const RulePair b = ReadRulePair("0b", own); b.present) t = kernel::Alt(t, b.to);
  return t + "/";
}

// --- Imperfect, perfect system, future ---

std::string ImperfectForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string rule = Conj_Lat::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = record.Stem.str();
  const bool passive = record.Compound != 0;
  const int mood = record.Mood != 0 ? 1 : 0;
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  int verbClass = record.VerbClass;

  if (InTypes(type, kIoTypes) && mood == 1) {
    verbClass = 3;
    if (passive)
      s[1] = "+" + MarkStress(s[1]);
    else
      StressPersons(s, kSingularAndThirdPlural, "+");
  }
  if (type == 15 && stem == "poses") {
    if (mood == 0) {
      Replace(s, kSingularAndThirdPlural, "os", "\"ot");
      Replace(s, kFirstSecondPlural, "os", "ot");
    } else {
      Replace(s, kSixPersons, "ose", "o");
    }
  }
  ApplyToPersons(s, kSixPersons, ReadRulePair("1g", own));

  if (mood == 0) {
    AddEndings(s, verbClass, Conj_Lat::kImperfectBlock);
    ApplyToPersons(s, kSixPersons, ReadRulePair("2a", rule));
    ApplyTwoItemKey(s, ReadRulePair("2c", rule), true, false);
  } else {
    AddEndings(s, verbClass, Conj_Lat::kImperfectSubjunctiveBlock);
    ApplyToPersons(s, kSixPersons, ReadRulePair("2b", rule));
  }

  if (passive) ImperfectPassive(s, mood);
  if (ActiveDeponent(record) && type != 16) MarkPersons(s, kSixPersons, kMissing);
  AdjustImperfect(record, s);

  if (const int n = Conj_Lat::AlternativeClass(own); n != 0) {
    const Block block = mood == 0 ? Conj_Lat::kImperfectBlock : Conj_Lat::kImperfectSubjunctiveBlock;
    AddAlternative(s, kSixPersons, [&](const std::string&, int p) { return stem + ClassEnding(n, block, p); });
    if (passive) ImperfectPassive(s, mood);
  }
  return JoinPersons(s);
}

std::string PreteriteForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string rule = Conj_Lat::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const bool passive = record.Compound != 0;
  const int mood = record.Mood != 0 ? 1 : 0;
  const std::string stem = passive ? record.Stem.str() : PerfectStem(record, rule);
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  const int verbClass = passive ? record.VerbClass : PerfectStemClass(type, stem, record.VerbClass);

  if (mood == 0) {
    AddEndings(s, verbClass, Conj_Lat::kPerfectBlock);
    ApplyPersonLists(s, ReadRulePair("3q", rule));
    if (const RulePair r3 = ReadRulePair("3r", own); r3.present && !passive)
      AddAlternative(s, Persons({1, 3, 4, 6}), [&](const std::string&, int p) { return stem + GetItem(r3.to, p); });
    if (type == 15) s[4] = ReplaceLast(s[4], "fu", "f\"u");
  } else {
    if (verbClass == 3) StressPersons(s, kSingularAndThirdPlural);
    AddEndings(s, verbClass, Conj_Lat::kPerfectSubjunctiveBlock);
    ApplyPersonLists(s, ReadRulePair("3r", rule));
  }
  AddPairAlternative(s, ReadRulePair("3h", own));

  if (passive) s = PerfectSystemPassive(record, kPerfectAuxiliary[mood]);
  if (ActiveDeponent(record)) MarkPersons(s, kSixPersons, kMissing);
  ApplyToPersons(s, kSixPersons, ReadRulePair("3z", own));
  ApplyToPersons(s, kSixPersons, ReadRulePair("3z", rule));
  if (passive && (type == 15 || type == 62)) MarkPersons(s, kSixPersons, kMissing);

  if (const int n = Conj_Lat::AlternativeClass(own); n != 0 && !passive) {
    const Block block = mood == 0 ? Conj_Lat::kPerfectBlock : Conj_Lat::kPerfectSubjunctiveBlock;
    AddAlternative(s, kSixPersons, [&](const std::string&, int p) { return stem + ClassEnding(n, block, p); });
  }
  return JoinPersons(s);
}

std::string PluperfectForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string rule = Conj_Lat::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const bool passive = record.Compound != 0;
  const int mood = record.Mood != 0 ? 1 : 0;
  const std::string stem = passive ? record.Stem.str() : PerfectStem(record, rule);
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  const int verbClass = passive ? record.VerbClass : PerfectStemClass(type, stem, record.VerbClass);

  if (mood == 0) {
    if (verbClass == 3) StressPersons(s, kSingularAndThirdPlural);
    AddEndings(s, verbClass, Conj_Lat::kPluperfectBlock);
    // Only the to part of "5a" is a list here (the future reads it as a plain pair).
    ApplyTwoItemKey(s, ReadRulePair("5a", rule), false, true);
  } else {
    AddEndings(s, verbClass, Conj_Lat::kPluperfectSubjunctiveBlock);
    ApplyTwoItemKey(s, ReadRulePair("5b", rule), true, true);
  }
  ApplyToPersons(s, kSixPersons, ReadRulePair("3z", rule));
  AddPairAlternative(s, ReadRulePair("3h", own));

  if (passive) s = PerfectSystemPassive(record, kPluperfectAuxiliary[mood]);
  if (ActiveDeponent(record)) MarkPersons(s, kSixPersons, kMissing);
  if (passive && (type == 15 || type == 62)) MarkPersons(s, kSixPersons, kMissing);

  if (const int n = Conj_Lat::AlternativeClass(own); n != 0 && !passive) {
    const Block block = mood == 0 ? Conj_Lat::kPluperfectBlock : Conj_Lat::kPluperfectSubjunctiveBlock;
    AddAlternative(s, kSixPersons, [&](const std::string&, int p) { return stem + ClassEnding(n, block, p); });
  }
  return JoinPersons(s);
}

std::string FutureForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string rule = Conj_Lat::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const std::string stem = record.Stem.str();
  const bool passive = record.Compound != 0;
  const int mood = record.Mood != 0 ? 1 : 0;
  PersonSlots s;
  kernel::SetPersons(s, kSixPersons, stem);
  int verbClass = record.VerbClass;

  if (mood == 0) {
    if (type == 14) verbClass = 2;
    if (type == 15) {
      verbClass = 2;
      StressPersons(s, kFirstSecondPlural);
      if (stem == "poses") {
        Replace(s, kSingularAndThirdPlural, "os", "\"ot");
        Replace(s, kFirstSecondPlural, "os", "ot");
      }
    }
    ApplyToPersons(s, kSixPersons, ReadRulePair("1g", own));
    AddEndings(s, verbClass, Conj_Lat::kFutureBlock);
    ApplyToPersons(s, kSixPersons, ReadRulePair("5a", rule));
  } else {
    if (!passive) {
      ApplyToPersons(s, kSixPersons, ReadRulePair("3a", rule));
      ApplyToPersons(s, kSixPersons, ReadRulePair("3a", own));
      verbClass = PerfectStemClass(type, stem, verbClass);
    }
    if (verbClass == 3) StressPersons(s, kSingularAndThirdPlural, "+");
    AddEndings(s, verbClass, Conj_Lat::kFuturePerfectBlock);
    ApplyToPersons(s, kSixPersons, ReadRulePair("3z", rule));
    AddPairAlternative(s, ReadRulePair("3h", own));
  }

  if (passive) {
    if (mood == 0)
      Convert(s, kSixPersons, ByClass(kFuturePassive, verbClass));
    else
      s = PerfectSystemPassive(record, kFuturePerfectAuxiliary);
  }
  if (ActiveDeponent(record) && type != 16) MarkPersons(s, kSixPersons, kMissing);

  AdjustFuture(record, s);

  if (const int n = Conj_Lat::AlternativeClass(own); n != 0) {
    if (mood == 0) {
      AddAlternative(s, kSixPersons,
                     [&](const std::string&, int p) { return stem + ClassEnding(n, Conj_Lat::kFutureBlock, p); });
      if (passive) Convert(s, kSixPersons, ByClass(kFuturePassive, n));
    } else if (!passive) {
      AddAlternative(s, kSixPersons, [&](const std::string&, int p) {
        return stem + ClassEnding(n, Conj_Lat::kFuturePerfectBlock, p);
      });
    }
  }
  return JoinPersons(s);
}

// --- Participles, gerund, gerundive, supine, imperative ---

std::string ParticipleForm(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string stem = record.Stem.str();
  const std::string_view own = record.RuleText.view();
  int verbClass = record.VerbClass;
  if (type == 14)
    verbClass = 4;
  else if (type == 25 || type == 64)
    verbClass = 3;
  const int n = Conj_Lat::AlternativeClass(own);

  std::string t;
  if (record.Compound != 0) {
    const std::string rule = Conj_Lat::TypeRule(record.VerbType);
    t = PerfectParticipleOf(stem, verbClass);
    if (const RulePair a = ReadRulePair("4a", rule); a.present) t = kernel::ApplyPair(t, a);
    if (const RulePair a = ReadRulePair("4a", own); a.present) t = kernel::ApplyPair(t, a);
    if (const RulePair b = ReadRulePair("4b", rule); b.present) t = kernel::Alt(t, kernel::ApplyPair(stem, b));
    if (const RulePair b = ReadRulePair("4b", own); b.present) t = kernel::Alt(t, b.to);
    if (n != 0) t = kernel::Alt(t, PerfectParticipleOf(stem, n));
  } else {
    t = PresentParticipleOf(stem, verbClass);
    if (const RulePair g = ReadRulePair("1g", own); g.present) t = ReplaceLastInVariants(t, g.from, g.to);
    t = AdjustPresentParticiple(record, t);
    if (n != 0) t = kernel::Alt(t, PresentParticipleOf(stem, n));
  }
  return t + "/";
}

namespace {

// The gerund (gerundive false) or the gerundive, which differ only in their endings.
std::string VerbalNoun(const TVerbRecord& record, bool gerundive) {
  const int type = record.VerbType;
  const std::string stem = record.Stem.str();
  const int verbClass = type == 14 ? 4 : record.VerbClass;
  auto ending = [gerundive](int c) { return gerundive ? NominalOf(c).gerundive : NominalOf(c).gerund; };

  std::string t = stem + std::string(ending(verbClass));
  switch (type) {
    case 14:
      t = stem + (gerundive ? "*e\"undus" : "*e\"undum");
      break;
    case 15:
      if (stem == "poses") t = ReplaceLast(stem, "ses", gerundive ? "*t\"endus" : "*t\"endum");
      t = std::string(kMissing) + t;  // sum and its compounds have neither
      break;
    case 16:
      t += kMissing;
      break;
    case 17:
      if (IsDareStem(stem)) t = ReplaceLast(t, "e", "a*");
      break;
    case 73:
      if (HasShortIdAlternative(stem)) t = kernel::Alt(t, ReplaceLast(t, "ïd", "id"));
      break;
    default:
      break;
  }
  if (const int n = Conj_Lat::AlternativeClass(record.RuleText.view()); n != 0)
    t = kernel::Alt(t, stem + std::string(ending(n)));
  return t + "/";
}

}  // namespace

std::string GerundForm(TVerbRecord record) { return VerbalNoun(record, false); }

std::string GerundiveForm(TVerbRecord record) {
  if (record.Compound != 0) {
    const std::string supine = ReplaceLastInVariants(GetItem(ParticipleForm(record), 1), "s", "m");
    return (record.VerbType == 15 ? std::string(kMissing) : std::string()) + supine + "/";  // sum has none
  }
  return VerbalNoun(record, true);
}

std::string ImperativeForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string stem = record.Stem.str();
  TVerbRecord copy = record;
  copy.Mood = 0;
  std::string present = PresentList(copy, false);
  int verbClass = record.VerbClass;
  if (type == 14)
    verbClass = 4;
  else if (type == 63 && stem == "or" && record.Compound == 0)
    verbClass = 3;

  PersonSlots s;
  if (record.Compound == 0) {
    if (record.Reflexive == 1) {
      copy.Compound = 1;
      present = PresentForms(copy);
      s[2] = ReplaceLast(GetItem(present, 2), "is", "e");
      s[5] = GetItem(present, 5);
    } else {
      const std::string second = GetItem(present, 2);
      s[2] = verbClass == 3 ? ReplaceLastInVariants(second, "is", "e")
             : verbClass == 1 || verbClass == 2 || verbClass == 4 ? ReplaceLastInVariants(second, "s", "")
                                                                   : second;
      s[5] = ReplaceLastInVariants(GetItem(present, 5), "is", "e");
    }
    AdjustPresentImperative(record, copy.Compound != 0, s);
    return JoinPersons(s);
  }

  auto toFuture = [](const std::string& form) { return ReplaceLastInVariants(form, "ur", "ö"); };
  s[2] = toFuture(GetItem(present, 3));
  s[3] = s[2];
  s[5] = MapVariants(s[2], [](const std::string& alt) { return ReplaceLast(RemoveLast(alt, kStress), "ö", "\"öte"); });
  s[6] = toFuture(GetItem(present, 6));
  if (record.Reflexive == 1) {
    s[2] = ReplaceLast(s[2], "ö", "or");
    s[3] = s[2];
    s[6] = ReplaceLast(s[6], "ö", "or");
    s[5].clear();
  }
  AdjustFutureImperative(record, s);
  return JoinPersons(s);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .PluperfectForms = PluperfectForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
    .GerundiveForm = GerundiveForm,
    .DictionaryForm = DictionaryForm,
};

}  // namespace Taiv_Lat
