// Rule-text and form-list routines: the string contract between the kernel and every engine.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/charset.h"
#include "kernel/fixed_string.h"
#include "kernel/kernel_state.h"

namespace kernel {

// The 29 characters that count as vowels.
inline constexpr std::string_view kVowelList = "@aáàâåäoóòôöuúùûüyÿeéèêëiíìîï";
// For each byte, whether it is in the vowel list.
inline constexpr std::array<bool, 256> kIsVowelByte = [] {
  std::array<bool, 256> t{};
  for (char c : kVowelList) t[Byte(c)] = true;
  return t;
}();
// True when the character is in the vowel list (IsVowel of a one-character text).
constexpr bool IsVowelChar(char c) { return kIsVowelByte[Byte(c)]; }

// --- List and text routines ---

// Item n (from 1) of a "/"-terminated list without its "/"; n <= 1 gives the first; empty past the end.
std::string GetItem(std::string_view list, std::int32_t n);
// Number of "/" in the text.
int CountSlashes(std::string_view text);
// Alternative n of a form; ";" and "/" both separate.
std::string GetVariant(std::string_view form, std::uint8_t n);
// Number of alternatives of a form (1 for the empty form).
int CountVariants(std::string_view form);
std::string ReplaceCharBySlash(char c, std::string_view text);
// The marks a form may carry: irregular "*", spelling change "+", missing "_", archaic "½".
inline constexpr char kFormMarkers[] = {'*', '+', '_', kArchaicMark};
// For each byte, whether it is one of the form marks.
inline constexpr std::array<bool, 256> kIsFormMarkerByte = [] {
  std::array<bool, 256> t{};
  for (char c : kFormMarkers) t[Byte(c)] = true;
  return t;
}();
constexpr bool IsFormMarker(char c) { return kIsFormMarkerByte[Byte(c)]; }
// The text without the form marks.
std::string StripMarkers(std::string_view text);
// The last n characters (the whole text when it is shorter).
std::string RightStr(std::string_view text, std::uint8_t n);
// 1-based position of the last occurrence of sub in text, 0 when absent.
int LastPos(std::string_view sub, std::string_view text);
// Field index (from 0) of the text split at sep.
std::string GetField(int index, std::string_view sep, std::string_view text);
// Decimal text with a leading "0" for one digit.
FixedString<8> TwoDigits(std::uint8_t value);
// True when the (non-empty) text occurs in the vowel list.
bool IsVowel(std::string_view text);
// The character after the argument in the vowel list; "@" when absent or empty, "" after "ï".
FixedString<60> AccentVowel(std::string_view vowel);
// The character without its accent (lower-case vowels only).
char StripAccent(char c);

// --- Rule routines ---

// Where the text after the key of the first item beginning with it starts: the key at the
// start of the text, else right after the first "/" followed by it; npos when no item does.
std::size_t FindKeyEnd(std::string_view key, std::string_view text);
// Number after the key in the first item that begins with it; 0 when none follows, -1 when no item.
int GetRuleNumber(std::string_view key, std::string_view text);
// Reads the brace block of the first item beginning with the key into from and to; ">" counts
// only before the block's first "}" ('1a{e}/1b{x>y}' gives from '' and to 'e').
void ParseRuleChange(std::string_view key, std::string_view text, Slot115& from, Slot115& to);
// False with both sides emptied when no item begins with the key; else true and the pair read.
bool GetRuleChange(std::string_view key, std::string_view text, Slot115& from, Slot115& to);
// The last occurrence of from replaced by to; an empty from appends to.
std::string ReplaceLast(std::string_view text, std::string_view from, std::string_view to);
// As ReplaceLast with the first occurrence.
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);
// ReplaceLast applied to every alternative of the form.
std::string ReplaceLastInVariants(std::string_view form, std::string_view from, std::string_view to);
// The "v" letter rules of a list, read once: for a list applied to many texts.
class GlobalRules {
 public:
  explicit GlobalRules(std::string_view list);
  // The text after the rules, applied in list order, each to its last occurrence again and again.
  std::string Apply(std::string_view text) const;

 private:
  struct Rule {
    std::string from, to;  // from is never empty
    bool once;             // to holds from: the rule applies once
    bool shortens;
  };
  std::vector<Rule> rules_;
};
// The text after the "v" letter rules of the list, applied in list order.
std::string ApplyGlobalRules(std::string_view text, std::string_view list);
// The prefix (cut to 8) put in front of every alternative, after leading backslashes.
std::string PrefixVariants(std::string_view form, std::string_view prefix);
// The participle list without its "½" alternatives, unless all are archaic; uses ResultBuffer.
std::string DropArchaicParticiples(std::string_view list);

}  // namespace kernel
