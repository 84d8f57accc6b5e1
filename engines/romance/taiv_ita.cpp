// Italian conjugation engine. Every routine builds its forms in its own local slots and rule
// pairs, so nothing an earlier call left in the kernel's scratch variables reaches a result. Two
// things outlive a call: the keys found in each type rule (constant data, found once per type),
// and the last present PresentForms built on the thread, which the imperative reads only for the
// type, class and stem it was made from.
#include "engines/romance/taiv_ita.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <initializer_list>

#include "engines/romance/conj_ita.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Taiv_Ita {

using namespace kernel::Names;
using kernel::InSet;
using kernel::MarkIrregular;
using kernel::Stem30;
using Conj_ita::Ending;
using Conj_ita::JoinStemEnding;

namespace {

constexpr PersonSet kAll = kernel::kSixPersons;
// Persons 1, 2, 3 and 6, stressed on the stem in the present.
constexpr PersonSet kStressed = Persons({1, 2, 3, 6});
// Persons 1, 3 and 6, which carry the strong forms of the passato remoto.
constexpr PersonSet kStrong = Persons({1, 3, 6});

bool RegularClass(std::uint8_t verbClass) { return verbClass >= 1 && verbClass <= 3; }

// x with its last a replaced by b.
std::string R(std::string_view x, std::string_view a, std::string_view b) { return kernel::ReplaceLast(x, a, b); }
std::string X(std::string_view x) { return StripMarkers(x); }

// A set of verb types, tested with one load.
class TypeSet {
 public:
  constexpr TypeSet(std::initializer_list<std::uint8_t> types) {
    for (const std::uint8_t type : types) bits_[type / 64] |= std::uint64_t{1} << (type % 64);
  }
  constexpr bool Has(std::uint8_t type) const { return (bits_[type / 64] >> (type % 64) & 1u) != 0; }

 private:
  std::array<std::uint64_t, 4> bits_{};
};

// The types of fare (22, 99, 139), porre (122) and the -durre verbs (125), whose stems take the
// endings of the second class.
constexpr TypeSet kSecondClassTypes{22, 99, 122, 125, 139};
// The fare types, whose infinitive ends in -are all the same.
constexpr TypeSet kFareTypes{22, 99, 139};
// The types of dare (84), dire (85, 104) and stare (142), whose passato remoto takes the endings
// of the second class.
constexpr TypeSet kSecondClassPreteriteTypes{84, 85, 104, 142};

// Ending item (class + base) * 6 + p of a regular class; "" for any other class, so that a verb
// without a regular class never reads an item outside the list or of another tense's block.
[[gnu::always_inline]] inline std::string_view ClassEnding(std::uint8_t verbClass, int base, int p) {
  return RegularClass(verbClass) ? Conj_ita::EndingView((verbClass + base) * 6 + p) : std::string_view();
}

// The six forms of the stem and the endings (class + base) * 6 + 1 to + 6 of a regular class, or
// the stem alone six times for any other class, as slots given ClassEnding would be joined.
std::string JoinClassEndings(std::string_view stem, std::uint8_t verbClass, int base) {
  if (!RegularClass(verbClass)) return kernel::JoinStemAndEndings(stem, kernel::SixTexts{});
  return Conj_ita::kItalian.JoinStemAndEndings(stem, (verbClass + base) * 6);
}

// The endings (class + base) * 6 + 1 to + 6 of a regular class, "" for any other class.
kernel::SixTexts ClassEndings(std::uint8_t verbClass, int base) {
  if (!RegularClass(verbClass)) return {};
  return Conj_ita::kItalian.EndingsAfter((verbClass + base) * 6);
}

// slot := Alt(slot, JoinStemEnding(stem, ending, verbClass)), cut to the slot's characters. The
// alternative is joined in a slot of its own, which gives the same first characters whenever it
// holds the whole stem (a record's stem with a rule's change always fits).
void AppendAlternative(kernel::Slot115& slot, std::string_view stem, std::string_view ending, std::uint8_t verbClass) {
  if (stem.size() > kernel::Slot115::kCapacity) {
    slot = Alt(slot, JoinStemEnding(stem, ending, verbClass));
    return;
  }
  kernel::Slot115 alternative(stem);
  Conj_ita::AppendEnding(alternative, ending, verbClass);
  slot += ";";
  slot += alternative;
}

// ----- type-rule keys -----

// The keys the routines ask a type rule about; "1" stands for any key of the present.
constexpr std::array<std::string_view, 34> kTypeKeys{{
    "E",  "A",  "1",  "1a", "1b", "1c", "1d", "1e", "1f", "1g", "1h", "1i", "1j", "1k", "1m", "1n", "1s",
    "1t", "2a", "2b", "2c", "2s", "2t", "2u", "3a", "3b", "3d", "4a", "4b", "7a", "7b", "7c", "7d", "7e",
}};

// One of kTypeKeys by its name; a name outside the list does not compile.
struct TypeKey {
  consteval TypeKey(const char* name) : bit(BitOf(name)) {}
  std::uint8_t bit;

 private:
  static consteval std::uint8_t BitOf(std::string_view name) {
    for (std::size_t i = 0; i < kTypeKeys.size(); ++i)
      if (kTypeKeys[i] == name) return static_cast<std::uint8_t>(i);
    throw "not one of kTypeKeys";
  }
};

// The keys HasRuleKey finds in the text, among those that begin one of its items (a key it finds
// always does), so that it is asked only about the few keys a rule may have.
std::uint64_t TypeKeysIn(std::string_view text) {
  std::uint64_t keys = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t slash = std::min(text.find('/', start), text.size());
    const std::string_view item = text.substr(start, slash - start);
    for (std::size_t k = 0; k < kTypeKeys.size() && !item.empty(); ++k)
      if (item[0] == kTypeKeys[k][0] && item.starts_with(kTypeKeys[k]) && HasRuleKey(kTypeKeys[k], text))
        keys |= std::uint64_t{1} << k;
    start = slash + 1;
  }
  return keys;
}

// The keys of a type's rule, one bit each, found at the first call for the type and kept: asking
// for a key is a bit test, and a pair is searched for only in a rule that has its key. No Italian
// rule writes a negative number after a key, so a key ReadRulePair finds is one HasRuleKey finds.
class TypeRuleKeys {
 public:
  explicit TypeRuleKeys(std::uint8_t type) : type_(type), keys_(KeysOf(type)) {}

