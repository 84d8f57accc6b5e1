// Spanish conjugation engine. Every routine builds its forms in its own local slots and rule
// pairs, so nothing an earlier call left in the kernel's scratch variables reaches a result.
#include "engines/romance/taiv_esp.h"

#include "engines/romance/conj_esp.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_esp {

using kernel::CharAt;
using namespace kernel::Names;
using Conj_Esp::Ending;
using Conj_Esp::JoinStemEnding;

namespace {

// Persons 1, 2, 3 and 6, which carry the stress on the stem in the present.
constexpr PersonSet kStressed = Persons({1, 2, 3, 6});
constexpr PersonSet kAll = kernel::kSixPersons;

std::uint8_t Option(kernel::OptionIndex index) { return kernel::KernelOptions[index]; }

bool RegularClass(std::uint8_t verbClass) { return verbClass >= 1 && verbClass <= 3; }

// Type 103 takes the endings of the -ar verbs whatever its infinitive.
void ApplyClassOverride(TVerbRecord& r) {
  if (r.VerbType == 103) r.VerbClass = 1;
}

// The plain vowel with an acute accent: such a vowel already carries the written stress.
bool HasAcute(char c) {
  return c == '\xE1' || c == '\xE9' || c == '\xED' || c == '\xF3' || c == '\xFA';
}

// The present indicative ending of a person; none for a verb without an infinitive class.
std::string PresentIndEnding(std::uint8_t verbClass, int p) {
  return RegularClass(verbClass) ? Ending((verbClass - 1) * 6 + p) : std::string();
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  std::string stem(record.Stem.view());
  if (kernel::RightStr(stem, 2) == "se") {
    // The reflexive form is looked up whole first: the dictionary may hold it as it stands.
    record.VerbType = static_cast<std::uint8_t>(Conj_Esp::LookupVerb(language, stem, record.RuleText));
    stem = DropLast(stem, 2);
    record.Reflexive = 1;
  } else {
    record.Reflexive = 0;
  }
  if (record.VerbType == 0)
    record.VerbType = static_cast<std::uint8_t>(Conj_Esp::LookupVerb(language, stem, record.RuleText));
  record.VerbClass = Conj_Esp::InfinitiveClass(stem);
  if (record.VerbType == 0 && RegularClass(record.VerbClass))
    record.VerbType = static_cast<std::uint8_t>(record.VerbClass + 4);
  record.VerbFlag = Conj_Esp::InfinitiveAccent(stem);
  stem = DropLast(stem, 2);
  if (record.VerbType == 48) stem = ReplaceLast(stem, "podr", "pudr");
  record.Stem = stem;
}

std::string InfinitiveForm(TVerbRecord r) {
  const std::string plain = r.Stem + Conj_Esp::InfinitiveEndingOf(r.VerbClass, r.VerbFlag != 0);
  const std::string_view particle = r.Reflexive ? "se" : "";
  Slot115 inf = Concat({plain, particle});
  if (r.VerbType == 48) inf = Concat({inf, ";", ReplaceLast(plain, "u", "o"), particle});
  const std::string_view own = r.RuleText;
  if (HasRuleKey("0a", own)) {
    RulePair pair = ReadRulePair("0a", own);
    inf = ReplaceLast(inf, pair.from, pair.to);
  }
  if (HasRuleKey("0b", own)) inf = Concat({inf, ";", ReadRulePair("0b", own).to});
  return inf + "/";
}

std::string PresentForms(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const std::string_view own = r.RuleText;
  const std::string stem = r.Stem;
  PersonSlots ind, subj;
  SetPersons(ind, kAll, stem);
  SetPersons(subj, kAll, stem);

  // Written accent on the stem vowel of the stressed persons (envío, envíe).
  if (HasRuleKey("c0", t)) {
    RulePair pair = ReadRulePair("c0", t);
    kernel::ChangePersons(ind, kStressed, pair.from, pair.to, "+");
    kernel::ChangePersons(subj, kStressed, pair.from, pair.to, "+");
  }

  const int special = GetRuleNumber("1e", t);
  if (special == 6) SetPersons(subj, kAll, "*" + stem + "e");
  if (special == 7) SetPersons(subj, kAll, "*vay");

  // Diphthong of the stressed persons.
  const int diphthong = GetRuleNumber("1a", t);
  if (diphthong >= 1 && diphthong <= 9) {
    const Conj_Esp::StemPair& pair = Conj_Esp::DiphthongPairs[static_cast<std::size_t>(diphthong - 1)];
    const std::string x = "*" + ReplaceLast(stem, pair.from, pair.to);
    SetPersons(ind, kStressed, x);
    SetPersons(subj, kStressed, x);
    if (diphthong == 5 || diphthong == 6) {
      const bool front = diphthong == 5;
      subj[4] = "*" + ReplaceLast(subj[4], front ? "e" : "o", front ? "i" : "u");
      subj[5] = subj[4];
    }
  }

  // Vowel raising: e > i or o > u in the stressed indicative and the whole subjunctive.
  const int raising = GetRuleNumber("1b", t);
  if (raising == 1 || raising == 2) {
    const std::string x = "*" + (raising == 1 ? ReplaceLast(stem, "e", "i") : ReplaceLast(stem, "o", "u"));
    SetPersons(ind, kStressed, x);
    SetPersons(subj, kAll, x);
  }

  // First-person stems (conozco, tengo, huyo ...).
  const int first = GetRuleNumber("1c", t);
  if (first >= 1 && first <= 8) {
    const Conj_Esp::StemPair& pair = Conj_Esp::FirstPersonPairs[static_cast<std::size_t>(first - 1)];
    const std::string from = first == 5 ? kernel::RightStr(stem, 1) : std::string(pair.from);
    ind[1] = "*" + ReplaceLast(stem, from, pair.to);
    if (first == 5) SetPersons(ind, Persons({2, 3, 6}), ind[1]);
  }
  if (GetRuleNumber("1c8", t) == 0) SetPersons(ind, Persons({2, 3, 6}), "*" + stem + "y");

  const int firstConsonant = GetRuleNumber("1d", t);
  switch (firstConsonant) {
    case 1: ind[1] = "*" + ReplaceLast(stem, "b", "y"); break;
    case 2: ind[1] = "*" + ReplaceLast(stem, "c", "g"); break;
    case 3:
      ind[1] = "*" + (r.VerbType == 15 ? ReplaceLast(stem, "cab", "quep") : ReplaceLast(stem, "ab", "ep"));
      break;
    case 4: ind[1] = "*" + ReplaceLast(stem, "ec", "ig"); break;
    default: break;
  }
  // The changed first-person stem carries the whole subjunctive.
  if (HasRuleKey("1b", t) || HasRuleKey("1c", t) || HasRuleKey("1d", t)) SetPersons(subj, kAll, ind[1]);

  // The verb's own change of the stressed stems, unmarked.
  if (HasRuleKey("1a", own)) {
    RulePair pair = ReadRulePair("1a", own);
    kernel::ChangePersons(ind, kStressed, pair.from, pair.to, "");
    kernel::ChangePersons(subj, kStressed, pair.from, pair.to, "");
  }

  // A sentinel after the stem keeps the seam rules from firing.
  if (r.VerbType == 106)
    for (int p = 1; p <= 6; ++p) {
      ind[p] += "#";
      subj[p] += "#";
    }

  // Endings. Stems already adjusted for the first person join plainly.
  const std::uint8_t cls = r.VerbClass;
  bool plain = false;
  if (cls == 2)
    plain = firstConsonant == 2 || firstConsonant == 4 || (first >= 1 && first <= 4) || first == 6;
  else if (cls == 3)
    plain = HasRuleKey("1d4", t) || HasRuleKey("1c", t);
  if (RegularClass(cls)) {
    for (int p = 1; p <= 6; ++p) {
      const std::string indEnd = Ending((cls - 1) * 6 + p);
      const std::string subjEnd = Ending(cls == 1 ? 6 + p : p);
      if (plain) {
        ind[p] = ind[p] + indEnd;
        subj[p] = subj[p] + subjEnd;
      } else {
        ind[p] = JoinStemEnding(ind[p], indEnd, cls);
        subj[p] = JoinStemEnding(subj[p], subjEnd, cls);
      }
    }
    subj[1] = subj[3];
  }

  // Accented infinitives (reír, oír): the stressed "i" takes its accent.
  if (r.VerbFlag) {
    kernel::ChangePersons(ind, Persons({2, 3, 4, 6}), "i", "í", "+");
    if (!HasRuleKey("1c6", t)) {
      kernel::ChangePersons(subj, kStressed, "i", "í", "+");
      kernel::ChangePersons(ind, Persons({1}), "i", "í", "+");
    }
  }

  switch (special) {
    case 0:
      ind[1] = Concat({"*", ind[1], "y"});
      if (!(r.VerbType == 21 && stem != "d")) {
        subj[1] = "*" + ReplaceLast(subj[1], "e", "é");
        subj[3] = subj[1];
      }
      if (r.VerbType == 2) {
        kernel::ChangePersons(subj, Persons({2, 6}), "e", "é", "*");
        kernel::ChangePersons(ind, Persons({2, 3, 6}), "a", "á", "*");
      }
      if (r.VerbType == 21 && stem == "d") {
        subj[5] = "*" + ReplaceLast(subj[5], "éis", "eis");
        ind[5] = "*" + ReplaceLast(ind[5], "áis", "ais");
      }
      break;
    case 1:
      kernel::ChangePersons(ind, kStressed, "", "", "_");
      kernel::ChangePersons(subj, kAll, "", "", "_");
      break;
    case 2:
      if (kernel::RightStr(stem, 3) == "sab") ind[1] = "*" + ReplaceLast(stem, "ab", "é");
      break;
    case 4: ind[5] = "*" + ReplaceLast(ind[5], "éis", "eis"); break;
    case 5:
      ind[1] = "*he";
      ind[2] = "*has";
      ind[3] = "*ha";
      ind[4] = "*hemos";
      ind[6] = "*han";
      // As the auxiliary of a compound tense haber has neither hay nor habemos.
      if (r.Compound == 0) {
        ind[3] += ";*hay";
        ind[4] += ";\xBDhabemos";
      }
      break;
    case 6:
      for (int p = 1; p <= 6; ++p) ind[p] = "*" + GetItem("soy/eres/es/somos/sois/son/", p);
      break;
    case 7:
      for (int p = 1; p <= 6; ++p) ind[p] = "*" + GetItem("voy/vas/va/vamos/vais/van/", p);
      break;
    default: break;
  }

  // The regular form of a person, joined through the seam rules.
  auto regular = [&](std::string_view ending) { return JoinStemEnding(stem, ending, cls); };
  switch (r.VerbType) {
    case 31:
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Concat({ind[p], ";", ReplaceLast(ind[p], "irg", "yerg")});
        subj[p] = Concat({subj[p], ";", ReplaceLast(subj[p], "irg", "yerg")});
      }
      break;
    case 32:
      if (stem == "err") {
        for (int p : {1, 2, 3, 6}) ind[p] = Concat({stem, PresentIndEnding(cls, p), ";", ind[p]});
        for (int p : {2, 3, 6}) subj[p] = Concat({stem, Ending(6 + p), ";", subj[p]});
        subj[1] = Concat({stem, Ending(9), ";", subj[1]});
      } else if (stem == "aberr") {
        for (int p : {1, 2, 3, 6}) {
          ind[p] = Concat({ind[p], ";", ReplaceLast(ind[p], "y", "i")});
          subj[p] = Concat({subj[p], ";", ReplaceLast(subj[p], "y", "i")});
        }
      }
      break;
    case 46:
      subj[3] = Concat({subj[3], ";*", ReplaceLast(StripMarkers(subj[3]), "plazca", "plegue"), ";\xBD",
                        ReplaceLast(stem, "ac", "ega")});
      break;
    case 53:
      ind[1] = Concat({ind[1], ";*raigo;*rayo"});
      for (int p = 1; p <= 6; ++p)
        subj[p] = Concat({"*", ReplaceLast(subj[p], "ra", "raig"), ";*", ReplaceLast(subj[p], "ra", "ray")});
      break;
    case 57:
      ind[1] = Concat({ind[1], ";*", ReplaceLast(ind[1], "o", "igo"), ";*", ReplaceLast(ind[1], "o", "yo")});
      for (int p = 1; p <= 6; ++p)
        subj[p] = Concat({subj[p], ";*", ReplaceLast(subj[p], "ro", "roig"), ";*", ReplaceLast(subj[p], "ro", "roy")});
      break;
    case 69:
      if (stem != "v") {
        // Compounds of ver: the accented vowel as a second form (preves;prevés).
        for (int p : {2, 3, 6}) {
          const std::string slot = ind[p];
          const std::string c = CharAt(slot, static_cast<long>(slot.size()) - (p == 3 ? 0 : 1));
          if (c.empty()) continue;
          ind[p] = Concat({slot, ";+", ReplaceLast(slot, c, kernel::AccentVowel(c))});
        }
      }
      break;
    case 71:
      ind[1] = Concat({"*", ind[1], ";*", ReplaceLast(ind[1], "zco", "zgo"), ";*", ReplaceLast(ind[1], "zco", "go")});
      for (int p = 1; p <= 6; ++p)
        subj[p] = Concat(
            {subj[p], ";*", ReplaceLast(subj[p], "yazc", "yazg"), ";*", ReplaceLast(subj[p], "yazc", "yag")});
      break;
    case 97:
    case 98:
    case 99:
    case 100:
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Concat({ind[p], ";", regular(PresentIndEnding(cls, p))});
        subj[p] = Concat({subj[p], ";", regular(Ending(cls == 1 ? 6 + p : p))});
      }
      subj[1] = subj[3];
      break;
    case 101:
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Concat({ind[p], ";\xBD", regular(PresentIndEnding(cls, p))});
        subj[p] = Concat({subj[p], ";\xBD", regular(Ending(p))});
      }
      subj[1] = subj[3];
      break;
    case 102: {
      // balbucir borrows the -ar forms of balbucear where it has none of its own.
      const std::string alt = "*balbuce";
      r.Stem = alt;
      r.VerbClass = 1;
      ind[1] = Concat({"_", ind[1], ";", JoinStemEnding(alt, Ending(1), 1)});
      for (int p = 1; p <= 6; ++p) subj[p] = Concat({"_", subj[p], ";", JoinStemEnding(alt, Ending(6 + p), 1)});
      subj[1] = subj[3];
      break;
    }
    case 104:
      for (int p : {1, 2, 3, 6}) {
        ind[p] = Concat({ind[p], ";", ReplaceLast(ind[p], "u", "ú")});
        subj[p] = Concat({subj[p], ";", ReplaceLast(subj[p], "u", "ú")});
      }
      break;
    case 105: {
      for (int p : {1, 2, 3, 6}) ind[p] = Concat({regular(Ending(12 + p)), ";", ind[p]});
      for (int p = 1; p <= 6; ++p) subj[p] = Concat({regular(Ending(p)), ";", subj[p]});
      if (kernel::RightStr(stem, 2) == "ed") {
        const std::string diph = ReplaceLast(stem, "e", "ie");
        for (int p : {1, 2, 3, 6}) ind[p] = Concat({ind[p], ";", JoinStemEnding(diph, Ending(12 + p), cls)});
        for (int p = 1; p <= 6; ++p) subj[p] = Concat({subj[p], ";", JoinStemEnding(diph, Ending(p), cls)});
      }
      subj[1] = subj[3];
      break;
    }
    case 106:
      kernel::ChangePersons(ind, kAll, "#", "", "");
      kernel::ChangePersons(subj, kAll, "#", "", "");
      break;
    default: break;
  }

  if (r.Mood == 0 && Option(kernel::optLEsp_voseo) > 0) {
    ind[2] = Conj_Esp::VoseoForm(ind[5], r.VerbClass);
    if (Option(kernel::optLEsp_voseo) == 2) ind[6] = ind[5];
  }
  return JoinPersons(r.Mood == 0 ? ind : subj);
}

