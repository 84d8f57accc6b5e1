// Portuguese conjugation engine.
#include "engines/romance/taiv_por.h"

#include <initializer_list>
#include <tuple>

#include "engines/romance/conj_por.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Por {

using namespace kernel::Names;
using kernel::InSet;

namespace {

constexpr kernel::LanguageAccess kPortuguese{Conj_Por::kLanguage};
constexpr PersonSet kAll = kernel::kSixPersons;
constexpr const char* kArchaic = "½";

bool ArchaicOn() { return kernel::KernelOptions[kernel::optLPor_archaic] != 0; }

// Item n of the ending list, a view of the constant table.
std::string_view E(int n) { return kPortuguese.EndingView(n); }

std::string AE(std::string_view form, std::uint8_t reflexive, int person) {
  return Conj_Por::AttachEnclitic(form, reflexive, static_cast<std::uint8_t>(person));
}

// "+" when to is the accented form of a from of one vowel, else "*".
std::string_view ChangeMark(std::string_view from, std::string_view to) {
  return from.size() == 1 && kernel::IsVowel(from) && kernel::AccentVowel(from).view() == to ? "+" : "*";
}

// The list closed by the type-92 rewrite when the verb has that type.
std::string Finish(const std::string& list, std::uint8_t type, int firstPerson) {
  return type == 92 ? Conj_Por::ConsigoForms(list, firstPerson) : list;
}

// Every alternative of the form with fn applied, norm tags kept at the end.
template <typename Fn>
std::string EachAlternative(std::string_view form, Fn fn) {
  return kernel::MapVariants(form, [&](const std::string& alt) {
    for (std::string_view tag : {Conj_Por::kBrazilTag, Conj_Por::kEuropeTag}) {
      if (alt.ends_with(tag))
        return fn(alt.substr(0, alt.size() - tag.size())) + std::string(tag);
    }
    return fn(alt);
  });
}

// The two norm variants of a form: European eu, Brazilian br, ordered and tagged by the norm.
std::string NormPair(std::uint8_t norm, std::string_view eu, std::string_view br) {
  switch (norm) {
    case 1: return Alt(eu, br) + std::string(Conj_Por::kBrazilTag);
    case 2: return Alt(br, eu) + std::string(Conj_Por::kEuropeTag);
    case 3: return std::string(br);
    default: return std::string(eu);
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  std::string stem(record.Stem.view());
  record.Reflexive = 0;
  if (kernel::RightStr(stem, 3) == "-se") {
    stem = DropLast(stem, 3);
    record.Reflexive = 1;
  }
  record.VerbType = static_cast<std::uint8_t>(Conj_Por::LookupVerb(language, stem, record.RuleText));
  record.VerbClass = Conj_Por::InfinitiveClass(stem);
  if (record.VerbType == 0) record.VerbType = Conj_Por::DefaultType(record.VerbClass);
  record.VerbFlag = Conj_Por::IsFlaggedType(record.VerbType) ? 1 : 0;
  if (record.VerbType != 0) {
    // The entry is written in one norm; its "P" or "B" pair respells it for the other.
    const std::uint8_t norm = Conj_Por::BrazilNorm();
    const std::string_view own = record.RuleText;
    RulePair p = ReadRulePair("P", own);
    RulePair b = ReadRulePair("B", own);
    if (p.present && (norm == 2 || norm == 3))
      stem = ReplaceLast(stem, p.from, p.to);
    else if (b.present && (norm == 0 || norm == 1))
      stem = ReplaceLast(stem, b.from, b.to);
  }
  record.Stem = DropLast(stem, 2);
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string stem = r.Stem.str();
  std::string ending(Conj_Por::ClassEnding(r.VerbClass));
  if (r.VerbType == 55) ending = stem == "p" ? "ôr" : "or";
  if (r.Reflexive) ending += "-se";
  std::string form = stem + ending;
  const std::string_view own = r.RuleText;
  const std::uint8_t norm = Conj_Por::BrazilNorm();
  RulePair p = ReadRulePair("P", own);
  RulePair b = ReadRulePair("B", own);
  if (p.present && norm > 0) {
    const std::string brazilian = ReplaceLast(stem, p.from, p.to) + ending;
    if (norm == 1)
      form = Alt(form, brazilian) + std::string(Conj_Por::kBrazilTag);
    else if (norm == 2)
      form = Alt(form, ReplaceLast(form, p.to, p.from)) + std::string(Conj_Por::kEuropeTag);
    else
      form = brazilian;
  } else if (b.present && norm < 3) {
    if (norm == 1)
      form = Alt(form, ReplaceLast(stem, b.to, b.from) + ending) + std::string(Conj_Por::kBrazilTag);
    else if (norm == 2)
      form = Alt(form, ReplaceLast(stem, b.from, b.to) + ending) + std::string(Conj_Por::kEuropeTag);
  } else if (HasRuleKey("T", own)) {
    RulePair t = ReadRulePair("T", own);
    form = Alt(form, ReplaceLast(stem, t.from, t.to) + ending);
  }
  return form + "/";
}

std::string PersonalInfinitiveForms(TVerbRecord r) {
  const std::string stem = r.Stem.str();
  PersonSlots slots{};
  for (int p = 1; p <= 6; ++p) {
    std::string base = stem + std::string(Conj_Por::ClassEnding(r.VerbClass));
    if (r.VerbType == 55) base = stem == "p" && (p == 1 || p == 3) ? "+" + stem + "ôr" : stem + "or";
    slots[p] = AE(Concat({base, E(132 + p)}), r.Reflexive, p);
  }
  if (ArchaicOn()) slots[5] = kArchaic + slots[5];
  return Finish(kernel::JoinPersons(slots), r.VerbType, 1);
}

namespace {

// The presents a routine reads.
enum class Moods : std::uint8_t { Indicative, Subjunctive, Both };

// The presents of the verb, ind the indicative and sub the subjunctive, built at once (each
// routine that needs one or both builds them here once). A mood not asked for is left unfinished:
// its stem changes, endings and pronouns are skipped.
void BuildPresents(const TVerbRecord& r, Moods moods, PersonSlots& ind, PersonSlots& sub) {
  const bool wantInd = moods != Moods::Subjunctive;
  const bool wantSub = moods != Moods::Indicative;
  const std::string_view rule = kPortuguese.TypeRuleView(r.VerbType);
  const std::string_view own = r.RuleText;
  const std::string stem = r.Stem.str();
  const int type = r.VerbType;
  const std::uint8_t refl = r.Reflexive;
  const std::uint8_t norm = Conj_Por::BrazilNorm();
  std::uint8_t cls = r.VerbClass;
  auto jse = [&](std::string_view s, std::string_view e) { return Conj_Por::JoinStemEnding(s, e, cls, own); };

  // 1. The stem in every slot; defective first persons are marked before the subjunctive copies them.
  kernel::SetPersons(ind, kAll, stem);
  if (IsOneOf(type, {1, 57, 70})) ind[1] = "_" + ind[1];
  if (type == 75)
    for (int p : {1, 2, 4, 5}) ind[p] = "_" + ind[p];
  kernel::SetPersons(sub, kAll, ind[1]);

  // 2. Stem changes of the type.
  if (HasRuleKey("1", rule)) {
    enum class Mark { Star, Plus, ByAccent };
    struct StemKey {
      std::string_view key;
      PersonSet indicative;
      PersonSet subjunctive;
      Mark mark;
    };
    static constexpr StemKey kStemKeys[] = {
        {"1a", Persons({1}), kAll, Mark::Star},
        {"1b", Persons({1, 2, 3, 6}), kAll, Mark::Star},
        {"1c", Persons({1, 2, 3, 6}), Persons({1, 2, 3, 6}), Mark::ByAccent},
        {"1d", Persons({1, 2, 3}), Persons({1, 2, 3}), Mark::Plus},
        {"1e", Persons({2, 3}), 0, Mark::Star},
        {"1f", 0, kAll, Mark::ByAccent},
        {"1j", Persons({2, 3, 6}), 0, Mark::ByAccent},
    };
    for (const StemKey& k : kStemKeys) {
      if (!HasRuleKey(k.key, rule)) continue;
      RulePair pair = ReadRulePair(k.key, rule);
      std::string from = pair.from.str();
      if (k.key == "1j" && type == 8) from = kernel::RightStr(stem, 1);
      std::string_view mark = k.mark == Mark::Star ? "*" : k.mark == Mark::Plus ? "+" : ChangeMark(from, pair.to);
      if (wantInd) kernel::ChangePersons(ind, k.indicative, from, pair.to, mark);
      if (wantSub) kernel::ChangePersons(sub, k.subjunctive, from, pair.to, mark);
    }
    // Whole forms per person: the stem's from-part becomes the person's item of the list.
    for (auto [key, slots, wanted] : {std::tuple{"1s", &ind, wantInd}, std::tuple{"1t", &sub, wantSub}}) {
      if (!wanted || !HasRuleKey(key, rule)) continue;
      RulePair pair = ReadRulePair(key, rule);
      kernel::ChangePersonsByList(*slots, kAll, pair.from, pair.to, "*");
    }
  }

  // 3. Indicative endings.
  if (wantInd && !HasRuleKey("1s", rule)) {
    const bool has1h = cls == 2 && HasRuleKey("1h", rule);
    const bool has1i = cls == 3 && HasRuleKey("1i", rule);
    for (int p = 1; p <= 6; ++p) {
      const std::string x = ind[p].str();
      const bool p23 = p == 2 || p == 3;
      const bool p45 = p == 4 || p == 5;
      std::string f = x;
      if (cls == 1) {
        f = jse(x, E(p));
      } else if (cls == 2) {
        if (IsOneOf(type, {24, 52, 74}))
          f = Concat({x, E(6 + p)});
        else if (IsOneOf(type, {25, 44, 70}))
          f = jse(x, E(p23 ? 24 + p : 6 + p));
        else if (has1h)
          f = "*" + jse(x, E(18 + p));
        else
          f = jse(x, E(6 + p));
      } else if (cls == 3) {
        const std::string stressed = ReplaceLast(E(12 + p), "i", "í");
        if (has1i)
          f = Concat({"*", x, E(24 + p)});
        else if (type == 8)
          f = p23 ? Concat({x, E(24 + p)}) : jse(x, E(12 + p));
        else if (type == 17)
          f = p23 ? Concat({x, E(24 + p)}) : p45 ? jse(x, stressed) : Concat({x, E(12 + p)});
        else
          f = p45 && r.VerbFlag ? jse(x, stressed) : jse(x, E(12 + p));
      }
      ind[p] = f;
    }
  }

  // 4. Subjunctive endings; type 31 joins them as class 2.
  if (type == 31) cls = 2;
  if (wantSub && !HasRuleKey("1t", rule)) {
    for (int p = 1; p <= 6; ++p) {
      const std::string x = sub[p].str();
      if (cls == 1)
        sub[p] = IsOneOf(type, {10, 45}) ? Concat({x, E(6 + p)}) : jse(x, E(6 + p));
      else if (cls == 2)
        sub[p] = IsOneOf(type, {24, 52, 74}) ? Concat({x, E(p)}) : jse(x, E(p));
      else if (cls == 3)
        sub[p] = jse(x, E(p));
    }
  }

  // 5. Forms of single types. Slots that receive their pronouns here are noted in the two sets.
  PersonSet indWithPronoun = 0, subWithPronoun = 0;
  auto ae = [&](std::string_view form, int p) { return AE(form, refl, p); };
  switch (type) {
    case 5:
      if (norm >= 1 && norm <= 3) {
        for (PersonSlots* slots : {&ind, &sub})
          for (int p : {1, 2, 3, 6}) {
            const std::string x = (*slots)[p].str();
            const std::string y = ReplaceLast(x, "oi", "ói");
            (*slots)[p] = NormPair(norm, ae(x, p), "+" + ae(y, p));
          }
        indWithPronoun = subWithPronoun = Persons({1, 2, 3, 6});
      }
      break;
    case 10:
    case 45: {
      for (int p : {1, 2, 3, 6}) sub[p] = "+" + ReplaceLast(sub[p], "u", "ú");
      const std::string x4 = sub[4].str(), y4 = ReplaceLast(x4, "u", "ü");
      const std::string x5 = sub[5].str(), y5 = ReplaceLast(x5, "u", "ü");
      if (norm == 1) {
        sub[4] = NormPair(1, ae(x4, 4), "+" + ae(y4, 4));
        sub[5] = NormPair(1, ae(x5, 5), "½+" + ae(y5, 5));
      } else if (norm == 2) {
        sub[4] = NormPair(2, ae(x4, 4), "+" + ae(y4, 4));
        sub[5] = NormPair(2, "½+" + ae(x5, 5), "½+" + ae(y5, 5));
      } else if (norm == 3) {
        sub[4] = "+" + ae(y4, 4);
        sub[5] = "½+" + ae(y5, 5);
      }
      if (norm >= 1 && norm <= 3) subWithPronoun = Persons({4, 5});
      break;
    }
    case 17:
      for (int p = 1; p <= 6; ++p) ind[p] = ae(ind[p], p);
      indWithPronoun = kAll;
      for (int p : {2, 3}) ind[p] = Alt(ReplaceLast(StripMarkers(ind[p]), "ó", "u"), ind[p]);
      ind[6] = Alt(ind[6], "*" + ReplaceLast(ind[6], "u", "o"));
      break;
    case 20:
      sub[4] = Alt(sub[4], ReplaceLast(sub[4], "ê", "e"));
      break;
    case 21:
      for (int p : {1, 2, 3, 6}) sub[p] = Alt(sub[p], "+" + ReplaceLast(sub[p], "i", "í"));
      ind[1] = Alt(ind[1], "+" + ReplaceLast(ind[1], "i", "í"));
      for (int p : {2, 3}) ind[p] = Alt("+" + ReplaceLast(ind[p], "ue", "úi"), "+" + ReplaceLast(ind[p], "i", "í"));
      ind[6] = Alt("+" + ReplaceLast(ind[6], "u", "ú"), "+" + ReplaceLast(ind[6], "i", "í"));
      break;
    case 36:
      ind[4] = Alt(ReplaceLast(ind[4], "av", ""), StripMarkers(ind[4]));
      ind[5] = Alt(ReplaceLast(ind[5], "av", ""), kArchaic + StripMarkers(ind[5]));
      break;
    case 37:
      ind[4] = Alt(ind[4], ReplaceLast(StripMarkers(ind[4]), "va", "i"));
      ind[5] = Alt(ind[5], kArchaic + ReplaceLast(ind[5], "de", ""));
      break;
    case 47:
      // The pronouns follow in step 9, on both alternatives.
      ind[1] = Alt(ind[1], "*" + ReplaceLast(ind[1], "ou", "oi"));
      for (int p = 1; p <= 6; ++p)
        sub[p] = Alt(sub[p], (p == 5 ? "*½" : "*") + ReplaceLast(sub[p], "ou", "oi"));
      break;
    case 48: {
      // The pronouns come first here, so that the stem changes below see them; the first
      // plural drops its "s" before "-nos" as everywhere else.
      for (PersonSlots* slots : {&ind, &sub})
        for (int p = 1; p <= 6; ++p) (*slots)[p] = ae((*slots)[p], p);
      for (int p : {1, 2, 3}) sub[p] = "+" + ReplaceLast(sub[p], "ar", "ár");
      const std::string a = "*" + ReplaceLast(stem, "a", "ai");
      if (norm >= 1 && norm <= 3) {
        ind[1] = NormPair(norm, ind[1], ae(Concat({a, E(1)}), 1));
        for (int p = 1; p <= 6; ++p) sub[p] = NormPair(norm, sub[p], ae(Concat({a, E(p)}), p));
      }
      sub[5] = sub[5] + kArchaic;
      indWithPronoun = subWithPronoun = kAll;
      break;
    }
    case 60:
    case 78:
      ind[1] = ReplaceLast(ind[1], "io", "jo");
      break;
    case 65:
      ind[1] = ReplaceLast(ind[1], "io", "i");
      break;
    case 66:
      ind[4] = ReplaceLast(ind[4], "i", "í");
      ind[5] = ReplaceLast(ind[5], "ide", "í");
      ind[6] = ReplaceLast(ind[6], "i", "");
      break;
    case 69:
      if (stem == "sobress")
        for (int p : {2, 3}) ind[p] = ReplaceLast(ind[p], "es", "e");
      break;
    case 72:
    case 79:
      if (stem.size() > 1)
        for (int p : {2, 3}) ind[p] = ReplaceLast(ind[p], "e", "é");
      break;
    case 81:
      for (int p : {2, 3, 6}) ind[p] = Alt("*" + ReplaceLast(ind[p], "er", "ir"), ind[p]);
      sub[4] = Alt(sub[4], ReplaceLast(StripMarkers(sub[4]), "ir", "er"));
      sub[5] = Alt(sub[5], kArchaic + ReplaceLast(StripMarkers(sub[5]), "ir", "er"));
      break;
    case 82:
    case 83:
    case 84:
    case 87:
      for (int p : {2, 3, 4, 6}) ind[p] = Alt(ind[p], "_" + ind[p]);
      break;
    case 93:
      for (PersonSlots* slots : {&ind, &sub})
        for (int p : {1, 2, 3, 6}) (*slots)[p] = Alt((*slots)[p], "*" + ReplaceLast((*slots)[p], "i", "ei"));
      break;
    case 95:
      for (int p : {2, 3, 6}) ind[p] = Alt(ind[p], "*" + ReplaceLast(ind[p], "u", "o"));
      break;
    case 96:
      for (int p : {2, 3, 6}) ind[p] = Alt(ind[p], "*" + ReplaceLast(ind[p], "i", "e"));
      break;
    default:
      break;
  }

  // 6. The accented third person of parar and the bare stem of "1g".
  if (stem == "par" && cls == 1) ind[3] = "+pára";
  if (HasRuleKey("1g", rule)) ind[3] = "*" + stem;

  // 7. The first person of the subjunctive repeats the third, with the first person's pronoun.
  sub[1] = sub[3];
  if (InSet(subWithPronoun, 3)) {
    if (refl) sub[1] = EachAlternative(sub[1], [](const std::string& alt) { return ReplaceLast(alt, "-se", "-me"); });
    subWithPronoun = static_cast<PersonSet>(subWithPronoun | Persons({1}));
  } else {
    subWithPronoun = static_cast<PersonSet>(subWithPronoun & ~Persons({1}));
  }

  // 8. The second person plural is archaic in both norms.
  if (ArchaicOn()) {
    ind[5] = kArchaic + ind[5];
    sub[5] = kArchaic + sub[5];
  }

  // 9. Enclitic pronouns on every alternative.
  if (refl) {
    for (int p = 1; p <= 6; ++p) {
      if (wantInd && !InSet(indWithPronoun, p)) ind[p] = ae(ind[p], p);
      if (wantSub && !InSet(subWithPronoun, p)) sub[p] = ae(sub[p], p);
    }
  }

}

}  // namespace

std::string PresentForms(TVerbRecord r) {
  PersonSlots ind{}, sub{};
  BuildPresents(r, r.Mood == 0 ? Moods::Indicative : Moods::Subjunctive, ind, sub);
  return Finish(kernel::JoinPersons(r.Mood == 0 ? ind : sub), r.VerbType, 1);
}

std::string ImperfectForms(TVerbRecord r) {
  std::string stem = r.Stem.str();
  const int type = r.VerbType;
  if (type == 69 && stem == "sobress") stem = "sobres";
  PersonSlots slots{};
  for (int p = 1; p <= 6; ++p) {
    const bool p45 = p == 4 || p == 5;
    std::string s = stem;
    if (type == 55)
      s = ReplaceLast(stem, "p", p45 ? "púnh" : "punh");
    else if (type == 69)
      s = ReplaceLast(stem, "s", p45 ? "ér" : "er");
    else if (type == 72)
      s = ReplaceLast(stem, "t", p45 ? "tính" : "tinh");
    else if (type == 79)
      s = ReplaceLast(stem, "v", p45 ? "vính" : "vinh");
    else if (type == 75 && p != 3 && p != 6)
      s = "_" + stem;

    std::string f;
    if (IsOneOf(type, {55, 69, 72, 79}))
      f = Concat({"*", s, E(48 + p)});
    else if (r.VerbFlag)
      f = Concat({"+", s, E(42 + p)});
    else if (r.VerbClass == 1)
      f = Concat({s, E(30 + p)});
    else
      f = Concat({s, E(36 + p)});
    slots[p] = AE(f, r.Reflexive, p);
  }
  if (ArchaicOn()) slots[5] = kArchaic + slots[5];
  return Finish(kernel::JoinPersons(slots), r.VerbType, 1);
}

std::string PreteriteForms(TVerbRecord r) {
  std::string stem = r.Stem.str();
  const int type = r.VerbType;
  const std::string_view rule = kPortuguese.TypeRuleView(r.VerbType);
  const std::string_view own = r.RuleText;
  if (type == 69 && stem == "sobress") stem = "sobres";
  const std::uint8_t cls = type == 78 ? 3 : r.VerbClass;
  auto jse = [&](std::string_view s, std::string_view e) { return Conj_Por::JoinStemEnding(s, e, cls, own); };
  const bool strong = HasRuleKey("2", rule);
  const bool has2s = HasRuleKey("2s", rule);
  const bool has2a = HasRuleKey("2a", rule);
  const bool has2b = !has2a && HasRuleKey("2b", rule);
  const bool stemFromList = has2a || has2b;
  const bool preterite = r.Mood == 0 && r.SubTense == 1;
  // The tenses built on the preterite read only its third person plural.
  const int first = preterite ? 1 : 6;

  // 2. The six persons of the preterite.
  PersonSlots pret{};
  if (strong) {
    kernel::SetPersons(pret, kAll, stem);
    if (has2a) {
      RulePair pair = ReadRulePair("2a", rule);
      kernel::SetPersons(pret, kAll, ReplaceLast(stem, pair.from, pair.to));
    } else if (has2b) {
      RulePair pair = ReadRulePair("2b", rule);
      for (int p = first; p <= 6; ++p) pret[p] = ReplaceLast(stem, pair.from, PersonField(pair.to, p == 3 ? 2 : 1));
    }
    if (has2s) {
      RulePair pair = ReadRulePair("2s", rule);
      for (int p = first; p <= 6; ++p) pret[p] = "*" + ReplaceLast(stem, pair.from, PersonField(pair.to, p));
    } else {
      const bool bare13 = HasRuleKey("2g", rule);
      for (int p = first; p <= 6; ++p)
        pret[p] = Concat({"*", pret[p], bare13 && (p == 1 || p == 3) ? std::string_view() : E(78 + p)});
    }
  } else if (r.VerbFlag) {
    for (int p = first; p <= 6; ++p) {
      if (p == 1 && cls == 2)
        pret[p] = "+" + jse(stem, E(73));
      else if (cls == 3)
        pret[p] = (p == 3 ? "" : "+") + jse(stem, E(72 + p));
      else
        pret[p] = jse(stem, E(60 + p));
    }
  } else {
    const int start = cls == 1 ? 54 : cls == 2 ? 60 : cls == 3 ? 66 : 0;
    for (int p = first; p <= 6; ++p) pret[p] = start ? jse(stem, E(start + p)) : stem;
  }

  // 3. Corrections of single types.
  if (!has2s) {
    if (type == 20) {
      pret[1] += "i";
      pret[3] += "u";
    } else if (type == 75) {
      for (int p : {1, 2, 4, 5}) pret[p] = "_" + pret[p];
    } else if (type == 79) {
      pret[1] = ReplaceLast(pret[1], "e", "m");
      pret[3] = ReplaceLast(pret[3], "e", "io");
    }
  }

  PersonSlots out{};
  if (preterite) {
    for (int p = 1; p <= 6; ++p) out[p] = AE(pret[p], r.Reflexive, p);
  } else {
    // 5. The tenses on the stem of the third person plural (marks kept).
    const std::string base = DropLast(pret[6], 3);
    const std::string shortBase = DropLast(base, 1);
    // The sub-tense 1 forms build on the shorter stem without its "+" marks.
    std::string plainBase;
    for (char c : shortBase)
      if (c != '+') plainBase.push_back(c);
    const std::string_view classEnding = Conj_Por::ClassEnding(cls);
    const std::string first = kernel::CharAt(classEnding, 1);
    for (int p = 1; p <= 6; ++p) {
      const bool p45 = p == 4 || p == 5;
      std::string s = r.SubTense == 1 ? plainBase : p45 ? shortBase : base;
      std::string ending;
      // 6. Endings.
      if (r.SubTense == 1) {
        if ((p == 2 || p == 6) && cls == 3) {
          if (r.VerbFlag) {
            ending = kernel::AccentVowel(first).str() + "r";
            s = "+" + s;
          } else {
            ending = type == 79 ? "er" : first + "r";
          }
        } else if (type == 79 || (cls == 1 && strong && !has2s)) {
          // The strong preterites of -ar verbs keep their "e": deram > der, estiveram > estiver.
          ending = "er";
        } else {
          ending = classEnding;
        }
        ending += E(132 + p);
      } else {
        const int start = r.Mood == 1 ? (cls == 1 ? 90 : cls == 2 ? 96 : 102) : (cls == 1 ? 108 : cls == 2 ? 114 : 120);
        ending = E(start + p);
      }
      if (has2s && !ending.empty()) ending[0] = 'o';
      if (r.SubTense == 0 && !p45 && !ending.empty()) ending.erase(0, 1);
      // 7. The accented vowel of the first and second plural.
      if (r.SubTense == 0 && p45 && !ending.empty()) {
        if (stemFromList)
          ending[0] = '\xE9';  // é
        else if (has2s)
          ending[0] = '\xF4';  // ô
      }
      // 8. The pronoun follows the ending.
      out[p] = s + AE(ending, r.Reflexive, p);
    }
  }

  // 9. The archaic second person plural.
  if (ArchaicOn()) out[5] = kArchaic + out[5];

  // 10. Type 6 keeps a regular form beside its strong one.
  if (type == 6) {
    for (int p = 1; p <= 6; ++p) {
      std::string reg = ReplaceLast(StripMarkers(out[p]), "ouv", "az");
      if (preterite && (p == 1 || p == 3)) {
        // aprazi, aprazeu: the change is made on the verb form, before any enclitic.
        const std::size_t cut = r.Reflexive ? reg.find('-') : std::string::npos;
        const std::string enclitic = cut == std::string::npos ? std::string() : reg.substr(cut);
        reg = ReplaceLast(reg.substr(0, cut), "e", p == 1 ? "i" : "eu") + enclitic;
      }
      if (r.SubTense == 0 && (p == 4 || p == 5)) reg = ReplaceLast(reg, "é", "ê");
      if (p == 5) reg = kArchaic + reg;
      out[p] = Alt(reg, out[p]);
    }
  }
  return Finish(kernel::JoinPersons(out), r.VerbType, 1);
}

std::string FutureForms(TVerbRecord r) {
  const std::string stem = r.Stem.str();
  const int type = r.VerbType;
  std::string base;
  if (IsOneOf(type, {24, 33, 74}))
    base = "*" + DropLast(stem, 1) + "r";
  else if (type == 55)
    base = stem + "or";
  else
    base = stem + std::string(Conj_Por::ClassEnding(r.VerbClass));
  if (r.Reflexive) {
    // The pronoun goes inside the form, so the short future base takes its full form again.
    if (type == 33 || type == 74) base = ReplaceLast(base, "ar", "azer");
    if (type == 24) base = ReplaceLast(base, "ir", "izer");
  }
  PersonSlots slots{};
  for (int p = 1; p <= 6; ++p) {
    std::string b = base;
    if (r.Reflexive) b += Conj_Por::Pronoun(1, static_cast<std::uint8_t>(p)) + "-";
    slots[p] = Concat({b, E((r.SubTense == 1 ? 126 : 36) + p)});
  }
  if (ArchaicOn()) slots[5] = kArchaic + slots[5];
  return Finish(kernel::JoinPersons(slots), r.VerbType, 1);
}

std::string GerundForm(TVerbRecord r) {
  const std::string stem = r.Stem.str();
  std::string f = stem;
  if (r.VerbType == 55)
    f = "*" + stem + "ondo";
  else if (r.VerbClass == 1)
    f = stem + "ando";
  else if (r.VerbClass == 2)
    f = Conj_Por::JoinStemEnding(stem, "endo", r.VerbClass, r.RuleText);
  else if (r.VerbClass == 3)
    f = Conj_Por::JoinStemEnding(stem, "indo", r.VerbClass, r.RuleText);
  if (r.Reflexive) f += "-se";
  return f + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  const std::string stem = r.Stem.str();
  const std::string_view rule = kPortuguese.TypeRuleView(r.VerbType);
  const std::string_view own = r.RuleText;
  std::string f;
  if (HasRuleKey("4a", rule)) {
    RulePair pair = ReadRulePair("4a", rule);
    f = "*" + ReplaceLast(stem, pair.from, pair.to);
  } else if (HasRuleKey("4a", own)) {
    f = "*" + ReadRulePair("4a", own).to.str();
  } else {
    f = stem + (r.VerbClass == 1 ? "ado" : "ido");
    if (r.VerbFlag) f = "+" + ReplaceLast(f, "i", "í");
  }
  if (HasRuleKey("4b", rule)) {
    RulePair pair = ReadRulePair("4b", rule);
    f = WithAlternative(f, pair);
  }
  if (HasRuleKey("4b", own)) f = Alt(f, "*" + ReadRulePair("4b", own).to.str());
  // A reflexive verb has no participle of its own.
  if (r.Reflexive) f = "_" + f;
  return f + "/";
}

std::string ImperativeForms(TVerbRecord r) {
  PersonSlots ind{}, sub{};
  BuildPresents(r, Moods::Both, ind, sub);
  const std::string subjunctive = Finish(kernel::JoinPersons(sub), r.VerbType, 1);
  const std::string indicative = Finish(kernel::JoinPersons(ind), r.VerbType, 1);
  const std::uint8_t refl = r.Reflexive;

  PersonSlots slots{};
  for (int p : {3, 4, 6}) slots[p] = kernel::GetItem(subjunctive, p);
  std::string second = kernel::GetItem(indicative, 3);
  std::string fifth = kernel::GetItem(indicative, 5);
  if (r.VerbType == 37) fifth = kernel::GetVariant(fifth, 1);

  if (refl) {
    // falais-vos > falai-vos, fala-se > fala-te, on every alternative.
    fifth = EachAlternative(fifth, [](const std::string& alt) {
      std::size_t hyphen = alt.find('-');
      if (hyphen == std::string::npos || hyphen == 0) return alt;
      return alt.substr(0, hyphen - 1) + alt.substr(hyphen);
    });
    second = EachAlternative(second, [](const std::string& alt) { return ReplaceLast(alt, "-s", "-t"); });
  } else {
    fifth = EachAlternative(fifth, [](const std::string& alt) { return DropLast(alt, 1); });
  }

  // faz;faze, produz;produze.
  const std::string stem = r.Stem.str();
  if ((r.VerbClass == 2 && kernel::RightStr(stem, 1) == "z") || (r.VerbClass == 3 && kernel::RightStr(stem, 2) == "uz")) {
    std::string third = kernel::GetItem(indicative, 3);
    std::string extra = refl ? ReplaceLast(kernel::ReplaceFirst(third, "-", "e-"), "-s", "-t") : third + "e";
    second = Alt(second, extra);
  }
  if (r.VerbType == 69) {
    second = "*sê";
    fifth = "*½sede";
  }
  slots[2] = second;
  slots[5] = fifth;
  return Finish(kernel::JoinPersons(slots), r.VerbType, 2);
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

}  // namespace Taiv_Por
