// Writes the client batch of the speed comparison: verb.db of the French infinitives and the
// calls "GetInflectionW VERB 3 T 0" for the simple tenses and nominal forms of each verb.
#include <cstdio>
#include <string>

#include "bench/french_verbs.h"
#include "kernel/verb_zendal4.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: french_batch INFINITIVES.txt verb.db BATCH.txt\n");
    return 2;
  }
  const std::vector<std::string> verbs = zendal_bench::FrenchInfinitives(argv[1]);
  if (verbs.empty()) {
    std::fprintf(stderr, "french_batch: no infinitives in %s\n", argv[1]);
    return 1;
  }
  Verb_zendal4::CloseVerbDatabase();  // the types are the ones given without a dictionary
  if (!zendal_test_support::WriteVerbDatabase(argv[2], zendal_bench::FrenchEntries(verbs), {{3, "French"}})) {
    std::fprintf(stderr, "french_batch: cannot write %s\n", argv[2]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[3], "wb");
  if (out == nullptr) {
    std::fprintf(stderr, "french_batch: cannot write %s\n", argv[3]);
    return 1;
  }
  for (const std::string& verb : verbs)
    for (int tense : zendal_bench::kFrenchSimpleTenses) std::fprintf(out, "GetInflectionW %s 3 %d 0\n", verb.c_str(), tense);
  std::fclose(out);
  std::printf("%zu verbs, %zu calls\n", verbs.size(), verbs.size() * std::size(zendal_bench::kFrenchSimpleTenses));
  return 0;
}
