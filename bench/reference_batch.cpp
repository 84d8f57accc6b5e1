// Writes a client batch of the speed comparisons: a verb.db of the infinitives of an independent
// conjugator and the calls "GetInflectionW VERB L T 0" for the simple tenses and nominal forms
// of each verb, in French (language 3) or Italian (language 4).
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "bench/french_verbs.h"
#include "kernel/verb_zendal4.h"

namespace {

// The simple tenses and nominal forms of the Italian layout.
constexpr int kItalianSimpleTenses[] = {20, 21, 23, 22, 0, 2, 4, 5, 1, 3, 7, 8};

}  // namespace

int main(int argc, char** argv) {
  const int language = argc == 5 ? std::atoi(argv[4]) : zendal_bench::kFrench;
  if ((argc != 4 && argc != 5) || (language != 3 && language != 4)) {
    std::fprintf(stderr, "usage: reference_batch INFINITIVES.txt verb.db BATCH.txt [3|4]\n");
    return 2;
  }
  const std::vector<std::string> verbs = zendal_bench::FrenchInfinitives(argv[1]);
  if (verbs.empty()) {
    std::fprintf(stderr, "reference_batch: no infinitives in %s\n", argv[1]);
    return 1;
  }
  const std::span<const int> tenses =
      language == 3 ? std::span<const int>(zendal_bench::kFrenchSimpleTenses) : std::span<const int>(kItalianSimpleTenses);
  Verb_zendal4::CloseVerbDatabase();  // the types are the ones given without a dictionary
  if (!zendal_test_support::WriteVerbDatabase(argv[2], zendal_bench::FrenchEntries(verbs, 0, nullptr, language),
                                              {{language, language == 3 ? "French" : "Italian"}})) {
    std::fprintf(stderr, "reference_batch: cannot write %s\n", argv[2]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) {
    std::fprintf(stderr, "reference_batch: cannot write %s\n", argv[3]);
    return 1;
  }
  for (const std::string& verb : verbs)
    for (int tense : tenses) std::fprintf(out, "GetInflectionW %s %d %d 0\n", verb.c_str(), language, tense);
  std::fclose(out);
  std::printf("%zu verbs, %zu calls\n", verbs.size(), verbs.size() * tenses.size());
  return 0;
}
