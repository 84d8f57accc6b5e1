// Albanian conjugation engine. For sub-tense k the type rule's k + "a" changes the stem, k + "h"
// puts a particle before it, k + "s" gives a per-person list or k + "p" an ending row, and k + "j"
// changes the third person; the moods add their particles afterwards.
#include "engines/other/taiv_alb.h"

#include <array>
#include <string_view>

#include "engines/other/sub_tense_keys.h"
#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Taiv_alb {

using namespace kernel::Names;

namespace {

constexpr kernel::LanguageAccess kAlbanian{kLanguage};

// The type an unknown verb gets by its ending; the first row that fits decides.
struct EndingType {
  std::string_view ending;
  std::uint8_t type;
};
constexpr std::array<EndingType, 5> kEndingTypes{{{"ohem", 15}, {"hem", 16}, {"em", 25}, {"oj", 10}, {"j", 11}}};
constexpr std::uint8_t kOtherType = 20;

constexpr int kPair = 0;
constexpr int kImperative = 11;
constexpr int kParticiple = 12;

// The particle each sub-tense puts before its six forms.
std::string_view MoodParticle(int subTense) {
  switch (subTense) {
    case 4: case 7: return "do të ";
    case 5: case 6: return "të ";
    default: return "";
  }
}

}  // namespace

std::string TypeRule(int type) { return kAlbanian.TypeRule(type); }

std::string Ending(int k) { return kAlbanian.Ending(k); }

void AnalyseVerb(std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  int type = LookupVerb(language, record.Stem, record.RuleText);
  if (type == 0) {
    type = kOtherType;
    for (const EndingType& e : kEndingTypes)
      if (record.Stem.view().ends_with(e.ending)) {
        type = e.type;
        break;
      }
  }
  record.VerbType = static_cast<std::uint8_t>(type);
  if (const RulePair own = ReadRulePair("0x", record.RuleText); own.present)
    record.Stem = ReplaceLast(record.Stem, own.from, own.to);
  if (const RulePair stem = ReadRulePair("0a", TypeRule(record.VerbType)); stem.present)
    record.Stem = ReplaceLast(record.Stem, stem.from, stem.to);
}

// The infinitive reads sub-tense 1; the pair (sub-tense 0) reads the infinitive in turn.
std::string TenseForms(TVerbRecord record, int subTense);

std::string InfinitiveForm(TVerbRecord record) { return kernel::GetItem(TenseForms(record, 1), 1) + "/"; }

std::string ActiveMediopassivePair(TVerbRecord record) {
  const std::string rule = TypeRule(record.VerbType);
  // The pair works on the citation form without its "/", which is put back on each item.
  const Slot115 citation = kernel::GetItem(InfinitiveForm(record), 1);
  if (const RulePair active = ReadRulePair("0R", rule); active.present)
    return citation + "/_" + Slot115(ReplaceLast(citation, active.from, active.to)) + "/";
  if (const RulePair medio = ReadRulePair("0r", rule); medio.present)
    return "_" + Slot115(ReplaceLast(citation, medio.from, medio.to)) + "/" + citation + "/";
  return {};
}

std::string TenseForms(TVerbRecord record, int subTense) {
  if (subTense < kPair || subTense > kParticiple) return {};
  const std::string rule = TypeRule(record.VerbType);
  PersonSlots slots = SubTenseKeys::BuildPersons(kLanguage, record, subTense, rule);
  if (subTense == kPair) return ActiveMediopassivePair(record);
  if (subTense == kParticiple) return slots[3] + "/";
  if (const std::string_view particle = MoodParticle(subTense); !particle.empty())
    kernel::EachPerson(slots, kernel::kSixPersons,
                       [particle](const std::string& s, int) { return std::string(particle) + s; });
  if (subTense == kImperative) kernel::SetPersons(slots, kernel::Persons({1, 3, 4, 6}), "");
  return kernel::JoinPersons(slots);
}

constinit const kernel::TEngine kEngine{
    .AnalyseVerb = AnalyseVerb,
    .InfinitiveForm = InfinitiveForm,
    .TenseForms = TenseForms,
};

}  // namespace Taiv_alb
