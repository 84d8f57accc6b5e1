// Galician conjugation engine.
#include "engines/western/taiv_gal.h"

#include "engines/western/conj_gal.h"
#include "engines/western/romance_kit.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Gal {

using namespace RomanceKit::Names;

namespace {

// Blocks of the ending list, each item k of a block being block + k.
constexpr int kPresentBlock = 0;              // 6·c - 6 + p: items 1-18
constexpr int kSubjunctiveClass1Block = 18;   // items 19-24
constexpr int kSubjunctiveBlock = 24;         // items 25-30, classes 2 and 3
constexpr int kImperfectClass1Block = 30;     // items 31-36
constexpr int kImperfectBlock = 36;           // items 37-42, also the conditional
constexpr int kPreteriteBlock = 36;           // 6·c + 36 + p: items 43-60
constexpr int kImperfectSubjunctiveBlock = 60;  // items 61-66
constexpr int kPluperfectBlock = 66;          // items 67-72
constexpr int kFutureBlock = 72;              // items 73-78
constexpr int kPersonalBlock = 78;            // items 79-84, also the future subjunctive
constexpr int kStrongPreteriteBlock = 96;     // items 97-102

// Respellings of the infinitive before the analysis, by type; the first ending that fits wins.
struct Respelling {
  int type;
  std::string_view from;
  std::string_view to;
};
constexpr Respelling kRespellings[] = {
    {24, "ecir", "icer"}, {47, "uvir", "ír"}, {55, "or", "oñer"}, {55, "ór", "oñer"},
    {89, "ibir", "eber"}, {91, "ibir", "eber"},
};

// The type a verb unknown to the dictionary gets, by class (index = class).
constexpr std::uint8_t kDefaultType[] = {0, 14, 77, 49};

// Types whose future stem is the infinitive stem less its last letter with "r" (facer gives far).
constexpr std::initializer_list<int> kShortFutureTypes = {24, 33};

// The last "i" of the text made stressed, with the spelling-change mark.
std::string StressLastI(std::string_view text) { return ReplaceLast(text, "i", "+í"); }

std::string Ending(int n) { return Conj_Gal::Ending(n); }

// The infinitive ending of the verb's class, its i stressed for an -ír verb ("" for class 0).
std::string InfinitiveEnding(const TVerbRecord& r) {
  std::string ending = Conj_Gal::ClassEnding(r.VerbClass);
  if (r.VerbFlag == 1 && r.VerbClass == 3) ending = StressLastI(ending);
  return ending;
}

// Every slot with the reflexive pronoun attached (none for a verb that is not reflexive).
void AttachEnclitics(FiniteSlots& f, std::uint8_t reflexive) {
  for (int p = 1; p <= 6; ++p) f[p] = Conj_Gal::AttachEnclitic(f[p], reflexive, static_cast<std::uint8_t>(p));
}

std::string Rule(const TVerbRecord& r) { return Conj_Gal::TypeRule(r.VerbType); }

// Item p of a person list built from the stem with each alternative followed by tail (tail
// goes in the place of from, as ReplaceLast does).
std::string ListForm(std::string_view stem, const RulePair& pair, std::string_view item, std::string_view tail) {
  return MapVariants(item, [&](const std::string& v) { return ReplaceLast(stem, pair.from, v + std::string(tail)); });
}

// Both present moods as the present routine builds them.
void BuildPresent(const TVerbRecord& r, PresentSlots& ind, PresentSlots& subj) {
  const std::string rule = Rule(r);
  const std::string stem = r.Stem.str();
  const int c = r.VerbClass;
  for (int p = 1; p <= 6; ++p) ind[p] = subj[p] = stem;

  if (r.VerbFlag == 1 && !HasRuleKey("1b", rule)) {
    ind[1] = ind[1].str() + "+i";
    for (int p = 1; p <= 6; ++p) subj[p] = subj[p].str() + "+i";
  }
  if (const RulePair a = ReadRulePair("1a", rule); a.present) {
    // One mark in front, also where the changed stem begins with the pair's own (ir gives *vaia).
    ind[1] = kernel::MarkIrregular(ApplyPair(ind[1], a));
    for (int p = 1; p <= 6; ++p) subj[p] = kernel::MarkIrregular(ApplyPair(subj[p], a));
  }
  if (const RulePair b = ReadRulePair("1b", rule); b.present) {
    const kernel::PersonSet set = kernel::Persons({1, 2, 3, 6});
    RomanceKit::ApplyPairTo(ind, set, b);
    RomanceKit::ApplyPairTo(subj, set, b);
  }
  if (const RulePair d = ReadRulePair("1d", rule); d.present) RomanceKit::ApplyPairTo(ind, kernel::Persons({2, 3, 6}), d);

  if (const RulePair s = ReadRulePair("1s", rule); s.present) {
    RomanceKit::ApplyPersonList(ind, stem, s);
  } else if (c >= 1 && c <= 3) {
    for (int p = 1; p <= 6; ++p)
      ind[p] = Conj_Gal::JoinStemEnding(ind[p], Ending(kPresentBlock + 6 * c - 6 + p), c, r.RuleText);
  }
  if (const RulePair t = ReadRulePair("1t", rule); t.present) {
    RomanceKit::ApplyPersonList(subj, stem, t);
  } else if (c >= 1 && c <= 3) {
    const int block = c == 1 ? kSubjunctiveClass1Block : kSubjunctiveBlock;
    for (int p = 1; p <= 6; ++p) subj[p] = Conj_Gal::JoinStemEnding(subj[p], Ending(block + p), c, r.RuleText);
  }
  // Oír keeps its plain i in the first and second plural (oímos comes from its own list).
  if (r.VerbFlag == 1 && r.VerbType != 47)
    for (int p : {4, 5}) ind[p] = StressLastI(ind[p]);
  if (r.Reflexive != 0)
    for (int p = 1; p <= 6; ++p) {
      ind[p] = Conj_Gal::AttachEnclitic(ind[p], r.Reflexive, static_cast<std::uint8_t>(p));
      subj[p] = Conj_Gal::AttachEnclitic(subj[p], r.Reflexive, static_cast<std::uint8_t>(p));
    }
  if (const RulePair c1 = ReadRulePair("1c", rule); c1.present) RomanceKit::AddSlotAlternatives(subj, c1);
}

// Every alternative of the form with its last "i" made "½e" (the archaic preterite endings);
// "" when no alternative has an "i" to change.
std::string ArchaicPreterite(std::string_view form) {
  std::string r;
  const int count = kernel::CountVariants(form);
  for (int v = 1; v <= count; ++v) {
    const std::string alt = kernel::GetVariant(form, static_cast<std::uint8_t>(v));
    if (alt.find('i') == std::string::npos) continue;
    if (!r.empty()) r.push_back(';');
    r += ReplaceLast(alt, "i", "½e");
  }
  return r;
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  std::string stem = record.Stem.str();
  record.Reflexive = 0;
  if (stem.ends_with("-se")) {
    stem = DropLast(stem, 3);
    record.Reflexive = 1;
  }
  kernel::LookUpVerb(record, Conj_Gal::LookupVerb, language, stem);

  for (const Respelling& row : kRespellings)
    if (row.type == record.VerbType && stem.ends_with(row.from)) {
      stem = ReplaceLast(stem, row.from, row.to);
      break;
    }
  record.Stem = stem;
  if (record.VerbType != 0) {
    if (const RulePair x = ReadRulePair("0x", Rule(record)); x.present) record.Stem = ApplyPair(record.Stem, x);
    if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);
  }

