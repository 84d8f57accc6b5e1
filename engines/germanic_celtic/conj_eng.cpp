// English companion routines.
#include "engines/germanic_celtic/conj_eng.h"

#include <algorithm>

#include "kernel/engine_kit.h"
#include "kernel/rules.h"
#include "kernel/verb_zendal4.h"

namespace Conj_eng {

namespace {

// Items of a form list that the norm reads; the longest English list has six.
constexpr int kMaxItems = 8;

bool VowelAt(std::string_view word, std::size_t i) { return kernel::IsVowel(word.substr(i, 1)); }

// Where an alternative marked with one spelling goes in the item.
enum class Place { Drop, Front, Back };

Place AmericanPlace(int norm) {
  switch (norm) {
    case 1: return Place::Back;
    case 2: case 3: return Place::Front;
    default: return Place::Drop;
  }
}

Place BritishPlace(int norm) {
  switch (norm) {
    case 0: case 1: return Place::Front;
    case 2: return Place::Back;
    default: return Place::Drop;
  }
}

std::string NormItem(std::string_view item, int norm) {
  std::string t;
  const int count = std::min(kernel::CountVariants(item), 255);
  for (int k = 1; k <= count; ++k) {
    std::string alt = kernel::GetVariant(item, static_cast<std::uint8_t>(k));
    Place place = Place::Back;
    if (alt.find("(U)") != std::string::npos) {
      alt = kernel::ReplaceFirst(alt, "(U)", " (U)");
      place = AmericanPlace(norm);
    } else if (alt.find("(E)") != std::string::npos) {
      alt = kernel::ReplaceFirst(alt, "(E)", " (E)");
      place = BritishPlace(norm);
    }
    if (place == Place::Back) t = t + ";" + alt;
    if (place == Place::Front) t = alt + ";" + t;
  }
  if (t.starts_with(';')) t.erase(0, 1);
  if (t.ends_with(';')) t.pop_back();
  for (std::size_t p; (p = t.find(";;")) != std::string::npos;) t.erase(p, 1);
  return kernel::Slot115(t).str();
}

}  // namespace


bool NeedsDoubling(std::string_view w) {
  const std::size_t n = w.size();
  if (n == 2 && VowelAt(w, 0) && !VowelAt(w, 1)) return true;
  if (n == 3 && !VowelAt(w, 0) && VowelAt(w, 1) && !VowelAt(w, 2)) return true;
  if (n == 4 && !VowelAt(w, 1) && VowelAt(w, 2) && !VowelAt(w, 3)) return true;
  if (n > 2) {
    const char last = w[n - 1];
    if ((last == 'd' || last == 't' || last == 'n') && VowelAt(w, n - 2) && !VowelAt(w, n - 3)) return true;
  }
  return false;
}

std::string ApplySpellingNorm(std::string_view list) {
  const int norm = kernel::KernelOptions[kernel::OptLEng_norm];
  const int items = std::min(kernel::CountSlashes(list), kMaxItems);
  std::string r;
  for (int i = 1; i <= items; ++i) {
    r += NormItem(kernel::GetItem(list, i), norm);
    r.push_back('/');
  }
  return r;
}

}  // namespace Conj_eng
