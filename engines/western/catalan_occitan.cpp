// What the Catalan and Occitan engines share.
#include "engines/western/catalan_occitan.h"

#include "kernel/rules.h"

namespace CatalanOccitan {

FiniteSlots Imperfect(const RomanceKit::Seam& seam, const kernel::TVerbRecord& record, std::string_view rule,
                      std::span<const int> classBlocks) {
  const std::string stem = RomanceKit::PlainStem(record.Stem.view(), rule);
  FiniteSlots s;
  RomanceKit::SetSix(s, stem);
  if (const kernel::RulePair a = kernel::ReadRulePair("5a", rule); a.present)
    RomanceKit::ApplyPairTo(s, kernel::kSixPersons, a);
  RomanceKit::JoinEndings(seam, s, RomanceKit::Block(classBlocks, record.VerbClass), record.VerbClass);
  if (const kernel::RulePair b = kernel::ReadRulePair("5b", rule); b.present)
    RomanceKit::ApplyPairTo(s, kernel::Persons({4, 5}), b);
  if (const kernel::RulePair l = kernel::ReadRulePair("5s", rule); l.present) RomanceKit::ApplyPersonList(s, stem, l);
  if (const kernel::RulePair d = kernel::ReadRulePair("5d", rule); d.present) RomanceKit::AddSlotAlternatives(s, d);
  return s;
}

}  // namespace CatalanOccitan
