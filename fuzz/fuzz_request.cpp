// Fuzz target: one request decoded from the bytes (option bytes, language 0-255, tense -5..300,
// person -2..10, then the verb text) through GetInflectionW, GetPronoun and the kernel's own
// path, without a dictionary and with the small seed dictionary. Every engine registered is reached.
#include <array>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/zendal_unicode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zendal_fuzz::Input in(data, size);
  const bool withDictionary = in.Byte() & 1;
  std::array<std::uint8_t, kernel::kOptionCount> options{};
  for (std::uint8_t& option : options) option = in.Byte();
  const int language = in.Byte();
  const int tense = in.Number(-5, 300);
  const int person = in.Number(-2, 10);
  const std::string_view verbText = in.Take(40);
  if (withDictionary)
    zendal_fuzz::PutFile("verb.db", zendal_fuzz::SeedDictionary());
  else
    zendal_fuzz::RemoveFile("verb.db");
  zendal_test_support::VerbObject verb;
  if (verb.get() == nullptr) return 0;
  const std::u16string wide = zendal_fuzz::Wide(verbText);
  com::BSTR out = nullptr;
  kernel::KernelOptions = options;  // GetPronoun does not reload the options file
  verb->get_GetPronoun(zendal_test_support::Bstr(wide), language, tense, person, &out);
  zendal_test_support::Take(out);
  verb->get_GetInflection(zendal_test_support::Bstr(wide), language, tense, person, &out);
  zendal_test_support::Take(out);
  verb.InflectionW(wide, language, tense, person);
  // GetInflectionW reloaded the options file; the kernel's own path runs with the fuzzed bytes.
  kernel::KernelOptions = options;
  if (tense >= 0) {
    const std::string forms = kernel::GetForms(static_cast<std::uint8_t>(language), static_cast<std::uint16_t>(tense),
                                               std::string(verbText), (person & 1) != 0);
    zendal_unicode::ToUnicodeForLanguage(language, forms);
  }
  return 0;
}
