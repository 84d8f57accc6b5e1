// Compound tenses (auxiliary switch and joining) and the filters every form list passes through.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace kernel {

// The auxiliary infinitive of each language, or a "/"-terminated list of two; "" for none.
// Indexed by language number 1 to 119 (index 0 unused).
extern const std::array<std::string_view, 120> AuxiliaryTable;

// Re-analyses the record as its language's auxiliary; Mood, SubTense, Compound, Language and
// Reflexive keep their values. Languages that compose nothing leave the record unchanged.
void SwitchToAuxiliary(TVerbRecord& record);

// Joins the auxiliary list a with the participle list p person by person, by the rule of the
// language; extra selects variants of a rule ("x" moves the Germanic infinitive behind the
// participle, "36" fills only the Finnish third persons). Every auxiliary alternative is joined
// with every participle alternative. Empty for a language without a rule.
std::string ComposeCompound(std::string_view a, std::string_view extra, std::string_view p,
                            std::uint8_t language, std::uint8_t choice, std::uint8_t mood);

// Marks with "_" every person but the third singular (an "I" item in the type rule or the rule
// text) or but the third singular and plural (a "U" item, which wins).
std::string MarkImpersonal(std::string_view typeRule, std::string_view ruleText, std::string_view list);

// Marks with "_" the persons that the verb's "y", "z" and "Y" items declare missing for the slot
// key. The first six items (one for a key above 20) are rebuilt; later items stay as they are
// (a seventh person or the duals survive: the engines with more than six persons rely on it).
std::string MarkDefectiveTense(std::string_view ruleText, std::uint8_t key, std::string_view list);

// Drops every alternative that holds "½", unless archaic forms are asked for (OptLAll_archaism).
// An item that loses all its alternatives stays as an empty item. Built in ResultBuffer.
std::string FilterArchaic(std::string_view list);

// False when neither text holds a "U" or an "I": MarkImpersonal then leaves every list as it is.
bool MayBeImpersonal(std::string_view typeRule, std::string_view ruleText);
// False when the rule text holds no "y", "z" or "Y": MarkDefectiveTense then leaves every list as
// it is, and empties RuleFrom and RuleTo.
bool MayDeclareMissing(std::string_view ruleText);

// MarkImpersonal, MarkDefectiveTense and FilterArchaic on a list the caller owns: the same
// result, made in place, with no copy where nothing applies.
void MarkImpersonalIn(std::string_view typeRule, std::string_view ruleText, std::string& list);
void MarkDefectiveTenseIn(std::string_view ruleText, std::uint8_t key, std::string& list);
namespace compound_detail {
// FilterArchaicIn for a list that holds "½" or text after its last "/".
void FilterArchaicRestIn(std::string& list);
}  // namespace compound_detail
// Inline, since every role function calls it: a list that ends with its "/" costs one search of
// its bytes for "½" (none while archaic forms are shown); only a list that holds the mark, or
// text after its last "/", goes further.
inline void FilterArchaicIn(std::string& list) {
  if (list.empty()) return;
  if (list.back() == '/' &&
      (KernelOptions[OptLAll_archaism] != 0 || std::memchr(list.data(), kArchaicMark, list.size()) == nullptr))
    return;
  compound_detail::FilterArchaicRestIn(list);
}

// Puts "½" in front of every alternative of every item (before any script marker).
std::string MarkAllArchaic(std::string_view list);

}  // namespace kernel
