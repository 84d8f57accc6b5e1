// Fuzz target: the bytes as verb.db, opened by a new verb object, then every dictionary query.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"

using zendal_test_support::Take;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zendal_fuzz::PutFile("verb.db", std::string_view(reinterpret_cast<const char*>(data), size));
  zendal_test_support::VerbObject verb;
  if (verb.get() == nullptr) return 0;
  // The languages of the seed dictionaries, one without entries, and numbers out of range.
  for (int language : {1, 3, 22, 31, 124, 125, -1}) {
    std::int32_t count = 0;
    verb->get_GetVerbCount(language, &count);
    com::BSTR text = nullptr;
    verb->get_GetLanguageName(language, &text);
    Take(text);
    for (int id : {-1, 0, 1, 2, 3, count, count + 1, 0x7FFFFFFF}) {
      verb->get_GetVerb(language, id, &text);
      const std::u16string word = Take(text);
      com::VARIANT_BOOL exists = 0;
      verb->get_VerbExists(zendal_test_support::Bstr(word), language, &exists);
      std::int32_t number = 0;
      verb->get_GetVerbType(zendal_test_support::Bstr(word), language, &number);
      verb->get_GetFootnote(zendal_test_support::Bstr(word), language, &number);
    }
    for (const char16_t* word : {u"hablar", u"lavarse", u"se laver", u"laver", u"", u"zzzz", u"a"}) {
      com::VARIANT_BOOL exists = 0;
      verb->get_VerbExists(zendal_test_support::Bstr(word), language, &exists);
      std::int32_t number = 0;
      verb->get_GetFootnote(zendal_test_support::Bstr(word), language, &number);
      verb.InflectionW(word, language, 0, 0);
    }
    // A listing reads every entry the directory claims (up to 32,767 reads): one a language.
    verb->get_GetVerbsofsametype(language, language == 1 ? 5 : 1, 0, &text);
    Take(text);
  }
  return 0;
}
