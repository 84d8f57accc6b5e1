// The golden run: every answer of every engine, hashed per language, so that a change that moves
// any answer is seen and named.
//
// For each language with an engine it asks GetInflectionW (person 0) and GetPronoun through the
// verb object for: every tense of the language's layout and every other tense number 0-244 that
// gives forms; the sample dictionary's verbs of the language, a 1-letter and a 30-letter verb and
// the reflexive, prefixed or middle-voice forms its analysis recognises; first as the sample
// dictionary types them (round 0), then under every type of its table and one above it (round T:
// a verb.db in which every one of those verbs has type T); each under three option sets.
//
//   golden --write DIR       writes DIR/hashes.txt and DIR/hashes-light.txt (a line per language:
//                            number, name, answers, hash; the light set for the sanitizer builds)
//   golden --check FILE      recomputes and names every language whose answers differ from FILE
//                            (with --light, the light set against its file)
//   golden --dump DIR        writes the answers, one file per language (DIR/NNN.txt)
//   golden --diff OLD NEW    prints the answers that differ between two dumps, person by person
// Options: --languages N,N,...  only these languages; --jobs N  worker processes (default: cores).
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/utf8.h"
#include "golden/sha256.h"
#include "kernel/engine_table.h"
#include "kernel/entry.h"
#include "kernel/kernel_state.h"
#include "kernel/unidefs.h"
#include "server/library_folder.h"
#include "server/tense_names.h"
#include "support/sample_table.h"
#include "support/server_fixtures.h"
#include "support/verb_client.h"
#include "support/verb_db_writer.h"
#include "typetables/type_rules.h"

namespace {

using zendal_test_support::DbVerb;

constexpr int kLastTense = 244;
constexpr int kLastLanguage = 120;

// One set of options: the zendal.ini text (empty: no file) and the two options that only the
// object's properties set.
struct OptionSet {
  const char* name;
  const char* ini;
  int archaism;
  int archaicParticiples;
};

// The defaults; every option switched on or to its highest level; the levels in between.
const OptionSet kOptionSets[] = {
    {"default", "", 0, 0},
    {"on",
     "[spanish]\nsubj.imperfecto=2\nvoseo=2\nsubj.futuro=0\nshow_pronoun=0\n"
     "[portugues]\nbrazil=2\narcaico=0\nauxiliar.ter=0\nshow_pronoun=0\n"
     "[latin]\nshow_pronoun=1\n"
     "[finnish]\nInfinitiv.II=7\nInfinitiv.III=7\nInfinitiv.IV=8\nImperativ.4=1\nImperativ.5=1\nshow_pronoun=0\n"
     "[english]\nNorm=2\n"
     "[swedish]\nGamla former=2\nKonjunktiv=0\n"
     "[occitan]\nDialects=1\n"
     "[Galego]\n2.Sg1=1\n2.Sg2=1\n2.Sg3=1\n2.Sg4=1\n3.Sg1=1\n2.Pl1=1\n2.Pl2=1\n"
     "[jiwarli]\nSuffix=1\nHyphen=1\n",
     1, 1},
    {"levels",
     "[spanish]\nsubj.imperfecto=0\nvoseo=1\n"
     "[portugues]\nbrazil=3\n"
     "[finnish]\nInfinitiv.II=3\nInfinitiv.III=4\nInfinitiv.IV=2\nImperativ.4=3\n"
     "[english]\nNorm=0\n"
     "[swedish]\nGamla former=0\n"
     "[jiwarli]\nSuffix=2\n",
     0, 1},
};

// Decorations tried on a language's first sample verb: those its analysis reads as reflexive or
// middle voice, or as carrying a prefix, join the verbs asked (at most kMostDecorated of them).
const char* const kPrefixes[] = {"se ",  "s'",  "sich ", "a se ", "zich ", "sig ", "ab", "an",  "auf", "be",
                                 "ver",  "ge",  "op",    "uit",   "af",    "aan",  "ont", "er",  "re",  "des",
                                 "mis",  "un",  "for",   "in",    "ur",    "fra",  "til", "upp", "av",  "of"};
const char* const kSuffixes[] = {"se", "-se", "si", " sig", " seg", " sich", " se", "s", "st", "sk", "r", "ri", "ce"};
// Endings put in place of the verb's last letter (andare gives andarsi).
const char* const kLastLetterSuffixes[] = {"si", "se", "rsi"};
constexpr std::size_t kMostDecorated = 6;

struct Language {
  int number = 0;
  std::string name;
  int lastType = 0;                // the highest type with a rule (0 for none)
  std::vector<std::string> sample;  // the sample dictionary's verbs, in its order
  std::vector<std::string> verbs;   // every verb asked
  std::vector<int> tenses;          // every tense asked
};

std::string Utf8(std::string_view cp1252) { return cli::ToUtf8(UniDefs::AnsiToWide(1252, cp1252)); }
std::u16string Wide(std::string_view cp1252) { return UniDefs::AnsiToWide(1252, cp1252); }

int LastTypeOf(int language) {
  int last = 0;
  for (int type = 1; type <= 255; ++type)
    if (!typetables::TypeRule(language, static_cast<std::uint16_t>(type)).empty()) last = type;
  return last;
}

// The tense numbers of the language's layout: every number in its "(n|n|...)" lists.
std::set<int> LayoutTenses(int language) {
  const std::string layout = server::TTenseNames().GetTenseLayout(static_cast<std::uint16_t>(language));
  std::set<int> tenses;
  bool inList = false;
  int value = -1;
  for (char c : layout) {
    if (c == '(') {
      inList = true;
      value = -1;
    } else if (inList && c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value * 10) + (c - '0');
    } else if (inList && (c == '|' || c == ')')) {
      if (value >= 0 && value <= kLastTense) tenses.insert(value);
      value = -1;
      if (c == ')') inList = false;
    }
  }
  return tenses;
}

