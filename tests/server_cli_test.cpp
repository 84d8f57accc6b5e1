// The command-line client, run as a user runs it: a copy of the client and the library in a
// folder with its data files.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "server/verb_tlb.h"
#include "support/server_fixtures.h"

using namespace zendal_test_support;

namespace {

// The folder of this test program, with its trailing "/".
std::string TestFolder() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string p(self, static_cast<std::size_t>(n));
  return p.substr(0, p.rfind('/') + 1);
}

std::string BuildFile(const std::string& name) {
  const std::string tests = TestFolder();
  const std::string build = tests.substr(0, tests.rfind('/', tests.size() - 2) + 1);
  return build + "cli/" + name;
}

bool Copy(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  out << in.rdbuf();
  return static_cast<bool>(out);
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTempFolder("cli");
    ASSERT_TRUE(Copy(BuildFile("zendal"), folder_ + "zendal"));
    ASSERT_TRUE(Copy(BuildFile("libzendal.so"), folder_ + "libzendal.so"));
    ASSERT_EQ(chmod((folder_ + "zendal").c_str(), 0755), 0);
  }
  // The folder holds a copy of the library; it is not left behind.
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  // Runs the client with the arguments (a shell word list) and the input.
  Outcome Zendal(const std::string& args, const std::string& input = "") {
    const std::string in = folder_ + "stdin", out = folder_ + "stdout", err = folder_ + "stderr";
    WriteFileBytes(in, input);
    int raw = std::system(("'" + folder_ + "zendal' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(out), Read(err)};
  }
  static std::string Read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  std::string folder_;
};

TEST_F(Cli, TablePrintsTheLayoutWithTheFormsBeneathEachLabel) {
  Outcome r = Zendal("table hablar 1");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Nominal forms\n  20: hablar\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nIndicative\n  Present\n    0: hablo / hablas / habla / hablamos / habl\xC3\xA1is / hablan\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nImperative\n  8: "), std::string::npos);
  EXPECT_EQ(Zendal("table hablar 19").status, 1);
  EXPECT_EQ(Zendal("table hablar").status, 2);
}

TEST_F(Cli, CallsMembersByNameWithTheFilesBesideTheLibrary) {
  ASSERT_TRUE(WriteTranslationFiles(folder_, BuildTranslationFiles({{1, "hablar", 20, "to speak/to talk/"}})));
  ASSERT_TRUE(WriteIni(folder_, "[spanish]\nvoseo=1\n"));
  EXPECT_EQ(Zendal("GetTranslation 1 20 hablar").out, "to speak/to talk/\n");
  EXPECT_EQ(Zendal("getinflectionw hablar 1 0 2").out, "habl\xC3\xA1s\n");
  EXPECT_EQ(Zendal("GetInflection lucra 5 0 3").out, "lucreaz\xC3\xA5\n");
  EXPECT_EQ(Zendal("GetInflectionW lucra 5 0 3").out, "lucreaz\xC4\x83\n");
  EXPECT_EQ(Zendal("DataBaseisopen").out, "false\n");
  Outcome put = Zendal("OptLEng_norm 258");
  EXPECT_EQ(put.status, 0);
  EXPECT_EQ(put.out, "");
}

TEST_F(Cli, ReadsSeveralCallsFromStandardInputInOneProcess) {
  Outcome r = Zendal("", "GetVerbType hablar 1\n\n# a comment\nGetTenseNames 19\nGetTenseNames 46\nNoSuch 1\n\"GetVerbType\" \"hablar\" 1\n");
  EXPECT_EQ(r.out, "5\n\nRoot(20)/Main clause inflections(0)/Dependent clause inflections(1)/\n5\n");
  EXPECT_EQ(r.status, 2);  // the unknown member
  EXPECT_NE(r.err.find("NoSuch failed: HRESULT 0x80020006"), std::string::npos) << r.err;
}

// Each line's arguments are its own, whether a verb comes again, changes, or gets shorter.
TEST_F(Cli, EachLineIsAnsweredForItsOwnArguments) {
  ASSERT_TRUE(WriteIni(folder_, "[spanish]\nvoseo=1\n"));
  Outcome r = Zendal("", "GetInflectionW hablar 1 0 2\nGetInflectionW lucra 5 0 3\nGetInflectionW hablar 1 0 2\n"
                         "GetInflectionW hab 1 0 2\nGetInflectionW hablar 1 0 2\nGetInflectionW comer 1 0 2\n");
  EXPECT_EQ(r.out, "habl\xC3\xA1s\nlucreaz\xC4\x83\nhabl\xC3\xA1s\n\nhabl\xC3\xA1s\ncom\xC3\xA9s\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Words are split at spaces, tabs and CRs, and grouped by quotes, wherever these fall in a
// line (short lines, long ones, the last bytes of a long one).
TEST_F(Cli, SplitsLinesAtBlanksAndQuotesWhereverTheyFall) {
  const std::string layout = "Root(20)/Main clause inflections(0)/Dependent clause inflections(1)/\n";
  Outcome r = Zendal("",
                     "GetVerbType\thablar\t1\r\n"
                     "GetVerbType   hablar        1   \n"
                     "   GetVerbType hablar 1\n"
                     "GetVerbType hablar \"1\"\n"
                     "GetTenseNames   46\n"
                     "GetTenseNames 46                \n"
                     "GetTenseNames\r46\n"
                     "GetVerbType \"hab\"lar 1\n");
  EXPECT_EQ(r.out, "5\n5\n5\n5\n" + layout + layout + layout + "5\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

// A line's member name, verb and numbers are compared whole with the last call's: texts of
// every length that differ from the one before in a single byte (first, middle or last), and
// names of one length, are each answered as a call made on its own is.
TEST_F(Cli, TextsThatDifferInOneByteFromTheLastCallAreAnsweredAsTheirOwn) {
  std::string batch;
  std::vector<std::string> alone;
  auto call = [&](const std::string& words) {
    batch += words + "\n";
    alone.push_back(Zendal(words).out);
  };
  const std::string letters = "bcdfghjklmnpqrstvbcdfghjklmn";
  for (std::size_t length = 1; length <= 20; ++length) {
    const std::string stem = letters.substr(0, length);
    call("GetInflectionW " + stem + "ar 1 0 1");
    for (std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
      std::string other = stem;
      other[at] = 'z';
      call("GetInflectionW " + other + "ar 1 0 1");
      call("GetInflectionW " + stem + "ar 1 0 1");
    }
  }
  call("GetInflection hablar 1 0 1");  // two names of one length
  call("GetTenseNames 1");
  call("GetInflection hablar 1 0 1");
  call("GetTenseNames 46");
  for (const char* shortTexts : {"bar 1 0 2", "bir 1 0 2", "bar 1 0 2", "bir 1 10 2", "bir 1 11 2", "bir 1 10 2"})
    call(std::string("GetInflectionW ") + shortTexts);
  std::string expected;
  for (const std::string& a : alone) {
    EXPECT_NE(a, "\n");  // each call has an answer of its own
    expected += a;
  }
  const Outcome r = Zendal("", batch);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.status, 0) << r.err;
}

// A put between queries passes its one value, named as a put's, and the queries after it
// their own arguments again; a put whose value is not a number leaves the next call whole.
TEST_F(Cli, APutBetweenQueriesPassesOnlyItsValue) {
  const std::string layout = Zendal("GetTenseNames 46").out;
  const std::string hablo = Zendal("GetInflectionW hablar 1 0 1").out;
  const Outcome r = Zendal("", "GetTenseNames 46\nOptLEng_norm 258\nGetInflectionW hablar 1 0 1\nGetTenseNames 46\n"
                               "OptLEng_norm x\nGetInflectionW hablar 1 0 1\nOptLEng_norm 0\nGetTenseNames 46\n");
  EXPECT_EQ(r.out, layout + hablo + layout + hablo + layout);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("argument 1 of OptLEng_norm must be a whole number, not 'x'"), std::string::npos) << r.err;
}

// Whole numbers take a sign and leading zeros and must fit 32 bits; the usual short number
// and the longest one read without overflow checks (nine digits) are read as any other.
TEST_F(Cli, NumbersAreReadWithTheirSignAndRange) {
  const std::string layout = Zendal("GetTenseNames 1").out;
  ASSERT_NE(layout, "\n");
  for (const char* same : {"01", "+1", "0000000000000000000001", "000000001", "0000000001"})
    EXPECT_EQ(Zendal(std::string("GetTenseNames ") + same).out, layout) << same;
  for (const char* fits : {"2147483647", "-2147483648", "-0", "999999999", "1000000000", "-999999999"})
    EXPECT_EQ(Zendal(std::string("GetTenseNames ") + fits).status, 0) << fits;
  for (const char* bad : {"2147483648", "-2147483649", "99999999999999999999", "+", "-", "1x", "x1", "1-", "x",
                          "12345678x", "x23456789", "123456789x", "4294967297"}) {
    const Outcome r = Zendal(std::string("GetTenseNames ") + bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("HRESULT 0x80020005"), std::string::npos) << bad;
  }
}

// A line may hold any number of words: short lines, a long one, a quoted one and a long one
// again are each split whole.
TEST_F(Cli, LinesOfManyWordsAreSplitWhole) {
  std::string many = "GetTenseNames";
  for (int w = 0; w < 40; ++w) many += " 1";
  const std::string layout = Zendal("GetTenseNames 46").out;
  Outcome r = Zendal("", "GetTenseNames 46\n" + many + "\nGetTenseNames 46\n\"GetTenseNames\" \"46\"\n" + many +
                             "\n" + many + " \"1\"\nGetTenseNames 46\n");
  EXPECT_EQ(r.out, layout + layout + layout + layout);
  EXPECT_EQ(r.status, 2);
  int usages = 0;
  for (std::size_t p = 0; (p = r.err.find("usage: zendal GetTenseNames langid", p)) != std::string::npos; ++p) ++usages;
  EXPECT_EQ(usages, 3) << r.err;
}

// Lines of every length, with blanks and quotes at every place, are read whole wherever they
// fall in the client's 64 KiB input buffer, the long and the short, the last one without its
// line break.
TEST_F(Cli, LinesAreReadWholeWhereverTheyFallInTheInputBuffer) {
  const std::string layout = Zendal("GetTenseNames 46").out;
  std::string input, expected;
  for (int n = 0; n < 3000; ++n) {
    const std::string before(static_cast<std::size_t>(n % 7), ' '), between(static_cast<std::size_t>(1 + n % 151), n % 3 ? ' ' : '\t');
    const std::string after(static_cast<std::size_t>(n % 13), ' ');
    const char* member = n % 5 == 0 ? "\"GetTenseNames\"" : "GetTenseNames";
    input += before + member + between + "46" + after + (n % 11 == 0 ? "\r\n" : "\n");
    expected += layout;
  }
  ASSERT_GT(input.size(), std::size_t{4} << 16);
  input += "GetTenseNames 4";  // shorter than the bytes an earlier read left behind it
  expected += Zendal("GetTenseNames 4").out;
  const Outcome r = Zendal("", input);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.status, 0) << r.err;
}

// Quotes drop out of a word wherever they stand in it, and the blanks between them stay in
// it; a word may be made of several runs between quotes, or of none. The words are seen as the
// message about a number that is not one echoes them, with the quotes at every place of the
// first two blocks a line is read in.
TEST_F(Cli, QuotesJoinTheRunsOfAWordWhereverTheyStand) {
  struct Case {
    const char* word;
    const char* shown;
  };
  const Case cases[] = {
      {"a\"\"b", "ab"},         {"\"a\"b", "ab"},           {"\"a b\"c", "a bc"},
      {"x\"\t\"y", "x\\x09y"},  {"h\"a\"b\"l\"a\"r", "hablar"}, {"\"abc", "abc"},
      {"\"\"", ""},              {"ab\"c d\"e\"f\"", "abc def"}, {"\"a b\"", "a b"},
      {"\"a\tb\"", "a\\x09b"},   {"\"ab\"\t", "ab"},        {"ab\"cd\"", "abcd"},
      {"\"xxxxxxxxxxxxxxxxxxxx yyyyyyyyyyyyyyyyyyyy\"", "xxxxxxxxxxxxxxxxxxxx yyyyyyyyyyyyyyyyyyyy"},
  };
  std::string input, expected;
  for (const Case& c : cases)
    for (std::size_t pad = 0; pad <= 40; ++pad) {
      input += std::string(pad, ' ') + "GetTenseNames " + c.word + "\n";
      expected += "zendal: GetTenseNames failed: HRESULT 0x80020005: argument 1 of GetTenseNames must be a whole "
                  "number, not '" + std::string(c.shown) + "'\n";
    }
  const Outcome r = Zendal("", input);
  EXPECT_EQ(r.err, expected);
  EXPECT_EQ(r.out, "");
  // Quoted words as the call's texts, and two quoted words where one is asked for.
  const std::string hablo = Zendal("GetInflectionW hablar 1 0 1").out;
  const Outcome q = Zendal("", "GetInflectionW \"hab\"\"lar\" 1 0 1\nGetInflectionW hab\"lar\" \"1\" 0 \"1\"\n"
                               "GetInflectionW \"hablar\" \"1\" 0 1\"\nGetTenseNames \"4\" \"6\"\n");
  EXPECT_EQ(q.out, hablo + hablo + hablo);
  EXPECT_NE(q.err.find("usage: zendal GetTenseNames langid"), std::string::npos) << q.err;
}

TEST_F(Cli, FailuresPrintTheResultAndExitNonZero) {
  Outcome bad = Zendal("GetVerbType hablar one");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("HRESULT 0x80020005"), std::string::npos) << bad.err;
  EXPECT_NE(Zendal("GetVerbType hablar").err.find("usage: zendal GetVerbType verb langid"), std::string::npos);
  ASSERT_EQ(std::remove((folder_ + "libzendal.so").c_str()), 0);
  Outcome missing = Zendal("GetVerbType hablar 1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("cannot load"), std::string::npos);
}

// Input echoed in a message reaches a terminal without its control characters: each byte
// below 0x20 and 0x7F is shown as \xHH.
TEST_F(Cli, MessagesShowTheControlBytesOfTheInputEscaped) {
  Outcome r = Zendal("", std::string("Get\x1b[31mX 1\nGetVerbType hablar 1\x07\x7f\nGet\0X 1\n", 43));
  EXPECT_EQ(r.err,
            "zendal: Get\\x1b[31mX failed: HRESULT 0x80020006: unknown member 'Get\\x1b[31mX' (zendal --help lists them)\n"
            "zendal: GetVerbType failed: HRESULT 0x80020005: argument 2 of GetVerbType must be a whole number, not "
            "'1\\x07\\x7f'\n"
            "zendal: Get\\x00X failed: HRESULT 0x80020006: unknown member 'Get\\x00X' (zendal --help lists them)\n");
}

TEST_F(Cli, HelpListsEveryMember) {
  Outcome r = Zendal("--help");
  EXPECT_EQ(r.status, 0);
  int members = 0;
  for (std::size_t p = 0; (p = r.out.find("\n  ", p)) != std::string::npos; ++p)
    if (r.out.compare(p + 3, 4, "get ") == 0 || r.out.compare(p + 3, 4, "put ") == 0) ++members;
  EXPECT_EQ(members, 44);
  EXPECT_NE(r.out.find("get  GetInflectionW verb langid tenseid personid"), std::string::npos);
  EXPECT_NE(r.out.find("put  OptLAll_archaism VALUE"), std::string::npos);
}

// Standard output is buffered, yet a message on standard error keeps its place among the
// answers, and the last line needs no line break.
TEST_F(Cli, AnswersAndFailuresKeepTheirOrderInOneStream) {
  WriteFileBytes(folder_ + "in", "GetVerbType hablar 1\nNoSuch 1\nGetVerbType  \"hablar\"  1");
  const std::string both = folder_ + "both";
  std::system(("'" + folder_ + "zendal' <'" + folder_ + "in' >'" + both + "' 2>&1").c_str());
  EXPECT_EQ(Read(both),
            "5\nzendal: NoSuch failed: HRESULT 0x80020006: unknown member 'NoSuch' (zendal --help lists them)\n5\n");
  // The table command's own messages too.
  WriteFileBytes(folder_ + "in", "GetVerbType hablar 1\ntable hablar\nGetVerbType hablar 1\ntable hablar 19\n");
  std::system(("'" + folder_ + "zendal' <'" + folder_ + "in' >'" + both + "' 2>&1").c_str());
  EXPECT_EQ(Read(both), "5\nusage: zendal table VERB LANGUAGE\n5\nzendal: language 19 has no tense layout\n");
}

// A program that writes one call and waits gets its answer before it writes the next.
TEST_F(Cli, AnswersEachLineBeforeWaitingForTheNext) {
  int toClient[2], fromClient[2];
  ASSERT_EQ(pipe(toClient), 0);
  ASSERT_EQ(pipe(fromClient), 0);
  const std::string client = folder_ + "zendal";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(toClient[0], 0);
    dup2(fromClient[1], 1);
    close(toClient[1]);
    close(fromClient[0]);
    execl(client.c_str(), client.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toClient[0]);
  close(fromClient[1]);
  // The next answer line; empty when none comes within a generous wait (the client is stuck).
  auto answer = [&] {
    std::string line;
    char c;
    while (line.empty() || line.back() != '\n') {
      pollfd p{fromClient[0], POLLIN, 0};
      if (poll(&p, 1, 20000) != 1 || read(fromClient[0], &c, 1) != 1) return std::string();
      line.push_back(c);
    }
    return line;
  };
  const std::string call = "GetVerbType hablar 1\n";
  ASSERT_EQ(write(toClient[1], call.data(), call.size()), static_cast<ssize_t>(call.size()));
  EXPECT_EQ(answer(), "5\n");
  ASSERT_EQ(write(toClient[1], call.data(), call.size()), static_cast<ssize_t>(call.size()));
  EXPECT_EQ(answer(), "5\n");
  close(toClient[1]);
  close(fromClient[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The client over a stand-in for the library (tests/fake_libzendal.cpp), whose members answer
// with what their methods were passed and fail where asked to.
class FakeLibraryCli : public Cli {
 protected:
  void SetUp() override {
    Cli::SetUp();
    ASSERT_TRUE(Copy(TestFolder() + "libfake_libzendal.so", folder_ + "libzendal.so"));
  }
};

// Each member is called through its own method, its arguments in their order and types: a
// text query's answer names the member and its arguments, a number query's is the sum of its
// numbers and its texts' lengths, a truth query's whether that is odd. A put passes its value
// to its own method (which the next text query shows), after a query and before one.
TEST_F(FakeLibraryCli, EachMemberIsCalledThroughItsOwnMethodWithItsArguments) {
  std::string input, expected;
  for (const com::MemberInfo& m : server::kVerbMembers) {
    if (m.kind == com::MemberKind::Put) {
      input += std::string(m.name) + " 7\nGetTenseNames 3\n";
      expected += "GetTenseNames(3); after " + std::string(m.name) + "=7\n";
      continue;
    }
    std::string args, shown;
    int sum = 0;
    for (int a = 0; a < m.argCount; ++a) {
      const bool text = m.args[a] == com::ArgType::Bstr;
      const std::string arg = text ? std::string("w") + std::string(static_cast<std::size_t>(a + 1), 'x') : std::to_string(10 * (a + 1) + 1);
      sum += text ? static_cast<int>(arg.size()) : std::stoi(arg);
      args += " " + arg;
      shown += (a == 0 ? "" : ",") + arg;
    }
    input += std::string(m.name) + args + "\n";
    if (m.result == com::ArgType::Bstr) expected += std::string(m.name) + "(" + shown + ")\n";
    if (m.result == com::ArgType::I4) expected += std::to_string(sum) + "\n";
    if (m.result == com::ArgType::Bool) expected += sum % 2 != 0 ? "true\n" : "false\n";
  }
  const Outcome r = Zendal("", input);
  EXPECT_EQ(r.out, expected);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// A failed call prints its result and the description of the error information the object
// set for it, or the result's standard description where it set none (never an earlier call's);
// the calls after it are answered, and the client exits with 1. Arguments that are not numbers
// are found in the member's own order.
TEST_F(FakeLibraryCli, FailuresPrintTheResultAndTheObjectsDescription) {
  const Outcome r = Zendal("", "GetInflectionW fail-info 1 2 3\n"
                               "GetInflectionW fail-bare 1 2 3\n"
                               "GetInflectionW abc 1 2 3\n"
                               "GetVerbCount -1\n"
                               "VerbExists fail-bare 1\n"
                               "OptLEng_norm -1\n"
                               "OptLEng_norm -2\n"
                               "GetTenseNames 4\n");
  EXPECT_EQ(r.out, "GetInflectionW(abc,1,2,3)\nGetTenseNames(4)\n");
  EXPECT_EQ(r.err,
            "zendal: GetInflectionW failed: HRESULT 0x80041234: GetInflectionW refused its arguments\n"
            "zendal: GetInflectionW failed: HRESULT 0x8007000E: out of memory\n"
            "zendal: GetVerbCount failed: HRESULT 0x80041234: GetVerbCount refused its arguments\n"
            "zendal: VerbExists failed: HRESULT 0x8007000E: out of memory\n"
            "zendal: OptLEng_norm failed: HRESULT 0x80041234: OptLEng_norm refused its arguments\n"
            "zendal: OptLEng_norm failed: HRESULT 0x8007000E: out of memory\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(Zendal("GetTranslation 1 2 fail-info").err,
            "zendal: GetTranslation failed: HRESULT 0x80041234: GetTranslation refused its arguments\n");

  const Outcome usage = Zendal("", "GetTranslation 1 x y\nGetTranslation x 1 y\nGetInflectionW 5 6 7 x\n"
                                   "GetInflectionW v 1 2\nOptLEng_norm\nGetTranslation 1 2 3\n");
  EXPECT_EQ(usage.out, "GetTranslation(1,2,3)\n");
  EXPECT_EQ(usage.err,
            "zendal: GetTranslation failed: HRESULT 0x80020005: argument 2 of GetTranslation must be a whole number, not 'x'\n"
            "zendal: GetTranslation failed: HRESULT 0x80020005: argument 1 of GetTranslation must be a whole number, not 'x'\n"
            "zendal: GetInflectionW failed: HRESULT 0x80020005: argument 4 of GetInflectionW must be a whole number, not 'x'\n"
            "zendal: GetInflectionW failed: HRESULT 0x8002000E: usage: zendal GetInflectionW verb langid tenseid personid\n"
            "zendal: OptLEng_norm failed: HRESULT 0x8002000E: usage: zendal OptLEng_norm VALUE\n");
  EXPECT_EQ(usage.status, 2);
}

}  // namespace
