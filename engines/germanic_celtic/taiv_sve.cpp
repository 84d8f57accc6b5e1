// Swedish conjugation engine. Every routine builds its persons in local slots and reads the
// type rule, the verb's own rules and both Swedish options afresh, so nothing an earlier call
// left in the kernel's scratch variables or options can reach a result.
#include "engines/germanic_celtic/taiv_sve.h"

#include <array>
#include <string_view>

#include "engines/germanic_celtic/conj_sve.h"
#include "kernel/compound.h"
#include "kernel/engine_kit.h"
#include "kernel/forced_option.h"
#include "kernel/rules.h"

namespace Taiv_sve {

using namespace kernel::Names;

namespace {

// Types of the second group (present in -er): class 2 whatever the infinitive ends in.
constexpr std::uint8_t kSecondGroupTypes[] = {
    2,  3,  5,  6,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 26,
    27, 28, 29, 30, 31, 35, 38, 39, 40, 41, 43, 44, 45, 46, 50, 52,
};

bool IsSecondGroup(int type) {
  for (std::uint8_t t : kSecondGroupTypes)
    if (t == type) return true;
  return false;
}

// The type numbers the routines treat apart from their rules.
constexpr int kTypeRegular = 1;   // always class 1
constexpr int kTypeHava = 14;     // the auxiliary: its archaic alternatives never reach a compound tense
constexpr int kTypeVara = 37;     // old plurals äro/ären
constexpr int kTypeDeponentS = 38;  // the deponent present keeps the whole form and adds "s"

// Auxiliary forms of the periphrases, item p for person p.
constexpr std::string_view kMaLevel2 = "må/må/må/må/mån/må/";
constexpr std::string_view kSkulleLevel2 = "skulle/skulle/skulle/skulle/skullen/skulle/";
constexpr std::string_view kSkallLevel1 = "skall/skall/skall/skola/skola/skola/";
constexpr std::string_view kSkallLevel2 = "skall/skall/skall/skola/skolen/skola/";

int Level() { return kernel::KernelOptions[kernel::OptLSve_archaism]; }
bool Conjunctive() { return kernel::KernelOptions[kernel::OptLSve_conjunctive] != 0; }

// A deponent conjugated as itself; as an auxiliary (Compound 1) it takes no "s".
bool IsDeponent(const TVerbRecord& r) { return r.Reflexive != 0 && r.Compound == 0; }

// The key's pair applied to all six persons, when the rule has the key.
void ApplyToAll(PersonSlots& slots, std::string_view key, std::string_view rule) {
  if (const RulePair p = ReadRulePair(key, rule); p.present) ChangePersons(slots, kSixPersons, p.from, p.to, "");
}

// The key's to part put in front of every person as a first alternative, when the rule has it.
void FrontAlternative(PersonSlots& slots, std::string_view key, std::string_view rule) {
  if (const RulePair p = ReadRulePair(key, rule); p.present)
    EachPerson(slots, kSixPersons, [&](const std::string& s, int) { return p.to.str() + ";" + s; });
}

// Alternative 2, ";", alternative 1 (a third alternative is dropped).
std::string SwapFirstTwo(std::string_view form) { return GetVariant(form, 2) + ";" + GetVariant(form, 1); }

// Every alternative of the form with "s" after it.
std::string DeponentS(std::string_view form) {
  return MapVariants(form, [](const std::string& alt) { return alt + "s"; });
}

// The list without its "½" alternatives whatever OptLAll_archaism says; the option is given
// back its value when the call returns.
std::string WithoutArchaic(std::string_view list) {
  const kernel::ForcedOption modern(kernel::OptLAll_archaism, 0);
  return kernel::FilterArchaic(list);
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.VerbClass = 0;
  record.Reflexive = 0;
  if (record.Stem.view().ends_with('s')) {
    record.Reflexive = 1;
    record.Stem = kernel::DropLast(record.Stem.view(), 1);
  }
  kernel::RuleText240 ruleText;
  int type = Conj_sve::LookupVerb(language, record.Stem.view(), ruleText);
  record.RuleText = ruleText;
  if (type == 0) type = Conj_sve::GuessVerbGroup(record.Stem.view());
  if (const RulePair change = ReadRulePair("0x", record.RuleText.view()); change.present) {
    record.Stem = ApplyPair(record.Stem.view(), change);
    type = Conj_sve::LookupVerb(language, record.Stem.view(), ruleText);
    record.RuleText = ruleText;
  }
  record.VerbType = static_cast<std::uint8_t>(type < 0 || type > 255 ? 0 : type);

  const std::string_view stem = record.Stem.view();
  if (stem.ends_with('a')) {
    record.VerbClass = 1;
    record.Stem = kernel::DropLast(stem, 1);
  } else if (!stem.empty() && std::string_view("eåöoy").find(stem.back()) != std::string_view::npos) {
    record.VerbClass = 3;
  }
  if (record.VerbType == kTypeRegular)
    record.VerbClass = 1;
  else if (IsSecondGroup(record.VerbType))
    record.VerbClass = 2;
}

std::string InfinitiveForm(TVerbRecord record) {
  std::string x = record.Stem.str();
  if (record.VerbClass != 3) x += "a";
  if (IsDeponent(record)) x += "s";
  const std::string_view own = record.RuleText.view();
  if (const RulePair b = ReadRulePair("0b", own); b.present) x = ApplyPair(x, b) + ";" + x;
  if (const RulePair a = ReadRulePair("0a", own); a.present) x = ApplyPair(x, a);
  if (HasRuleKey("0z", own)) x = SwapFirstTwo(x);
  return x + "/";
}

namespace {

std::string FirstInfinitive(const TVerbRecord& r) { return GetItem(InfinitiveForm(r), 1); }

// The first infinitive item less the "s" that InfinitiveForm gave a deponent: the base of the
// "1b", "2b" and "3b" forms. Without that "s" (Compound 1) no letter is cut.
kernel::Stem30 InfinitiveStem(const TVerbRecord& r) {
  const std::string inf = FirstInfinitive(r);
  return IsDeponent(r) ? kernel::DropLast(inf, 1) : inf;
}

}  // namespace

std::string PresentForms(TVerbRecord record) {
  const int type = record.VerbType;
  const std::string rule = Conj_sve::TypeRule(type);
  const std::string_view own = record.RuleText.view();
  const int level = Level();
  const bool deponent = IsDeponent(record);
  // The verb's own infinitive: a stem rebuilt from "1b" is not made an infinitive again.
  const std::string inf = FirstInfinitive(record);

  kernel::Stem30 stem = record.Stem;
  if (HasRuleKey("1b", rule)) stem = InfinitiveStem(record);
  PersonSlots ft;
  kernel::SetPersons(ft, kSixPersons, stem);
  if (HasRuleKey("1", rule))
    for (const char* key : {"1c", "1a", "1b"}) ApplyToAll(ft, key, rule);

  if (deponent) {
    if (type == kTypeDeponentS) {
      EachPerson(ft, kSixPersons, [](const std::string& s, int) { return s + "s"; });
    } else if (record.VerbClass == 2) {
      // läser gives läse+s; skriver gives skrivs.
      const bool ser = ft[1].view().ends_with("ser");
      EachPerson(ft, kSixPersons, [ser](const std::string& s, int) {
        return ser ? ReplaceLast(s, "r", "+s") : ReplaceLast(s, "er", "s");
      });
    } else {
      ChangePersons(ft, kSixPersons, "r", "s", "");
    }
    if (level > 0 && StripMarkers(ft[1]) != StripMarkers(inf)) kernel::SetPersons(ft, Persons({4, 5, 6}), inf);
  }

  FrontAlternative(ft, "1a", own);

  if (!deponent && level > 0) {  // the old plural
    ft[4] = inf;
    if (level == 2) {
      ft[5] = record.VerbClass == 1 ? kernel::ReplaceLastInVariants(ft[5], "ar", "en")
                                    : kernel::ReplaceLastInVariants(ft[5], "r", "n");
      if (type == kTypeVara) ft[5] = "ären*";
    } else if (level == 1) {
      ft[5] = inf;
    }
    ft[6] = inf;
    if (type == kTypeVara) kernel::SetPersons(ft, Persons({4, 6}), "äro*");
  }

  if (record.Mood == 1) {
    if (Conjunctive() && level > 0) {  // the synthetic subjunctive
      std::string s = record.Stem.str();
      if (record.VerbClass == 1 || record.VerbClass == 2) s += "e";
      kernel::SetPersons(ft, kSixPersons, s);
      if (level == 2) ft[5] += "n";
      FrontAlternative(ft, "1b", own);
      if (deponent) EachPerson(ft, kSixPersons, [](const std::string& f, int) { return DeponentS(f); });
    } else if (level <= 2) {  // "må" + infinitive
      const std::string plain = StripMarkers(inf);
      const std::string infinitive = level == 0 ? RemoveLast(plain, ";hava") : plain;
      for (int p = 1; p <= 6; ++p)
        ft[p] = (level == 2 ? GetItem(kMaLevel2, p) : std::string("må")) + " " + infinitive;
    }
  }

  const std::string result = JoinPersons(ft);
  if (type == kTypeHava && record.Compound == 1 && record.Mood == 0) return WithoutArchaic(result);
  return result;
}

std::string PastForms(TVerbRecord record) {
  const std::string rule = Conj_sve::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const int level = Level();
  const bool deponent = IsDeponent(record);
  std::string inf1 = FirstInfinitive(record);
  if (level == 0 && record.Compound == 1) inf1 = RemoveLast(StripMarkers(inf1), ";hava");

  kernel::Stem30 stem = record.Stem;
  if (HasRuleKey("2b", rule)) stem = InfinitiveStem(record);
  if (const RulePair c = ReadRulePair("2c", rule); c.present) stem = ApplyPair(stem, c);
  PersonSlots ft;
  kernel::SetPersons(ft, kSixPersons, stem);
  FrontAlternative(ft, "2a", own);

  bool periphrasis = false;
  if (HasRuleKey("2", rule) || HasRuleKey("2", own)) {
    ApplyToAll(ft, "2a", rule);
    ApplyToAll(ft, "2b", rule);
    if (HasRuleKey("2x", own)) EachPerson(ft, kSixPersons, [](const std::string& s, int) { return SwapFirstTwo(s); });

    if (const RulePair f = ReadRulePair("2f", own); f.present && level > 0) {
      EachPerson(ft, Persons({4, 5, 6}),
                 [&f](const std::string& s, int) { return s + ";" + ApplyPair(GetVariant(s, 2), f); });
      if (record.Mood == 1) kernel::SetPersons(ft, kSixPersons, ReplaceLast(ft[6], "o", "e"));
    }

    const RulePair strong = ReadRulePair("2f", rule);
    if (strong.present && level > 0) {
      if (record.Mood == 1) {
        ChangePersons(ft, kSixPersons, strong.from, strong.to, "");
        ApplyToAll(ft, "2g", rule);
        ChangePersons(ft, kSixPersons, "o", "e", "");
        if (level == 2) ft[5] += "n";
      } else {
        ChangePersons(ft, Persons({4, 5, 6}), strong.from, strong.to, "");
        if (level == 2) ft[5] = ReplaceLast(ft[5], "o", "en");
        if (const RulePair g = ReadRulePair("2g", rule); g.present)
          ChangePersons(ft, Persons({4, 5, 6}), g.from, g.to, "");
      }
    } else if (level == 2) {
      ft[5] += "n";
    }

    if (record.Mood == 1 && !Conjunctive() && level <= 2) {  // "skulle" + infinitive
      const bool vara = stem == "var";
      for (int p = 1; p <= 6; ++p) {
        if (level == 0 && vara) {
          ft[p] = "*vore";
          continue;
        }
        const std::string infinitive = level == 0 ? inf1 : StripMarkers(inf1);
        ft[p] = (level == 2 ? GetItem(kSkulleLevel2, p) : std::string("skulle")) + " " + infinitive;
        periphrasis = true;
      }
    }
  }

  // The periphrasis already holds the deponent's infinitive in -s.
  if (deponent && !periphrasis) EachPerson(ft, kSixPersons, [](const std::string& f, int) { return DeponentS(f); });
  return JoinPersons(ft);
}

std::string FutureForms(TVerbRecord record) {
  std::string list = InfinitiveForm(record);
  if (record.VerbType == kTypeHava && record.Compound == 1) list = WithoutArchaic(list);
  const std::string inf = StripMarkers(GetItem(list, 1));
  int level = Level();
  if (level > 2) level = 1;
  PersonSlots ft;
  for (int p = 1; p <= 6; ++p) {
    std::string aux;
    if (record.SubTense == 0)
      aux = level == 2 ? GetItem(kSkulleLevel2, p) : "skulle";
    else
      aux = level == 0 ? "skall" : GetItem(level == 1 ? kSkallLevel1 : kSkallLevel2, p);
    ft[p] = aux + " " + inf;
  }
  return JoinPersons(ft);
}

std::string PresentParticipleForm(TVerbRecord record) {
  return record.Stem.str() + (record.VerbClass == 3 ? "+ende" : "ande") + "/";
}

std::string ParticipleForm(TVerbRecord record) {
  const std::string rule = Conj_sve::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  kernel::Stem30 stem = record.Stem;
  if (HasRuleKey("3b", rule)) stem = InfinitiveStem(record);
  if (const RulePair c = ReadRulePair("3c", rule); c.present) stem = ApplyPair(stem, c);
  kernel::Slot115 s = stem;
  if (HasRuleKey("3", rule)) {
    if (const RulePair a = ReadRulePair("3a", rule); a.present) s = ApplyPair(s, a);
    if (const RulePair b = ReadRulePair("3b", rule); b.present) s = ApplyPair(s, b);
  }
  if (const RulePair b = ReadRulePair("4b", own); b.present) s = s.str() + ";" + b.to.str();
  if (const RulePair d = ReadRulePair("3d", rule); d.present) s = kernel::WithAlternative(s, d);
  // A supine of any number of alternatives: each is extended in place.
  if (record.Reflexive != 0) s = DeponentS(s);
  return s.str() + "/";
}

std::string ImperativeForms(TVerbRecord record) {
  const std::string rule = Conj_sve::TypeRule(record.VerbType);
  const std::string_view own = record.RuleText.view();
  const int level = Level();
  const int verbClass = record.VerbClass;
  const std::string inf = StripMarkers(FirstInfinitive(record));

  std::string imp = inf;
  if (verbClass == 0 || verbClass == 2) imp = RemoveLast(imp, "a");  // skriva gives skriv
  if (const RulePair a = ReadRulePair("5a", rule); a.present) imp = ApplyPair(imp, a);
  // The old plural drops the infinitive's final "a" (before a deponent's "s": hoppsom) only
  // while the imperative still ends in it after "5a": one whose "a" went with "5a" keeps its
  // letters (varom, not vrom). An own "5b" alternative after it does not count.
  const bool endsInA = imp.ends_with('a') || (IsDeponent(record) && imp.ends_with("as"));
  if (const RulePair b = ReadRulePair("5b", own); b.present) imp = kernel::WithAlternative(imp, b);

  PersonSlots ft;
  ft[2] = imp;
  ft[5] = imp;
  if (level <= 1) {
    ft[4] = "Låt oss " + inf;
  } else if (level == 2) {
    if (verbClass == 1 && endsInA) imp = RemoveLast(imp, "a");
    ft[4] = imp + "om";
    ft[5] = imp + (verbClass == 3 ? "n" : "en");
    if (const RulePair old = ReadRulePair("5f", rule); old.present)
      for (int p : {2, 4, 5}) ft[p] = ReplaceLast(record.Stem.view(), old.from, GetItem(old.to, p));
  }
  return JoinPersons(ft);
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

}  // namespace Taiv_sve