// The 1-letter verb, the 30-letter verb and the sample verbs, without repeats.
std::vector<std::string> BaseVerbs(const Language& lang) {
  std::vector<std::string> verbs;
  auto add = [&verbs](const std::string& v) {
    if (!v.empty() && std::find(verbs.begin(), verbs.end(), v) == verbs.end()) verbs.push_back(v);
  };
  for (const std::string& v : lang.sample) add(v);
  const std::string seed = lang.sample.empty() ? std::string("abcdefghij") : lang.sample.front();
  add(seed.substr(0, 1));
  std::string longVerb;
  while (longVerb.size() < 30) longVerb += seed;
  add(longVerb.substr(longVerb.size() - 30));
  return verbs;
}

// The verb.db of a round: the sample dictionary itself (round 0), or every base verb of the
// languages whose types reach the round, with that type and no rule text of its own.
std::vector<DbVerb> RoundDictionary(const std::vector<Language>& languages, const std::vector<DbVerb>& sample,
                                    int round) {
  std::vector<DbVerb> verbs;
  for (const Language& lang : languages) {
    if (round == 0) {
      for (const DbVerb& v : sample)
        if (v.language == lang.number) verbs.push_back(v);
    } else if (round <= lang.lastType + 1) {
      for (const std::string& v : BaseVerbs(lang)) verbs.push_back({lang.number, v, round, ""});
    }
  }
  return verbs;
}

// Prefix items ("0c{" separable, "0d{" inseparable) in a rule text.
int PrefixItems(std::string_view rule) {
  int n = 0;
  for (std::size_t at = 0; (at = rule.find('{', at)) != std::string_view::npos; ++at)
    if (at >= 2 && rule[at - 2] == '0' && (rule[at - 1] == 'c' || rule[at - 1] == 'd')) ++n;
  return n;
}

// The decorated verb's analysis tells something the plain verb's does not.
bool Recognised(const kernel::TVerbRecord& decorated, const kernel::TVerbRecord& plain) {
  return decorated.VerbType != 0 && (decorated.Reflexive != plain.Reflexive ||
                                     PrefixItems(decorated.RuleText.view()) > PrefixItems(plain.RuleText.view()));
}

kernel::TVerbRecord Analyse(int language, const std::string& verb) {
  kernel::TVerbRecord record;
  record.Stem = verb;
  record.Language = static_cast<std::uint8_t>(language);
  kernel::CurrentLanguage = record.Language;
  kernel::AnalyseVerbRecord(verb, record);
  return record;
}

// Applies the option set to the object: its zendal.ini (or none) and the two properties.
void ApplyOptions(const zendal_test_support::VerbObject& object, const std::string& folder, const OptionSet& set) {
  std::error_code ignored;
  if (*set.ini == '\0')
    std::filesystem::remove(folder + "zendal.ini", ignored);
  else
    zendal_test_support::WriteIni(folder, set.ini);
  object->put_OptLAll_archaism(set.archaism);
  object->put_OptLAll_ArchaicParticiples(set.archaicParticiples);
}

