// Fuzz target: the bytes as the answer text of a morphology server, read by the lemma finder
// (every analysis item parsed, each candidate conjugated again and scored).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "support/morpho_double.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zendal_test_support::MorphoDouble server;
  static zendal_test_support::MorphoFactory factory(server);
  static const bool registered = [] {
    std::uint32_t cookie = 0;
    zendal_fuzz::Folder();
    return com::RegisterClassObject(pellimore_TLB::CLSID_morpho, &factory, &cookie) == com::S_OK;
  }();
  if (!registered) return 0;
  zendal_fuzz::Input in(data, size);
  const int language = in.Byte() % 4 == 0 ? 3 : 1;
  // The answer as UTF-16: two bytes a unit, so that any code unit can reach the reader.
  std::u16string answer;
  for (std::string_view rest = in.Rest(); rest.size() >= 2; rest.remove_prefix(2))
    answer.push_back(static_cast<char16_t>(static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1]) << 8));
  server.answer = answer;
  zendal_test_support::VerbObject verb;
  if (verb.get() == nullptr) return 0;
  verb.Infinitive(u"hablo", language);
  return 0;
}
