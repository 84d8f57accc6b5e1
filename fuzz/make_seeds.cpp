// Writes the seed corpora of the fuzz targets with the tests' fixture writers: a few valid files
// of each kind and requests that reach the engines. Run once; the corpora are kept in fuzz/corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/server_fixtures.h"
#include "support/verb_db_writer.h"

namespace {

using zendal_test_support::DbVerb;

void Write(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Utf16le(const std::u16string& s) {
  std::string r;
  for (char16_t c : s) {
    r.push_back(static_cast<char>(c & 0xFF));
    r.push_back(static_cast<char>(c >> 8));
  }
  return r;
}

// A request of the request target: dictionary flag, 30 option bytes, language, tense, person, verb.
std::string Request(bool dictionary, int language, int tense, int person, const std::string& verb) {
  std::string r(1, dictionary ? '\1' : '\0');
  r += std::string(30, '\0');
  r.push_back(static_cast<char>(language));
  const int t = tense + 5;
  r.push_back(static_cast<char>(t >> 8));
  r.push_back(static_cast<char>(t & 0xFF));
  const int p = person + 2;
  r.push_back(static_cast<char>(p >> 8));
  r.push_back(static_cast<char>(p & 0xFF));
  return r + verb;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds CORPUS_DIR\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];

  const std::vector<DbVerb> spanish = {{1, "hablar", 5, ""}, {1, "ser", 1, "F12"}, {1, "lavarse", 5, "1a{a>e}/0b{>x}"},
                                       {1, "imprimir", 7, "4b{>impreso}"}, {3, "se laver", 1, ""}, {3, "parler", 1, ""}};
  zendal_test_support::DbWriteOptions chains;
  chains.pieceLength = 4;  // rule texts in chains of short records
  Write(root / "verbdb", "spanish_french", zendal_test_support::BuildVerbDatabase(spanish, {{1, "Spanish"}, {3, "French"}}));
  Write(root / "verbdb", "chains", zendal_test_support::BuildVerbDatabase(spanish, {}, chains));
  Write(root / "verbdb", "german", zendal_test_support::BuildVerbDatabase({{22, "machen", 4, ""}, {22, "ausgehen", 20, "0c{>aus}"}}));
  Write(root / "verbdb", "empty_language", zendal_test_support::BuildVerbDatabase({}, {{31, "Turkish"}}));

  const auto images = zendal_test_support::BuildTranslationFiles(
      {{1, "hablar", 3, "parler"}, {3, "parler", 1, "hablar"}, {1, "a", 22, "sprechen"}});
  std::string pair;
  pair.push_back(static_cast<char>(images.key.size() >> 8));
  pair.push_back(static_cast<char>(images.key.size() & 0xFF));
  Write(root / "translation", "three", pair + images.key + images.txt);

  Write(root / "options", "spanish", "[spanish]\nvoseo=1\nsubj.futuro=1\n");
  Write(root / "options", "finnish", "[finnish]\nInfinitiv.II=7\nInfinitiv.III=5\nImperativ.4=3\nImperativ.5=1\n");
  Write(root / "options", "mixed", "[swedish]\nGamla former=2\nKonjunktiv=0\n[english]\nNorm=3\n[jiwarli]\nHyphen=1\nSuffix=2\n");

  Write(root / "morphology", "answer", Utf16le(u"hablar{4.3}90\r\nhablo{0.1}80\r\n"));
  Write(root / "morphology", "broken", Utf16le(u"ha}blar{4.3}90\r\n{.}\r\nx{245.3}1"));

  Write(root / "request", "spanish", Request(false, 1, 10, 0, "hablar"));
  Write(root / "request", "french_db", Request(true, 3, 0, 3, "se laver"));
  Write(root / "request", "german_db", Request(true, 22, 15, 0, "ausgehen"));
  Write(root / "request", "turkish", Request(false, 31, 101, 1, "gelmek"));
  Write(root / "request", "urdu", Request(false, 49, 142, 0, "karnaa"));
  return 0;
}