  bool Has(TypeKey k) const { return (keys_ >> k.bit & 1u) != 0; }
  // ReadRulePair of the key in the rule (absent when the rule has not got it). Inline, as most
  // keys are absent.
  [[gnu::always_inline]] RulePair Pair(TypeKey k) const {
    return Has(k) ? ReadRulePair(kTypeKeys[k.bit], Conj_ita::TypeRuleView(type_)) : RulePair{};
  }

 private:
  // A bit above those of kTypeKeys, set in every kept entry: an entry of 0 is not found yet.
  static_assert(kTypeKeys.size() < 64);
  static constexpr std::uint64_t kFound = std::uint64_t{1} << kTypeKeys.size();

  // Threads that meet a type at once each find the same keys and store the same value.
  static std::uint64_t KeysOf(std::uint8_t type) {
    static std::array<std::atomic<std::uint64_t>, 256> kept{};
    std::uint64_t keys = kept[type].load(std::memory_order_relaxed);
    if (keys == 0) {
      keys = TypeKeysIn(Conj_ita::TypeRuleView(type)) | kFound;
      kept[type].store(keys, std::memory_order_relaxed);
    }
    return keys;
  }

  std::uint8_t type_;
  std::uint64_t keys_;
};

// ----- analysis -----

// The infinitive of a verb whose reflexive "si" was removed: with "e" (lavar gives lavare), or with
// "re" when "e" gives no infinitive ending and the rest ends in "r" (por gives porre); the latter
// sets the -rre flag.
std::string UnreflexiveInfinitive(std::string_view stripped, std::uint8_t& verbFlag) {
  std::string inf = std::string(stripped) + "e";
  if (Conj_ita::InfinitiveClass(inf) == 0 && stripped.ends_with("r")) {
    verbFlag = 1;
    return std::string(stripped) + "re";
  }
  return inf;
}

// ----- present -----

// A stem key of the present and the slots it changes in each mood.
struct PresentStemKey {
  TypeKey key;
  PersonSet indicative;
  PersonSet subjunctive;
};
// Applied in this order.
constexpr std::array<PresentStemKey, 10> kPresentStemKeys{{
    {"1a", Persons({1, 2, 3, 6}), Persons({1, 2, 3, 6})},
    {"1c", Persons({6}), Persons({6})},
    {"1e", Persons({4}), Persons({4, 5})},
    {"1f", Persons({1, 6}), 0},
    {"1g", 0, Persons({1, 2, 3, 6})},
    {"1j", Persons({1, 4, 6}), kAll},
    {"1i", Persons({4, 5}), Persons({4, 5})},
    {"1k", Persons({1, 6}), Persons({1, 2, 3, 6})},
    {"1m", Persons({2, 3}), 0},
    {"1n", Persons({2, 4}), kAll},
}};

// The types whose present AdjustPresent changes after the endings (kept in step with its switch:
// a type missing here would be joined without its adjustment).
constexpr TypeSet kAdjustedPresentTypes{2,   19,  20,  22,  23,  24,  29,  62,  65,  71,  72,  77,
                                        84,  85,  89,  90,  99,  104, 109, 115, 116, 117, 123, 133,
                                        134, 135, 138, 139, 142, 146, 148, 151, 152, 156, 159, 162};