  record.VerbClass = Conj_Gal::InfinitiveClass(record.Stem);
  record.VerbFlag = 0;
  if (record.VerbClass == 6) {
    record.VerbClass = 3;
    record.VerbFlag = 1;
  }
  if (record.VerbType == 0) record.VerbType = kDefaultType[record.VerbClass];
  if (HasRuleKey("0r", Rule(record))) record.VerbFlag = 1;
  record.Stem = DropLast(record.Stem, 2);
}

std::string InfinitiveForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  std::string ending = InfinitiveEnding(record);
  if (record.Reflexive != 0) ending += "-se";
  std::string t = record.Stem.str() + ending;
  if (const RulePair b = ReadRulePair("0b", rule); b.present) t = kernel::WithAlternative(t, b);
  if (const RulePair b = ReadRulePair("0b", record.RuleText); b.present) t = kernel::WithAlternative(t, b);
  if (record.VerbType == 55) t = ReplaceLast(t, "o", "+ó");
  return t + "/";
}

std::string PersonalInfinitiveForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  // The same infinitive as the infinitive routine, so oír keeps its stressed i (oíres).
  const std::string base = record.Stem.str() + InfinitiveEnding(record);
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) {
    std::string form = base + Ending(kPersonalBlock + p);
    if (record.Reflexive != 0) {
      if (p == 4 && !form.empty()) form.pop_back();
      form += Conj_Gal::Pronoun(1, static_cast<std::uint8_t>(p));
    }
    f[p] = form;
  }
  if (const RulePair b = ReadRulePair("0b", rule); b.present) RomanceKit::AddSlotAlternatives(f, b);
  if (record.VerbType == 55)
    for (int p : {1, 3}) f[p] = ReplaceLast(f[p], "o", "+ó");
  return RomanceKit::JoinSix(f);
}

