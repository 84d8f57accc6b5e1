// Tense map: selectors of each tense number, per-language exceptions and assembled tenses.
#include "kernel/tense_map.h"

#include <optional>

#include "kernel/compound.h"
#include "kernel/engine_kit.h"
#include "kernel/engine_table.h"
#include "kernel/forced_option.h"
#include "kernel/languages.h"
#include "kernel/roles.h"
#include "kernel/rules.h"

namespace kernel {

using namespace lang;

namespace {

// The record with the two selectors set, for the length of one call: the record itself where
// it has them already (the analysed record mostly has both 0), else a copy with them set.
class With {
 public:
  With(const TVerbRecord& record, std::uint8_t mood, std::uint8_t compound) : record_(&record) {
    if (record.Mood == mood && record.Compound == compound) return;
    TVerbRecord& copy = copy_.emplace(record);
    copy.Mood = mood;
    copy.Compound = compound;
    record_ = &copy;
  }
  With(const With&) = delete;
  With& operator=(const With&) = delete;
  operator const TVerbRecord&() const { return *record_; }

 private:
  std::optional<TVerbRecord> copy_;
  const TVerbRecord* record_;
};

// A role function that the tense map calls on a record with its selectors set.
using RoleFn = std::string (*)(const TVerbRecord& record);

// The role on the record with the two selectors set (With makes the copy). Out of line, so that
// the switch below keeps no record of its own and reaches the role of a record that has them by
// a jump.
[[gnu::noinline]] std::string RoleOnCopy(RoleFn role, const TVerbRecord& record, std::uint8_t mood,
                                         std::uint8_t compound) {
  return role(With(record, mood, compound));
}

// The role on the record with the two selectors set: on the record itself where it has them
// already (the analysed record mostly has both 0), else on a copy.
inline std::string Role(RoleFn role, const TVerbRecord& record, std::uint8_t mood, std::uint8_t compound) {
  if (record.Mood == mood && record.Compound == compound) return role(record);
  return RoleOnCopy(role, record, mood, compound);
}

// The participle of the tenses that name no participle number.
std::string PlainParticiple(const TVerbRecord& record) { return MakeParticiple(record, 0); }

// Item k of a list as a one-item list.
std::string ItemOf(const std::string& list, int k) { return GetItem(list, k) + "/"; }

// Calls the language's own numbered tense routine; "" when the engine has none.
std::string OwnTense(const TVerbRecord& r, int number) {
  const NumberedFormsFn fn = EngineOf(r.Language).TenseForms;
  return fn ? fn(r, number) : std::string();
}

[[gnu::noinline]] std::string TurkishTense(const TVerbRecord& r, int t) {
  const GroupedFormsFn fn = EngineOf(r.Language).GroupedTenseForms;
  return fn ? fn(r, (t - 31) / 4 + 1, (t - 31) % 4 + 1, t) : std::string();
}

// One person per item: each item of the first list, then middle, before every ";" alternative of tail.
std::string PerPerson(std::string_view persons, std::string_view middle, std::string_view tail) {
  std::string r;
  for (int i = 1; i <= 6; ++i) {
    const std::string head = GetItem(persons, i) + std::string(middle);
    r += MapVariants(tail, [&head](const std::string& alt) { return head + alt; });
    r.push_back('/');
  }
  return r;
}

std::string Romanian(const TVerbRecord& r, int t) {
  std::string result;
  switch (t) {
    case 25: {  // the present subjunctive behind "o så "
      const std::string subjunctive = StripMarkers(MakePresent(With(r, 1, 0)));
      for (int i = 1; i <= 6; ++i) {
        result += MapVariants(GetItem(subjunctive, i), [](const std::string& alt) { return "o så " + alt; });
        result.push_back('/');
      }
      break;
    }
    case 26:  // "am så fi" ... with the participle
      result = PerPerson("am/ai/are/avem/aveTi/au/", " så fi ", GetItem(MakeParticiple(With(r, 0, 0), 0), 1));
      break;
    case 27: {  // "oi" ... with the infinitive less its particle "a " (and a reflexive "se ")
      std::string infinitive = GetItem(MakeInfinitive(With(r, 0, 0)), 1);
      infinitive.erase(0, r.Reflexive != 0 ? 5 : 2);
      result = PerPerson("oi/îi/a/om/îTi/or/", " ", infinitive);
      break;
    }
    default:
      break;
  }
  return result;
}

// Finnish infinitive tenses: chosen items of the inflected infinitives under forced options.
std::string FinnishInfinitives(const TVerbRecord& r, int t) {
  const With active(r, 0, 0);
  const With passive(r, 1, 0);
  auto part = [](const TVerbRecord& rec, OptionIndex option, std::uint8_t value, int item) {
    ForcedOption forced(option, value);
    return ItemOf(MakeInflectedInfinitive(rec), item);
  };
  std::string result;
  switch (t) {
    case 26:
      result = part(active, OptLSuo_2inf, 2, 2) + part(active, OptLSuo_2inf, 7, 2) +
               part(passive, OptLSuo_2inf, 2, 2);
      break;
    case 27:
      for (std::uint8_t v = 2; v <= 7; ++v) result += part(active, OptLSuo_3inf, v, 3);
      result += part(passive, OptLSuo_3inf, 7, 3);
      break;
    case 28:
      result = part(active, OptLSuo_4inf, 1, 4) + part(active, OptLSuo_4inf, 8, 4);
      break;
    case 29:
      result = ItemOf(MakeInflectedInfinitive(active), 5);
      break;
    default:
      break;
  }
  return result;
}

std::string SpanishPastSubjunctive(const TVerbRecord& r, std::uint8_t compound, std::uint8_t option) {
  ForcedOption forced(optLEsp_imperfect, option);
  return MakeImperfect(With(r, 1, compound));
}

// Tenses 25 to 29, which only some languages have.
[[gnu::noinline]] std::string LanguageTense(const TVerbRecord& r, int t) {
  switch (r.Language) {
    case kSpanish:
      switch (t) {
        case 25: return SpanishPastSubjunctive(r, 0, 0);
        case 26: return SpanishPastSubjunctive(r, 0, 3);
        case 27: return SpanishPastSubjunctive(r, 1, 0);
        case 28: return SpanishPastSubjunctive(r, 1, 3);
      }
      return {};
    case kPortuguese:
      return t == 28 ? MakeInflectedInfinitive(With(r, 0, 1)) : std::string();
    case kRomanian:
      return Romanian(r, t);
    case kLatin:
      switch (t) {
        case 25: return MakePluperfect(With(r, 1, 0));
        case 26: return MakePreterite(With(r, 1, 1));
        case 27: return MakePluperfect(With(r, 1, 1));
        case 28: return MakeImperative(With(r, 0, 1));
      }
      return {};
    case kFinnish:
      return t == 25 ? MakeImperative(With(r, 1, 1)) : FinnishInfinitives(r, t);
    case kLanguage11:
      if (t >= 27) return ItemOf(MakeInflectedInfinitive(With(r, 0, 0)), t - 25);
      return {};
    default:
      return {};
  }
}

// Tenses 33 to 244.
[[gnu::noinline]] std::string OwnNumberedTense(const TVerbRecord& r, int t) {
  switch (r.Language) {
    case kLatin:
      return MakeInfinitive(With(r, 0, 0));
    case kTurkish:
      return TurkishTense(r, t);
    case kHindi: case kUrdu: case kTamil: {
      // Above 100 the same tenses in the native script.
      const int s = t > 100 ? t - 100 : t;
      return OwnTense(With(r, r.Mood, t > 100 ? 1 : 0), s - 40);
    }
    case kRomansh:
      return OwnTense(r, t - 40);
    case kTagalog: case kLanguage97: case kAlbanian:
      return OwnTense(r, t - 100);
    case kLanguage83:
      return t == 33 ? MakePresentParticiple(With(r, 0, 1)) : std::string();
    case kLanguage110: case kMongolian:
      return MarkDefectiveTense(r.RuleText, static_cast<std::uint8_t>(t - 100), OwnTense(r, t - 100));
    default:
      return {};
  }
}

// The Latin dictionary form (tense 20).
[[gnu::noinline]] std::string DictionaryForm(const TVerbRecord& r) {
  const FormsFn fn = EngineOf(r.Language).DictionaryForm;
  return fn ? fn(r) : std::string();
}

// All six Finnish participles (tense 22): present, past and agent, active then passive.
[[gnu::noinline]] std::string FinnishParticiples(const TVerbRecord& r) {
  std::string all;
  for (std::uint8_t mood = 0; mood <= 1; ++mood) {
    const With p(r, mood, r.Compound);
    for (std::uint8_t n = 1; n <= 3; ++n) all += MakeParticiple(p, n);
  }
  return all;
}

}  // namespace

// Every case ends in one call whose list is the result, so that a request reaches its role
// function without a frame of this function's own.
std::string InflectRecord(const TVerbRecord& r, std::uint16_t tense) {
  const int t = tense;
  const std::uint8_t l = r.Language;
  switch (t) {
    case 0: return Role(MakePresent, r, 0, 0);
    case 1: return Role(MakePresent, r, 1, 0);
    case 2: return Role(MakeImperfect, r, 0, 0);
    case 3: return Role(MakeImperfect, r, 1, 0);
    case 4: return l == kFinnish ? Role(MakeConditional, r, 1, 0) : Role(MakePreterite, r, 0, 0);
    case 5: return Role(MakeFuture, r, 0, 0);
    case 6: return Role(MakeFuture, r, 1, 0);
    case 7: return Role(MakeConditional, r, 0, 0);
    case 8: return Role(MakeImperative, r, 0, 0);
    case 9: return l == kFinnish ? Role(MakeImperative, r, 1, 0) : Role(MakePluperfect, r, 0, 0);
    // The Portuguese compound present is built by the preterite role.
    case 10: return l == kPortuguese ? Role(MakePreterite, r, 0, 1) : Role(MakePresent, r, 0, 1);
    case 11: return l == kPortuguese ? Role(MakePreterite, r, 1, 1) : Role(MakePresent, r, 1, 1);
    case 12: return Role(MakeImperfect, r, 0, 1);
    case 13: return Role(MakeImperfect, r, 1, 1);
    case 14: return l == kFinnish ? Role(MakeConditional, r, 1, 1) : Role(MakePreterite, r, 0, 1);
    case 15: return Role(MakeFuture, r, 0, 1);
    case 16: return Role(MakeFuture, r, 1, 1);
    case 17: return Role(MakeConditional, r, 0, 1);
    case 18:
      // Languages 83, 87 and Yiddish offer their native-script imperative here.
      if (l == kLanguage83 || l == kLanguage87 || l == kYiddish) return Role(MakeImperative, r, 0, 1);
      return Role(MakeInflectedInfinitive, r, 0, 0);
    case 19:
      switch (l) {
        case kPortuguese: case kLatin: return Role(MakePluperfect, r, 0, 1);
        case kFinnish: return Role(MakeInflectedInfinitive, r, 1, 0);
        case kLanguage83: return Role(MakeImperative, r, 0, 1);
        default: return {};
      }
    case 20:
      if (l == kLatin) return DictionaryForm(r);
      return Role(MakeInfinitive, r, 0, 0);
    case 21: return Role(MakeGerund, r, 0, 0);
    case 22:
      if (l == kFinnish) return FinnishParticiples(r);
      return Role(PlainParticiple, r, 0, 0);
    case 23: return Role(MakePresentParticiple, r, 0, 0);
    case 24:
      if (l == kLatin) return Role(MakePreterite, r, 1, 0);
      if (l == kFinnish) return Role(MakeImperative, r, 0, 1);
      return {};
    case 30: return Role(MakeInfinitive, r, 0, 1);
    case 31: return l == kTurkish ? TurkishTense(r, t) : Role(MakeGerund, r, 0, 1);
    case 32:
      if (l == kTurkish) return TurkishTense(r, t);
      if (l == kLanguage83 || l == kLanguage87 || l == kYiddish) return Role(PlainParticiple, r, 0, 1);
      return Role(MakePresentParticiple, r, 0, 1);
    default:  // the tenses of some languages only, by number
      if (t >= 25 && t <= 29) return LanguageTense(r, t);
      if (t >= 33 && t < 245) return OwnNumberedTense(r, t);
      return {};
  }
}

}  // namespace kernel