// The present after its endings, with the type's own adjustments; ind and subj are the slots.
void AdjustPresent(std::uint8_t type, const std::string& stem, PersonSlots& ind, PersonSlots& subj) {
  auto indE = [](int p) { return Ending(p + 6); };    // class 2 indicative
  auto subjE = [](int p) { return Ending(p + 24); };  // classes 2 and 3 subjunctive
  switch (type) {
    case 2:
      if (stem == "riav") {
        ind[1] = R(ind[1], "ho", "ò");
        EachPerson(ind, Persons({2, 3, 4, 5, 6}), [](const std::string& s, int) { return R(s, "ha", "à"); });
      }
      break;
    case 19: {
      auto f = [](const std::string& s, int) { return "+" + R(s, "ii", "i"); };
      EachPerson(ind, Persons({4}), f);
      EachPerson(subj, Persons({4, 5}), f);
      break;
    }
    case 20:
      ind[1] = Concat({"*", stem, "èo"});
      SetPersons(subj, Persons({1, 2, 3}), Concat({"*", stem, "èa"}));
      break;
    case 22:
    case 99:
      if (type == 22) ind[1] = Alt(stem + Ending(1), ind[1]);
      ind[2] = "*" + R(ind[2], "i", "ai");
      ind[3] = X(R(ind[3], "e", "a"));
      ind[5] = X(R(ind[5], "et", "at"));
      ind[6] = "*" + R(ind[6], "ccio", "n");
      break;
    case 23: {
      auto f = [](const std::string& s, int) { return Alt(s, R(s, "l", "g*")); };
      EachPerson(ind, Persons({1, 6}), f);
      EachPerson(subj, kStressed, f);
      break;
    }
    case 24: {
      auto f = [](const std::string& s, int) { return "+" + R(s, "ii", "i"); };
      EachPerson(ind, Persons({2, 4}), f);
      EachPerson(subj, kAll, f);
      break;
    }
    case 29:
      ind[3] = Alt(ind[3], stem + Ending(15));
      break;
    case 62:
      EachPerson(subj, kStressed, [](const std::string& s, int) { return R(s, "i", "a"); });
      ind[1] = Alt(ind[1], R(X(ind[1]), "ad", "*"));
      ind[2] = RemoveLast(ind[2], "d");
      ind[3] = RemoveLast(ind[3], "da");
      ind[6] = R(ind[6], "da", "n");
      break;
    case 65:
      if (stem.ends_with("copr")) ind[1] = Alt(ind[1], R(ind[1], "co", "*cuo"));
      break;
    case 71:
    case 85:
    case 104:
      ind[5] = RemoveLast(X(ind[5]), "ic");
      break;
    case 72:
      if (stem != "b*ev") {
        auto f = [](const std::string& s, int) { return RemoveLast(X(s), "ve"); };
        EachPerson(ind, kAll, f);
        EachPerson(subj, kAll, f);
      }
      break;
    case 77: {
      auto f = [](const std::string& s, int) { return Alt(s, "*" + R(s, "pi", "pisc")); };
      EachPerson(ind, kStressed, f);
      EachPerson(subj, kStressed, f);
      EachPerson(ind, Persons({2, 4}), [](const std::string& s, int) { return R(s, "ii", "i"); });
      break;
    }
    case 84:
      ind[2] = R(ind[2], "i", "*ai");
      ind[3] = R(ind[3], "a", "*à");
      ind[6] = R(ind[6], "a", "*àn");
      EachPerson(subj, kStressed, [](const std::string& s, int) { return R(s, "i", "*ia"); });
      break;
    case 89: {
      auto f = [](const std::string& s, int) { return Alt(s, "*" + R(s, "l", "gl")); };
      EachPerson(ind, Persons({4}), f);
      EachPerson(subj, Persons({4, 5}), f);
      break;
    }
    case 90:
      ind[1] = Alt("*devo", ind[1]);
      ind[6] = Alt("*devono", ind[6]);
      break;
    case 109: {
      auto f = [](const std::string& s, int) { return Alt(s, "+" + R(s, "c", "ci")); };
      EachPerson(ind, Persons({1}), f);
      EachPerson(subj, kStressed, f);
      break;
    }
    case 115: {
      const std::string i1 = ind[1];
      ind[1] = Concat({i1, ";", R(i1, "oc", "uoc"), ";", stem, Ending(1)});
      auto f = [](const std::string& s, int) { return Alt(s, R(s, "oc", "uoc")); };
      EachPerson(ind, Persons({6}), f);
      EachPerson(subj, Persons({1, 6}), f);
      EachPerson(subj, kStressed, [&](const std::string& s, int p) { return Alt(s, stem + subjE(p)); });
      break;
    }
    case 116: {
      auto dropI = [](const std::string& s, int) { return "+" + R(s, "ii", "i"); };
      EachPerson(ind, Persons({4}), dropI);
      EachPerson(subj, Persons({4, 5}), dropI);
      auto j = [](const std::string& s, int) { return Alt(s, R(s, "i", "j")); };
      EachPerson(ind, Persons({1, 4, 6}), j);
      EachPerson(subj, kStressed, j);
      EachPerson(subj, Persons({4, 5}), [](const std::string& s, int) { return Alt(s, X(R(s, "i", "ri"))); });
      break;
    }
    case 117:
      EachPerson(ind, Persons({4, 5}), [&](const std::string& s, int p) { return Alt(stem + indE(p), s); });
      EachPerson(subj, Persons({4, 5}), [&](const std::string& s, int p) { return Alt(stem + subjE(p), s); });
      ind[1] = Alt(ind[1], "*" + R(ind[1], "uo", "o"));
      break;
    case 123:
      ind[3] = R(ind[3], "oe", "ò");
      break;
    case 133:
      if (stem == "assal") {
        EachPerson(ind, kStressed,
                   [&](const std::string& s, int p) { return Alt(s, Concat({"*", stem, "isc", Ending(p + 12)})); });
        EachPerson(subj, kStressed,
                   [&](const std::string& s, int p) { return Alt(s, Concat({"*", stem, "isc", subjE(p)})); });
      }
      break;
    case 134: {
      auto f = [](const std::string& s, int) { return R(s, "ii", "i"); };
      EachPerson(ind, Persons({4}), f);
      EachPerson(subj, Persons({4, 5}), f);
      ind[1] = Concat({"*", RemoveLast(stem, "ap"), Ending(7)});
      ind[2] = "*" + RemoveLast(ind[2], "p");
      ind[3] = "*" + RemoveLast(ind[3], "pe");
      ind[6] = Concat({"*", RemoveLast(stem, "p"), "nno"});  // sanno, not the subjunctive's stem
      break;
    }
    case 135:
    case 146:
    case 159:
      ind[2] = R(ind[2], "ii", "+i");
      break;
    case 138: {
      const std::string gg = "*" + R(stem, "d", "gg");
      EachPerson(ind, Persons({1, 6}), [&](const std::string& s, int p) { return Alt(s, gg + indE(p)); });
      for (int p : {1, 2, 3, 6}) {
        subj[p] = Alt(subj[p], gg + subjE(p));
        if (stem == "possed") {
          subj[p] = Alt(stem + subjE(p), subj[p]);
          ind[p] = Alt(stem + indE(p), ind[p]);
        }
      }
      break;
    }
    case 139:
      ind[1] = Alt(stem + Ending(1), ind[1]);
      ind[2] = Concat({stem, Ending(2), ";*", R(ind[2], "i", "ai")});
      ind[3] = stem + Ending(3);
      ind[4] = Alt(stem + Ending(4), ind[4]);
      ind[5] = X(R(ind[5], "et", "at"));
      ind[6] = Concat({stem, Ending(6), ";*", R(ind[6], "ccio", "n")});
      EachPerson(subj, kAll, [&](const std::string& s, int p) { return Alt(stem + Ending(p + 18), s); });
      break;
    case 142:
      EachPerson(subj, kStressed, [](const std::string& s, int) { return R(s, "i", "*ia"); });
      ind[2] = R(ind[2], "i", "*ai");
      ind[6] = R(ind[6], "n", "*nn");
      break;
    case 148: {
      EachPerson(ind, Persons({2, 3}), [](const std::string& s, int) { return Alt(s, R(s, "ra", "*ragg")); });
      auto f = [](const std::string& s, int) {
        return Concat({s, ";", R(s, "ra", "*ragg"), ";", R(s, "ra", "*raggh")});
      };
      EachPerson(ind, Persons({4}), f);
      EachPerson(subj, Persons({4, 5}), f);
      break;
    }
    case 151:
      if (stem.ends_with("val")) {
        auto f = [](const std::string& s, int) { return Concat({s, ";", R(s, "i", "ghi*"), ";", R(s, "l", "*gl")}); };
        EachPerson(ind, Persons({4}), f);
        EachPerson(subj, Persons({4, 5}), f);
        auto g = [](const std::string& s, int) { return Alt(s, R(s, "lg", "gli*")); };
        EachPerson(ind, Persons({6}), g);
        EachPerson(subj, kStressed, g);
      }
      break;
    case 152: {
      auto f = [](const std::string& s, int) { return Alt(s, R(s, "d", "*gg")); };
      EachPerson(ind, Persons({1, 6}), f);
      EachPerson(subj, kStressed, f);
      break;
    }
    case 156: {
      const std::string i1 = ind[1];
      ind[1] = Concat({i1, ";", R(i1, "o*glio", "*ò"), ";", R(i1, "o*glio", "½uò")});
      ind[3] = R(ind[3], "o", "ol");
      break;
    }
    case 162:
      EachPerson(ind, Persons({1, 4, 6}),
                 [&](const std::string& s, int p) { return Alt(s, JoinStemEnding(stem, indE(p), 2)); });
      EachPerson(subj, kAll, [&](const std::string& s, int p) { return Alt(s, JoinStemEnding(stem, subjE(p), 2)); });
      break;
    default:
      break;
  }
}

