// Welsh companion routines.
#include "engines/germanic_celtic/conj_wel.h"

#include "kernel/engine_kit.h"

namespace Conj_wel {

namespace {

// Replaces the last occurrence of the pair's from part again and again while it occurs.
void ReplaceFromEnd(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t pos; (pos = text.rfind(from)) != std::string::npos;) text.replace(pos, from.size(), to);
}

void EraseAll(std::string& text, char c) { std::erase(text, c); }

}  // namespace



std::string VowelMarks(std::string_view text) {
  std::string s(text);
  // A diaeresis on a stem-final e before an ending that begins with a vowel mark (cre + %wn).
  ReplaceFromEnd(s, "e%", "ë+");
  EraseAll(s, '%');
  // A circumflex on a stem-final o (tro + ~n(t)).
  ReplaceFromEnd(s, "o~", "ô+");
  EraseAll(s, '~');
  return s;
}

}  // namespace Conj_wel
