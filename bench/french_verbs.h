// The French (or Italian) infinitives of an independent conjugator (a speed reference only) as a verb.db of
// the tests' writer, for the dictionary benchmarks and the client batch.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/utf8.h"
#include "kernel/entry.h"
#include "kernel/unidefs.h"
#include "support/verb_db_writer.h"

namespace zendal_bench {

inline constexpr int kFrench = 3;

// The simple tenses and nominal forms of the French layout: the tenses of the client batch.
inline constexpr int kFrenchSimpleTenses[] = {20, 22, 23, 0, 2, 4, 5, 1, 3, 7, 8};

// The lines (UTF-8, without their line ends) that a stream gives, blank ones left out.
inline std::vector<std::string> ReadLines(std::FILE* in) {
  std::vector<std::string> verbs;
  std::string line;
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) verbs.push_back(line);
    line.clear();
  }
  if (!line.empty()) verbs.push_back(line);
  return verbs;
}

// The infinitives (UTF-8, one a line) of the file, or when path is empty of
// `french-conjugator --all-infinitives`; empty when neither can be read.
inline std::vector<std::string> FrenchInfinitives(const std::string& path = "") {
  std::vector<std::string> verbs;
  if (path.empty()) {
    if (std::FILE* in = popen("french-conjugator --all-infinitives 2>/dev/null", "r")) {
      verbs = ReadLines(in);
      pclose(in);
    }
  } else if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
    verbs = ReadLines(in);
    std::fclose(in);
  }
  return verbs;
}

// The dictionary entries of the infinitives in the language (French unless given): each verb
// in Windows-1252 with the type this library gives it without a dictionary, no rule text. With reflexiveEvery > 0 every such
// verb (the first, the n+1st ...) is stored only under its reflexive key "se VERB" and added
// to *reflexive (in Windows-1252).
inline std::vector<zendal_test_support::DbVerb> FrenchEntries(const std::vector<std::string>& utf8,
                                                              int reflexiveEvery = 0,
                                                              std::vector<std::string>* reflexive = nullptr,
                                                              int language = kFrench) {
  std::vector<zendal_test_support::DbVerb> entries;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const std::string verb = UniDefs::WideToAnsi(cli::FromUtf8(utf8[i]));
    const int type = kernel::VerbTypeOf(language, verb);
    if (reflexiveEvery > 0 && i % static_cast<std::size_t>(reflexiveEvery) == 0) {
      entries.push_back({language, "se " + verb, type, ""});
      if (reflexive != nullptr) reflexive->push_back(verb);
    } else {
      entries.push_back({language, verb, type, ""});
    }
  }
  return entries;
}

}  // namespace zendal_bench