// ----- shared stem extensions -----

enum class Column { Imperfect, Gerund, Future };

// The stem (and class) with which the imperfect, the gerund or the future of some types start.
void ExtendStem(TVerbRecord& r, Column c) {
  // Read in place: each new stem is made whole before it is stored.
  const Stem30& stem = r.Stem;
  switch (r.VerbType) {
    case 22:
    case 99:
    case 139:
      if (c == Column::Future) break;
      r.Stem = stem + "*ac";
      r.VerbClass = 2;
      break;
    case 71:
      if (c == Column::Gerund) r.Stem = stem + "*ic";
      break;
    case 85:
    case 104:
      if (c == Column::Future) break;
      r.Stem = stem + "*ic";
      if (c == Column::Imperfect) r.VerbClass = 2;
      break;
    case 72:
      if (c == Column::Future)
        r.Stem = stem == "b" ? stem + "*er" : R(stem, "ev", "*er");
      else if (stem == "b")
        r.Stem = stem + "*ev";
      break;
    case 77:
      if (c == Column::Gerund) break;
      r.Stem = c == Column::Imperfect ? "*" + RemoveLast(stem, "i") : R(stem, "i", "*");
      r.VerbClass = 3;
      break;
    case 83:
    case 113:
    case 115:
    case 117:
      if (c != Column::Future) r.Stem = R(stem, "uo", "*o");
      break;
    case 93:
      if (c != Column::Gerund) r.Stem = R(stem, "g", "*ig");
      break;
    case 122:
      if (c != Column::Future) r.Stem = stem + "*n";
      break;
    case 125:
      if (c != Column::Future) r.Stem = stem + "*c";
      break;
    case 20:
      if (c == Column::Gerund) r.Stem = stem + "i";
      break;
    default:
      break;
  }
}

}  // namespace

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  std::string inf = record.Stem;
  record.VerbFlag = inf.ends_with("rre") ? 1 : 0;
  if (inf.ends_with("si")) {
    inf = UnreflexiveInfinitive(DropLast(inf, 2), record.VerbFlag);
    record.Reflexive = 1;
  } else {
    record.Reflexive = 0;
  }
  record.Stem = inf;
  record.VerbType = static_cast<std::uint8_t>(Conj_ita::LookupVerb(language, record.Stem, record.RuleText));
  const std::string_view own = record.RuleText;
  for (std::string_view key : {"0a", "0x"}) {
    if (!HasRuleKey(key, own)) continue;
    const RulePair pair = ReadRulePair(key, own);
    record.Stem = R(record.Stem, pair.from, pair.to);
  }
  record.VerbClass = Conj_ita::InfinitiveClass(record.Stem);
  if (record.VerbType == 0 && RegularClass(record.VerbClass))
    record.VerbType = static_cast<std::uint8_t>(record.VerbClass + 2);
  if (kSecondClassTypes.Has(record.VerbType)) record.VerbClass = 2;
  record.Stem = DropLast(record.Stem, 3);

  record.AuxChoice = record.Reflexive ? 2 : 1;
  if (record.VerbType != 0) {
    const TypeRuleKeys rule(record.VerbType);
    if (rule.Has("E"))
      record.AuxChoice = 2;
    else if (rule.Has("A"))
      record.AuxChoice = 1;
    else if (HasRuleKey("E", own))
      record.AuxChoice = 2;
    else if (HasRuleKey("A", own))
      record.AuxChoice = 1;
    else if (HasRuleKey("2", own))
      record.AuxChoice = 3;
  }
}

std::string InfinitiveForm(TVerbRecord r) {
  std::string_view ending;
  if (r.VerbFlag == 1)
    ending = r.Reflexive ? "rr" : "rre";
  else if (kFareTypes.Has(r.VerbType))
    ending = "are";
  else if (RegularClass(r.VerbClass))
    ending = Conj_ita::InfinitiveEndings[r.VerbClass - 1].ending;
  std::string form = r.Stem.str();
  if (r.Reflexive)
    form.append(ending.substr(0, ending.empty() ? 0 : ending.size() - 1)).append("si");
  else
    form.append(ending);
  const std::string_view own = r.RuleText;
  if (HasRuleKey("0a", own)) {
    // Undo the dictionary's rewrite so that the infinitive shows as it is spelled.
    const RulePair pair = ReadRulePair("0a", own);
    form = R(X(form), pair.to, pair.from);
  }
  if (HasRuleKey("0b", own)) form = Alt(form, ReadRulePair("0b", own).to);
  form += '/';
  return form;
}

namespace {

// The moods of the present: the indicative takes its endings and the person list "1s", the
// subjunctive those of its own block and "1t".
enum class PresentMood { Indicative, Subjunctive };

// All the present is made from: the type, the class and the stem of the analysed record.
struct PresentBase {
  std::uint8_t type = 0;
  std::uint8_t verbClass = 0;
  Stem30 stem;

