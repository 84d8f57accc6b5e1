// Romanian engine. Every routine builds its persons in local slots from the type rule (TR),
// the verb's own rules (RT) and the ending list; nothing is read from the kernel's scratch.
#include "engines/romance/taiv_rom.h"

#include <algorithm>
#include <array>

#include "engines/romance/conj_rom.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Rom {

namespace {

using namespace kernel::Names;
using kernel::PrefixEach;
using kernel::SuffixEach;

// Starts of the blocks of the ending list (item start + person).
constexpr int kPresent1 = 0;
constexpr int kPresent1Ez = 6;
constexpr int kPresent23 = 12;
constexpr int kPresent4 = 18;
constexpr int kPresent4Esc = 24;
constexpr int kPresent5 = 30;
constexpr int kPresent5Asc = 36;
constexpr int kImperfectA = 42;
constexpr int kImperfectEa = 48;
constexpr int kSimplePerfect = 54;
constexpr int kPluperfect = 60;
constexpr int kArchaicSeries = 66;
constexpr int kPerfectAux = 72;
constexpr int kFutureAux = 78;
constexpr int kConditionalAux = 84;

// The ending of the infinitive for classes 1 to 5; none for class 0.
std::string_view ClassEnding(std::uint8_t verbClass) {
  static constexpr std::array<std::string_view, 6> kEndings = {"", "a", "ea", "e", "i", "î"};
  return verbClass < kEndings.size() ? kEndings[verbClass] : std::string_view();
}

// The first item of the participle list (with its marks and ";" alternatives).
std::string ParticipleItem(const TVerbRecord& r) { return kernel::GetItem(ParticipleForm(r), 1); }

// The stem of the simple perfect, the pluperfect and the archaic series: the first
// participle, changed by "2c", with "e" after a final "s", else less its last letter.
std::string ParticipleBase(const TVerbRecord& r, std::string_view tr) {
  std::string base = kernel::GetVariant(ParticipleItem(r), 1);
  if (const RulePair p = ReadRulePair("2c", tr); p.present) base = ApplyPair(base, p);
  if (!base.empty() && base.back() == 's')
    base.push_back('e');
  else
    base = DropLast(base, 1);
  return base;
}

// The six persons of the present in the record's Mood, before they are joined.
PersonSlots PresentSlots(const TVerbRecord& rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view rt = rec.RuleText.view();
  const std::uint8_t cls = rec.VerbClass;
  const std::uint8_t type = rec.VerbType;
  const bool subjunctive = rec.Mood == 1;
  const bool ez = HasRuleKey("1z", tr);
  std::string stem = rec.Stem.str();
  PersonSlots ft;

  if (const RulePair p = ReadRulePair("1j", tr); p.present) stem = ApplyPair(stem, p);
  // Letters kept out of the reach of the stem-vowel changes.
  std::string aside;
  int n = kernel::GetRuleNumber("1w", tr);
  if (n > 0) {
    std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(n), stem.size());
    aside = stem.substr(stem.size() - k);
    stem.resize(stem.size() - k);
  }
  for (int i = 1; i <= 6; ++i) ft[i] = stem;
  if (const RulePair p = ReadRulePair("1a", tr); p.present) {
    kernel::ChangePersons(ft, Persons({3, 6}), p.from, p.to, "");
  } else if (const RulePair p = ReadRulePair("1e", tr); p.present) {
    kernel::ChangePersons(ft, Persons({1, 6}), p.from, p.to, "");
  } else if (const RulePair p = ReadRulePair("1g", tr); p.present) {
    kernel::ChangePersons(ft, Persons({4, 5}), p.from, p.to, "");
  } else if (const RulePair p = ReadRulePair("1b", tr); p.present) {
    kernel::ChangePersons(ft, Persons({1, 2, 3, 6}), p.from, p.to, "");
  }
  if (const RulePair p = ReadRulePair("1f", tr); p.present) ft[1] = ApplyPair(ft[1], p);
  if (const RulePair p = ReadRulePair("1d", tr); p.present) ft[3] = ApplyPair(ft[3], p);
  for (int i = 1; i <= 6; ++i) ft[i] += aside;
  stem += aside;
  if (const RulePair p = ReadRulePair("1c", tr); p.present) ft[2] = ApplyPair(ft[2], p);

