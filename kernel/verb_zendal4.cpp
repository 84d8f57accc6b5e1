// Verb database: not built yet; no file opens and every query is empty.
#include "kernel/verb_zendal4.h"

namespace Verb_zendal4 {

int OpenVerbDatabase(const std::string&) { return -1; }
void CloseVerbDatabase() {}
int DbVerbCount(int) { return 0; }
std::string DbLanguageName(int) { return {}; }
void ReadVerbEntry(int, int, kernel::RuleText240& ruleText, std::string& verb, std::int32_t& type) {
  ruleText.clear();
  verb.clear();
  type = 0;
}
std::string DbVerbAt(int, int) { return {}; }
std::int32_t DbVerbTypeAt(int, int) { return 0; }
bool DbHasVerb(int, std::string_view) { return false; }
std::string FindNearestVerb(int, std::string_view) { return {}; }
int LookupVerb(std::uint8_t language, std::string_view, std::string_view, kernel::RuleText240& ruleText) {
  kernel::CurrentLanguage = language;
  ruleText.clear();
  return 0;
}

}  // namespace Verb_zendal4