  explicit PresentBase(const TVerbRecord& r) : type(r.VerbType), verbClass(r.VerbClass), stem(r.Stem) {}
  PresentBase() = default;
  bool operator==(const PresentBase& o) const {
    return type == o.type && verbClass == o.verbClass && stem == o.stem;
  }
};

// The mood's endings are items block + 1 to block + 6: one block per class in the indicative,
// one for the first class and one for the others in the subjunctive.
int PresentBlock(bool indicative, std::uint8_t cls) { return indicative ? (cls - 1) * 6 : cls == 1 ? 18 : 24; }

// The persons of the set in one mood (the others stay empty): the stem with the changes of its
// stem keys and person list, then the endings (none where a person list gave the whole mood or the
// verb has no regular class), and the alternative stem "1b" on the stressed persons. Each person
// is made from its own slot alone.
void PresentMoodSlots(std::uint8_t cls, const TypeRuleKeys& rule, std::string_view stem, PresentMood mood,
                      PersonSet persons, PersonSlots& slots) {
  const bool indicative = mood == PresentMood::Indicative;
  const TypeKey listKey = indicative ? TypeKey("1s") : TypeKey("1t");
  SetPersons(slots, persons, stem);
  if (rule.Has("1")) {
    for (const PresentStemKey& k : kPresentStemKeys) {
      const PersonSet changed = (indicative ? k.indicative : k.subjunctive) & persons;
      if (changed == 0 || !rule.Has(k.key)) continue;  // most keys are absent
      const RulePair pair = rule.Pair(k.key);
      kernel::ChangePersons(slots, changed, pair.from, pair.to, "");
    }
    if (const RulePair pair = rule.Pair(listKey); pair.present)
      kernel::ChangePersonsByList(slots, persons, pair.from, pair.to, "*");
  }

  const bool plain = rule.Has("1d");  // stem and ending meet without respelling
  const bool withEndings = !rule.Has(listKey) && RegularClass(cls);
  const int block = PresentBlock(indicative, cls);
  auto ending = [&](int p) { return Conj_ita::EndingView(block + p); };
  if (withEndings)
    for (int p = 1; p <= 6; ++p)
      if (InSet(persons, p)) Conj_ita::AppendEnding(slots[p], ending(p), plain ? 0 : cls);

  if (const RulePair pair = rule.Pair("1b"); pair.present) {
    const std::string alt = R(stem, pair.from, pair.to);
    for (int p = 1; p <= 6; ++p)
      if (InSet(kStressed & persons, p))
        AppendAlternative(slots[p], alt, withEndings ? ending(p) : "", withEndings && !plain ? cls : 0);
  }
}

// The present persons of each mood's set, with the type's adjustments; a mood with no persons is
// not built. A person outside its set stays empty, or holds what the type's adjustment made of
// an empty slot: read only the persons asked for.
void PresentSlots(const PresentBase& base, PersonSet indPersons, PersonSet subjPersons, PersonSlots& ind,
                  PersonSlots& subj) {
  const TypeRuleKeys rule(base.type);
  Stem30 stem = base.stem;
  if (const RulePair pair = rule.Pair("1h"); pair.present) stem = R(stem, pair.from, pair.to);
  if (indPersons != 0) PresentMoodSlots(base.verbClass, rule, stem, PresentMood::Indicative, indPersons, ind);
  if (subjPersons != 0) PresentMoodSlots(base.verbClass, rule, stem, PresentMood::Subjunctive, subjPersons, subj);
  AdjustPresent(base.type, stem.str(), ind, subj);
}

// The endings of a present that is a stem and its endings alone: a type without present keys or
// adjustments whose stem every ending takes as it is, or respells alike (respelled true, with the
// respelled stem in seamStem). False for any other present, which is built in person slots.
bool JoinedPresentEndings(const PresentBase& base, bool indicative, kernel::SixTexts& endings, bool& respelled,
                          kernel::Slot115& seamStem) {
  if (kAdjustedPresentTypes.Has(base.type) || TypeRuleKeys(base.type).Has("1")) return false;
  endings = RegularClass(base.verbClass)
                ? Conj_ita::kItalian.EndingsAfter(PresentBlock(indicative, base.verbClass))
                : kernel::SixTexts{};
  respelled = false;
  if (Conj_ita::TakesEndingsAsTheyAre(base.stem, endings, base.verbClass)) return true;
  respelled = Conj_ita::CommonSeamStem(base.stem, endings, base.verbClass, seamStem);
  return respelled;
}

// The last present PresentForms built on this thread in each mood, all six persons, with what it
// was made from. A client asks for a verb's tenses in turn, and the imperative, which takes five
// persons of the two moods, reads them here when both were built for its own type, class and
// stem, instead of building them again.
struct KeptPresent {
  bool valid = false;
  PresentBase base;
  // True when the present is a stem and these endings (JoinedPresentEndings), and the slots are
  // not filled: the base's stem, or seamStem where the endings respell it.
  bool joined = false;
  kernel::SixTexts endings{};
  bool respelled = false;
  kernel::Slot115 seamStem;
  PersonSlots slots;

  std::string_view JoinedStem() const { return respelled ? seamStem.view() : base.stem.view(); }
};
// This thread's kept present of each mood (indicative, subjunctive). Out of line, so that a routine
// looks the thread's copy up once and keeps its address: used in place, a thread-local object
// with a constructor is looked up again at every use.
[[gnu::noinline]] std::array<KeptPresent, 2>& KeptPresents() {
  thread_local std::array<KeptPresent, 2> kept;
  return kept;
}

}  // namespace

std::string PresentForms(TVerbRecord r) {
  const PresentBase base(r);
  const bool indicative = r.Mood == 0;
  KeptPresent& kept = KeptPresents()[indicative ? 0 : 1];
  kept.valid = false;
  kept.base = base;
  kept.joined = JoinedPresentEndings(base, indicative, kept.endings, kept.respelled, kept.seamStem);
  std::string list;
  if (!kept.joined) {
    PersonSlots otherMood;
    if (indicative)
      PresentSlots(base, kAll, 0, kept.slots, otherMood);
    else
      PresentSlots(base, 0, kAll, otherMood, kept.slots);
    list = JoinPersons(kept.slots);
  } else if (RegularClass(base.verbClass)) {
    list = Conj_ita::kItalian.JoinStemAndEndings(kept.JoinedStem(), PresentBlock(indicative, base.verbClass));
  } else {
    list = kernel::JoinStemAndEndings(kept.JoinedStem(), kept.endings);
  }
  kept.valid = true;
  return list;
}

std::string ImperfectForms(TVerbRecord r) {
  ExtendStem(r, Column::Imperfect);
  // The imperfect takes its endings without a seam: but for the three types below, it is the stem
  // and the endings.
  if (r.VerbType != 1 && r.VerbType != 71 && r.VerbType != 77) return JoinClassEndings(r.Stem, r.VerbClass, 4);
  const std::string stem = r.Stem;
  PersonSlots ft;
  SetPersons(ft, kAll, stem);
  for (int p = 1; p <= 6; ++p) ft[p] += ClassEnding(r.VerbClass, 4, p);
  if (r.VerbType == 1)
    EachPerson(ft, kAll, [&](const std::string&, int p) {
      return "*" + R(stem, "ess", GetItem("ero/eri/era/eravamo/eravate/erano/", p));
    });
  if (r.VerbType == 71)
    EachPerson(ft, kAll, [&](const std::string& s, int p) {
      return Concat({s, ";*", R(stem, "d", "dic"), Ending(p + 36)});
    });
  if (r.VerbType == 77) EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, R(s, "pi", "pie")); });
  return JoinPersons(ft);
}

namespace {

// The imperfect subjunctive of a passato remoto's second plural: the form less its "ste" takes the
// subjunctive ending without its first letter (parlaste gives parla-ssi, *foste gives *fo-ssi).
std::string ImperfectSubjunctiveOf(std::string_view secondPlural, std::uint8_t cls) {
  const std::string_view base = secondPlural.substr(0, secondPlural.size() >= 3 ? secondPlural.size() - 3 : 0);
  kernel::SixTexts endings = ClassEndings(cls, 10);
  for (std::string_view& e : endings) e = e.empty() ? e : e.substr(1);
  return kernel::JoinStemAndEndings(base, endings);
}

// The types whose passato remoto PreteriteForms changes beyond the type rule's keys and the endings
// (kept in step with its switch and its tests of the type).
constexpr TypeSet kAdjustedPreteriteTypes{23,  25,  27,  64,  65,  71,  72,  74,  77,  78,  84,  93,  116,
                                          118, 124, 127, 136, 141, 142, 156, 157, 158, 160, 161};

}  // namespace