std::u16string Pronoun(const zendal_test_support::VerbObject& object, std::u16string_view verb, int lang, int tense) {
  com::BSTR out = nullptr;
  object->get_GetPronoun(zendal_test_support::Bstr(verb), lang, tense, 0, &out);
  return zendal_test_support::Take(out);
}

// Settles, with the sample dictionary open, each language's verbs and tenses.
void Prepare(std::vector<Language>& languages, const std::string& folder) {
  zendal_test_support::VerbObject object;
  // The analysis sees the default options, loaded by a first request.
  ApplyOptions(object, folder, kOptionSets[0]);
  object.InflectionW(u"a", 1, 1, 0);
  for (Language& lang : languages) {
    std::vector<std::string> verbs = BaseVerbs(lang);
    if (!lang.sample.empty()) {
      const std::string& seed = lang.sample.front();
      const kernel::TVerbRecord plain = Analyse(lang.number, seed);
      std::vector<std::string> decorated;
      for (const char* p : kPrefixes) decorated.push_back(p + seed);
      for (const char* s : kSuffixes) decorated.push_back(seed + s);
      for (const char* s : kLastLetterSuffixes) decorated.push_back(seed.substr(0, seed.size() - 1) + s);
      std::size_t kept = 0;
      for (const std::string& d : decorated)
        if (kept < kMostDecorated && Recognised(Analyse(lang.number, d), plain)) {
          verbs.push_back(d);
          ++kept;
        }
    }
    lang.verbs = verbs;
    std::set<int> tenses = LayoutTenses(lang.number);
    for (const OptionSet& set : kOptionSets) {
      ApplyOptions(object, folder, set);
      for (int tense = 0; tense <= kLastTense; ++tense) {
        if (tenses.count(tense)) continue;
        for (const std::string& v : lang.verbs)
          if (!object.InflectionW(Wide(v), lang.number, tense, 0).empty()) {
            tenses.insert(tense);
            break;
          }
      }
    }
    lang.tenses.assign(tenses.begin(), tenses.end());
  }
}

// The light set, for the sanitizer builds: round 0, every eighth type from type 1, and the
// table's last type and the one above it.
bool LightRound(const Language& lang, int round) {
  return round == 0 || round % 8 == 1 || round >= lang.lastType;
}

// What one language's run gave: answer counts and hashes of the full and of the light set.
struct Outcome {
  long answers = 0;
  std::string hash;
  long lightAnswers = 0;
  std::string lightHash;
};

// Runs every round (only the light ones when lightOnly) for the languages, hashing each
// language's answers in order; with a dump folder, writes them there too.
std::map<int, Outcome> RunLanguages(std::vector<Language> languages, const std::vector<DbVerb>& sample,
                                    const std::string& dumpFolder, bool lightOnly) {
  const std::string folder = zendal_test_support::MakeTempFolder("golden");
  server::SetLibraryFolder(folder);
  std::map<int, golden::Sha256> hashes, lightHashes;
  std::map<int, long> counts, lightCounts;
  std::map<int, std::ofstream> dumps;
  for (const Language& lang : languages) {
    hashes[lang.number];
    lightHashes[lang.number];
    counts[lang.number] = lightCounts[lang.number] = 0;
    if (!dumpFolder.empty()) {
      char name[16];
      std::snprintf(name, sizeof name, "%03d.txt", lang.number);
      dumps[lang.number].open(dumpFolder + "/" + name, std::ios::binary);
    }
  }
  int lastRound = 0;
  for (const Language& lang : languages) lastRound = std::max(lastRound, lang.lastType + 1);
  for (int round = 0; round <= lastRound; ++round) {
    zendal_test_support::WriteVerbDatabase(folder + "verb.db", RoundDictionary(languages, sample, round));
    zendal_test_support::VerbObject object;
    if (round == 0) Prepare(languages, folder);
    for (const OptionSet& set : kOptionSets) {
      ApplyOptions(object, folder, set);
      for (const Language& lang : languages) {
        if (round > lang.lastType + 1) continue;
        const bool light = LightRound(lang, round);
        if (lightOnly && !light) continue;
        golden::Sha256& hash = hashes[lang.number];
        for (const std::string& verb : lang.verbs) {
          const std::u16string wide = Wide(verb);
          const std::string head = std::string(set.name) + "\t" + std::to_string(round) + "\t" + Utf8(verb) + "\t";
          for (int tense : lang.tenses) {
            // In this order: GetPronoun does not read the options again, GetInflectionW does.
            const std::u16string forms = object.InflectionW(wide, lang.number, tense, 0);
            const std::u16string pronouns = Pronoun(object, wide, lang.number, tense);
            const std::string line = head + std::to_string(tense) + "\t" + cli::ToUtf8(forms) + "\t" +
                                     cli::ToUtf8(pronouns) + "\n";
            hash.Update(line);
            counts[lang.number] += 2;
            if (light) {
              lightHashes[lang.number].Update(line);
              lightCounts[lang.number] += 2;
            }
            if (!dumpFolder.empty()) dumps[lang.number] << line;
          }
        }
      }
    }
  }
  server::SetLibraryFolder("");
  std::map<int, Outcome> outcomes;
  for (auto& [number, hash] : hashes)
    outcomes[number] = {counts[number], hash.HexDigest(), lightCounts[number], lightHashes[number].HexDigest()};
  return outcomes;
}