  if (const RulePair p = ReadRulePair("1s", tr); p.present) {
    // The whole present from a list of person forms (fi).
    for (int i = 1; i <= 6; ++i) ft[i] = "*" + kernel::ReplaceLast(stem, p.from, PersonField(p.to, i));
  } else {
    int start = -1;
    switch (cls) {
      case 1:
        start = ez ? kPresent1Ez : kPresent1;
        break;
      case 2:
      case 3:
        start = kPresent23;
        break;
      case 4:
        start = ez ? kPresent4Esc : kPresent4;
        break;
      case 5:
        start = type == 22 ? kPresent5Asc : kPresent5;
        break;
      default:
        break;  // class 0: no ending
    }
    const bool plain = cls != 5 && HasRuleKey("1x", tr);
    if (start >= 0) {
      for (int i = 1; i <= 6; ++i) {
        std::string ending = Conj_Rom::Ending(start + i);
        ft[i] = plain ? ft[i] + ending : Conj_Rom::JoinStemEnding(ft[i], ending, cls, rt);
      }
    }
  }

  if (type == 17 || type == 18 || type == 63 || type == 105 || type == 142 || type == 143) {
    ft[3] = kernel::ReplaceLast(ft[3], "e", "*å");
    ft[6] = ft[3];
  }

  if (subjunctive) {
    switch (cls) {
      case 1:
        ft[3] = ez ? ft[1] + "e" : DropLast(ft[3], 1) + "e";
        break;
      case 2:
      case 3:
        ft[3] = DropLast(ft[3], 1) + "å";
        break;
      case 4:
        ft[3] = ez ? kernel::ReplaceLast(ft[3], "Ste", "ascå") : DropLast(ft[3], 1) + "å";
        break;
      case 5:
        ft[3] = type == 22 ? kernel::ReplaceLast(ft[1], "å", "a") + "å" : DropLast(ft[3], 1) + "e";
        break;
      default:
        break;
    }
    if (const RulePair p = ReadRulePair("1t", tr); p.present)
      for (int i = 1; i <= 6; ++i) ft[i] = "*" + kernel::ReplaceLast(stem, p.from, PersonField(p.to, i));
    if (type == 47) ft[3] = kernel::ReplaceLast(ft[3], "å", "*e");
    if (type == 46) ft[3] = kernel::ReplaceLast(ft[3], "a", "*e");
    if (type == 48) ft[3] = kernel::ReplaceLast(kernel::StripMarkers(ft[3]), "a", "");
    if (type == 46 || type == 47 || type == 48) ft[6] = ft[3];
  }

  if (const RulePair p = ReadRulePair("1r", tr); p.present)
    for (int i : {1, 2, 3, 6}) ft[i] = kernel::ReplaceLast(stem, p.from, PersonField(p.to, i));
  if (const RulePair p = ReadRulePair("1v", tr); p.present) ft[4] = ApplyPair(ft[4], p);
  if (const RulePair p = ReadRulePair("1q", tr); p.present)
    kernel::ChangePersons(ft, Persons({3, 4, 6}), p.from, p.to, "");

  if (subjunctive) {
    if (const RulePair p = ReadRulePair("1h", tr); p.present)
      ft[3] = ApplyPair(stem, p);
    else if (const RulePair p = ReadRulePair("1i", tr); p.present)
      ft[3] = ApplyPair(ft[3], p);
    if (const RulePair p = ReadRulePair("1k", tr); p.present) ft[3] = ft[3] + ";" + ApplyPair(stem, p);
    ft[6] = ft[3];
  }