std::string ImperfectForms(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  std::string stem = r.Stem;
  if (HasRuleKey("1e4", t)) stem += "e";
  PersonSlots ft;
  const int irregular = GetRuleNumber("2c", t);
  for (int p = 1; p <= 6; ++p) {
    if (irregular == 2)
      ft[p] = "*" + GetItem("iba/ibas/iba/íbamos/ibais/iban/", p);
    else if (irregular == 3)
      ft[p] = "*" + GetItem("era/eras/era/éramos/erais/eran/", p);
    else
      ft[p] = stem + Ending((r.VerbClass + 2) * 6 + p);  // class 0 reads items 13 to 18
  }
  if (r.Mood == 0 && Option(kernel::optLEsp_voseo) > 0) {
    const std::string vos = Conj_Esp::VoseoForm(ft[5], r.VerbClass);
    if (StripMarkers(vos) != StripMarkers(ft[2])) ft[2] = Concat({ft[2], ";", vos});
    if (Option(kernel::optLEsp_voseo) == 2) ft[6] = Concat({ft[6], ";", ft[5]});
  }
  return JoinPersons(ft);
}

namespace {

// True when the alternative has "ra" just before its last n characters.
bool IsRaForm(std::string_view alt, int n) {
  const std::size_t tail = static_cast<std::size_t>(n);
  return alt.size() >= tail + 2 && alt.substr(alt.size() - tail - 2, 2) == "ra";
}

// The -ra and -se alternatives of a past-subjunctive slot in the order the option asks.
std::string OrderSubjunctive(std::string_view slot, int n, std::uint8_t option) {
  if (option > 3) return std::string(slot);
  std::string ra, se;
  for (int i = 1, count = kernel::CountVariants(slot); i <= count; ++i) {
    const std::string alt = GetVariant(slot, static_cast<std::uint8_t>(i));
    std::string& list = IsRaForm(alt, n) ? ra : se;
    if (!list.empty()) list.push_back(';');
    list += alt;
  }
  auto both = [](const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + ";" + b;
  };
  switch (option) {
    case 0: return ra;
    case 1: return both(ra, se);
    case 2: return both(se, ra);
    default: return se;
  }
}

}  // namespace

