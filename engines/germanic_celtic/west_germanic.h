// The West Germanic kit: what German, Dutch, Afrikaans and Yiddish share around a separable
// prefix (moving it behind the form) and the singular imperative built on the attached present.
#pragma once

#include <string>
#include <string_view>

#include "kernel/engine_kit.h"

namespace WestGermanic {

// Every ";"-alternative of the form loses its first as many characters as the prefix has and
// gets " " + prefix behind it ("ankomme;ankomm+" gives "komme an;komm+ an"). The leading
// letters are not compared with the prefix; an alternative no longer than the prefix gives
// " " + prefix.
std::string DetachPrefix(std::string_view form, std::string_view prefix);

// Every person of the set gets as its alternative the form with the pair applied; nothing when
// the pair is absent.
void AddAlternatives(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& pair);

// The verb's own "0c" prefix (read by the caller into moved) put behind every form of the set,
// then its own "0e" prefix (alternative) giving the moved reading as a further alternative; an
// absent pair does nothing.
void MovePrefixes(kernel::PersonSlots& slots, kernel::PersonSet persons, const kernel::RulePair& moved,
                  const kernel::RulePair& alternative);

// The singular imperative of a verb whose prefix stays attached while forms are built, for the
// engines of that design (their own present passed in). attachedPresent: the verb's present
// indicative list with every prefix still in front (no "0c"/"0e" moves applied). stem: the verb's
// Stem, prefix attached. The form is the present's first item, or its item n less the last
// letter when the type's "5p" number n is above 0 (empty for n past the list), or the stem with
// the type's "5b" applied when the type has "5b"; with withAlternative the type's "5c" adds the
// changed form as an alternative. Then the own "0c" prefix is moved behind every alternative, or
// the own "0e" prefix gives the moved reading as further alternatives. Pairs are read as block
// pairs (a key without its brace block reads as an empty pair). Returns six "/"-terminated items
// of which only the second is filled.
std::string SingularImperative(std::string_view attachedPresent, std::string_view stem, std::string_view typeRule,
                               std::string_view ownRule, bool withAlternative);

}  // namespace WestGermanic