std::string PresentForms(TVerbRecord record) {
  PresentSlots ind;
  PresentSlots subj;
  BuildPresent(record, ind, subj);
  return RomanceKit::JoinSix(record.Mood == 0 ? ind : subj);
}

std::string ImperfectForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  const int block = record.VerbClass == 1 ? kImperfectClass1Block : kImperfectBlock;
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = stem + Ending(block + p);
  if (record.VerbFlag == 1)
    for (int p : {4, 5}) f[p] = ReplaceLast(f[p], "i", "+ï");
  if (record.VerbType == 47) {
    for (int p : {1, 2, 3, 6}) f[p] = Alt(f[p], ReplaceLast(f[p], "o", "ouv"));
    for (int p : {4, 5}) f[p] = Alt(f[p], ReplaceLast(f[p], "+ï", "uví"));
  } else if (IsOneOf(record.VerbType, {89, 91})) {
    for (int p = 1; p <= 6; ++p) f[p] = Alt(f[p], ReplaceLast(f[p], "eb", "ib"));
  }
  if (const RulePair s = ReadRulePair("7s", rule); s.present) RomanceKit::ApplyPersonList(f, stem, s);
  // The pronoun goes on last, so a "7s" list keeps it too.
  AttachEnclitics(f, record.Reflexive);
  return RomanceKit::JoinSix(f);
}

std::string PreteriteForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = stem;
  if (const RulePair a = ReadRulePair("2a", rule); a.present)
    for (int p = 1; p <= 6; ++p) f[p] = ApplyPair(stem, a);
  if (const RulePair b = ReadRulePair("2b", rule); b.present)
    for (int p = 1; p <= 6; ++p) f[p] = ReplaceLast(stem, b.from, kernel::PersonField(b.to, p == 3 ? 2 : 1));

  if (HasRuleKey("2w", rule)) {
    for (int p = 1; p <= 6; ++p) f[p] = f[p].str() + Ending(kStrongPreteriteBlock + p);
  } else if (const RulePair s = ReadRulePair("2s", rule); s.present) {
    RomanceKit::ApplyPersonList(f, stem, s);
  } else {
    // A stressed i (VerbFlag 1) joins as class 6, which writes the ending's i as í.
    const int c = record.VerbClass;
    const int seamClass = record.VerbFlag == 1 ? 6 : c;
    for (int p = 1; p <= 6; ++p)
      f[p] = c >= 1 && c <= 3
                 ? Conj_Gal::JoinStemEnding(stem, Ending(kPreteriteBlock + 6 * c + p), seamClass, record.RuleText)
                 : stem;
  }

  if (record.Mood == 0 && record.SubTense == 1) {
    if (kernel::KernelOptions[kernel::OptLGal_2sg4] != 0 && record.VerbClass == 2)
      if (const std::string old = ArchaicPreterite(f[2]); !old.empty()) f[2] = Alt(f[2], old);
    if (kernel::KernelOptions[kernel::OptLGal_3sg1] != 0 && record.VerbClass == 3)
      if (const std::string old = ArchaicPreterite(f[3]); !old.empty()) f[3] = Alt(f[3], old);
    AttachEnclitics(f, record.Reflexive);
    return RomanceKit::JoinSix(f);
  }

  // The other tenses take every alternative of the third plural less its last three letters.
  const kernel::Stem30 stems = MapVariants(f[6], [](const std::string& alt) { return DropLast(alt, 3); });
  FiniteSlots built;
  const int count = kernel::CountVariants(stems);
  for (int v = 1; v <= count; ++v) {
    const std::string a = kernel::GetVariant(stems, static_cast<std::uint8_t>(v));
    for (int p = 1; p <= 6; ++p) {
      std::string form;
      if (record.SubTense == 1)
        form = a + "r" + Ending(kPersonalBlock + p);
      else if (record.Mood == 1)
        form = a + Ending(kImperfectSubjunctiveBlock + p);
      else
        form = a + Ending(kPluperfectBlock + p);
      built[p] = v == 1 ? form : Alt(built[p], form);
    }
  }
  // A reflexive verb carries its pronoun in these tenses as in the others (lavarame).
  AttachEnclitics(built, record.Reflexive);
  return RomanceKit::JoinSix(built);
}

