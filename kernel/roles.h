// Role functions: one per tense slot, each routing an analysed record to its engine's routine,
// composing compound tenses where the language does, and applying the closing marks and filters.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/kernel_state.h"

namespace kernel {

// Each takes the record with Mood and Compound set by the tense map and gives a form list
// ("" where the language has nothing for the slot). The record is left as it is: the engine
// routine gets a copy of its own, and a compound tense switches a copy to its auxiliary.
std::string MakePresent(const TVerbRecord& record);
std::string MakeImperfect(const TVerbRecord& record);
std::string MakePreterite(const TVerbRecord& record);
std::string MakePluperfect(const TVerbRecord& record);
std::string MakeFuture(const TVerbRecord& record);
std::string MakeConditional(const TVerbRecord& record);
std::string MakeImperative(const TVerbRecord& record);
std::string MakeInfinitive(const TVerbRecord& record);
std::string MakeInflectedInfinitive(const TVerbRecord& record);
std::string MakeGerund(const TVerbRecord& record);
// n selects the Finnish participle (1 present, 2 past, 3 agent); other languages ignore it.
std::string MakeParticiple(const TVerbRecord& record, std::uint8_t n);
std::string MakePresentParticiple(const TVerbRecord& record);

}  // namespace kernel