  // Verbs that also take a second set of endings.
  switch (kernel::GetRuleNumber("1m", tr)) {
    case 1:
      for (int i : {1, 2, 3, 6}) ft[i] = ft[i] + ";" + stem + Conj_Rom::Ending(kPresent1Ez + i);
      if (subjunctive) ft[3] = kernel::ReplaceLast(ft[3], "eazå", "eze"), ft[6] = ft[3];
      break;
    case 2:
      for (int i : {1, 2, 3, 6}) ft[i] = ft[i] + ";" + stem + "+i" + Conj_Rom::Ending(kPresent4Esc + i);
      if (subjunctive) ft[3] = kernel::ReplaceLast(ft[3], "eSte", "ascå"), ft[6] = ft[3];
      break;
    case 3:
      for (int i : {1, 2, 3, 6}) ft[i] = ft[i] + ";" + stem + Conj_Rom::Ending(kPresent4Esc + i);
      if (subjunctive) ft[3] = kernel::ReplaceLast(ft[3], "Ste", "ascå"), ft[6] = ft[3];
      break;
    case 4:
      ft[1] = kernel::ReplaceLast(ft[1], "e", "*ea") + ";" + ft[1];
      break;
    default:
      break;
  }

  if (type == 20 && !subjunctive && stem == "vo") {
    for (int i = 1; i <= 6; ++i) ft[i] = ft[i] + ";*" + Conj_Rom::Ending(kFutureAux + i);
  } else if (type == 26 && !subjunctive) {
    ft[3] = ft[3] + ";*a";
    for (int i : {4, 5}) ft[i] = ft[i] + ";" + kernel::ReplaceLast(ft[i], "ve", "*");
  } else if (type == 31) {
    for (int i : {1, 2, 3, 6}) ft[i] = ft[i] + ";½" + kernel::ReplaceLast(ft[i], "ån", "");
  }

  // The verb's own second forms.
  if (!subjunctive) {
    if (const RulePair p = ReadRulePair("1a", rt); p.present) ft[1] = WithAlternative(ft[1], p);
    if (const RulePair p = ReadRulePair("1b", rt); p.present) ft[2] = WithAlternative(ft[2], p);
    if (const RulePair p = ReadRulePair("2b", rt); p.present) ft[2] = ApplyPair(ft[2], p);
    if (const RulePair p = ReadRulePair("1c", rt); p.present) ft[3] = WithAlternative(ft[3], p);
    if (const RulePair p = ReadRulePair("1d", rt); p.present) ft[4] = WithAlternative(ft[4], p);
    if (const RulePair p = ReadRulePair("1e", rt); p.present) ft[5] = WithAlternative(ft[5], p);
    if (const RulePair p = ReadRulePair("1f", rt); p.present) ft[6] = WithAlternative(ft[6], p);
  } else {
    if (const RulePair p = ReadRulePair("1a", rt); p.present) ft[1] = WithAlternative(ft[1], p);
    if (const RulePair p = ReadRulePair("1b", rt); p.present) ft[2] = WithAlternative(ft[2], p);
    if (const RulePair p = ReadRulePair("1d", rt); p.present) ft[4] = WithAlternative(ft[4], p);
    if (const RulePair p = ReadRulePair("1e", rt); p.present) ft[5] = WithAlternative(ft[5], p);
    if (const RulePair p = ReadRulePair("1g", rt); p.present)
      ft[3] = WithAlternative(ft[3], p), ft[6] = WithAlternative(ft[6], p);
  }
  return ft;
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  std::string v(verb);
  // "A", "ã" and "ä" are accepted for the placeholder of ă.
  for (char& c : v)
    if (c == 'A' || kernel::Byte(c) == 0xE3 || kernel::Byte(c) == 0xE4) c = '\xE5';
  std::string stem = kernel::Stem30(v).str();
  record.Reflexive = 0;
  if (stem.starts_with("se ")) {
    stem.erase(0, 3);
    record.Reflexive = 1;
  }
  kernel::RuleText240 rt;
  int type = Conj_Rom::LookupVerb(language, stem, rt);
  record.RuleText = rt;
  if (const RulePair p = ReadRulePair("0x", rt); p.present) stem = ApplyPair(stem, p);
  const std::uint8_t cls = Conj_Rom::InfinitiveClass(stem);
  if (type == 0) {
    switch (cls) {
      case 1:
        type = stem.ends_with("ica") ? 66 : 7;
        break;
      case 2:
        type = 13;
        break;
      case 3:
        type = 64;
        break;
      case 4:
        type = 19;
        break;
      case 5:
        type = 21;
        break;
      default:
        break;  // not recognised
    }
  }
  record.VerbType = static_cast<std::uint8_t>(type);
  record.VerbClass = cls;
  if ((record.VerbType == 7 && stem == "crea") || record.VerbType == 10 || record.VerbType == 110)
    record.VerbClass = 1;
  record.Stem = DropLast(stem, record.VerbClass == 2 ? 2 : 1);
}