// Splits the languages over worker processes (each with its own folder and verb.db) and
// gathers their outcomes; an empty map when a worker failed.
std::map<int, Outcome> RunAll(const std::vector<Language>& languages, const std::vector<DbVerb>& sample,
                              const std::string& dumpFolder, bool lightOnly, int jobs) {
  jobs = std::max(1, std::min<int>(jobs, static_cast<int>(languages.size())));
  // Costlier languages (more types) first, dealt round the workers.
  std::vector<Language> order = languages;
  std::stable_sort(order.begin(), order.end(), [](const Language& a, const Language& b) { return a.lastType > b.lastType; });
  std::vector<std::vector<Language>> shares(jobs);
  for (std::size_t i = 0; i < order.size(); ++i) shares[i % jobs].push_back(order[i]);
  std::vector<std::pair<pid_t, int>> workers;
  for (const auto& share : shares) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
      close(fds[0]);
      std::ostringstream out;
      for (const auto& [number, o] : RunLanguages(share, sample, dumpFolder, lightOnly))
        out << number << ' ' << o.answers << ' ' << o.hash << ' ' << o.lightAnswers << ' ' << o.lightHash << '\n';
      const std::string text = out.str();
      std::size_t done = 0;
      while (done < text.size()) {
        const ssize_t n = write(fds[1], text.data() + done, text.size() - done);
        if (n <= 0) _exit(1);
        done += static_cast<std::size_t>(n);
      }
      close(fds[1]);
      // exit, not _exit: the worker's temporary folder is removed by a static's destructor.
      std::exit(0);
    }
    close(fds[1]);
    workers.emplace_back(pid, fds[0]);
  }
  std::map<int, Outcome> outcomes;
  bool failed = false;
  for (const auto& [pid, fd] : workers) {
    std::string text;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    std::istringstream in(text);
    int number;
    Outcome o;
    while (in >> number >> o.answers >> o.hash >> o.lightAnswers >> o.lightHash) outcomes[number] = o;
  }
  if (failed || outcomes.size() != languages.size()) return {};
  return outcomes;
}

std::vector<Language> Languages(const std::vector<DbVerb>& sample, const std::map<int, std::string>& names,
                                const std::set<int>& only) {
  std::vector<Language> languages;
  for (int number = 1; number <= kLastLanguage; ++number) {
    if (kernel::RegisteredEngine(number) == nullptr || (!only.empty() && !only.count(number))) continue;
    Language lang;
    lang.number = number;
    const auto name = names.find(number);
    lang.name = name != names.end() ? Utf8(name->second) : "language " + std::to_string(number);
    lang.lastType = LastTypeOf(number);
    for (const DbVerb& v : sample)
      if (v.language == number && std::find(lang.sample.begin(), lang.sample.end(), v.verb) == lang.sample.end())
        lang.sample.push_back(v.verb);
    languages.push_back(lang);
  }
  return languages;
}

struct HashLine {
  std::string name;
  long answers = 0;
  std::string hash;
};