std::string FutureForms(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  const bool future = record.SubTense != 0;
  const int block = future ? kFutureBlock : kImperfectBlock;
  std::string base = IsOneOf(record.VerbType, kShortFutureTypes) ? "*" + DropLast(stem, 1) + "r"
                                                                  : stem + Conj_Gal::ClassEnding(record.VerbClass);
  if (record.Reflexive != 0) {
    if (IsOneOf(record.VerbType, {33, 74})) base = ReplaceLast(base, "ar", "á");
    if (record.VerbType == 24) base = ReplaceLast(base, "ir", "i");
  }
  const RulePair list = ReadRulePair("6s", rule);
  // A list shorter than six items gives its first item to the persons it lacks.
  const int listItems = kernel::CountSlashes(list.to);
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) {
    const auto person = static_cast<std::uint8_t>(p);
    // The reflexive pronoun stands between the infinitive and the ending (lavarme-ei).
    const std::string pronoun = record.Reflexive != 0 ? Conj_Gal::Pronoun(1, person) + "-" : std::string();
    const std::string tail = pronoun + Ending(block + p);
    if (list.present)
      f[p] = ListForm(stem, list, kernel::GetItem(list.to, p <= listItems ? p : 1), tail);
    else
      f[p] = base + tail;
  }
  return RomanceKit::JoinSix(f);
}

std::string GerundForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  std::string t;
  if (record.VerbType == 55) {
    t = "*" + stem + "ondo";
  } else {
    switch (record.VerbClass) {
      case 1: t = stem + "ando"; break;
      case 2: t = Conj_Gal::JoinStemEnding(stem, "endo", 2, record.RuleText); break;
      case 3:
        t = Conj_Gal::JoinStemEnding(stem, "indo", 3, record.RuleText);
        if (record.VerbFlag == 1) t = StressLastI(t);
        break;
      default: t = stem; break;
    }
  }
  if (const RulePair b = ReadRulePair("5b", rule); b.present) t = kernel::WithAlternative(t, b);
  if (const RulePair s = ReadRulePair("5s", rule); s.present) t = RomanceKit::PersonListForm(stem, s, 1);
  // "-se" goes on last, so a "5s" gerund keeps it too.
  if (record.Reflexive != 0) t = kernel::SuffixEach(t, "-se");
  return t + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Rule(record);
  const std::string stem = record.Stem.str();
  std::string t;
  if (const RulePair a = ReadRulePair("4a", rule); a.present) {
    t = "*" + ApplyPair(stem, a);
  } else if (const RulePair own = ReadRulePair("4a", record.RuleText); own.present) {
    t = "*" + own.to.str();
  } else {
    t = stem + (record.VerbClass == 1 ? "ado" : "ido");
    if (record.VerbFlag == 1) t = StressLastI(t);
  }
  if (const RulePair b = ReadRulePair("4b", rule); b.present) t = kernel::WithAlternative(t, b);
  if (const RulePair b = ReadRulePair("4b", record.RuleText); b.present) t = Alt(t, "*" + b.to.str());
  // A reflexive verb has no participle of its own: every alternative is marked missing.
  if (record.Reflexive != 0) t = kernel::PrefixEach("_", t);
  return t + "/";
}

std::string ImperativeForms(TVerbRecord record) {
  // The second persons come from the plain present; a reflexive verb then gets its pronoun.
  TVerbRecord plain = record;
  plain.Reflexive = 0;
  PresentSlots ind;
  PresentSlots subj;
  BuildPresent(record, ind, subj);
  PresentSlots plainInd;
  PresentSlots plainSubj;
  BuildPresent(plain, plainInd, plainSubj);

  FiniteSlots f;
  f[3] = subj[3];
  f[4] = subj[4];
  f[6] = subj[6];
  f[2] = plainInd[3];
  std::string second = plainInd[5].str();
  if (record.VerbType == 37) second = kernel::GetVariant(second, 1);
  second = MapVariants(second, [](const std::string& alt) { return DropLast(alt, 1); });
  if (record.VerbType == 69) {
    // Ser: é gives sé, sodes gives sede.
    std::string sing = ReplaceLast(f[2], "é", "*sé");
    if (sing.starts_with("**")) sing.erase(0, 1);
    f[2] = sing;
    second = ReplaceLast(second, "o", "e");
  }
  f[5] = second;
  if (record.Reflexive != 0)
    for (int p : {2, 5}) f[p] = Conj_Gal::AttachEnclitic(f[p], record.Reflexive, static_cast<std::uint8_t>(p));
  return RomanceKit::JoinSix(f);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .PersonalInfinitiveForms = PersonalInfinitiveForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_Gal
