// Fuzz target: the bytes as zendal.ini, loaded before an inflection request of a few languages
// whose engines read options.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zendal_fuzz::PutFile("zendal.ini", std::string_view(reinterpret_cast<const char*>(data), size));
  zendal_test_support::VerbObject verb;
  if (verb.get() == nullptr) return 0;
  verb.InflectionW(u"hablar", 1, 0, 0);
  verb.InflectionW(u"puhua", 10, 26, 0);
  verb.InflectionW(u"tala", 21, 8, 0);
  verb.InflectionW(u"walk", 20, 0, 0);
  verb.InflectionW(u"yanma", 46, 1, 0);
  verb.InflectionW(u"falar", 2, 28, 0);
  return 0;
}