std::string ParticipleForm(TVerbRecord rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view rt = rec.RuleText.view();
  std::string part = rec.Stem.str();
  if (const RulePair p = ReadRulePair("4c", tr); p.present) {
    part = "*" + DropLast(part, 1) + p.to.str();
    if (const RulePair p = ReadRulePair("4a", tr); p.present) part = ApplyPair(part, p);
  } else if (const RulePair p = ReadRulePair("4a", tr); p.present) {
    part = ApplyPair(part, p);  // the to-part carries its own marks
  } else if (const RulePair p = ReadRulePair("4a", rt); p.present) {
    part = "*" + p.to.str();
  } else {
    static constexpr std::array<std::string_view, 6> kEndings = {"", "at", "ut", "ut", "it", "ât"};
    if (rec.VerbClass < kEndings.size()) part += kEndings[rec.VerbClass];
  }
  if (const RulePair p = ReadRulePair("4b", tr); p.present) part = WithAlternative(part, p);
  if (const RulePair p = ReadRulePair("4b", rt); p.present) part = part + ";*" + p.to.str();
  return part + "/";
}

std::string InfinitiveForm(TVerbRecord rec) {
  if (rec.Compound != 0) {
    // Each alternative of the participle gets the auxiliary.
    const std::string q = kernel::StripMarkers(ParticipleItem(rec));
    return PrefixEach(rec.Reflexive != 0 ? "a se fi " : "a fi ", q) + "/";
  }
  std::string x =
      (rec.Reflexive != 0 ? "se " : "") + rec.Stem.str() + std::string(ClassEnding(rec.VerbClass));
  if (const RulePair p = ReadRulePair("0b", rec.RuleText.view()); p.present) x = x + ";" + p.to.str();
  return "a " + x + "/";
}

std::string PresentForms(TVerbRecord rec) {
  PersonSlots ft;
  if (rec.Compound != 0) {
    const std::string q = kernel::StripMarkers(ParticipleItem(rec));
    for (int i = 1; i <= 6; ++i)
      ft[i] = rec.Mood == 1 ? PrefixEach("fi ", q) : PrefixEach(Conj_Rom::Ending(kPerfectAux + i) + " ", q);
    return JoinPersons(ft);
  }
  return JoinPersons(PresentSlots(rec));
}