std::string PreteriteForms(TVerbRecord r) {
  const TypeRuleKeys rule(r.VerbType);
  const std::uint8_t type = r.VerbType;
  std::string stem = r.Stem;
  if (const RulePair pair = rule.Pair("2b"); pair.present) stem = R(stem, pair.from, pair.to);
  // The imperfect subjunctive is made from the second plural alone: only that person is built,
  // and none of the strong persons.
  if (kSecondClassPreteriteTypes.Has(type)) r.VerbClass = 2;
  if (type == 77) r.VerbClass = 3;
  const std::uint8_t cls = r.VerbClass;
  if (!kAdjustedPreteriteTypes.Has(type) && !rule.Has("2c") && !rule.Has("2s") && !rule.Has("2t") &&
      !rule.Has("2u") && !rule.Has("2a")) {
    // The stem and the endings, as the steps below would leave them where no ending respells it.
    if (!RegularClass(cls) || Conj_ita::TakesEndingsAsTheyAre(stem, (cls + 7) * 6, cls)) {
      if (r.Mood == 0) return JoinClassEndings(stem, cls, 7);
      // The second plural's ending less its "ste" is the first letter of each imperfect
      // subjunctive ending of the class (aste, assi): the tense is the stem and those endings.
      if (RegularClass(cls)) return JoinClassEndings(stem, cls, 10);
      return ImperfectSubjunctiveOf(stem, cls);
    }
  }

  const PersonSet persons = r.Mood != 0 ? Persons({5}) : kAll;
  const PersonSet strongPersons = kStrong & persons;
  PersonSlots ft;
  SetPersons(ft, persons, stem);
  if (strongPersons != 0)
    if (const RulePair pair = rule.Pair("2c"); pair.present)
      kernel::ChangePersonsByList(ft, strongPersons, pair.from, pair.to, "*");
  if (type == 77) SetPersons(ft, persons, R(stem, "i", "*"));
  if (type == 141 && stem.ends_with("ng"))
    EachPerson(ft, strongPersons, [](const std::string& s, int) { return R(s, "ng", "gn"); });

  auto regular = [&](std::string_view s, int p) { return JoinStemEnding(s, ClassEnding(cls, 7, p), cls); };
  const RulePair ownPair = rule.Pair("2s");
  const RulePair strongPair = rule.Pair("2t");
  const bool own = ownPair.present;
  const bool strong = strongPair.present;
  if (own) kernel::ChangePersonsByList(ft, persons, ownPair.from, ownPair.to, "*");
  if (strong) {
    const RulePair& pair = strongPair;
    EachPerson(ft, persons, [&](const std::string& s, int p) {
      return InSet(kStrong, p) ? R(s, pair.from, PersonField(pair.to, p)) : regular(stem, p);
    });
  }
  if (!own && !strong)
    for (int p = 1; p <= 6; ++p)
      if (InSet(persons, p)) Conj_ita::AppendEnding(ft[p], ClassEnding(cls, 7, p), cls);
  for (int p = 1; p <= 6; ++p) {
    if (!InSet(strongPersons, p)) continue;
    if (rule.Has("2u")) AppendAlternative(ft[p], stem, ClassEnding(cls, 7, p), cls);
    if (rule.Has("2a")) AppendAlternative(ft[p], stem, Conj_ita::EndingView(p + 120), cls);
  }

  // Strong forms of persons 1, 3 and 6 that the type adds beside or in front of the others.
  auto strongForm = [&](auto fn) { EachPerson(ft, strongPersons, fn); };
  auto sEnding = [](int p) { return Ending(p + 114); };
  switch (type) {
    case 25:
    case 116:
      strongForm([&](const std::string& s, int p) { return Alt(s, Concat({stem, "*", sEnding(p)})); });
      break;
    case 27:
      strongForm([&](const std::string& s, int p) { return Alt(s, Concat({RemoveLast(stem, "v"), "*", sEnding(p)})); });
      break;
    case 64:
      strongForm([&](const std::string& s, int p) {
        return Concat({s, ";", stem, "*", Ending(p + 108), ";", stem, "*", sEnding(p)});
      });
      break;
    case 65:
      strongForm([&](const std::string& s, int p) { return Alt(s, Concat({R(stem, "r", "er"), "*", sEnding(p)})); });
      break;
    case 71:
      strongForm([&](const std::string& s, int p) { return Alt(s, Concat({stem, "is", "*", sEnding(p)})); });
      break;
    case 74:
    case 78:
      strongForm([&](const std::string& s, int p) { return Alt(Concat({R(stem, "d", "s"), "*", sEnding(p)}), s); });
      break;
    case 93:
    case 127:
    case 136:
      strongForm([&](const std::string& s, int p) { return Alt(s, stem + Ending(p + 54)); });
      break;
    case 118:
    case 161:
      strongForm([&](const std::string& s, int p) { return Alt(Concat({RemoveLast(stem, "d"), "*", sEnding(p)}), s); });
      break;
    case 124:
      if (stem == "propend") strongForm([&](const std::string& s, int p) { return Alt(stem + Ending(p + 54), s); });
      break;
    case 156:
      strongForm([](const std::string& s, int) { return Alt(s, R(s, "l", "s")); });
      break;
    case 157:
      strongForm([&](const std::string& s, int p) { return Alt(Concat({RemoveLast(stem, "ig"), "*", Ending(p + 72)}), s); });
      break;
    case 158:
      strongForm([&](const std::string& s, int p) { return Alt(Concat({RemoveLast(stem, "g"), "*", sEnding(p)}), s); });
      break;
    case 160:
      strongForm([](const std::string& s, int) { return Alt(s, R(s, "is", "ess")); });
      break;
    case 84:
      ft[3] = Alt(ft[3], stem + "*ètte");
      break;
    case 142:
      EachPerson(ft, persons, [](const std::string& s, int) { return "*" + s; });
      break;
    case 72:
      if (stem != "b*ev") {
        EachPerson(ft, persons, [](const std::string& s, int p) {
          const std::string f = RemoveLast(X(s), "ev");
          return InSet(kStrong, p) ? "*" + f : f;
        });
        stem = DropLast(stem, 2);
      }
      strongForm([&](const std::string& s, int p) { return Alt(s, stem + Ending(p + 120)); });
      break;
    default:
      break;
  }

  if (r.Mood != 0) {
    return ImperfectSubjunctiveOf(ft[5], cls);
  } else if (type == 23) {
    EachPerson(ft, Persons({2, 4, 5}), [](const std::string& s, int) { return Alt(s, "*" + R(s, "l", "g")); });
  }
  return JoinPersons(ft);
}