// The hash file: "number<TAB>name<TAB>answers<TAB>hash" lines; "#" lines are comments.
std::map<int, HashLine> ReadHashFile(const std::string& path, bool& ok) {
  std::map<int, HashLine> lines;
  std::ifstream in(path);
  ok = static_cast<bool>(in);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string number, answers;
    HashLine h;
    if (std::getline(fields, number, '\t') && std::getline(fields, h.name, '\t') && std::getline(fields, answers, '\t') &&
        std::getline(fields, h.hash, '\t')) {
      h.answers = std::atol(answers.c_str());
      lines[std::atoi(number.c_str())] = h;
    }
  }
  return lines;
}

// The items of one answer ("/"-terminated list), for showing a changed answer person by person.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  std::string item;
  for (char c : list) {
    if (c == '/') {
      items.push_back(item);
      item.clear();
    } else {
      item.push_back(c);
    }
  }
  if (!item.empty()) items.push_back(item);
  return items;
}

// Prints, for two dump folders, each answer that differs: language, option set, round (type),
// verb, tense, the query and person, old -> new. Returns the number of differing answers.
long DiffDumps(const std::string& oldFolder, const std::string& newFolder) {
  std::set<std::string> files;
  for (const std::string& folder : {oldFolder, newFolder})
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.insert(entry.path().filename().string());
  long differing = 0;
  for (const std::string& file : files) {
    auto readAll = [](const std::string& path) {
      std::map<std::string, std::pair<std::string, std::string>> answers;
      std::ifstream in(path, std::ios::binary);
      std::string line;
      while (std::getline(in, line)) {
        // set, round, verb, tense, inflection, pronouns
        std::size_t cut = 0;
        for (int field = 0; field < 4 && cut != std::string::npos; ++field) cut = line.find('\t', cut + (field ? 1 : 0));
        if (cut == std::string::npos) continue;
        const std::size_t second = line.find('\t', cut + 1);
        if (second == std::string::npos) continue;
        answers[line.substr(0, cut)] = {line.substr(cut + 1, second - cut - 1), line.substr(second + 1)};
      }
      return answers;
    };
    const auto before = readAll(oldFolder + "/" + file);
    const auto after = readAll(newFolder + "/" + file);
    std::set<std::string> keys;
    for (const auto& [key, value] : before) keys.insert(key);
    for (const auto& [key, value] : after) keys.insert(key);
    const std::string language = std::to_string(std::atoi(file.c_str()));
    for (const std::string& key : keys) {
      const auto b = before.find(key);
      const auto a = after.find(key);
      const std::pair<std::string, std::string> none{"(not asked)", "(not asked)"};
      const auto& old = b != before.end() ? b->second : none;
      const auto& now = a != after.end() ? a->second : none;
      if (old == now) continue;
      ++differing;
      // The key is "set<TAB>round<TAB>verb<TAB>tense"; round 0 is the verb's own dictionary type.
      std::vector<std::string> f;
      std::stringstream fields(key);
      for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
      f.resize(4);
      const std::string where = "verb " + f[2] + ", type " + (f[1] == "0" ? "own" : f[1]) + ", tense " + f[3] +
                                ", options " + f[0];
      auto show = [&](const char* query, const std::string& x, const std::string& y) {
        if (x == y) return;
        const std::vector<std::string> xs = Items(x), ys = Items(y);
        const std::size_t n = std::max(xs.size(), ys.size());
        if (n == 0 || x.find('(') == 0 || y.find('(') == 0) {
          std::cout << "language " << language << ", " << where << ", " << query << ": " << x << " -> " << y << "\n";
          return;
        }
        for (std::size_t i = 0; i < n; ++i) {
          const std::string xi = i < xs.size() ? xs[i] : "", yi = i < ys.size() ? ys[i] : "";
          if (xi != yi)
            std::cout << "language " << language << ", " << where << ", " << query << ", person " << i + 1 << ": "
                      << xi << " -> " << yi << "\n";
        }
      };
      show("forms", old.first, now.first);
      show("pronouns", old.second, now.second);
    }
  }
  return differing;
}

int Usage() {
  std::cerr << "usage: golden (--write DIR | --check FILE [--light] | --dump DIR [--light] | --diff OLD NEW)\n"
               "              [--languages N,N,...] [--jobs N]\n";
  return 2;
}

