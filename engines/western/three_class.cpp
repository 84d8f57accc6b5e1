// What Asturian and Sardinian share.
#include "engines/western/three_class.h"

#include "kernel/rules.h"

namespace ThreeClass {

using namespace kernel::Names;

namespace {

std::string TypeRule(const Profile& profile, int type) {
  return kernel::LanguageAccess{profile.language}.TypeRule(type);
}
std::string Ending(const Profile& profile, int k) { return kernel::LanguageAccess{profile.language}.Ending(k); }

}  // namespace

bool HasClass(const TVerbRecord& record) { return record.VerbClass >= 1 && record.VerbClass <= 3; }

bool Analyse(const Profile& profile, std::uint8_t language, std::string_view verb, TVerbRecord& record) {
  record.Stem = verb;
  record.VerbType = 0;
  record.Reflexive = 0;
  kernel::LookUpVerb(record, profile.lookupVerb, language, record.Stem);
  if (record.VerbType == 0) return false;
  if (const RulePair x = ReadRulePair("0x", record.RuleText); x.present) record.Stem = ApplyPair(record.Stem, x);
  record.VerbClass = kernel::ClassByEnding(record.Stem.view(), profile.infinitives);
  record.Stem = kernel::DropLast(record.Stem, profile.stemCut);
  return true;
}

std::string Infinitive(const Profile& profile, const TVerbRecord& record) {
  std::string t = record.Stem.str();
  if (HasClass(record)) t += profile.infinitives[record.VerbClass - 1u].ending;
  return RomanceKit::OwnInfinitiveRules(t, record.RuleText) + "/";
}

void Present(const Profile& profile, const TVerbRecord& record, PresentSlots& ind, PresentSlots& subj) {
  const std::string rule = TypeRule(profile, record.VerbType);
  const std::string stem = record.Stem.str();
  for (int p = 1; p <= 6; ++p) ind[p] = subj[p] = stem;
  if (const RulePair a = ReadRulePair("1a", rule); a.present) {
    RomanceKit::ApplyPairTo(ind, kernel::kSixPersons, a);
    RomanceKit::ApplyPairTo(subj, kernel::kSixPersons, a);
  }
  for (const PresentKey& k : profile.presentKeys)
    if (const RulePair pair = ReadRulePair(k.key, rule); pair.present) {
      RomanceKit::ApplyPairTo(ind, k.indicative, pair);
      RomanceKit::ApplyPairTo(subj, k.subjunctive, pair);
    }
  const int row = 6 * (record.VerbClass - 1);
  if (const RulePair s = ReadRulePair("1s", rule); s.present)
    RomanceKit::ApplyPersonList(ind, stem, s);
  else if (HasClass(record))
    AppendEach(ind, [&](int p) { return Ending(profile, kPresentBlock + row + p); });
  if (const RulePair t = ReadRulePair("1t", rule); t.present)
    RomanceKit::ApplyPersonList(subj, stem, t);
  else if (HasClass(record))
    AppendEach(subj, [&](int p) { return Ending(profile, kSubjunctiveBlock + row + p); });
}

std::string PresentOfMood(const Profile& profile, const TVerbRecord& record) {
  PresentSlots ind;
  PresentSlots subj;
  Present(profile, record, ind, subj);
  return RomanceKit::JoinSix(record.Mood == 0 ? ind : subj);
}

FiniteSlots Imperfect(const Profile& profile, const TVerbRecord& record) {
  const std::string rule = TypeRule(profile, record.VerbType);
  const std::string stem = record.Stem.str();
  FiniteSlots f;
  for (int p = 1; p <= 6; ++p) f[p] = stem;
  if (const RulePair a = ReadRulePair("3a", rule); a.present) RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
  const bool indicative = record.Mood == 0;
  if (!indicative && !profile.imperfectSubjunctiveKey.empty())
    if (const RulePair a = ReadRulePair(profile.imperfectSubjunctiveKey, rule); a.present)
      RomanceKit::ApplyPairTo(f, kernel::kSixPersons, a);
  constexpr ClassBlocks kImperfect{kImperfectClass1Block, kImperfectBlock};
  const ClassBlocks& blocks = indicative ? kImperfect : profile.imperfectSubjunctive;
  if (const RulePair list = ReadRulePair(indicative ? "3s" : "3t", rule); list.present)
    RomanceKit::ApplyPersonList(f, stem, list);
  else if (HasClass(record))
    AppendEach(f, [&](int p) { return Ending(profile, (record.VerbClass == 1 ? blocks.class1 : blocks.other) + p); });
  return f;
}

std::string Gerund(const Profile& profile, const TVerbRecord& record) {
  const std::string rule = TypeRule(profile, record.VerbType);
  const std::string stem = record.Stem.str();
  std::string g;
  if (const RulePair a = ReadRulePair("6a", rule); a.present)
    g = ApplyPair(stem, a);
  else if (record.VerbClass == 1)
    g = kernel::Concat({stem, profile.gerundClass1});
  else if (HasClass(record))
    g = kernel::Concat({stem, profile.gerundOther});
  else
    g = stem;
  if (const RulePair m = ReadRulePair("6m", rule); m.present) g = kernel::WithAlternative(g, m);
  return g + "/";
}

std::string Participle(const Profile& profile, const TVerbRecord& record) {
  const std::string rule = TypeRule(profile, record.VerbType);
  const std::string stem = record.Stem.str();
  std::string r;
  if (!RomanceKit::ParticipleByRule(stem, rule, record.RuleText, r)) {
    if (record.VerbClass == 1)
      r = kernel::Concat({stem, profile.participleClass1});
    else if (HasClass(record))
      r = kernel::Concat({stem, profile.participleOther});
    else
      r = stem;
  }
  return RomanceKit::AddParticipleAlternatives(r, stem, rule, record.RuleText);
}

}  // namespace ThreeClass
