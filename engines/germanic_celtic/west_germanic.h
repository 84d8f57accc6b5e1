// The West Germanic kit: what German, Dutch, Afrikaans and Yiddish share: the dictionary step of
// the analysis and the auxiliary keys, the separable prefix (moved behind the form, and around the
// participle's "ge"), the future's periphrasis and the singular imperative on the attached present.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/engine_kit.h"
#include "kernel/kernel_state.h"

namespace WestGermanic {

// How a language reads a pair: kernel::ReadRulePair, or kernel::ReadBlockPair (German), where a
// key without its brace block reads as an empty pair.
using PairReader = kernel::RulePair (*)(std::string_view key, std::string_view text);

// The dictionary step of the analysis, on the record's Stem: VerbClass 0 and AuxChoice 1, then
// RuleText and VerbType (0 outside 1 to 255) from the lookup; a typed verb gets VerbClass 1. True
// when the verb is typed.
bool LookUp(kernel::TVerbRecord& record, std::uint8_t language,
            int (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText));
// The dictionary step of a language without a reflexive particle (Dutch, Afrikaans): Stem the verb
// as entered (cut to 30), Reflexive 0, then LookUp.
bool LookUpAsEntered(kernel::TVerbRecord& record, std::uint8_t language, std::string_view verb,
                     int (*lookupVerb)(std::uint8_t language, std::string_view verb, kernel::RuleText240& ruleText));
// AuxChoice by the first auxiliary key found: the type's "E" (2, the "be" auxiliary) or "A" (1, the
// "have" one), then the verb's own "E", "A" or "2" (3, both); unchanged when none is there. Which
// auxiliary builds a verb with both is the language's.
void ChooseAuxiliary(kernel::TVerbRecord& record, std::string_view typeRule);

// Six persons: item p of the auxiliary list, " ", the main form.
std::string Periphrasis(std::string_view auxiliaries, std::string_view main);

// The participle's front: the verb's own "0c" (separable), "0d" (inseparable) and "0e" (either
// way) prefixes read with read. rest is Stem without a separable or inseparable prefix; head is the
// inseparable prefix, else the participle prefix, and nothing for a prefix that may go either way.
struct ParticipleFront {
  kernel::RulePair separable, inseparable, twoWay;
  std::string head;
  std::string rest;
};
ParticipleFront FrontOf(std::string_view stem, std::string_view own, std::string_view prefix, PairReader read);
// The participle's end: with a prefix that may go either way (and no inseparable one), the reading
// with the participle prefix behind it as an alternative; then the own "4b" to part, else the
// type's "4b" applied, as a further alternative; then "/".
std::string ParticipleEnd(std::string form, const ParticipleFront& front, std::string_view prefix,
                          std::string_view typeRule, std::string_view own, PairReader read);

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

// The kernel's and the family's names that the German, Dutch, Afrikaans and Yiddish engines read their rules with,
// bound once: a member says `using namespace WestGermanic::Names;`.
namespace WestGermanic::Names {
using namespace kernel::Names;
using WestGermanic::AddAlternatives;
}  // namespace WestGermanic::Names
