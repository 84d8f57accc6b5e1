// The sample dictionary's text table read into dictionary entries.
#include "support/sample_table.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "cli/utf8.h"
#include "kernel/unidefs.h"

namespace zendal_test_support {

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

bool ReadSampleTable(const std::string& path, std::vector<DbVerb>& verbs, std::map<int, std::string>& names,
                     int& badLine) {
  badLine = 0;
  std::ifstream in(path);
  if (!in) return false;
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
      badLine = lineNumber;
      return false;
    }
  }
  return true;
}

}  // namespace zendal_test_support
