// Companion module of language 87: the seam of stem and ending.
#include "engines/other/conj_rsw.h"

std::string Conj_Rsw::JoinStemEnding(std::string_view stem, std::string_view ending) {
  std::string s(stem);
  std::string e(ending);
  if (e.empty()) return s;
  switch (e.front()) {
    case '(':
      if (s.ends_with('r') && e.starts_with("(R)")) e.erase(0, 3);
      break;
    case 'R':
      if (s.ends_with('r')) e.erase(0, 1);
      break;
    case 'T':
      if (s.ends_with('t'))
        e.erase(0, 1);
      else
        e[e.rfind('T')] = 't';
      break;
    case 't':
      // The dental of the stem merges with the ending's t, marked as a change at the seam.
      if (s.ends_with("st"))
        s.back() = '+';
      else if (s.ends_with('t'))
        s.replace(s.size() - 1, 1, "+s");
      else if (s.ends_with("þ"))
        s.back() = '+';
      else if (s.ends_with("ð"))
        s.replace(s.size() - 1, 1, "+t");
      break;
    default:
      break;
  }
  return s + e;
}