std::string PreteriteForms(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const std::string stem = r.Stem;
  const std::uint8_t cls = r.VerbClass;
  PersonSlots ft;
  SetPersons(ft, kAll, stem);

  // Stem vowel of the third persons (sintió, pidieron, durmió).
  if (HasRuleKey("2a", t) || HasRuleKey("1b", t) || HasRuleKey("1a5", t) || HasRuleKey("1a6", t)) {
    const bool front = HasRuleKey("1a5", t) || HasRuleKey("1b1", t) || HasRuleKey("2a1", t);
    SetPersons(ft, Persons({3, 6}), "*" + (front ? ReplaceLast(stem, "e", "i") : ReplaceLast(stem, "o", "u")));
  }

  if (HasRuleKey("2b", t)) {
    // Strong preterite: the rule gives the first person; its last letter is that person's ending.
    std::array<kernel::FixedString<30>, 7> e;
    for (int p = 1; p <= 6; ++p) e[p] = Ending(60 + p);
    SetPersons(ft, Persons({3, 6}), stem);
    RulePair pair = ReadRulePair("2b", t);
    std::string to = pair.to;
    e[1] = kernel::RightStr(to, 1);
    to = DropLast(to, 1);
    if (!to.empty() && (to.back() == 'j' || to.back() == 'u')) e[6] = "eron";
    for (int p = 1; p <= 6; ++p) ft[p] = "*" + JoinStemEnding(ReplaceLast(ft[p], pair.from, to), e[p], cls);
  } else if (cls == 1) {
    for (int p = 1; p <= 6; ++p) ft[p] = JoinStemEnding(ft[p], Ending(36 + p), 1);
  } else if (cls == 2 || cls == 3) {
    const int base = GetRuleNumber("2c", t) == 1 ? 54 : (cls + 5) * 6;
    for (int p = 1; p <= 6; ++p) ft[p] = JoinStemEnding(ft[p], Ending(base + p), cls);
  }

  switch (r.VerbType) {
    case 1:
    case 36: ft[3] = ReplaceLast(ft[3], "o", "e"); break;
    case 21:
      ft[3] = ReplaceLast(ft[3], "o", "io");
      if (stem != "d") {
        ft[1] = Concat({ft[1], ";", ReplaceLast(ft[1], "i", "í")});
        ft[3] = Concat({ft[3], ";", ReplaceLast(ft[3], "o", "ó")});
      }
      break;
    case 34:
      if (stem != "hac" && stem != "deshac")
        for (int p : {1, 3}) ft[p] = Concat({ft[p], ";", ReplaceLast(ft[p], "i", "í")});
      break;
    case 48: ft[1] = Concat({ft[1], ";", ReplaceLast(ft[1], "u", "o")}); break;
    case 69:
      ft[3] = ReplaceLast(ft[3], "o", "io");
      if (stem != "v") {
        ft[1] = ReplaceLast(ft[1], "i", "í");
        ft[3] = ReplaceLast(ft[3], "o", "ó");
      }
      break;
    default: break;
  }

  if (r.Mood == 1) {
    // The tenses on the stem of the third plural: its vowel before "ron" and what precedes it.
    const std::string third = ft[6];
    const std::string vowel = CharAt(third, static_cast<long>(third.size()) - 3);
    std::string base = DropLast(third, 4);
    const std::string stressed = vowel.empty() ? vowel : std::string(kernel::AccentVowel(vowel).view());
    if (r.SubTense == 0) {
      for (int p = 1; p <= 6; ++p) {
        const std::string& v = p == 4 ? stressed : vowel;
        ft[p] = Concat({base, v, Ending(66 + p), ";", base, v, Ending(72 + p)});
      }
    } else {
      if (r.VerbType == 63) base.insert(0, "_");
      for (int p = 1; p <= 6; ++p) ft[p] = Concat({base, p == 4 ? stressed : vowel, Ending(78 + p)});
    }
  }

  switch (r.VerbType) {
    case 46:
      if (r.Mood == 0) {
        ft[3] = Concat({ft[3], ";*", ReplaceLast(ft[3], "ació", "ugo")});
        ft[6] = Concat({ft[6], ";*", ReplaceLast(ft[6], "ac", "ugu")});
      } else if (r.SubTense == 0) {
        const std::string v1 = GetVariant(ft[3], 1), v2 = GetVariant(ft[3], 2);
        ft[3] = Concat({v1, ";*", ReplaceLast(v1, "ac", "ugu"), ";", v2, ";*", ReplaceLast(v2, "ac", "ugu")});
      } else {
        ft[3] = Concat({ft[3], ";*", ReplaceLast(ft[3], "ac", "ugu")});
      }
      break;
    case 55:
      if (r.Mood == 0) {
        for (int p : {3, 6}) ft[p] = Concat({ft[p], ";\xBD", ReplaceLast(ft[p], "i", "iy")});
      } else {
        for (int p = 1; p <= 6; ++p) {
          auto w = [p](const std::string& v) {
            return p == 4 ? ReplaceLast(v, "ié", "iyé") : ReplaceLast(v, "ie", "iye");
          };
          const std::string v1 = GetVariant(ft[p], 1);
          if (r.SubTense == 0) {
            const std::string v2 = GetVariant(ft[p], 2);
            ft[p] = Concat({v1, ";\xBD", w(v1), ";", v2, ";\xBD", w(v2)});
          } else {
            ft[p] = Concat({ft[p], ";\xBD", w(v1)});
          }
        }
      }
      break;
    case 71:
      if (r.Mood == 0) {
        for (int p = 1; p <= 6; ++p)
          ft[p] = Concat(
              {ft[p], ";\xBD", ReplaceLast(stem, "ac", GetItem("ogue/oguiste/ogo/oguimos/oguisteis/oguieron/", p))});
        ft[1] = Concat({ft[1], ";\xBD", ReplaceLast(stem, "ac", "ogui")});
      }
      break;
    case 105: {
      const std::string last = kernel::RightStr(stem, 1);
      auto z = [&](std::string_view v) { return ReplaceLast(StripMarkers(v), "i" + last, "e" + last); };
      if (r.Mood == 0) {
        for (int p : {3, 6}) ft[p] = Concat({ft[p], ";", z(ft[p])});
      } else if (r.SubTense == 1) {
        for (int p = 1; p <= 6; ++p) ft[p] = Concat({ft[p], ";", z(ft[p])});
      } else {
        for (int p = 1; p <= 6; ++p) {
          const std::string v1 = GetVariant(ft[p], 1), v2 = GetVariant(ft[p], 2);
          ft[p] = Concat({v1, ";", z(v1), ";", v2, ";", z(v2)});
        }
      }
      break;
    }
    default: break;
  }

  if (r.Mood == 1) {
    if (r.SubTense == 1) {
      if (Option(kernel::optLEsp_archaic) != 0)
        for (int p = 1; p <= 6; ++p) ft[p] = kernel::ReplaceLastInVariants(ft[p], "", "\xBD");
    } else {
      for (int p = 1; p <= 6; ++p)
        ft[p] = OrderSubjunctive(ft[p], SubjunctiveTailLengths[static_cast<std::size_t>(p - 1)],
                                 Option(kernel::optLEsp_imperfect));
    }
  } else if (Option(kernel::optLEsp_voseo) > 0) {
    ft[2] = Conj_Esp::VoseoForm(ft[5], cls);
    if (Option(kernel::optLEsp_voseo) == 2) ft[6] = ft[5];
  }
  return JoinPersons(ft);
}