// Writes one hash file: a line per language with its answer count and hash, full or light.
bool WriteHashFile(const std::string& path, const std::vector<Language>& languages,
                   const std::map<int, Outcome>& outcomes, bool light) {
  std::ofstream out(path);
  out << "# Per language: number, name, answers asked, SHA-256 of the answers" << (light ? " (light set)" : "")
      << ". Written by tests/golden/golden --write; never edited by hand.\n";
  for (const Language& lang : languages) {
    const Outcome& o = outcomes.at(lang.number);
    out << lang.number << '\t' << lang.name << '\t' << (light ? o.lightAnswers : o.answers) << '\t'
        << (light ? o.lightHash : o.hash) << '\n';
  }
  return static_cast<bool>(out);
}

// Compares the outcomes with a hash file and names every language that differs; the number of them.
int CheckHashFile(const std::string& path, const std::vector<Language>& languages,
                  const std::map<int, Outcome>& outcomes, bool light, bool allLanguages) {
  bool ok = false;
  const std::map<int, HashLine> pinned = ReadHashFile(path, ok);
  if (!ok) {
    std::cout << "golden: cannot read " << path << "\n";
    return 1;
  }
  int changed = 0;
  for (const Language& lang : languages) {
    const Outcome& o = outcomes.at(lang.number);
    const long answers = light ? o.lightAnswers : o.answers;
    const std::string& hash = light ? o.lightHash : o.hash;
    const auto p = pinned.find(lang.number);
    if (p == pinned.end()) {
      std::cout << "golden: language " << lang.number << " (" << lang.name << ") has no pinned hash\n";
      ++changed;
    } else if (p->second.hash != hash || p->second.answers != answers) {
      std::cout << "golden: language " << lang.number << " (" << lang.name << ") changed: " << answers
                << " answers, hash " << hash << " (pinned: " << p->second.answers << " answers, hash "
                << p->second.hash << ")\n";
      ++changed;
    }
  }
  if (allLanguages)
    for (const auto& [number, line] : pinned)
      if (outcomes.find(number) == outcomes.end()) {
        std::cout << "golden: language " << number << " (" << line.name << ") is pinned but has no engine now\n";
        ++changed;
      }
  std::cout << "golden: " << (changed == 0 ? "every" : "not every") << " answer of " << languages.size()
            << " languages as pinned in " << path << (changed ? "; see tests/golden/diff.sh for what moved" : "")
            << "\n";
  return changed;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode, target, second;
  std::set<int> only;
  bool light = false;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--write" || arg == "--check" || arg == "--dump") && i + 1 < argc) {
      mode = arg, target = argv[++i];
    } else if (arg == "--diff" && i + 2 < argc) {
      mode = arg, target = argv[i + 1], second = argv[i + 2];
      i += 2;
    } else if (arg == "--languages" && i + 1 < argc) {
      std::stringstream list(argv[++i]);
      std::string n;
      while (std::getline(list, n, ',')) only.insert(std::atoi(n.c_str()));
    } else if (arg == "--jobs" && i + 1 < argc) {
      jobs = std::atoi(argv[++i]);
    } else if (arg == "--light") {
      light = true;
    } else {
      return Usage();
    }
  }
  if (mode.empty() || (light && mode == "--write")) return Usage();
  if (mode == "--diff") {
    const long n = DiffDumps(target, second);
    std::cout << n << " answers differ\n";
    return n == 0 ? 0 : 1;
  }

  std::vector<DbVerb> sample;
  std::map<int, std::string> names;
  int badLine = 0;
  if (!zendal_test_support::ReadSampleTable(ZENDAL_SAMPLE_TABLE, sample, names, badLine)) {
    std::cerr << "golden: cannot read the sample table " << ZENDAL_SAMPLE_TABLE << " (line " << badLine << ")\n";
    return 2;
  }
  const std::vector<Language> languages = Languages(sample, names, only);
  if (mode == "--dump") std::filesystem::create_directories(target);
  const std::map<int, Outcome> outcomes = RunAll(languages, sample, mode == "--dump" ? target : "", light, jobs);
  if (outcomes.empty()) {
    std::cerr << "golden: a worker failed\n";
    return 2;
  }
  if (mode == "--dump") return 0;
  if (mode == "--write")
    return WriteHashFile(target + "/hashes.txt", languages, outcomes, false) &&
                   WriteHashFile(target + "/hashes-light.txt", languages, outcomes, true)
               ? 0
               : 2;
  return CheckHashFile(target, languages, outcomes, light, only.empty()) == 0 ? 0 : 1;
}
