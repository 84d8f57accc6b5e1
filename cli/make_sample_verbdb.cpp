// Writes the sample dictionary (a UTF-8 text table) as verb.db, so the client can be tried at once.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/sample_table.h"
#include "support/verb_db_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample_verbdb TABLE.tsv verb.db\n");
    return 2;
  }
  std::vector<zendal_test_support::DbVerb> verbs;
  std::map<int, std::string> names;
  int badLine = 0;
  if (!zendal_test_support::ReadSampleTable(argv[1], verbs, names, badLine)) {
    if (badLine == 0)
      std::fprintf(stderr, "make_sample_verbdb: cannot read %s\n", argv[1]);
    else
      std::fprintf(stderr, "make_sample_verbdb: %s:%d: not a dictionary line\n", argv[1], badLine);
    return 1;
  }
  if (!zendal_test_support::WriteVerbDatabase(argv[2], verbs, names)) {
    std::fprintf(stderr, "make_sample_verbdb: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