namespace {

// The types whose future the switch in FutureForms adjusts after the endings (kept in step with it).
constexpr TypeSet kAdjustedFutureTypes{23, 64, 72, 103, 112, 135, 138, 149, 159};

}  // namespace

std::string FutureForms(TVerbRecord r) {
  const TypeRuleKeys rule(r.VerbType);
  const Stem30 unextended = r.Stem;
  ExtendStem(r, Column::Future);
  std::string changedStem;
  std::string_view stem = r.Stem;
  if (const RulePair pair = rule.Pair("3b"); pair.present) stem = changedStem = R(stem, pair.from, pair.to);
  const std::uint8_t cls = r.VerbClass;
  const bool future = r.SubTense == 1;
  const bool contracted = rule.Has("3a");
  const bool plain = rule.Has("3d");
  // The future's endings are items 85 to 96, the conditional's 97 to 108: six for the first two
  // classes, then six for the third.
  const int block = (future ? 84 : 96) + (cls == 3 ? 6 : 0);
  const std::uint8_t seamClass = plain ? 0 : cls;
  if (!contracted && !kAdjustedFutureTypes.Has(r.VerbType)) {
    // The stem and the endings, joined in one pass where none of them respells the stem.
    if (!RegularClass(cls)) return kernel::JoinStemAndEndings(stem, kernel::SixTexts{});
    if (Conj_ita::TakesEndingsAsTheyAre(stem, block, seamClass)) return Conj_ita::kItalian.JoinStemAndEndings(stem, block);
    // The endings all start alike, so most stems they respell are respelled alike for all six.
    if (kernel::Slot115 seamStem; Conj_ita::CommonSeamStem(stem, Conj_ita::kItalian.EndingsAfter(block), seamClass, seamStem))
      return Conj_ita::kItalian.JoinStemAndEndings(seamStem, block);
  }
  PersonSlots ft;
  SetPersons(ft, kAll, stem);
  for (int p = 1; p <= 6 && RegularClass(cls); ++p) {
    const std::string_view e = Conj_ita::EndingView(block + p);
    // "3a": "*" in place of the ending's first letter; "3d": no respelling where stem and ending meet.
    if (contracted)
      Conj_ita::AppendEnding(ft[p], Concat({"*", e.substr(e.empty() ? 0 : 1)}), seamClass);
    else
      Conj_ita::AppendEnding(ft[p], e, seamClass);
  }

  switch (r.VerbType) {
    case 23:
      EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, "*" + R(s, "l", "g")); });
      break;
    case 64:
      if (unextended.view().ends_with("spar") || unextended.view().ends_with("appar"))
        EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, "½" + R(s, "ri", "r")); });
      break;
    case 72:
      if (!future && stem != "b*er")
        EachPerson(ft, kAll, [&](const std::string& s, int p) { return Alt(unextended + Ending(p + 96), s); });
      break;
    case 103:
      if (!future)
        EachPerson(ft, kAll, [&](const std::string& s, int p) { return Alt(unextended + Ending(p + 96), s); });
      break;
    case 112:
    case 149:
      EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, "*" + R(s, "ir", "r")); });
      break;
    case 135:
    case 159:
      EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, "*" + R(s, "glie", "r")); });
      break;
    case 138:
      EachPerson(ft, kAll, [](const std::string& s, int) { return Alt(s, "*" + R(s, "ed", "ied")); });
      break;
    default:
      break;
  }
  return JoinPersons(ft);
}

namespace {

// The gerund's first form, before any alternative and the "/": the stem of the gerund column with
// its class's ending and, for a reflexive verb, "si". The record takes the gerund's stem and class.
std::string GerundFirstForm(TVerbRecord& r) {
  ExtendStem(r, Column::Gerund);
  std::string form = !RegularClass(r.VerbClass) ? r.Stem.str()
                     : JoinStemEnding(r.Stem, r.VerbClass == 1 ? "ando" : "endo", r.VerbClass);
  if (r.Reflexive) form += "si";
  return form;
}

}  // namespace

std::string GerundForm(TVerbRecord r) {
  std::string form = GerundFirstForm(r);
  if (r.VerbType == 138) form = Alt(form, "*" + R(form, "de", "gge"));
  form += '/';
  return form;
}

std::string PresentParticipleForm(TVerbRecord r) {
  // From the gerund's first alternative (GetVariant 1): its first form, up to a ";" or "/" its stem
  // may hold, as type 138's alternative and the "/" come after it.
  const std::string gerund = GerundFirstForm(r);
  const std::size_t end = std::min(gerund.find(';'), gerund.find('/'));
  std::string form = R(std::string_view(gerund).substr(0, end), "do", "te");
  const std::string_view own = r.RuleText;
  if (HasRuleKey("5a", own)) {
    const RulePair pair = ReadRulePair("5a", own);
    form = R(form, pair.from, pair.to);
  } else if (HasRuleKey("5b", own)) {
    form = Alt(form, ReadRulePair("5b", own).to);
  }
  switch (r.VerbType) {
    case 116: form = R(form, "en", "*ven"); break;
    case 26: form = R(form, "s", "*r"); break;
    case 103: form = Alt(form, "½" + R(form, "o", "au")); break;
    case 133: form = Alt(form, R(form, "en", "*ien")); break;
    case 134: form = R(form, "en", "*ien"); break;
    default: break;
  }
  form += '/';
  return form;
}

