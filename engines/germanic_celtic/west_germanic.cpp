// The West Germanic kit.
#include "engines/germanic_celtic/west_germanic.h"

#include "kernel/rules.h"

namespace WestGermanic {

std::string DetachPrefix(std::string_view form, std::string_view prefix) {
  return kernel::MapVariants(form, [&](const std::string& alt) {
    return kernel::DropFirst(alt, prefix.size()) + " " + std::string(prefix);
  });
}

void AddAlternatives(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& pair) {
  if (!pair.present) return;
  kernel::EachPerson(slots, persons, [&](const std::string& s, int) { return kernel::WithAlternative(s, pair); });
}

void MovePrefixes(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& moved,
                  const kernel::RulePair& alternative) {
  if (moved.present)
    kernel::EachPerson(slots, persons, [&](const std::string& s, int) { return DetachPrefix(s, moved.to.view()); });
  if (alternative.present)
    kernel::EachPerson(slots, persons, [&](const std::string& s, int) {
      return kernel::Alt(s, DetachPrefix(s, alternative.to.view()));
    });
}

std::string SingularImperative(std::string_view attachedPresent, std::string_view stem, std::string_view typeRule,
                               std::string_view ownRule, bool withAlternative) {
  std::string form = kernel::GetItem(attachedPresent, 1);
  if (const int n = kernel::GetRuleNumber("5p", typeRule); n > 0)
    form = kernel::DropLast(kernel::GetItem(attachedPresent, n), 1);
  if (const kernel::RulePair b = kernel::ReadBlockPair("5b", typeRule); b.present) form = kernel::ApplyPair(stem, b);
  kernel::PersonSlots slots;
  slots[2] = form;
  if (withAlternative) AddAlternatives(slots, kernel::Persons({2}), kernel::ReadBlockPair("5c", typeRule));
  MovePrefixes(slots, kernel::Persons({2}), kernel::ReadBlockPair("0c", ownRule), kernel::ReadBlockPair("0e", ownRule));
  return kernel::JoinPersons(slots);
}

}  // namespace WestGermanic
