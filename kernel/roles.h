// Role functions: one per tense slot, each routing an analysed record to its engine's routine,
// composing compound tenses where the language does, and applying the closing marks and filters.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/kernel_state.h"

namespace kernel {

// Each takes the record with Mood and Compound set by the tense map and gives a form list
// ("" where the language has nothing for the slot).
std::string MakePresent(TVerbRecord record);
std::string MakeImperfect(TVerbRecord record);
std::string MakePreterite(TVerbRecord record);
std::string MakePluperfect(TVerbRecord record);
std::string MakeFuture(TVerbRecord record);
std::string MakeConditional(TVerbRecord record);
std::string MakeImperative(TVerbRecord record);
std::string MakeInfinitive(TVerbRecord record);
std::string MakeInflectedInfinitive(TVerbRecord record);
std::string MakeGerund(TVerbRecord record);
// n selects the Finnish participle (1 present, 2 past, 3 agent); other languages ignore it.
std::string MakeParticiple(TVerbRecord record, std::uint8_t n);
std::string MakePresentParticiple(TVerbRecord record);

}  // namespace kernel
