// Lemma finder: candidate infinitives of an inflected form from the morphology server,
// confirmed by conjugating them again and scored against the verb database.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/pellimore_tlb.h"

namespace deflindermax_unit {

// The process-wide morphology client; empty while no object holds a connected one.
extern std::unique_ptr<pellimore_TLB::Tmorpho> MorphoServer;

// A list of lines, sorted without regard to case (Windows-1252 letters) and ignoring lines
// equal to one already held, until it is switched to unsorted.
class LemmaList {
 public:
  void SetSorted(bool sorted) { sorted_ = sorted; }
  void Add(const std::string& line);
  void Insert(std::size_t index, const std::string& line);
  void Delete(std::size_t index) { lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index)); }
  std::size_t Count() const { return lines_.size(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  // Every line followed by CR LF.
  std::string Text() const;

 private:
  bool sorted_ = false;
  std::vector<std::string> lines_;
};

// One item of the server's answer: lemma "{" tense "." person "}" score.
struct Analysis {
  std::string lemma;
  std::uint16_t tense = 0;
  std::int32_t person = 0;
  std::string score;
};

// The item read; nullopt when it does not parse, its tense (0 to 244) or person (1 to 8) is
// out of range, its score is not digits, or its lemma holds CR, LF, "[" or "]".
std::optional<Analysis> ParseAnalysis(std::string_view item);

// The server's analyses of the form for the language, narrowed to 8-bit text.
std::string QueryMorphology(std::int32_t language, std::string_view inflected);
// True when the item's lemma, conjugated in its tense, gives the form as one alternative of
// its person; false for an item that does not parse.
bool CheckCandidate(std::int32_t language, std::string_view inflected, std::string_view item);
// Fills list with the lemma lines of the form; true when the list is not empty. A form that
// is empty or holds ";" or "/" gives no line and the server is not asked.
bool FindLemmas(std::int32_t language, std::string_view inflected, LemmaList& list);

}  // namespace deflindermax_unit
