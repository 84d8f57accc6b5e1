// Writes the sample dictionary (a UTF-8 text table) as verb.db, so the client can be tried at once.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/utf8.h"
#include "kernel/unidefs.h"
#include "support/verb_db_writer.h"

namespace {

// The fields of a tab-separated line.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

std::string ToCp1252(const std::string& utf8) { return UniDefs::WideToAnsi(cli::FromUtf8(utf8)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_sample_verbdb TABLE.tsv verb.db\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "make_sample_verbdb: cannot read %s\n", argv[1]);
    return 1;
  }
  std::vector<zendal_test_support::DbVerb> verbs;
  std::map<int, std::string> names;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> f = Fields(line);
    try {
      if (f.size() == 3 && f[0] == "name") {
        names[std::stoi(f[1])] = ToCp1252(f[2]);
      } else if (f.size() == 4) {
        verbs.push_back({std::stoi(f[0]), ToCp1252(f[1]), std::stoi(f[2]), ToCp1252(f[3])});
      } else {
        throw std::invalid_argument("field count");
      }
    } catch (const std::exception&) {
      std::fprintf(stderr, "make_sample_verbdb: %s:%d: not a dictionary line\n", argv[1], lineNumber);
      return 1;
    }
  }
  if (!zendal_test_support::WriteVerbDatabase(argv[2], verbs, names)) {
    std::fprintf(stderr, "make_sample_verbdb: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