std::string ImperfectForms(TVerbRecord rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view rt = rec.RuleText.view();
  const std::uint8_t cls = rec.VerbClass;
  PersonSlots ft;
  if (rec.Compound == 0 && rec.Mood == 0) {
    std::string stem = rec.Stem.str();
    if (const RulePair p = ReadRulePair("3c", tr); p.present) stem = ApplyPair(stem, p);
    for (int i = 1; i <= 6; ++i) ft[i] = stem;
    if (const RulePair p = ReadRulePair("3a", tr); p.present) ft[1] = ApplyPair(ft[1], p), ft[4] = ft[1];
    int start = -1;
    if (cls == 1 || cls == 5) start = kImperfectA;
    if (cls == 2 || cls == 3 || cls == 4) start = kImperfectEa;
    if (start >= 0)
      for (int i = 1; i <= 6; ++i) ft[i] += Conj_Rom::Ending(start + i);
    if (const RulePair p = ReadRulePair("3b", tr); p.present) {
      ft[1] = ApplyPair(ft[1], p), ft[4] = ft[1];
    } else if (const RulePair p = ReadRulePair("3d", tr); p.present) {
      kernel::ChangePersons(ft, kernel::kSixPersons, p.from, p.to, "");
    }
    if (const RulePair p = ReadRulePair("1i", rt); p.present)
      for (int i = 1; i <= 6; ++i) ft[i] = WithAlternative(ft[i], p);
    return JoinPersons(ft);
  }
  if (rec.Compound == 0) {
    // Archaic series on the participle stem.
    std::string base = ParticipleBase(rec, tr);
    if (cls == 3 && !base.empty() && base.back() == 'u') base.back() = 'e';
    for (int i = 1; i <= 6; ++i) ft[i] = "½" + base + Conj_Rom::Ending(kArchaicSeries + i);
    if (const RulePair p = ReadRulePair("2h", tr); p.present)
      kernel::ChangePersons(ft, kernel::kSixPersons, p.from, p.to, "");
    const std::string first = ft[1].str();
    ft[1] = first + ";" + kernel::ReplaceLast(first, "e", "u") + ";" + kernel::ReplaceLast(first, "e", "im");
    ft[3] = ft[3] + ";" + kernel::ReplaceLast(ft[4], "e", "i");
    ft[6] = ft[3];
    ft[4] = ft[4] + ";" + ft[4] + "u";
    return JoinPersons(ft);
  }
  if (rec.Mood != 0) return {};
  // Pluperfect.
  std::string base = ParticipleBase(rec, tr);
  // avea builds it on the long perfect stem, as its simple perfect's first form: avusesem.
  if (rec.VerbType == 26) base = "*" + kernel::ReplaceLast(base, "u", "use");
  for (int i = 1; i <= 6; ++i) ft[i] = base + Conj_Rom::Ending(kPluperfect + i);
  if (const RulePair p = ReadRulePair("1n", rt); p.present)
    for (int i = 1; i <= 6; ++i) ft[i] = WithAlternative(ft[i], p);
  return JoinPersons(ft);
}

std::string PreteriteForms(TVerbRecord rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view rt = rec.RuleText.view();
  const std::uint8_t type = rec.VerbType;
  const std::string base = ParticipleBase(rec, tr);
  PersonSlots ft;
  for (int i = 1; i <= 6; ++i) ft[i] = base + Conj_Rom::Ending(kSimplePerfect + i);
  switch (rec.VerbClass) {
    case 1:
      ft[3] = rec.Stem.view().ends_with("i") ? kernel::ReplaceLast(ft[3], "aå", "+e")
                                             : kernel::ReplaceLast(ft[3], "a", "");
      break;
    case 2:
    case 3:
    case 4:
      ft[3] = DropLast(ft[3], 1);
      break;
    case 5:
      ft[3] = kernel::ReplaceLast(ft[3], "âå", "+î");
      break;
    default:
      break;
  }
  switch (type) {
    case 29:
    case 32:
    case 121:
      ft[3] = DropLast(ft[3], 1);
      break;
    case 10:
      ft[3] = kernel::ReplaceLast(ft[3], "å", "+");
      break;
    case 25:
      for (int i = 1; i <= 6; ++i) ft[i] = ft[i] + ";" + kernel::ReplaceLast(ft[i], "se", "");
      break;
    case 26:
      for (int i = 1; i <= 6; ++i) ft[i] = "*" + kernel::ReplaceLast(ft[i], "u", "use") + ";" + ft[i].str();
      break;
    case 27:
      for (int i = 1; i <= 6; ++i) ft[i] = kernel::ReplaceLast(kernel::StripMarkers(ft[i]), "se", "");
      break;
    case 35:  // scoate, întoarce: scoase, întoarse
    case 38:
    case 81:  // roade: roase
      ft[3] = kernel::ReplaceLast(ft[3], "o", "oa");
      break;
    default:
      break;
  }
  if (const RulePair p = ReadRulePair("1j", rt); p.present) ft[1] = WithAlternative(ft[1], p);
  if (const RulePair p = ReadRulePair("1k", rt); p.present) ft[3] = WithAlternative(ft[3], p);
  if (const RulePair p = ReadRulePair("1o", rt); p.present)
    for (int i : {2, 4, 5, 6}) ft[i] = WithAlternative(ft[i], p);
  return JoinPersons(ft);
}