std::string ParticipleForm(TVerbRecord r) {
  const TypeRuleKeys rule(r.VerbType);
  const std::string_view own = r.RuleText;
  const std::string stem = r.Stem;
  std::string form = stem;
  if (r.VerbType == 27)
    form = R(stem, "v", "*");
  else if (r.VerbType == 83)
    form = R(stem, "uo", "*o");
  else if (r.VerbType == 141 && stem.ends_with("ng"))
    form = R(stem, "ng", "gn");
  else if (r.VerbType == 72 && stem == "b")
    form = stem + "*ev";  // bere takes the stem of its imperfect and gerund: bevuto

  if (rule.Has("4a") || HasRuleKey("4a", own)) {
    if (const RulePair pair = rule.Pair("4a"); pair.present) form = R(form, pair.from, pair.to);
    if (HasRuleKey("4a", own)) form = ReadRulePair("4a", own).to;
  } else if (r.VerbClass == 1) {
    form += "ato";
  } else if (r.VerbClass == 2) {
    form = JoinStemEnding(form, "uto", 2);
  } else if (r.VerbClass == 3) {
    form += "ito";
  }
  if (const RulePair pair = rule.Pair("4b"); pair.present) form = WithAlternative(form, pair);
  if (HasRuleKey("4b", own)) form = Alt(form, "*" + std::string(ReadRulePair("4b", own).to.view()));
  if (r.Reflexive) form = "_" + form;
  form += '/';
  return form;
}

namespace {

// The types whose imperative the switch in ImperativeForms changes (kept in step with it).
constexpr TypeSet kAdjustedImperativeTypes{1, 116, 123, 139, 159};

}  // namespace

std::string ImperativeForms(TVerbRecord r) {
  const TypeRuleKeys rule(r.VerbType);
  const std::string stem = r.Stem;
  const RulePair alternativeTwo = rule.Pair("7c");
  const bool personTwoFromIndicative = alternativeTwo.present;
  const bool personTwoFromSubjunctive = rule.Has("7a");
  const bool personFiveFromSubjunctive = rule.Has("7b");
  const int personTwoItem = r.VerbClass == 1 && !personTwoFromIndicative ? 3 : 2;

  // Items of the present lists, read from the slots without joining them. Without a "/" in the
  // stem each slot is one item (no type rule or ending puts a "/" into a form), so item n is
  // person n and only the persons read are built, where the present of the verb is not kept.
  const bool itemIsPerson = stem.find('/') == std::string::npos;
  auto item = [itemIsPerson](const PersonSlots& slots, int n) {
    return itemIsPerson ? slots[n].view() : kernel::JoinedItem(slots, n);
  };
  const PresentBase base(r);
  const std::array<KeptPresent, 2>& keptPresents = KeptPresents();
  const KeptPresent& keptInd = keptPresents[0];
  const KeptPresent& keptSubj = keptPresents[1];
  // A joined present is read by person, which its items are where the stem has no "/".
  const bool kept = keptInd.valid && keptSubj.valid && keptInd.base == base && keptSubj.base == base &&
                    (itemIsPerson || (!keptInd.joined && !keptSubj.joined));
  if (kept && keptInd.joined && keptSubj.joined && !r.Reflexive && !personTwoFromIndicative &&
      !personTwoFromSubjunctive && !personFiveFromSubjunctive && !rule.Has("7d") && !rule.Has("7e") &&
      !kAdjustedImperativeTypes.Has(r.VerbType)) {
    // Nothing below changes the persons read: each is the stem and the ending it reads, joined in
    // one pass as the slots would be.
    const std::string_view i = keptInd.JoinedStem();
    const std::string_view s = keptSubj.JoinedStem();
    return kernel::JoinStemsAndEndings({"", i, s, i, i, s}, {"", keptInd.endings[personTwoItem - 1], keptSubj.endings[2],
                                                              keptInd.endings[3], keptInd.endings[4], keptSubj.endings[5]});
  }
  PersonSet indPersons = kAll;
  PersonSet subjPersons = kAll;
  if (itemIsPerson) {
    indPersons = Persons({personTwoItem, 4, 5});
    subjPersons = Persons({3, 6});
    if (personTwoFromSubjunctive) subjPersons |= Persons({2});
    if (personFiveFromSubjunctive) subjPersons |= Persons({5});
  }
  PersonSlots builtInd, builtSubj;
  if (!kept) PresentSlots(base, indPersons, subjPersons, builtInd, builtSubj);
  // slot := item n of a mood's present, from the kept present or from the slots built here.
  auto setItem = [&](kernel::Slot115& slot, const KeptPresent& k, const PersonSlots& built, int n) {
    if (!kept) {
      slot = item(built, n);
    } else if (k.joined) {
      slot = k.JoinedStem();
      slot += k.endings[n - 1];
    } else {
      slot = item(k.slots, n);
    }
  };

  PersonSlots ft;
  setItem(ft[2], keptInd, builtInd, personTwoItem);
  setItem(ft[4], keptInd, builtInd, 4);
  setItem(ft[5], keptInd, builtInd, 5);
  setItem(ft[3], keptSubj, builtSubj, 3);
  setItem(ft[6], keptSubj, builtSubj, 6);
  // A subjunctive form that already carries "*" keeps a single one (abbia gives *abbi).
  if (personTwoFromSubjunctive) {
    setItem(ft[2], keptSubj, builtSubj, 2);
    ft[2] = MarkIrregular(DropLast(ft[2], 1));
  }
  if (personFiveFromSubjunctive) {
    setItem(ft[5], keptSubj, builtSubj, 5);
    ft[5] = MarkIrregular(ft[5]);
  }

  switch (r.VerbType) {
    case 1:
      ft[2] = "*" + R(stem, "ess", "sii");
      break;
    case 116:
    case 123:
      // Not in use; the empty first person stays an empty item.
      EachPerson(ft, Persons({2, 3, 4, 5, 6}), [](const std::string& s, int) { return "_" + s; });
      break;
    case 139:
      ft[2] = R(ft[2], "fi", "*fa");
      break;
    case 159:
      if (stem.ends_with("togli")) ft[2] = Alt(ft[2], "*" + R(stem, "gli", "'"));
      break;
    default:
      break;
  }
  if (personTwoFromIndicative) ft[2] = Alt(ft[2], R(stem, alternativeTwo.from, alternativeTwo.to));
  if (const RulePair pair = rule.Pair("7d"); pair.present) ft[2] = R(stem, pair.from, pair.to);
  if (const RulePair pair = rule.Pair("7e"); pair.present) ft[4] = WithAlternative(ft[4], pair);
  if (r.Reflexive) {
    // The pronoun follows every alternative: lavati, laviamoci, lavatevi.
    EachPerson(ft, Persons({2, 4, 5}), [](const std::string& s, int p) {
      const std::string pronoun = Conj_ita::Pronoun(1, static_cast<std::uint8_t>(p));
      return kernel::MapVariants(s, [&](const std::string& alt) { return alt + pronoun; });
    });
  }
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
    .PresentParticipleForm = PresentParticipleForm,
    .ImperativeForms = ImperativeForms,
};

}  // namespace Taiv_Ita
