// Conjugation entry: analysis of the verb and the form or pronoun list of a tense.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/kernel_state.h"

namespace kernel {

// The form list of the tense (or, with pronouns, its pronoun list); empty when not recognised.
std::string GetForms(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns);
std::string AnalyseAndInflect(std::uint8_t language, std::uint16_t tense, std::string_view verb, bool pronouns);
// The verb's type; 0 when not recognised.
std::uint8_t VerbTypeOf(std::uint8_t language, std::string_view verb);
// 0 not recognised, -1 no "F" item in the verb's own rule text, else its number.
std::int32_t FootnoteOf(std::uint8_t language, std::string_view verb);
// Drops the kept last analyses, so the next request analyses its verb again.
void ForgetLastAnalysis();
// Fills the record by the engine's analysis; result as FootnoteOf.
std::int32_t AnalyseVerbRecord(std::string_view verb, TVerbRecord& record);
// As AnalyseVerbRecord, with the last two results kept: the same record, verb, option bytes,
// open database and engine give the kept record and footnote without analysing again.
std::int32_t AnalyseVerbRecordKept(std::string_view verb, TVerbRecord& record);

}  // namespace kernel
