// Lemma finder and the process-wide morphology client.
#include "server/deflindermax_unit.h"

#include "kernel/engine_kit.h"
#include "kernel/entry.h"
#include "kernel/rules.h"
#include "kernel/unidefs.h"
#include "kernel/verb_zendal4.h"

namespace deflindermax_unit {

std::unique_ptr<pellimore_TLB::Tmorpho> MorphoServer;

namespace {

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(kernel::LowerChar1252(a[i]));
    const unsigned char y = static_cast<unsigned char>(kernel::LowerChar1252(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Decimal digits only (at least one, at most nine), as a number; -1 otherwise.
std::int32_t Decimal(std::string_view s) {
  if (s.empty() || s.size() > 9) return -1;
  std::int32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    v = v * 10 + (c - '0');
  }
  return v;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

constexpr std::uint16_t kMaxTense = 244;
constexpr std::int32_t kMaxPerson = 8;

}  // namespace

void LemmaList::Add(const std::string& line) {
  if (!sorted_) {
    lines_.push_back(line);
    return;
  }
  auto it = lines_.begin();
  while (it != lines_.end() && CompareNoCase(*it, line) < 0) ++it;
  if (it != lines_.end() && CompareNoCase(*it, line) == 0) return;
  lines_.insert(it, line);
}

void LemmaList::Insert(std::size_t index, const std::string& line) {
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), line);
}

std::string LemmaList::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  return text;
}

std::optional<Analysis> ParseAnalysis(std::string_view item) {
  std::size_t brace = item.find('{');
  if (brace == std::string_view::npos) return std::nullopt;
  std::size_t dot = item.find('.', brace + 1);
  if (dot == std::string_view::npos) return std::nullopt;
  std::size_t close = item.find('}', dot + 1);
  if (close == std::string_view::npos) return std::nullopt;
  Analysis a;
  a.lemma = std::string(item.substr(0, brace));
  if (a.lemma.find_first_of("\r\n[]") != std::string::npos) return std::nullopt;
  std::int32_t tense = Decimal(item.substr(brace + 1, dot - brace - 1));
  std::int32_t person = Decimal(item.substr(dot + 1, close - dot - 1));
  if (tense < 0 || tense > kMaxTense || person < 1 || person > kMaxPerson) return std::nullopt;
  a.tense = static_cast<std::uint16_t>(tense);
  a.person = person;
  // The score follows the item's first "}" (which is the person's unless the lemma holds one).
  std::string_view rest = item.substr(item.find('}') + 1);
  a.score = std::string(rest.substr(0, rest.find('}')));
  if (!AllDigits(a.score)) return std::nullopt;
  return a;
}

std::string QueryMorphology(std::int32_t language, std::string_view inflected) {
  MorphoServer->SetLanguage(language);
  MorphoServer->PutInflectedForm(UniDefs::AnsiToWide(1252, inflected));
  return UniDefs::WideToAnsi(MorphoServer->GetAnalyses());
}

bool CheckCandidate(std::int32_t language, std::string_view inflected, std::string_view item) {
  std::optional<Analysis> a = ParseAnalysis(item);
  if (!a) return false;
  std::string forms = kernel::GetForms(static_cast<std::uint8_t>(language), a->tense, a->lemma, false) + "/";
  std::string text(1, ';');
  text.append(kernel::StripMarkers(kernel::GetItem(forms, a->person))).push_back(';');
  std::string needle(1, ';');
  needle.append(inflected).push_back(';');
  return text.find(needle) != std::string::npos;
}

bool FindLemmas(std::int32_t language, std::string_view inflected, LemmaList& list) {
  if (inflected.empty() || inflected.find_first_of(";/") != std::string_view::npos) return false;
  list.SetSorted(true);
  const std::string answer = QueryMorphology(language, inflected);
  bool exact = false;
  // The "/"-ended items of the answer, in order (a trailing part without "/" is no item).
  for (std::size_t pos = 0, slash; (slash = answer.find('/', pos)) != std::string::npos; pos = slash + 1) {
    const std::string item = answer.substr(pos, slash - pos);
    if (!CheckCandidate(language, inflected, item)) continue;
    Analysis a = *ParseAnalysis(item);
    if (Verb_zendal4::DbHasVerb(language, a.lemma)) {
      a.score = "100";
      exact = true;
    }
    list.Add(a.lemma + "[" + a.score + "%]");
  }
  if (exact)
    for (std::size_t i = list.Count(); i-- > 0;) {
      const std::string& line = list[i];
      std::size_t bracket = line.find('[');
      std::string_view after = bracket == std::string::npos ? std::string_view() : std::string_view(line).substr(bracket + 1);
      if (after.substr(0, 3) != "100") list.Delete(i);
    }
  if (Verb_zendal4::DbHasVerb(language, inflected)) list.Add(std::string(inflected) + "[100%]");
  if (!exact && list.Count() > 0) {
    list.SetSorted(false);
    list.Insert(0, Verb_zendal4::FindNearestVerb(language, inflected) + "[-->100%]");
  }
  if (list.Count() == 0) list.Add(Verb_zendal4::FindNearestVerb(language, inflected) + "[-->100%]");
  return list.Count() > 0;
}

}  // namespace deflindermax_unit