std::string FutureForms(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const std::string stem = r.Stem;
  std::string s;
  if (HasRuleKey("3", t)) {
    // Contracted future stems: habr-, har-/dir-, tendr-.
    if (HasRuleKey("3a", t)) {
      s = "*" + stem + "r";
    } else if (HasRuleKey("3b", t)) {
      s = DropLast(stem, 1);
      if (r.VerbType == 22) s = ReplaceLast(s, "e", "i");
      s = "*" + s + "r";
    } else {
      s = "*" + stem + "dr";
    }
  } else {
    s = stem + std::string(Conj_Esp::InfinitiveEndingOf(r.VerbClass, false));
  }
  if (r.VerbType == 63) s.insert(0, "_");
  std::string result;
  for (int p = 1; p <= 6; ++p) {
    Slot115 form = s + Ending(r.SubTense != 0 ? 84 + p : 24 + p);
    if (p == 1 && r.VerbType == 48) form = Concat({form, ";", ReplaceLast(form, "u", "o")});
    result += form.view();
    result.push_back('/');
  }
  return result;
}

namespace {

// The gerund of a stem by class, with "se" and the written accent for a reflexive verb.
std::string GerundOf(const std::string& stem, std::uint8_t verbClass, bool reflexive) {
  std::string g = stem;
  if (verbClass == 1)
    g += "ando";
  else if (verbClass == 2 || verbClass == 3)
    g = JoinStemEnding(stem, "iendo", verbClass);
  if (reflexive) {
    const std::string c = CharAt(g, static_cast<long>(g.size()) - 3);
    if (!c.empty()) g = ReplaceLast(g, c, kernel::AccentVowel(c));
    g += "se";
  }
  return g;
}

}  // namespace

