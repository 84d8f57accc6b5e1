// Portuguese companion routines.
#include "engines/romance/conj_por.h"

#include "kernel/engine_kit.h"
#include "kernel/rules.h"

namespace Conj_Por {

namespace {

// Length of the norm tag that ends the alternative, 0 when it has none.
std::size_t TagLength(std::string_view alt) {
  if (alt.ends_with(kBrazilTag) || alt.ends_with(kEuropeTag)) return kBrazilTag.size();
  return 0;
}

}  // namespace

std::uint8_t BrazilNorm() {
  std::uint8_t v = kernel::KernelOptions[kernel::optLPor_brazil];
  return v > 3 ? 0 : v;
}

std::string Pronoun(std::uint8_t flag, std::uint8_t person) {
  return kernel::LanguageAccess{kLanguage}.Pronoun(flag, person);
}

std::string ReflexivePronoun(std::uint8_t reflexive, std::uint8_t person) {
  return reflexive != 0 ? Pronoun(1, person) : std::string();
}

std::string AttachEnclitic(std::string_view form, std::uint8_t reflexive, std::uint8_t person) {
  if (reflexive == 0) return std::string(form);
  const std::string pronoun = ReflexivePronoun(reflexive, person);
  return kernel::MapVariants(form, [&](std::string alt) {
    std::size_t tag = TagLength(alt);
    std::size_t body = alt.size() - tag;
    // The first plural drops its final "s" before "-nos".
    if (person == 4 && body > 0) alt.erase(--body, 1);
    alt.insert(body, pronoun);
    return alt;
  });
}

std::string JoinStemEnding(std::string_view stem, std::string_view ending, std::uint8_t verbClass,
                           std::string_view ruleText) {
  // The stem's last letter and last two letters (the whole stem when it is shorter).
  const std::string_view l1 = stem.substr(stem.size() < 1 ? 0 : stem.size() - 1);
  const std::string_view l2 = stem.substr(stem.size() < 2 ? 0 : stem.size() - 2);
  // A verb whose own rules respell its "u" as "ü" keeps the "u" after "g" and "q".
  const bool keepsU = (l2 == "qu" || l2 == "gu") && kernel::ReadRulePair("P", ruleText).to == "ü";

  // A seam change respells the stem's last letters (the from part, always the stem's end) as to.
  std::string_view from, to;
  bool changed = false;
  auto change = [&](std::string_view f, std::string_view t) {
    from = f;
    to = t;
    changed = true;
  };
  if (verbClass == 1 && kernel::StartsWithFrontVowel(ending)) {
    if (l1 == "ç")
      change("ç", "c");
    else if (l1 == "g")
      change("g", "gu");
    else if (l1 == "c")
      change("c", "qu");
    else if (l2 == "gu")
      change("gu", "gü");
  } else if ((verbClass == 2 || verbClass == 3) && !kernel::StartsWithFrontVowel(ending)) {
    if (l1 == "c")
      change("c", "ç");
    else if (l1 == "g")
      change("g", "j");
    else if (l2 == "gu" && !keepsU)
      change("gu", "g");
    else if (l2 == "qu" && !keepsU)
      change("qu", "c");
    else if (l2 == "qü")
      change("qü", "qu");
    else if (l2 == "gü")
      change("gü", "gu");
  }

  if (l1 == "o" && ending == "o") {
    // voo (European) and vôo (Brazilian before the spelling reform); no seam change ends in "o".
    const std::string plain = std::string(stem) + "o";
    const std::string hat = kernel::ReplaceLast(stem, "o", "ô") + "o";
    switch (BrazilNorm()) {
      case 1: return plain + ";" + hat + std::string(kBrazilTag);
      case 2: return hat + ";" + plain + std::string(kEuropeTag);
      case 3: return hat;
      default: return plain;
    }
  }
  // "+" for a changed stem, the stem without its changed letters, their new spelling, the ending.
  std::string joined;
  joined.reserve(1 + stem.size() + to.size() + ending.size());
  if (changed) joined.push_back('+');
  joined.append(stem.substr(0, stem.size() - from.size())).append(to).append(ending);
  return joined;
}

std::uint8_t InfinitiveClass(std::string_view verb) { return kernel::ClassByEnding(verb, InfinitiveEndings); }

std::string_view ClassEnding(std::uint8_t verbClass) {
  if (verbClass < 1 || verbClass > 3) return {};
  return InfinitiveEndings[verbClass - 1u].ending;
}

bool IsFlaggedType(std::uint8_t type) {
  for (std::uint8_t t : FlaggedTypes)
    if (t == type) return true;
  return false;
}

std::uint8_t DefaultType(std::uint8_t verbClass) {
  if (verbClass < 1 || verbClass > 3) return 0;
  return DefaultTypes[verbClass - 1u];
}

std::string ConsigoForms(std::string_view list, int firstPerson) {
  kernel::PersonSlots slots{};
  for (int p = firstPerson < 1 ? 1 : firstPerson; p <= 6; ++p)
    slots[p] = "*" + kernel::ReplaceLast(kernel::GetItem(list, p), kConsigoTail, ConsigoTails[p - 1u]);
  return kernel::JoinPersons(slots);
}

}  // namespace Conj_Por
