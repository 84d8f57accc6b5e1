// Fuzz target: the bytes split into trans.key and trans.txt (the first two bytes give the length
// of the key file), then translations of a few verbs between a few languages.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zendal_fuzz::Input in(data, size);
  const std::size_t keyLength = static_cast<std::size_t>(in.Byte()) << 8 | in.Byte();
  zendal_fuzz::PutFile("trans.key", in.Take(keyLength));
  zendal_fuzz::PutFile("trans.txt", in.Rest());
  zendal_test_support::VerbObject verb;
  if (verb.get() == nullptr) return 0;
  for (const char16_t* word : {u"hablar", u"parler", u"a", u"", u"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})
    for (int from : {1, 3, 22, 0, 125})
      for (int to : {1, 3, 0, 255}) verb.Translation(from, to, word);
  return 0;
}