std::string GerundForm(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const int diphthong = GetRuleNumber("1a", t);
  const int raising = GetRuleNumber("1b", t);
  std::string stem = r.Stem;
  if (diphthong == 5 || raising == 1)
    stem = "*" + ReplaceLast(stem, "e", "i");
  else if (diphthong == 6 || raising == 2 || r.VerbType == 47)  // poder raises its o: pudiendo
    stem = "*" + ReplaceLast(stem, "o", "u");
  Slot115 g = GerundOf(stem, r.VerbClass, r.Reflexive != 0);
  switch (r.VerbType) {
    case 55: g = Concat({g, ";\xBD", ReplaceLast(g, "i", "iy")}); break;
    case 63: g = "_" + g; break;
    case 105: g = Concat({g, ";", GerundOf(r.Stem, r.VerbClass, r.Reflexive != 0)}); break;
    default: break;
  }
  return g + "/";
}

std::string ParticipleForm(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const std::string_view own = r.RuleText;
  Slot115 part;
  if (HasRuleKey("4a", t)) {
    RulePair pair = ReadRulePair("4a", t);
    part = "*" + ReplaceLast(r.Stem, pair.from, pair.to);
  } else {
    part = r.Stem + (r.VerbClass == 1 ? "ado" : "ido");
    if (HasRuleKey("2c1", t)) part = "+" + ReplaceLast(part, "i", "í");
  }
  // A reflexive participle does not stand alone; compound tenses remove the mark.
  if (r.VerbType == 63 || r.Reflexive) part = "_" + part;
  if (HasRuleKey("4b", own))
    part = Concat({part, ";", ReadRulePair("4b", own).to});
  else if (HasRuleKey("4a", own))
    part = "*" + ReadRulePair("4a", own).to;
  return part + "/";
}

