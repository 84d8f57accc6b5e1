// The sample dictionary's text table (data/sample_verbs.tsv, UTF-8) read into dictionary entries.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/verb_db_writer.h"

namespace zendal_test_support {

// Lines "name<TAB>N<TAB>Language" and "N<TAB>verb<TAB>type<TAB>rules", texts turned into
// Windows-1252; blank lines and lines starting with "#" are passed over. False, with the line's
// number in badLine (0 when the file cannot be read), at the first line of neither shape.
bool ReadSampleTable(const std::string& path, std::vector<DbVerb>& verbs, std::map<int, std::string>& names,
                     int& badLine);

}  // namespace zendal_test_support