std::string FutureForms(TVerbRecord rec) {
  const int start = rec.SubTense == 1 ? kFutureAux : kConditionalAux;
  PersonSlots ft;
  if (rec.Compound != 0) {
    if (rec.Mood == 1) return {};
    const std::string q = kernel::StripMarkers(ParticipleItem(rec));
    for (int i = 1; i <= 6; ++i) ft[i] = PrefixEach(Conj_Rom::Ending(start + i) + " fi ", q);
    return JoinPersons(ft);
  }
  TVerbRecord inf = rec;
  inf.Compound = 0;
  // The infinitive without its particle "a " (and "se " of a reflexive verb).
  std::string bare = kernel::StripMarkers(kernel::GetItem(InfinitiveForm(inf), 1));
  bare = DropFirst(bare, rec.Reflexive != 0 ? 5 : 2);
  for (int i = 1; i <= 6; ++i) ft[i] = PrefixEach(Conj_Rom::Ending(start + i) + " ", bare);
  return JoinPersons(ft);
}

std::string GerundForm(TVerbRecord rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view stem = rec.Stem.view();
  std::string g(stem);
  if (const RulePair p = ReadRulePair("5a", tr); p.present) g = ApplyPair(g, p);
  switch (rec.VerbClass) {
    case 1:
      g += (stem.ends_with("i") || stem.ends_with("gh")) ? "ind" : "ând";
      break;
    case 2:
    case 5:
      g += "ând";
      break;
    case 3:
      g += stem.ends_with("i") ? "ind" : "ând";
      break;
    case 4:
      g += "ind";
      break;
    default:
      break;
  }
  if (const RulePair p = ReadRulePair("5b", tr); p.present) g = ApplyPair(g, p);
  if (const RulePair p = ReadRulePair("1l", rec.RuleText.view()); p.present) g = WithAlternative(g, p);
  return g + "/";
}

std::string ImperativeForms(TVerbRecord rec) {
  const std::string tr = Conj_Rom::TypeRule(rec.VerbType);
  const std::string_view stem = rec.Stem.view();
  TVerbRecord ind = rec;
  ind.Mood = 0;
  ind.Compound = 0;
  const std::string present = PresentForms(ind);
  PersonSlots ft;
  ft[2] = kernel::GetVariant(kernel::GetItem(present, 3), 1);
  ft[5] = kernel::GetVariant(kernel::GetItem(present, 5), 1);
  if (rec.VerbType == 23) ft[2] = kernel::GetItem(present, 2);
  if (rec.VerbType == 25) ft[2] = "*fii", ft[5] = "*fiTi";
  if (const RulePair p = ReadRulePair("7a", tr); p.present) ft[2] = ApplyPair(stem, p);
  if (const RulePair p = ReadRulePair("7b", tr); p.present) ft[2] = ft[2] + ";" + ApplyPair(stem, p);
  if (stem == "fac") ft[2] = "få";
  if (rec.Reflexive != 0) {
    // Each alternative takes the reflexive pronoun.
    ft[2] = SuffixEach(ft[2], "-" + Conj_Rom::Pronoun(1, 2));
    ft[5] = SuffixEach(ft[5], "-" + Conj_Rom::Pronoun(1, 5));
  }
  if (const RulePair p = ReadRulePair("1h", rec.RuleText.view()); p.present)
    ft[2] = WithAlternative(ft[2], p);
  return JoinPersons(ft);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .PresentForms = PresentForms,
    .ImperfectForms = ImperfectForms,
    .PreteriteForms = PreteriteForms,
    .FutureForms = FutureForms,
    .GerundForm = GerundForm,
    .ParticipleForm = ParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_Rom