namespace {

// The written accent that an enclitic pronoun calls for: the first vowel found going back from
// the offset. "y" and "ÿ" are passed over, and a vowel with an acute already carries the stress.
std::string AccentBeforeEnclitic(const std::string& v, int offset) {
  long n = static_cast<long>(v.size()) - offset;
  auto skip = [&](long i) {
    const char c = v[static_cast<std::size_t>(i - 1)];
    return !kernel::IsVowel(std::string_view(&c, 1)) || c == 'y' || c == '\xFF';
  };
  while (n > 0 && skip(n)) --n;
  if (n <= 0 || HasAcute(v[static_cast<std::size_t>(n - 1)])) return v;
  std::string r = v;
  r.replace(static_cast<std::size_t>(n - 1), 1, kernel::AccentVowel(CharAt(v, n)).view());
  return r;
}

}  // namespace

std::string ImperativeForms(TVerbRecord r) {
  ApplyClassOverride(r);
  const std::string t = Conj_Esp::TypeRule(r.VerbType);
  const std::string stem = r.Stem;
  const bool reflexive = r.Reflexive != 0;
  const std::uint8_t type = r.VerbType;
  PersonSlots ft;

  r.Mood = 1;
  std::string s = PresentForms(r);
  ft[3] = GetItem(s, 3);
  ft[4] = GetItem(s, 4);
  ft[6] = GetItem(s, 6);
  ft[5] = Concat({stem, Conj_Esp::InfinitiveEndingOf(r.VerbClass, r.VerbFlag != 0).substr(0, 1), "d"});
  r.Mood = 0;
  s = PresentForms(r);
  ft[2] = GetItem(s, 3);

  if (reflexive) {
    std::array<int, 7> offset{};
    for (int p = 1; p <= 6; ++p) offset[p] = EncliticStressOffsets[static_cast<std::size_t>(p - 1)];
    if (IsOneOf(type, {18, 37, 54, 66, 76, 86, 89, 98})) {
      ++offset[3];
      ++offset[6];
    }
    if (IsOneOf(type, {31, 61, 80, 82})) ++offset[2];
    for (int p : {2, 3, 4, 6})
      ft[p] = kernel::MapVariants(ft[p], [&](const std::string& v) { return AccentBeforeEnclitic(v, offset[p]); });
  }

  if (GetRuleNumber("5a", t) == 0) ft[2] = "*" + stem;
  const int shortForm = GetRuleNumber("5b", t);
  if (shortForm >= 1 && shortForm <= 4) {
    const Conj_Esp::StemPair& pair = Conj_Esp::ImperativePairs[static_cast<std::size_t>(shortForm - 1)];
    ft[2] = "*" + ReplaceLast(ft[2], pair.from, pair.to);
  }
  if (GetRuleNumber("5c", t) == 0) ft[2] = Concat({"*", GetItem(s, 3), ";", ft[2]});

  switch (type) {
    case 3:
      ft[2] = "*he";
      if (!reflexive) ft[2] = Concat({ft[2], ";", ReplaceLast(ft[2], "e", "é")});
      break;
    case 4:
      if (!reflexive && stem != "ten") ft[2] = ReplaceLast(ft[2], "e", "é");
      break;
    case 22:
      if (stem == "dec") ft[2] = "*di";
      break;
    case 36: ft[4] = Concat({reflexive ? "*vámonos;" : "*vamos;", ft[4]}); break;
    case 49:
      if (!reflexive && stem != "pon") ft[2] = ReplaceLast(ft[2], "o", "ó");
      break;
    case 67:
      if (!reflexive) ft[2] = ReplaceLast(ft[2], "e", "*");
      break;
    case 68:
      if (!reflexive && stem != "ven") ft[2] = ReplaceLast(ft[2], "e", "é");
      break;
    default: break;
  }

  if (reflexive) {
    for (int p = 2; p <= 6; ++p) {
      const std::string pronoun = Conj_Esp::Pronoun(1, static_cast<std::uint8_t>(p));
      ft[p] = kernel::MapVariants(ft[p], [&](const std::string& v) {
        return (p == 4 || p == 5 ? DropLast(v, 1) : v) + pronoun;
      });
    }
    if (r.VerbClass == 3 && !r.VerbFlag) ft[5] = ReplaceLast(ft[5], "i", "+í");

    auto change = [&](PersonSet set, std::string_view from, std::string_view to) {
      kernel::ChangePersons(ft, set, from, to, "");
    };
    switch (type) {
      case 1: ft[2] = "*sete;*séte"; break;
      case 2:
        ft[2] = stem + "*ate";
        ft[3] = stem + "*ese";
        ft[6] = stem + "*ense";
        break;
      case 3:
        change(Persons({3, 6}), "ay", "áy");
        ft[2] = Concat({ft[2], ";", ReplaceLast(ft[2], "he", "hé")});
        break;
      case 16:
      case 65: change(Persons({3, 6}), "aí", "ái"); break;
      case 35: change(Persons({2, 3, 6}), "u", "ú"); break;
      case 36:
        change(Persons({3, 6}), "ay", "áy");
        ft[5] = ReplaceLast(ft[5], "í", "i") + "*";
        ft[4] = ReplaceLast(ft[4], "onon", "on");
        break;
      case 41:
        change(Persons({2}), "o", "ó");
        change(Persons({3, 6}), "oí", "ói");
        break;
      case 46: change(Persons({3}), "egú", "égu"); break;
      case 53:
        change(Persons({3, 6}), "aí", "ái");
        change(Persons({3, 6}), "ay", "áy");
        break;
      case 57:
        change(Persons({3, 6}), "oí", "ói");
        change(Persons({3, 6}), "oy", "óy");
        break;
      case 60:
      case 71:
        ft[2] = Concat({ReplaceLast(stem, "a", "á"), "ete;", ReplaceLast(stem, "c", "z"), "te+"});
        break;
      case 69: ft[2] = stem + "*ete"; break;
      case 73:
      case 77: change(Persons({3, 6}), "ú", "u"); break;
      default: break;
    }
  }

  // Compounds of decir keep the long form beside the short one (predi;predice).
  if (type == 22 && stem != "dec")
    ft[2] = Concat({ft[2], ";", ReplaceLast(ft[2], reflexive ? "í" : "i", "ice")});

  if (!reflexive && Option(kernel::optLEsp_voseo) > 0) {
    ft[2] = Conj_Esp::VosImperative(ft[5], r.VerbClass);
    if (Option(kernel::optLEsp_voseo) == 2) ft[6] = Concat({ft[6], ";", ft[5]});
  }
  ft[1].clear();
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

}  // namespace Taiv_esp
