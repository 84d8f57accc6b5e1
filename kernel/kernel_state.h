// The conjugation record and the process-wide state that the kernel and every engine share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kernel/charset.h"
#include "kernel/fixed_string.h"

namespace kernel {

using Stem30 = FixedString<30>;
using RuleText240 = FixedString<240>;
using Slot115 = FixedString<115>;

// The analysed verb; passed by value to role functions and engine routines.
struct TVerbRecord {
  Stem30 Stem;
  std::uint8_t VerbType = 0;
  std::uint8_t VerbClass = 0;
  std::uint8_t VerbFlag = 0;
  std::uint8_t Reflexive = 0;
  std::uint8_t Mood = 0;
  std::uint8_t SubTense = 0;
  std::uint8_t Compound = 0;
  std::uint8_t Language = 0;
  std::uint8_t AuxChoice = 0;
  RuleText240 RuleText;
};

// Index of each option byte in KernelOptions.
enum OptionIndex : int {
  optLEsp_archaic = 0,
  optLEsp_voseo = 1,
  optLEsp_imperfect = 2,
  optLPor_brazil = 3,
  optLPor_archaic = 4,
  optLPor_ter = 5,
  OptLAll_ArchaicParticiples = 6,
  OptLAll_archaism = 7,
  OptLSuo_2inf = 8,
  OptLSuo_3inf = 9,
  OptLSuo_4inf = 10,
  OptLSuo_imperative = 11,
  OptLSuo_optative = 12,
  OptLSve_archaism = 13,
  OptLSve_conjunctive = 14,
  OptLEng_norm = 15,
  OptLOcc_dialects = 16,
  OptLLat_pronoun = 17,
  optLEsp_pronoun = 18,
  optLPor_pronoun = 19,
  OptLSuo_pronoun = 20,
  OptLGal_2sg1 = 21,
  OptLGal_2sg2 = 22,
  OptLGal_2sg3 = 23,
  OptLGal_2sg4 = 24,
  OptLGal_3sg1 = 25,
  OptLGal_2pl1 = 26,
  OptLGal_2pl2 = 27,
  OptLJiw_hyphen = 28,
  OptLJiw_suffix = 29,
};
inline constexpr int kOptionCount = 30;

// Language of the request being served.
extern std::uint8_t CurrentLanguage;
// Loop bound of the verb listing of the automation object; nothing else uses it.
extern std::uint16_t VerbListBound;
// One byte per option, indexed by OptionIndex; all 0 until first loaded or put.
extern std::array<std::uint8_t, kOptionCount> KernelOptions;
// Person slots 1 to 8 (index 0 is unused).
extern std::array<Slot115, 9> FormTable;
// Sides of the last rule pair read into them.
extern Slot115 RuleFrom;
extern Slot115 RuleTo;
// Scratch in which lists are joined; every use starts by clearing it.
extern std::string ResultBuffer;

// Sets every process-wide variable back to its state at load (used by tests).
void ResetKernelState();

}  // namespace kernel
